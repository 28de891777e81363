/*
 * Recognises failures in two forms of reply, delimited text and JSON, and gives an empty optional
 * where it finds none.
 */
#include "app/net/server_reply.h"

#include "app/context/log.h"
#include "app/util/string_extensions.h"
#include "engine/base/strings.h"

namespace app {

// "Error::12::Busy;;;more" gives code 12 and the message "Busy": only the first piece counts, and
// it needs at least three parts.
std::optional<ServerError> ServerError::Create(std::string_view responseString) {
    const auto pieces = StringExtensions::SplitNonEmpty(responseString, ";;;");
    if (pieces.empty() || !pieces.front().starts_with("Error::")) return std::nullopt;
    const auto parts = StringExtensions::SplitNonEmpty(pieces.front(), "::");
    if (parts.size() < 3) return std::nullopt;
    return ServerError{engine::ParseNumber<int>(parts[1]).value_or(UnknownErrorCode), std::string(parts[2])};
}

ServerRequestError::ServerRequestError(const core::Json& errorDictionary)
    : Code(engine::ParseNumber<std::int64_t>(errorDictionary["code"].ToText()).value_or(UnknownErrorCode)),
      Message(errorDictionary.Contains("message") ? errorDictionary["message"].AsText() : UnknownErrorText),
      Details(errorDictionary["details"].AsText()) {}

// _rawResult must stay declared before _reply: members are initialised in that order, and the
// parse reads the text already moved in.
ServerRequestResult::ServerRequestResult(std::string rawResult)
    : _rawResult(std::move(rawResult)), _reply(core::Json::Parse(_rawResult)) {}

std::optional<ServerRequestError> ServerRequestResult::Error() const {
    if (!DictionaryValue()) Log::Verbose("ServerRequestResult", "ServerRequestError error is null");
    // An "error" that is present but null counts as no error.
    if (_reply["error"].IsNull()) return std::nullopt;
    return ServerRequestError(_reply["error"]);
}

}  // namespace app
