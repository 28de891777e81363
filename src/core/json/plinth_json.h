#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_data.h"

namespace core {

/// The library's own JSON back end: a lenient reader, a writer of plain ASCII, and the binding of parsed values to
/// described types. The binding cannot read enumerations, so the game's saved files go through the engine's JSON.
class PlinthJson {
public:
    /// The first value in the text. Commas are optional, a number that does not read is 0, and text that is cut off or
    /// too deep is null. Throws JsonError only for a "\u" that is followed by something other than hexadecimal digits.
    static Json Deserialize(std::string_view json);
    static Json DeserializeStream(std::istream& source);

    /// A new `T` filled as far as the text allows; nothing when the text is null.
    template <class T>
    static std::optional<T> Deserialize(std::string_view json) {
        if constexpr (std::is_default_constructible_v<T>) {
            const Json parsed = Deserialize(json);
            if (parsed.IsNull()) return std::nullopt;
            T made{};
            Bind(parsed, made);
            return made;
        } else {
            WarnNotConstructible(engine::TypeName<T>());
            return std::nullopt;
        }
    }

    /// Makes `obj` anew from the text.
    template <class T>
    static bool TryDeserialize(std::string_view json, T& obj) {
        obj = T();
        return !json.empty() && Bind(Deserialize(json), obj);
    }
    /// Overwrites the fields that the text names. False when it is no JSON object or names none.
    static bool TryDeserializeOverwrite(std::string_view json, JsonTarget obj);

    /// Fills a fresh target from a whole document. Unlike ConvertValue it takes a plain value only of its own kind.
    static bool Bind(const Json& parsed, JsonTarget target);
    /// Fills the fields named in `data`; one that cannot be converted keeps its value. True when a name matched.
    static bool ReflectFields(const JsonMap& data, JsonTarget target);
    /// Replaces the target by the value, converted to its type. False, and no change, when there is no conversion.
    static bool ConvertValue(const Json& value, JsonTarget target);

    /// A number that is not finite and a container that lies too deep are written as null.
    static std::string Serialize(JsonData obj, bool pretty = false);
    static void SerializeTo(std::ostream& writer, JsonData obj, bool pretty = false);
    /// A value as the name of a member or in plain text: without quotes or escapes, and nothing for null.
    static std::optional<std::string> KeyText(JsonData key);

private:
    class RecursiveParser;
    class RecursiveSerializer;

    static void WarnNotConstructible(std::string_view typeName);
};

/// What is left of a stream.
std::string ReadToEnd(std::istream& source);

}  // namespace core
