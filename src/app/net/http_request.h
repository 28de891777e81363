#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/context/global_context.h"
#include "app/net/http_response.h"
#include "app/net/query.h"

namespace app {

/// One form POST, run as a routine on the application context. It reports exactly once, on the main thread and never
/// inside Post, unless it is cancelled or the context dies under it.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using OnRequestComplete =
        std::function<void(HttpRequest& request, const HttpResponse& response, const std::optional<HttpError>& error)>;

    /// True from Post until the completion has been delivered.
    bool IsRunning = false;
    /// Seconds.
    int Timeout;

    /// A request on the GlobalContext.
    static std::shared_ptr<HttpRequest> Create(int timeout);
    /// It must be made as a shared_ptr.
    HttpRequest(IContext* context, int timeout);

    /// Positive, and never that of another request.
    int Id() const { return _id; }

    /// Ignored while running. Without a context nothing is sent, and the request ends like one without a connection.
    void Post(UrlComponents urlComponents, OnRequestComplete completionHandler);
    /// The routine behind Post, for a caller that runs it itself and keeps the request alive meanwhile.
    Routine SendPostRequest(UrlComponents urlComponents, OnRequestComplete completionHandler);
    /// No completion follows.
    void Cancel();
    void StopRequest() { IsRunning = false; }

    static std::string EscapeUrl(std::string_view text) { return engine::EscapeUrl(text); }
    static std::string UnEscapeUrl(std::string_view text) { return engine::UnescapeUrl(text); }

private:
    void Complete(const OnRequestComplete& handler, const HttpResponse& response,
                  const std::optional<HttpError>& error);

    static inline int _lastId = 0;

    int _id = ++_lastId;
    Ref<IContext> _context;
    engine::RoutineHandle _requestRoutine;
};

}  // namespace app
