/*
 * Reads colors from HTML notation, with a fixed fallback for unreadable text.
 */
#include "core/text/color_helper.h"

namespace core {

Color ColorHelper::HexStringToColor(std::string_view text) {
    return Color::FromHtml(text).value_or(ZeroColor());
}

}  // namespace core
