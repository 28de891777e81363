#include "backend/local_backend.h"

#include "backend/server.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"

namespace backend {

using engine::Settings;

namespace {

/// The private key signs as the game: whoever reads it can sign in as any player.
void KeepKeysPrivate(const std::filesystem::path& settings) {
    using std::filesystem::perms;
    constexpr perms Others = perms::group_all | perms::others_all;
    std::error_code error;
    if ((std::filesystem::status(settings, error).permissions() & Others) == perms::none || error) return;
    std::filesystem::permissions(settings, Others, std::filesystem::perm_options::remove, error);
    if (error) {
        engine::LogWarning("{} holds the back end's keys and others may read it: {}", settings.string(),
                           error.message());
    } else {
        engine::LogWarning("{} holds the back end's keys, so it is now readable by its owner only", settings.string());
    }
}

}  // namespace

LocalBackend::LocalBackend(std::string choice, const std::filesystem::path& assetsPath,
                           std::optional<std::uint64_t> seed) {
    if (Settings::Has(PrivateKeySetting)) KeepKeysPrivate(engine::Application::DataPath() / "settings.json");
    if (choice.empty()) choice = Settings::Get(UrlSetting);
    Settings::Set(UrlSetting, "");
    if (choice == "off") return;
    if (choice.empty()) {
        StartServer(assetsPath, seed);
        return;
    }
    while (choice.ends_with('/')) choice.pop_back();
    Settings::Set(UrlSetting, choice);
    if (!Settings::Has(PrivateKeySetting)) {
        engine::LogWarning("settings.json has no keys for {}, so it will refuse to log in", choice);
    }
}

LocalBackend::~LocalBackend() = default;

void LocalBackend::StartServer(const std::filesystem::path& assetsPath, std::optional<std::uint64_t> seed) {
    try {
        _server = std::make_unique<Server>(
            ServerOptions{.dataPath = engine::Application::DataPath() / "backend", .assetsPath = assetsPath, .seed = seed});
        _server->GetKeys().ApplyToSettings(_server->Url());
    } catch (const std::exception& error) {
        engine::LogError("Playing offline, as the local back end cannot start: {}", error.what());
    }
}

}  // namespace backend
