#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Eight bits a channel, in memory order red, green, blue, alpha.
struct Rgba32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba32&) const = default;
};

/// A colour with straight alpha and channels from 0 to 1. White by default, the tint that changes nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear;

    static constexpr Color FromBytes(Rgba32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    /// All three from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
    static std::optional<Color> FromHtml(std::string_view text);

    /// Clamped and rounded.
    Rgba32 Bytes() const;
    void ToHsv(float& hue, float& saturation, float& value) const;
    /// "RRGGBBAA", without a hash sign.
    std::string Hex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace engine

using engine::Color;
