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
    /// Off for a probe that walks the whole game: a dump holds it only when it names it.
    bool inEveryDump = true;
};

/// A text that the game cannot tell yet reads "unset", and a number 0.
std::span<const Probe> Probes();

}  // namespace wrigglehall
