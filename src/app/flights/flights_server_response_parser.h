#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/json/json.h"

namespace app {

/// Turns the rows of a remote configuration, each a text "key=value;key=value", into the JSON that an AppConfig is
/// overwritten from: "FlightVersion", one member for each table, and "LastUpdateHash". Usable on any thread.
class FlightsServerResponseParser {
public:
    /// Throws core::FormatException when a member of the result is of the wrong kind.
    explicit FlightsServerResponseParser(const core::JsonMap& requestResult)
        : _response(GetParsedData(requestResult)) {}

    const core::JsonMap& GetResponse() const { return _response; }

    static core::JsonMap GetParsedData(const core::JsonMap& result);
    /// Nothing is trimmed. Broken pairs and ignored values are left out, and of two with one key the later counts.
    static core::JsonMap DictionaryFromDataValueString(std::string_view dataValue, std::string_view delimiter);
    /// Two empty texts unless there are exactly two parts.
    static std::pair<std::string, std::string> KeyValueFromDelimitedString(std::string_view categoryString,
                                                                           std::string_view delimiter);
    /// Whether the value stands for "leave the field as it is".
    static bool CheckIgnoreValue(std::string_view value) { return value == "-"; }

private:
    core::JsonMap _response;
};

}  // namespace app
