#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace test {

/// An HTTP server on a free loopback port. Give it its routes before the first request.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer() : _port(bind_to_any_port("127.0.0.1")), _thread([this] { listen_after_bind(); }) {
        while (!is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() override { stop(); }

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port;
    std::jthread _thread;
};

}  // namespace test
