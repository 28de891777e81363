/*
 * Turns an HTML colour text into a colour, with ZeroColor for text that does not parse.
 */
#include "ui/widgets/effects/color_helper.h"

namespace ui {

Color ColorHelper::HexStringToColor(std::string_view text) {
    return Color::FromHtml(text).value_or(ZeroColor());
}

}  // namespace ui
