/*
 * Sends a web request and settles a promise from its completion handler. PromiseText decides early
 * when the device is offline or the request cannot be sent, and otherwise returns a promise that
 * is still to be settled by the handler.
 */
#include "core/io/web_requests.h"

#include "engine/app/application.h"
#include "engine/net/web_request.h"

namespace core {

bool WebRequests::Succeeded(const engine::WebRequest* request) {
    return request && request->Succeeded();
}

std::string WebRequests::GetErrorInfo(const engine::WebRequest& request) {
    return fmt::format("result={0}, error=\"{1}\"\nresponse={2}", engine::EnumName(request.GetResult()),
                       request.Error(), request.Text());
}

Promise<std::string> WebRequests::PromiseText(const std::shared_ptr<engine::WebRequest>& request,
                                              std::string errorSubstring, Promise<std::string> promise) {
    if (engine::Application::InternetReachability() == engine::Reachability::NotReachable) {
        return promise.Maybe("NotReachable").Forget();
    }
    try {
        // Thrown inside the try so that a null request also ends as a failed promise.
        if (!request) throw engine::NullReferenceError();
        request->Send();
    } catch (const std::exception&) {
        return promise.FailWith(std::current_exception());
    }
    // Added only after Send has returned normally. The promise and the marker are captured by
    // value, as the handler may run after this call ends.
    request->completed.Add([promise, marker = std::move(errorSubstring)](const engine::WebRequest& finished) {
        if (!finished.Succeeded()) {
            promise.FailWith(finished.Error());
        } else if (!marker.empty() && finished.Text().find(marker) != std::string::npos) {
            // An empty marker is ruled out first, since find would match it in any reply and fail
            // them all.
            promise.Maybe(finished.Text()).Fail();
        } else {
            promise.Maybe(finished.Text()).Complete();
        }
    });
    return promise;
}

}  // namespace core
