/*
 * Turns the exact names that scene files use into fonts; any other spelling or case gives none.
 */
#include "engine/text/font.h"

namespace engine {

std::optional<Font> FontFromName(std::string_view name) {
    if (name == "default") return Font::Default;
    if (name == "ja") return Font::Japanese;
    if (name == "ko") return Font::Korean;
    if (name == "zh-t") return Font::TraditionalChinese;
    return std::nullopt;
}

bool TextForm<Font>::Parse(std::string_view text, Font& value) {
    const std::optional<Font> font = FontFromName(text);
    // An unknown name leaves `value` as it was.
    if (font) value = *font;
    return font.has_value();
}

}  // namespace engine
