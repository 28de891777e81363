/*
 * Converts colours between float channels, bytes, HSV and HTML text. Text and hex output go
 * through Rgba32, so they carry eight bits a channel, while the HSV conversions work on the floats
 * directly.
 */
#include "engine/base/color.h"

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#0FF"},      {"black", "#000"},     {"blue", "#00F"},      {"brown", "#A52A2A"}, {"cyan", "#0FF"},
    {"fuchsia", "#F0F"},   {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#0F0"},
    {"magenta", "#F0F"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#F00"},       {"silver", "#C0C0C0"}, {"teal", "#008080"},  {"white", "#FFF"},
    {"yellow", "#FF0"}};

std::uint8_t ToByte(float channel) {
    // Adding a half turns truncation into rounding: 0.5 becomes 127.5 + 0.5 = 128.
    return SaturatingCast<std::uint8_t>(channel * 255 + 0.5f);
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    // Hue wraps by whole turns, so -0.25 counts as 0.75 and lands at 4.5 of the six sectors.
    const float sector = (hue - std::floor(hue)) * 6;
    // Each channel is the same trapezoid over the hue circle, shifted by its offset. For hue 1/3
    // the sector is 2: k is 1 for red, 5 for green and 3 for blue, so the clamp yields 1, 0 and 1,
    // and at full saturation just green remains.
    const auto channel = [&](float offset) {
        const float k = std::fmod(offset + sector, 6.f);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, hex] : NamedColors) {
            // The table's values start with a hash sign, so this recurses once at most.
            if (EqualsIgnoringCase(text, name)) return FromHtml(hex);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays opaque when the text has three channels.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* begin = text.data() + i * digits;
        // A character that is no hex digit stops the parse short of the end, which rejects the
        // whole text.
        if (std::from_chars(begin, begin + digits, channels[i], 16).ptr != begin + digits) return std::nullopt;
        // Repeats the digit: F is 15 * 17 = 255 and 8 is 136, or 0x88.
        if (digits == 1) channels[i] *= 17;
    }
    return FromBytes({channels[0], channels[1], channels[2], channels[3]});
}

Rgba32 Color::Bytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

void Color::ToHsv(float& hue, float& saturation, float& value) const {
    value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    saturation = value == 0 ? 0 : range / value;
    hue = 0;
    if (range == 0) return;
    // Red as the largest channel with more blue than green gives a negative sector: (1, 0, 0.5)
    // gives -0.5, which the next line wraps to a hue of about 0.917.
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    hue = sector < 0 ? sector / 6 + 1 : sector / 6;
}

std::string Color::Hex() const {
    const Rgba32 c = Bytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace engine
