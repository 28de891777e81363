#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

/// Rich text has the tags <b>, <i>, <color=#RRGGBBAA> (or a colour's name) and <size=24> (or 150%), which nest and are
/// closed as in </color>, and <lt> for a "<" that begins no tag. Anything else is plain text.
namespace engine {

/// A character with what the tags around it say.
struct StyledCharacter {
    char32_t codePoint = 0;
    /// Where it begins in the text, in bytes.
    std::size_t offset = 0;
    bool bold = false;
    bool italic = false;
    /// Relative to the text's own size.
    float scale = 1;
    std::optional<Color> color;
};

/// Replaces the content of `characters`. `baseSize` is what a size tag's number is measured against.
void ParseMarkup(std::string_view text, float baseSize, std::vector<StyledCharacter>& characters);
/// The same for a text whose tags are to be shown as they stand.
void ParsePlainText(std::string_view text, std::vector<StyledCharacter>& characters);

/// Makes a text from outside, such as a name, safe to put into rich text.
std::string EscapeMarkup(std::string_view text);
/// The text as it is shown, without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace engine
