#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <boost/describe/enumerators.hpp>

#include "engine/describe/describe.h"

namespace engine {

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

namespace detail {
template <template <class...> class List, class... Items>
constexpr auto EnumeratorArray(List<Items...>) {
    return std::array<Enumerator, sizeof...(Items)>{{{Items::name, static_cast<std::int64_t>(Items::value)}...}};
}
}  // namespace detail

/// In the order described; empty for an enumeration without a description.
template <class Enum>
std::span<const Enumerator> Enumerators() {
    if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
        static constexpr auto all = detail::EnumeratorArray(boost::describe::describe_enumerators<Enum>());
        return all;
    } else {
        return {};
    }
}

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const Enumerator& item : Enumerators<Enum>()) {
        if (item.value == static_cast<std::int64_t>(value)) return std::string(item.name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

/// False for a number that came from outside and is none of the enumeration's values.
template <class Enum>
bool IsNamed(Enum value) {
    for (const Enumerator& item : Enumerators<Enum>()) {
        if (item.value == static_cast<std::int64_t>(value)) return true;
    }
    return false;
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const Enumerator& item : Enumerators<Enum>()) {
        if (item.name == name) return static_cast<Enum>(item.value);
    }
    return std::nullopt;
}

}  // namespace engine
