#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace engine {

/// Reads one to four numbers apart by blanks and tells how many; 0 for any other text. The rest are left as they are.
inline int ParseNumberList(std::string_view text, Vec4& numbers) {
    int count = 0;
    for (const std::string_view word : Split(Trim(text), ' ')) {
        if (word.empty()) continue;
        const std::optional<float> number = ParseNumber<float>(word);
        if (!number || count == Vec4::length()) return 0;
        numbers[count++] = *number;
    }
    return count;
}

}  // namespace engine
