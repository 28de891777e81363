#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/describe/describe.h"
#include "engine/net/url.h"
#include "engine/scene/routine.h"

namespace engine {

/// One HTTP or HTTPS exchange that never blocks a frame, with the whole reply kept in memory. It can be made on any
/// thread, and is sent and read on the main one. Once sent it runs to its end even if nobody holds it.
///
///     const auto request = WebRequest::Get(url);
///     co_await request->Send();
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,      ///< no reply: offline, a bad address, refused, timed out or aborted
        ProtocolError,        ///< an error status, or a redirect that was not followed; the body is there
        DataProcessingError,  ///< the reply was too long or could not be unpacked
    };
    DESCRIBE_NESTED_ENUM(Result, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError)

    using Headers = std::vector<std::pair<std::string, std::string>>;
    /// What a reply may hold unless the request says otherwise.
    static constexpr std::size_t MaxReplyBytes = 16 << 20;

    std::string url;
    /// With a body it is a POST, and without one a GET, or a HEAD when `headOnly` is set.
    std::optional<std::string> body;
    bool headOnly = false;
    /// Seconds for the whole exchange. With 0 it fails only after a minute in which nothing arrives.
    float timeout = 0;
    std::size_t maxReplySize = MaxReplyBytes;
    /// Exactly once, on the main thread, in a later frame than Send. The listeners are dropped afterwards.
    Event<WebRequest&> completed;
    /// Every request's end, after its own listeners: a watch on a server hears of each reply and each failure.
    static inline Event<const WebRequest&> anyEnded;

    static std::shared_ptr<WebRequest> Get(std::string url);
    /// Asks for the status and the headers alone.
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    /// Replaces a header of that name. One with a line break in it makes the request fail.
    void SetHeader(std::string name, std::string value);
    const Headers& RequestHeaders() const { return _headers; }

    /// A routine may await the result. Sending twice throws.
    ConditionWait Send();
    ConditionWait Finished();
    /// A request under way ends as a connection error; its completion still comes.
    void Abort();

    bool IsDone() const { return _reply.result != Result::InProgress; }
    Result GetResult() const { return _reply.result; }
    bool Succeeded() const { return _reply.result == Result::Success; }
    /// The HTTP status, or 0 when no reply came.
    int ResponseCode() const { return _reply.status; }
    /// The reply's bytes.
    const std::string& Text() const { return _reply.body; }
    /// Empty unless it failed.
    const std::string& Error() const { return _reply.error; }

private:
    friend class Transfer;
    friend class WebSystem;

    struct Reply {
        Result result = Result::InProgress;
        int status = 0;
        std::string body;
        std::string error;
    };

    WebRequest() = default;

    Headers _headers;
    Reply _reply;
    bool _wasSent = false;
};

}  // namespace engine
