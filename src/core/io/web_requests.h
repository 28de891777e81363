#pragma once

#include <memory>
#include <string>

#include "core/runtime/promise.h"

namespace engine {
class WebRequest;
}

namespace core {

/// The engine's web requests as promises.
class WebRequests {
public:
    static bool Succeeded(const engine::WebRequest* request);
    /// The result, the error and the reply, for the log.
    static std::string GetErrorInfo(const engine::WebRequest& request);

    /// Sends the request and settles `promise` with the reply's text. A failed exchange fails it with the error as its
    /// value, and so does a reply that contains `errorSubstring`, with the reply. Offline nothing is sent, and it is
    /// forgotten at once with the value "NotReachable". Never throws.
    static Promise<std::string> PromiseText(const std::shared_ptr<engine::WebRequest>& request,
                                            std::string errorSubstring = "",
                                            Promise<std::string> promise = Promise<std::string>());
};

}  // namespace core
