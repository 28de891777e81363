#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "backend/site.h"

namespace backend {

struct ServerOptions {
    /// Its keys and its database. Tables in config/ here are laid over the shipped ones.
    std::filesystem::path dataPath;
    std::filesystem::path assetsPath;
    /// 0 takes any free one.
    int port = 0;
    /// Fixes the chance of everything it makes up, such as the rivals on its boards.
    std::optional<std::uint64_t> seed;
};

/// The back end: every service, on a loopback port, from construction to destruction.
class Server {
public:
    /// Throws when the data folder or the port cannot be used.
    explicit Server(const ServerOptions& options);

    const std::string& Url() const { return _listener->Url(); }
    const Keys& GetKeys() const { return _site.keys; }

    /// Runs the server's clock that many seconds ahead of the engine's wall clock.
    void ShiftClock(std::int64_t seconds) { _site.clockShift = seconds; }
    /// Runs `work` between two requests.
    void WithSite(const std::function<void(Site&)>& work);

private:
    Reply Answer(const Request& request);

    Site _site;
    std::mutex _mutex;
    std::unique_ptr<HttpListener> _listener;
};

}  // namespace backend
