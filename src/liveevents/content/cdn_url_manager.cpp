/*
 * Settles the web root of downloadable content and rewrites the catalogue's URLs to it.
 * OverrideWebRequests starts the one lookup and waits for it; the lookup first puts the default
 * root in force, then asks the service for another. After Awake the root changes through
 * OverrideWebRequest, which keeps the stored root and the catalogue's hook in step.
 */
#include "liveevents/content/cdn_url_manager.h"

#include "app/context/application_info.h"
#include "app/net/server_reply.h"
#include "app/net/service.h"
#include "engine/app/settings.h"
#include "engine/assets/catalog.h"

namespace liveevents {
namespace {

constexpr std::string_view ContentFolder = "coilrun-dlc";

/// Empty unless the reply names a web address.
std::string RecommendedUrl(const app::Service::ServiceRequestInfo& reply) {
    if (reply.Error || app::ServerError::Create(reply.ResponseString)) return {};
    const app::ServerRequestResult parsed(reply.ResponseString);
    const std::string* url = parsed.Result() ? (*parsed.Result())["serverUrl"].If<std::string>() : nullptr;
    return url && (url->starts_with("http://") || url->starts_with("https://")) ? *url : std::string();
}

}  // namespace

std::string CDNInfo::ToString() const {
    return fmt::format("{},{},{:.2f}", bundleName, serverSource, downloadTime);
}

void CDNURLManager::Awake() {
    Instance = this;
    _root = DefaultPath();
}

std::string CDNURLManager::DefaultPath() const {
    return engine::Settings::Get("content.url", engine::Settings::Get("backend.url") + _defaultPath);
}

Routine CDNURLManager::OverrideWebRequests() {
    // The lookup runs on this component, so that it ends well even if whoever began it is stopped.
    if (!std::exchange(_triedRequest, true)) _lookup = StartRoutine(LookUpRoot());
    const engine::RoutineHandle lookup = _lookup;
    co_await lookup;
}

Routine CDNURLManager::LookUpRoot() {
    // In force before the request, so a failed or unusable reply simply leaves the default root
    // there.
    UseBackupURL();
    // Sent from the content folder on: "web-root/coilrun-dlc/a" goes out as "coilrun-dlc/a", and a
    // root without that folder goes whole.
    const std::size_t folder = _root.find(ContentFolder);
    _getCDNPathService->SetQueryItem("assetPath", folder == std::string::npos ? _root : _root.substr(folder));
    _getCDNPathService->SetQueryItem("appName", app::ApplicationInfo::FlightAppName());
    const Routine request = _getCDNPathService->AsyncExecute([this](const app::Service::ServiceRequestInfo& reply) {
        if (std::string url = RecommendedUrl(reply); !url.empty()) OverrideWebRequest(std::move(url));
    });
    co_await request;
}

void CDNURLManager::OverrideWebRequest(std::string root) {
    _root = std::move(root);
    // Only the file name survives: "old/path/x.bin" becomes the root plus "/x.bin". Without a
    // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    engine::Catalog::SetUrlHook(
        [root = _root](const std::string& url) { return root + "/" + url.substr(url.rfind('/') + 1); });
}

std::string CDNURLManager::UseBackupURL() {
    OverrideWebRequest(DefaultPath());
    return _root;
}

}  // namespace liveevents
