#pragma once

#include <optional>
#include <string_view>

#include "engine/describe/type.h"

namespace engine {

/// Every font draws Latin text in the same rounded face and finds other characters in other faces. They differ in whose
/// forms the Han characters take. Scene files write "default", "ja", "ko" or "zh-t".
enum class Font { Default, Japanese, Korean, TraditionalChinese };

std::optional<Font> FontFromName(std::string_view name);

template <>
struct TextForm<Font> {
    static bool Parse(std::string_view text, Font& value);
};

/// Heavy is for titles. The tag <b> makes text one step bolder.
enum class FontWeight { Regular, Bold, Heavy };
DESCRIBE_ENUM(FontWeight, Regular, Bold, Heavy)

}  // namespace engine
