#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace backend {

class Server;

/// Decides which back end the game talks to and says so in the settings. Make it after the engine and before launch.
class LocalBackend {
public:
    /// `choice` is a URL or "off". When it is empty the setting "backend.url" decides, and without that a server runs
    /// inside this process, in backend/ of the data folder. If that cannot start, the game plays offline.
    /// The seed, when there is one, is the in-process server's too.
    LocalBackend(std::string choice, const std::filesystem::path& assetsPath,
                 std::optional<std::uint64_t> seed = std::nullopt);
    ~LocalBackend();

    /// Whether the in-process server runs.
    bool IsRunning() const { return _server != nullptr; }
    /// Stops the in-process server, as a back end that goes down: from now on connections are refused.
    void Stop();
    /// Starts it again on its old port and data. False when none ran in this process or it cannot start.
    bool Restart();

private:
    void StartServer(const std::filesystem::path& assetsPath, std::optional<std::uint64_t> seed, int port = 0);

    std::unique_ptr<Server> _server;
    std::filesystem::path _assetsPath;
    std::optional<std::uint64_t> _seed;
    /// The in-process server's, once it has run.
    int _port = 0;
};

}  // namespace backend
