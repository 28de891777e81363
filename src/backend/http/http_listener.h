#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace backend {

struct Request {
    std::string method;
    std::string path;
    std::string body;
    /// By name in lower case.
    std::map<std::string, std::string> headers;

    /// Empty when it is missing.
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
};

struct Reply {
    std::string body;
    /// With the character set named, the HTTP library leaves the body uncompressed, which on loopback is faster.
    std::string contentType = "application/json; charset=utf-8";
    int status = 200;
};

/// Takes GET and POST requests on a loopback port for as long as it lives, and has them answered on threads of its own.
class HttpListener {
public:
    static constexpr std::size_t MaxBodyBytes = 8 << 20;

    /// Port 0 takes any free one. It is listening when this returns, or throws.
    HttpListener(int port, std::function<Reply(const Request&)> answer);
    ~HttpListener();

    /// "http://127.0.0.1:<port>"
    const std::string& Url() const { return _url; }

private:
    void AddHandlers(const std::function<Reply(const Request&)>& answer);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::string _url;
};

}  // namespace backend
