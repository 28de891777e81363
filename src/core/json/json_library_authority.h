#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_data.h"

namespace core {

/// How the general JSON library writes. What is left out concerns the fields of records, never the entries of maps.
struct JsonSerializerSettings {
    bool indented = false;
    bool omitNulls = true;
    /// Zero and false. Reading a new record gives them back.
    bool omitDefaults = true;
    /// Each record begins with its class as "$type".
    bool explicitTypes = false;
};

/// The general JSON library behind the core library's conventions. Unlike PlinthJson it is strict: malformed text is a
/// JsonError, though comments are allowed. It writes UTF-8, and enumerations as numbers, and it can read those back.
class JsonLibraryAuthority {
public:
    /// This thread's, used wherever no others are given.
    static JsonSerializerSettings& SerializerSettings();
    static void SetPrettyPrint(bool pretty) { SerializerSettings().indented = pretty; }
    static JsonSerializerSettings EnableExplicitTypes(JsonSerializerSettings settings = {}, bool enable = true);

    /// A pointer back to a record that is being written is left out.
    static std::string Serialize(JsonData obj, const JsonSerializerSettings* serializer = nullptr);
    static void SerializeTo(std::ostream& stream, JsonData data, const JsonSerializerSettings* serializer = nullptr);

    /// Maps and lists come from the facade's makers. A text of blanks is null.
    static Json GenericParse(std::string_view rawJson);
    /// Empty when the text holds something else.
    static JsonMap GenericParseObject(std::string_view rawJson);
    static JsonList GenericParseArray(std::string_view rawJson);
    static Json DeserializeStream(std::istream& stream);

    // These never throw. Malformed text is reported as non-fatal, and on failure `obj` is unchanged.
    /// Replaces `obj`; null is a failure.
    static bool TryDeserializeObject(std::string_view rawJson, JsonTarget obj);
    static bool TryDeserializeStream(std::istream& stream, JsonTarget obj);
    /// Overwrites the fields that the text names.
    static bool TryDeserializeOverwrite(std::string_view rawJson, JsonTarget obj);
    static bool TryMakeObject(const JsonMap& data, JsonTarget obj);
};

}  // namespace core
