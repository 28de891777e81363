#pragma once

#include <filesystem>
#include <cstdint>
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

private:
    void StartServer(const std::filesystem::path& assetsPath, std::optional<std::uint64_t> seed);

    std::unique_ptr<Server> _server;
};

}  // namespace backend
