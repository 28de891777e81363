#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json.h"

namespace app {

/// Typed values out of a parsed reply, where a number may have come as an integer, a decimal or a text. Without
/// `coerce` only a value of that very kind is taken. The default stands in for whatever is missing or does not fit.
class DictionaryExtensions {
public:
    using Map = core::JsonMap;

    /// `T` is one of the kinds of core::Json::If.
    template <class T>
    static T Get(const Map& dict, std::string_view key, T defaultValue) {
        const T* value = dict[key].If<T>();
        return value ? *value : defaultValue;
    }
    /// `coerceFunc` takes the core::Json and gives a std::optional<T>.
    template <class T, class Coerce>
    static T GetOrCoerce(const Map& dict, std::string_view key, T defaultValue, Coerce coerceFunc) {
        const core::Json* value = dict.Find(key);
        if (!value) return defaultValue;
        return value->If<T>() ? *value->If<T>() : coerceFunc(*value).value_or(defaultValue);
    }
    template <class T, class Coerce>
    static T GetBasicValue(const Map& dict, std::string_view key, bool coerce, T defaultValue, Coerce coerceFunc) {
        return coerce ? GetOrCoerce(dict, key, defaultValue, coerceFunc) : Get(dict, key, defaultValue);
    }

    /// Coerces numbers, and the texts "true" and "false" in any case.
    static bool GetBool(const Map& dict, std::string_view key, bool coerce, bool defaultValue = false);
    // Coercing rounds a decimal to the nearest, ties to even.
    static int GetInt(const Map& dict, std::string_view key, bool coerce, int defaultValue = 0);
    static std::int64_t GetLong(const Map& dict, std::string_view key, bool coerce, std::int64_t defaultValue = 0);
    static float GetFloat(const Map& dict, std::string_view key, bool coerce, float defaultValue = 0);
    static double GetDouble(const Map& dict, std::string_view key, bool coerce, double defaultValue = 0);
    /// JSON has no characters, so this needs `coerce`: a text of one character, or a character's number.
    static char32_t GetChar(const Map& dict, std::string_view key, bool coerce, char32_t defaultValue = 0);
    static std::string GetString(const Map& dict, std::string_view key, bool coerce, std::string defaultValue = "");
};

class CollectionUtil {
public:
    /// Any map as one with texts for keys. Throws std::invalid_argument when two keys read the same.
    template <class Collection>
    static core::JsonMap ConvertIDictionaryToDictionary(const Collection& collection) {
        core::JsonMap converted;
        for (const auto& [key, value] : collection) {
            const std::string name = core::Json(key).ToText();
            if (!converted.Add(name, value)) throw std::invalid_argument("Duplicate key: " + name);
        }
        return converted;
    }
};

}  // namespace app
