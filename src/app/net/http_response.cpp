/*
 * Turns request results into text for the log.
 */
#include "app/net/http_response.h"

#include "app/context/log.h"
#include "app/net/query.h"
#include "core/text/strings.h"

namespace app {

std::string HttpError::ToString() const {
    return fmt::format("HttpError: {}: {} - Is Network Error: {}", Code, Message,
                       core::Strings::ToInvariant(IsNetworkError));
}

void LogRequestComplete(std::string_view tag, const HttpResponse& response, const std::optional<HttpError>& error) {
    // Leaving here saves building and filtering a text that nobody would see.
    if (!Log::ShouldShowLog()) return;
    // A reply body passes through WithoutSecrets before it is logged; for a failure only the
    // message is written, not the body.
    Log::Verbose(tag, error ? "Request complete with error: " + error->Message
                            : "Request complete: " + WithoutSecrets(response.Text));
}

}  // namespace app
