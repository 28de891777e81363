#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// Whole numbers with a blank between thousands, "1 234 567": how scores are written in every language.
class GroupedNumbers {
public:
    static std::string Write(std::int64_t number);
    /// Reads such a number back, also without its blanks; nothing unless every group but the first has three digits.
    static std::optional<std::int64_t> Read(std::string_view text);
};

}  // namespace core
