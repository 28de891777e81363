/*
 * Holds each display colour twice, as an #RRGGBBAA string for markup and as a compile-time engine
 * colour made from the same four bytes.
 */
#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace game {

/// The display's named colours, as markup wants them and as values.
struct ColorCatalog {
    // Nothing checks these strings against the values below, so a change to one list must be made
    // in the other too.
    struct Hex {
        static constexpr std::string_view OffWhite = "#D8D8D8FF";
        static constexpr std::string_view Teal = "#64FFFFFF";
        static constexpr std::string_view Turquoise = "#52FFFBFF";
        static constexpr std::string_view PastelPink = "#FFAAAAFF";
        static constexpr std::string_view PaleYellow = "#FFD870FF";
        static constexpr std::string_view PaleSpringGreen = "#A3FF77FF";
    };

    // Within ColorCatalog this name hides the engine's type, which is why the initialisers spell
    // out engine::Color.
    struct Color {
        static constexpr auto OffWhite = engine::Color::FromBytes({0xD8, 0xD8, 0xD8, 0xFF});
        static constexpr auto Teal = engine::Color::FromBytes({0x64, 0xFF, 0xFF, 0xFF});
        static constexpr auto Turquoise = engine::Color::FromBytes({0x52, 0xFF, 0xFB, 0xFF});
        static constexpr auto PastelPink = engine::Color::FromBytes({0xFF, 0xAA, 0xAA, 0xFF});
        static constexpr auto PaleYellow = engine::Color::FromBytes({0xFF, 0xD8, 0x70, 0xFF});
        static constexpr auto PaleSpringGreen = engine::Color::FromBytes({0xA3, 0xFF, 0x77, 0xFF});
    };
};

}  // namespace game
