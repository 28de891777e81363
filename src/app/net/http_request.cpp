/*
 * Sends a form POST as a routine and reports its outcome to a completion handler. Post marks the
 * request as running and starts SendPostRequest on the context, wrapped in KeepAndSend; when the
 * reply or failure is in, Complete calls the handler and then clears the mark. Cancel clears the
 * mark and stops the routine.
 */
#include "app/net/http_request.h"

#include "app/context/log.h"
#include "engine/base/threads.h"
#include "engine/net/web_request.h"

namespace app {
namespace {

std::shared_ptr<engine::WebRequest> MakeWebRequest(const UrlComponents& urlComponents, int timeout) {
    Log::Verbose("WebRequest", "Requesting [POST]: " + urlComponents.GetFullUrl());
    auto request = engine::WebRequest::PostForm(urlComponents.Url, urlComponents.GetFormData());
    request->timeout = static_cast<float>(timeout);
    return request;
}

std::optional<HttpError> GetHttpError(const engine::WebRequest& request) {
    if (request.Succeeded()) return std::nullopt;
    // A status exists only if a server replied. A 404 gives {404, message, false}, a lost
    // connection {0, message, true}.
    const bool isNetworkError = request.GetResult() == engine::WebRequest::Result::ConnectionError;
    return HttpError{isNetworkError ? 0 : request.ResponseCode(), request.Error(), isNetworkError};
}

// The routine owns a reference to the request, so a caller may drop its own right after Post, as
// OVServerRequest does. It is released once sending is over.
Routine KeepAndSend(std::shared_ptr<HttpRequest> request, Routine send) {
    co_await send;
    request.reset();
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Create(int timeout) {
    return std::make_shared<HttpRequest>(GlobalContext::Get(), timeout);
}

HttpRequest::HttpRequest(IContext* context, int timeout) : Timeout(timeout), _context(context) {}

void HttpRequest::Post(UrlComponents urlComponents, OnRequestComplete completionHandler) {
    if (IsRunning) return;
    // Set before anything starts, so that a second Post is turned away from here on.
    IsRunning = true;

    if (_context) {
        Routine send = SendPostRequest(std::move(urlComponents), std::move(completionHandler));
        _requestRoutine = _context->StartRoutine(KeepAndSend(shared_from_this(), std::move(send)));
        return;
    }
    // Posted rather than called, so the handler does not run before Post has returned. The lambda
    // keeps the request alive until then.
    engine::MainThread::Post([self = shared_from_this(), handler = std::move(completionHandler)] {
        // There is no routine to stop in this case, so Cancel works through this check alone.
        if (self->IsRunning) self->Complete(handler, {}, HttpError{0, "There is no application context", true});
    });
}

Routine HttpRequest::SendPostRequest(UrlComponents urlComponents, OnRequestComplete completionHandler) {
    const auto request = MakeWebRequest(urlComponents, Timeout);
    const engine::ConditionWait finished = request->Send();
    co_await finished;

    Log::Verbose("HttpRequest", "SendPostRequest: " + urlComponents.GetFullUrl());
    Complete(completionHandler, {request->Text()}, GetHttpError(*request));
}

void HttpRequest::Complete(const OnRequestComplete& handler, const HttpResponse& response,
                           const std::optional<HttpError>& error) {
    Log::Verbose("HttpRequest", "Request complete: HttpResponse");
    if (handler) handler(*this, response, error);
    // Cleared after the handler has returned: a Post on this same request from inside its handler
    // is still ignored.
    IsRunning = false;
}

void HttpRequest::Cancel() {
    if (!IsRunning) return;
    IsRunning = false;
    if (_context) _context->StopRoutine(_requestRoutine);
}

}  // namespace app
