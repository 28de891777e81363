#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace wrigglehall {

/// One fact about the running game that a script can wait for, check or dump.
struct Probe {
    using Value = std::variant<std::int64_t, std::string>;

    std::string_view name;
    Value (*read)();
};

/// A text that the game cannot tell yet reads "unset", and a number 0.
std::span<const Probe> Probes();

}  // namespace wrigglehall
