#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/describe/type_of.h"

/// The engine's JSON: described types to text and back, by field name. Enumerations are numbers, 64-bit integers are
/// exact, an empty optional or pointer is null, and references and wired events are left out. A record's public
/// `OnBeforeSerialize()` and `OnAfterDeserialize()` are called if it has them. Callable from any thread.
namespace engine {

std::string WriteJson(const Type& type, const void* value, bool pretty = false);
bool ReadJson(std::string_view json, const Type& type, void* value, std::string* error = nullptr);

/// Fields come in the order described. Pretty text is indented by four blanks.
template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    return WriteJson(TypeOf<T>(), &value, pretty);
}

/// Sets the fields that the text names and leaves the others, also in nested records; a list is replaced whole. Texts
/// convert to numbers and bools, and those to texts. Unknown members, and values that fit no way, are skipped. False,
/// with nothing changed, when the text is no JSON, is nested absurdly deep, or at the top is not of the value's shape.
template <class T>
bool OverwriteFromJson(std::string_view json, T& value, std::string* error = nullptr) {
    return ReadJson(json, TypeOf<T>(), &value, error);
}

/// A default `T`, overwritten from the text.
template <class T>
std::optional<T> FromJson(std::string_view json, std::string* error = nullptr) {
    std::optional<T> value(std::in_place);
    if (!OverwriteFromJson(json, *value, error)) value.reset();
    return value;
}

}  // namespace engine
