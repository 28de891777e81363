#pragma once

#include <concepts>
#include <memory>
#include <optional>

namespace core {

/// The `T` that a loosely typed value holds: itself, a pointer's target of that class, or the content of a Json or a
/// std::any. This only tests the type; it converts no number and no text.
template <class T, class Value>
std::optional<T> HeldAs(const Value& value) {
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (requires { value.template If<T>(); }) {
        if (const T* held = value.template If<T>()) return *held;
    } else if constexpr (requires { value.type(), value.has_value(); }) {
        if (const T* held = any_cast<T>(&value)) return *held;
    } else if constexpr (requires { std::dynamic_pointer_cast<typename T::element_type>(value); }) {
        if (T held = std::dynamic_pointer_cast<typename T::element_type>(value)) return held;
    } else {
        if (const T held = value ? dynamic_cast<T>(&*value) : nullptr) return held;
    }
    return std::nullopt;
}

}  // namespace core
