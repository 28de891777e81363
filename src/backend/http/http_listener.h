#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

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
    std::string contentType = "application/json; charset=utf-8";
    int status = 200;
};

/// Takes GET, HEAD and POST requests on a loopback port for as long as it lives, and has them answered on threads of
/// its own. One thread reads every connection at once, so a client that trickles its request ties up no worker: a
/// worker only ever holds a whole request. Each connection carries one request and is closed after the reply.
class HttpListener {
public:
    static constexpr std::size_t MaxBodyBytes = 8 << 20;
    /// The request line and the headers together.
    static constexpr std::size_t MaxHeadBytes = 16 << 10;
    /// At most this many open connections. Beyond it a new client takes the place of the one that has been sending
    /// its request longest; while all are being answered, new clients wait in the listen queue. Well below the usual
    /// limit of open files, which the game shares with a back end inside it.
    static constexpr std::size_t MaxClients = 512;
    /// What the requests being read or answered may hold in memory together: eight of the largest. Beyond it no client
    /// is read on until a reply frees some, and the clients that have been sending longest give their place up.
    static constexpr std::size_t MaxHeldBytes = 8 * MaxBodyBytes;
    /// By default, a client that has not sent its whole request by then is dropped.
    static constexpr int RequestSeconds = 4;

    /// Port 0 takes any free one. It is listening when this returns, or throws. A client that has not sent its whole
    /// request within `requestTime` is dropped.
    HttpListener(int port, std::function<Reply(const Request&)> answer,
                 std::chrono::seconds requestTime = std::chrono::seconds(RequestSeconds));
    ~HttpListener();

    /// "http://127.0.0.1:<port>"
    const std::string& Url() const { return _url; }

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
    std::string _url;
};

}  // namespace backend
