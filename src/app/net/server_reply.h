#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json.h"
#include "engine/describe/describe.h"

namespace app {

/// The failure of a reply that fits no known form.
inline constexpr std::string_view UnknownErrorText = "Unknown Error";
inline constexpr std::int64_t UnknownErrorCode = -1;

/// The plain-text form of a server error: "Error::code::message".
struct ServerError {
    int Code = 0;
    std::string Message;

    /// Nothing for any other text. A code that is no number becomes UnknownErrorCode.
    static std::optional<ServerError> Create(std::string_view responseString);
};

/// The "error" object of a JSON reply. What is missing or of the wrong kind reads as the unknown error.
struct ServerRequestError {
    std::int64_t Code = UnknownErrorCode;
    std::string Message;
    std::string Details;

    explicit ServerRequestError(const core::Json& errorDictionary);
};

/// A JSON reply of the back end. Any text can be given, on any thread.
class ServerRequestResult {
public:
    explicit ServerRequestResult(std::string rawResult);

    const std::string& RawResult() const { return _rawResult; }
    /// Null unless the text is a JSON object.
    const core::JsonMap* DictionaryValue() const { return _reply.If<core::JsonMap>(); }
    std::optional<ServerRequestError> Error() const;
    /// Null unless there is a "result" and it is an object.
    const core::JsonMap* Result() const { return _reply["result"].If<core::JsonMap>(); }

private:
    std::string _rawResult;
    core::Json _reply;
};

struct ServerErrorObjectInfo {
    int code = 0;
    std::string message;
    std::string details;
    std::int64_t timestamp = 0;

    DESCRIBE(ServerErrorObjectInfo, (), code, message, details, timestamp)
};

/// The same envelope as a base for typed replies, which are read with ObjectServerResponseParser.
struct ServerObjectInfo {
    std::string status;
    std::optional<ServerErrorObjectInfo> error;

    void OnAfterDeserialize() {
        if (error && error->code == 0 && error->message.empty()) error.reset();
    }

    DESCRIBE(ServerObjectInfo, (), status, error)
};

}  // namespace app
