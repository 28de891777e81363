#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace core {

using engine::Rgba32;

/// A palette, and arithmetic on packed colours. "Value" is the V of HSV, from 0 to 1, and a hue is in degrees. Alpha
/// stays as it was, except that whatever goes through HSV comes out opaque.
class Colors {
public:
    static constexpr Rgba32 None{0, 0, 0, 0};
    static constexpr Rgba32 Clear{255, 255, 255, 0};
    static constexpr Rgba32 Black{0, 0, 0, 255};
    static constexpr Rgba32 White{255, 255, 255, 255};
    static constexpr Rgba32 Gray{136, 136, 136, 255};
    static constexpr Rgba32 Red{255, 0, 0, 255};
    static constexpr Rgba32 Green{0, 255, 0, 255};
    static constexpr Rgba32 Blue{0, 0, 255, 255};
    static constexpr Rgba32 Yellow{255, 255, 0, 255};
    static constexpr Rgba32 Magenta{255, 0, 255, 255};
    static constexpr Rgba32 Cyan{0, 255, 255, 255};
    static constexpr Rgba32 Orange{255, 136, 0, 255};

    static constexpr Rgba32 Bright{255, 249, 249, 255};
    static constexpr Rgba32 Medium{211, 216, 216, 255};
    static constexpr Rgba32 Dim{170, 156, 156, 255};
    static constexpr Rgba32 Boring{92, 92, 92, 255};
    static constexpr Rgba32 Dark{18, 16, 16, 255};
    static constexpr Rgba32 Background{44, 42, 42, 219};
    static constexpr Rgba32 Attention{202, 38, 34, 255};
    static constexpr Rgba32 Pending{131, 66, 131, 153};
    static constexpr Rgba32 Success{84, 170, 84, 255};
    static constexpr Rgba32 Info{44, 143, 171, 153};

    static constexpr Rgba32 Keyword{86, 154, 209, 255};
    static constexpr Rgba32 Type{134, 198, 145, 255};
    static constexpr Rgba32 Reference{78, 201, 177, 255};
    static constexpr Rgba32 Literal{255, 131, 78, 255};
    static constexpr Rgba32 ValueType{181, 206, 168, 255};
    static constexpr Rgba32 Comment{87, 166, 74, 255};

    static constexpr std::uint8_t BUMP_STEP = 40;
    static constexpr std::uint8_t BUMP_CEIL = 255 - BUMP_STEP;
    static constexpr float GOOD_MIN_HSV_VALUE = 0.09f;
    static constexpr float GOOD_MAX_HSV_VALUE = 0.91f;
    static constexpr float HSV_VALUE_DARK = 0.52f;
    static constexpr float HSV_VALUE_LIGHT = 0.55f;

    static constexpr bool IsClear(Rgba32 c) { return c.a == 0; }
    static constexpr bool IsDefault(Rgba32 c) { return c == None; }
    static constexpr bool AreEqual(Rgba32 a, Rgba32 b) { return a == b; }
    /// Red is the lowest byte.
    static constexpr std::int32_t ToInt32(Rgba32 c) { return c.r | c.g << 8 | c.b << 16 | c.a << 24; }
    static Rgba32 FromInt32(std::int32_t bits);
    static Rgba32 Quantized(Color color);

    /// From 0 to 255.
    static Rgba32 Alpha(Rgba32 c, int a);
    /// From 0 to 1.
    static Rgba32 Alpha(Rgba32 c, float percent);
    // A step more opaque, or a step clearer.
    static Rgba32 AlphaBump(Rgba32 c, int steps = 1);
    static Rgba32 AlphaWash(Rgba32 c, int steps = 1);
    static Rgba32 AlphaInverted(Rgba32 c) { return Alpha(c, 255 - c.a); }
    static Rgba32 Inverted(Rgba32 c);
    /// Of alpha too.
    static Rgba32 Average(Rgba32 a, Rgba32 b);

    static float Value(Rgba32 c);
    /// Black stays black.
    static Rgba32 WithValue(Rgba32 c, float newValue);
    static Rgba32 MultValue(Rgba32 c, float factor);
    static Rgba32 ValueRotated(Rgba32 c, float t);
    static Rgba32 ValueInverted(Rgba32 c, float shift = 0);

    static float Hue(Rgba32 c);
    static Rgba32 WithHue(Rgba32 c, float hueDeg);
    static Rgba32 Complement(Rgba32 c) { return WithHue(c, Hue(c) + 180); }
    static Rgba32 FromHSV(float hueDeg, float sat01, float val01);
    /// A colour that stands out on the background.
    static Rgba32 NiceForegroundFor(Rgba32 background, float contrast = 0.5f);

    static Rgba32 Grayscaled(Rgba32 c);
    /// Part of the way to grey.
    static Rgba32 Grayscaled(Rgba32 c, float t);
    static float PerceivedLuminance(Rgba32 c);
    static float PerceivedLuminanceHQ(Rgba32 c);

    static Rgba32 Random(float minHsvValue = GOOD_MIN_HSV_VALUE, float maxHsvValue = GOOD_MAX_HSV_VALUE);
    static Rgba32 RandomDark() { return Random(GOOD_MIN_HSV_VALUE, HSV_VALUE_DARK); }
    static Rgba32 RandomLight() { return Random(HSV_VALUE_LIGHT, GOOD_MAX_HSV_VALUE); }
    static Rgba32 RandomGray(float minHsvValue = GOOD_MIN_HSV_VALUE, float maxHsvValue = GOOD_MAX_HSV_VALUE);

    /// "RRGGBBAA"
    static std::string ToHex(Rgba32 c, std::string_view prefix = "");
    // As Parsing::TryParseColor32 reads it: garbage is black, and only a text that is too short fails.
    static bool TryParse(std::string_view hex, Rgba32& c);
    static Rgba32 FromHex(std::string_view hex, Rgba32 fallback = Magenta);
};

}  // namespace core
