#include "backend/http/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include "backend/http/envelope.h"
#include "engine/base/strings.h"

namespace backend {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t Workers = 4;
constexpr int SilenceSeconds = 2;

Request Received(const httplib::Request& request, std::string body) {
    Request received{request.method, request.path, std::move(body)};
    for (const auto& [name, value] : request.headers) received.headers[engine::AsciiLower(name)] = value;
    return received;
}

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// The library's own limit covers neither chunked nor compressed bodies.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    const bool isWhole = reader([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= HttpListener::MaxBodyBytes;
    });
    return isWhole ? std::optional(std::move(body)) : std::nullopt;
}

/// By default the library also shares the port, so that a second server would take half of the requests.
void AllowQuickRestart(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

HttpListener::HttpListener(int port, std::function<Reply(const Request&)> answer)
    : _server(std::make_unique<httplib::Server>()) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    _server->set_socket_options(AllowQuickRestart).set_tcp_nodelay(true).set_payload_max_length(MaxBodyBytes);
    // Stopping waits for every open connection, so none is kept alive.
    _server->set_keep_alive_max_count(1).set_keep_alive_timeout(SilenceSeconds).set_read_timeout(SilenceSeconds);
    AddHandlers(answer);

    const int bound = port == 0                               ? _server->bind_to_any_port(Loopback)
                      : _server->bind_to_port(Loopback, port) ? port
                                                              : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", Loopback, port));
    _url = fmt::format("http://{}:{}", Loopback, bound);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the loop has begun would be lost.
    while (!_server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    _server->stop();
    _thread.join();
}

void HttpListener::AddHandlers(const std::function<Reply(const Request&)>& answer) {
    // The patterns are std::regex, which recurses for each character: an unbounded one could exhaust the stack.
    constexpr const char* AnyPath = "/.{0,200}";
    _server->Get(AnyPath, [answer](const httplib::Request& request, httplib::Response& response) {
        Send(answer(Received(request, "")), response);
    });
    _server->Post(AnyPath, [answer](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader) {
        if (request.is_multipart_form_data()) {
            Send({ErrorEnvelope({BadRequest, "The form must be URL-encoded"})}, response);
        } else if (auto body = ReadBody(reader)) {
            Send(answer(Received(request, std::move(*body))), response);
        } else {
            Send({ErrorEnvelope({TooLarge, "The request is too large or incomplete"})}, response);
        }
    });
}

}  // namespace backend
