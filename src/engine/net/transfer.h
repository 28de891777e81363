#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/web_request.h"

struct curl_slist;

namespace engine {

/// The network's side of one request. It keeps the outcome to itself until it is delivered, so that a request never
/// changes in the middle of a frame.
class Transfer {
public:
    explicit Transfer(std::shared_ptr<WebRequest> request);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    WebRequest& Request() const { return *_request; }
    bool HasEnded() const { return _reply.result != WebRequest::Result::InProgress; }
    /// True once it has ended and the frame that sent it is over.
    bool IsDue() const;

    /// Joins a curl multi handle, unless it has already ended.
    void Start(void* multi);
    /// With curl's result code.
    void End(int code);
    /// Ends it as a connection error, whatever had arrived.
    void Fail(std::string reason);
    void Deliver();

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* transfer);

    bool CollectHeaders();
    void Configure();
    void Disconnect();

    std::shared_ptr<WebRequest> _request;
    WebRequest::Reply _reply;
    int _sentInFrame;
    void* _multi = nullptr;
    void* _easy = nullptr;
    curl_slist* _headers = nullptr;
};

}  // namespace engine
