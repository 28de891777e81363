#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct HttpResponse {
    /// The body as it was received.
    std::string Text;

    std::string_view Data() const { return Text; }
};

struct HttpError {
    /// The HTTP status, or 0 when no reply came.
    std::int64_t Code = 0;
    std::string Message;
    bool IsNetworkError = false;

    std::string ToString() const;
};

/// The developers' log line for a finished request.
void LogRequestComplete(std::string_view tag, const HttpResponse& response, const std::optional<HttpError>& error);

}  // namespace app
