#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace core {

class ColorHelper {
public:
    /// From a text such as "#FFD93B" or "#0000008A"; opaque black when it is none.
    static Color HexStringToColor(std::string_view text);
    static Color SetColorAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    /// Opaque black.
    static Color ZeroColor() { return Color::Black; }
};

}  // namespace core
