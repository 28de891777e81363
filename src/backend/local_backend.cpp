/*
 * Settles the back end's URL in the settings once, at construction: none, a remote one, or that of
 * a server started in this process. StartServer remembers the assets, seed and port it used, which
 * lets Restart bring the server back after Stop. The settings keep the URL while the server is
 * stopped, so calls still go to its address.
 */
#include "backend/local_backend.h"

#include "backend/server.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"

namespace backend {

using engine::Settings;

LocalBackend::LocalBackend(std::string choice, const std::filesystem::path& assetsPath,
                           std::optional<std::uint64_t> seed) {
    KeepSecretsPrivate(engine::Application::DataPath() / "settings.json");
    if (choice.empty()) choice = Settings::Get(UrlSetting);
    // Cleared first, so that "off" and a server that fails to start both leave no URL behind; the
    // other paths set it again.
    Settings::Set(UrlSetting, "");
    if (choice == "off") return;
    if (choice.empty()) {
        StartServer(assetsPath, seed);
        return;
    }
    while (choice.ends_with('/')) choice.pop_back();
    Settings::Set(UrlSetting, choice);
    if (!Settings::Has(PrivateKeySetting)) {
        engine::TellPlayer(
            fmt::format("{} has no keys for {}, which will refuse every login: copy the "
                        "back end's client-settings.json there, or add its keys to it",
                        (engine::Application::DataPath() / "settings.json").string(), choice));
    }
}

// Defined here, where Server is a complete type, as the unique_ptr needs to delete it.
LocalBackend::~LocalBackend() = default;

void LocalBackend::Stop() {
    _server.reset();
}

bool LocalBackend::Restart() {
    if (_server) return true;
    // Zero means that no server has run here, so there is no old port to return to.
    if (_port == 0) return false;
    StartServer(_assetsPath, _seed, _port);
    return _server != nullptr;
}

void LocalBackend::StartServer(const std::filesystem::path& assetsPath, std::optional<std::uint64_t> seed, int port) {
    _assetsPath = assetsPath;
    _seed = seed;
    try {
        _server = std::make_unique<Server>(ServerOptions{.dataPath = engine::Application::DataPath() / "backend",
                                                         .assetsPath = assetsPath,
                                                         .port = port,
                                                         .seed = seed});
        const std::string& url = _server->Url();
        // The server may have been asked for port 0, so the real one is read from its URL: one
        // ending in ":8470" gives 8470.
        _port = std::stoi(url.substr(url.rfind(':') + 1));
        _server->GetKeys().ApplyToSettings(url);
    } catch (const std::exception& error) {
        // When the constructor of Server throws, _server stays null, which is how IsRunning and
        // Restart tell that it failed.
        engine::LogError("Playing offline, as the local back end cannot start: {}", error.what());
    }
}

}  // namespace backend
