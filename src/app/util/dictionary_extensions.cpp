#include "app/util/dictionary_extensions.h"

#include "core/text/strings.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace app {
namespace {

using core::Json;

std::optional<bool> ToBool(const Json& value) {
    if (value.IsNumber()) return value.AsDouble() != 0;
    const std::string_view text = engine::Trim(value.AsText());
    if (engine::EqualsIgnoringCase(text, "true")) return true;
    if (engine::EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<std::int64_t> ToLong(const Json& value) {
    return value.IsText() ? engine::ParseNumber<std::int64_t>(value.AsText()) : value.ToInt();
}

std::optional<double> ToDouble(const Json& value) {
    return value.IsText() ? engine::ParseNumber<double>(value.AsText()) : value.ToDouble();
}

std::optional<std::string> ToText(const Json& value) {
    if (value.IsBool()) return core::Strings::ToInvariant(value.AsBool());
    return value.ToText();
}

}  // namespace

bool DictionaryExtensions::GetBool(const Map& dict, std::string_view key, bool coerce, bool defaultValue) {
    return GetBasicValue(dict, key, coerce, defaultValue, ToBool);
}

int DictionaryExtensions::GetInt(const Map& dict, std::string_view key, bool coerce, int defaultValue) {
    const std::int64_t value = GetLong(dict, key, coerce, defaultValue);
    return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

std::int64_t DictionaryExtensions::GetLong(const Map& dict, std::string_view key, bool coerce,
                                           std::int64_t defaultValue) {
    return GetBasicValue(dict, key, coerce, defaultValue, ToLong);
}

float DictionaryExtensions::GetFloat(const Map& dict, std::string_view key, bool coerce, float defaultValue) {
    return static_cast<float>(GetDouble(dict, key, coerce, defaultValue));
}

double DictionaryExtensions::GetDouble(const Map& dict, std::string_view key, bool coerce, double defaultValue) {
    return GetBasicValue(dict, key, coerce, defaultValue, ToDouble);
}

char32_t DictionaryExtensions::GetChar(const Map& dict, std::string_view key, bool coerce, char32_t defaultValue) {
    if (!coerce) return defaultValue;
    const Json& value = dict[key];
    if (value.IsInt() && std::in_range<std::uint16_t>(value.AsInt())) return static_cast<char32_t>(value.AsInt());
    const std::u32string characters = engine::DecodeUtf8(value.AsText());
    return characters.size() == 1 ? characters.front() : defaultValue;
}

std::string DictionaryExtensions::GetString(const Map& dict, std::string_view key, bool coerce,
                                            std::string defaultValue) {
    return GetBasicValue(dict, key, coerce, std::move(defaultValue), ToText);
}

}  // namespace app
