#include "core/foundation/colors.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/text/parsing.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace core {

namespace {

struct Hsv {
    float hue, saturation, value;

    explicit Hsv(Rgba32 c) { Color::FromBytes(c).ToHsv(hue, saturation, value); }
};

std::uint8_t Channel(float value) {
    return engine::SaturatingCast<std::uint8_t>(value);
}

/// Applies `change` to red, green and blue.
Rgba32 MapChannels(Rgba32 c, auto change) {
    return {Channel(change(c.r)), Channel(change(c.g)), Channel(change(c.b)), c.a};
}

float Wrapped(float value, float period) {
    return std::fmod(std::fmod(value, period) + period, period);
}

float MeanChannel(Rgba32 c) {
    return (c.r + c.g + c.b) / 3.f;
}

float Luma(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

std::uint8_t RandomChannel(float min, float max) {
    return Channel(engine::LerpUnclamped(min * 255, max * 255, engine::Random::Value()));
}

}  // namespace

Rgba32 Colors::FromInt32(std::int32_t bits) {
    const auto byte = [bits](int index) { return static_cast<std::uint8_t>(bits >> (8 * index)); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Rgba32 Colors::Quantized(Color color) {
    const auto byte = [](float channel) { return Channel(std::nearbyint(channel * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Rgba32 Colors::Alpha(Rgba32 c, int a) {
    return {c.r, c.g, c.b, static_cast<std::uint8_t>(std::clamp(a, 0, 255))};
}

Rgba32 Colors::Alpha(Rgba32 c, float percent) {
    return Alpha(c, Channel(percent * 255));
}

Rgba32 Colors::AlphaBump(Rgba32 c, int steps) {
    return Alpha(c, Channel(c.a + static_cast<float>(steps) * BUMP_STEP));
}

Rgba32 Colors::AlphaWash(Rgba32 c, int steps) {
    return Alpha(c, Channel(c.a - static_cast<float>(steps) * BUMP_STEP));
}

Rgba32 Colors::Inverted(Rgba32 c) {
    return MapChannels(c, [](float channel) { return 255 - channel; });
}

Rgba32 Colors::Average(Rgba32 a, Rgba32 b) {
    const auto mean = [](int x, int y) { return static_cast<std::uint8_t>((x + y) / 2); };
    return {mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b), mean(a.a, b.a)};
}

float Colors::Value(Rgba32 c) {
    return std::max({c.r, c.g, c.b}) / 255.f;
}

Rgba32 Colors::WithValue(Rgba32 c, float newValue) {
    return MultValue(c, Value(c) > 0 ? newValue / Value(c) : 0);
}

Rgba32 Colors::MultValue(Rgba32 c, float factor) {
    return MapChannels(c, [factor](float channel) { return channel * factor; });
}

Rgba32 Colors::ValueRotated(Rgba32 c, float t) {
    return WithValue(c, Wrapped(Value(c) + t, 1));
}

Rgba32 Colors::ValueInverted(Rgba32 c, float shift) {
    const float value = Value(c);
    return value == 0 ? Inverted(c) : MultValue(c, (1 - value) / value + shift);
}

float Colors::Hue(Rgba32 c) {
    return Hsv(c).hue * 360;
}

Rgba32 Colors::WithHue(Rgba32 c, float hueDeg) {
    const Hsv hsv(c);
    return FromHSV(hueDeg, hsv.saturation, hsv.value);
}

Rgba32 Colors::FromHSV(float hueDeg, float sat01, float val01) {
    return Quantized(Color::FromHsv(Wrapped(hueDeg, 360) / 360, sat01, val01).WithAlpha(1));
}

Rgba32 Colors::NiceForegroundFor(Rgba32 background, float contrast) {
    const Hsv hsv(background);
    return FromHSV(hsv.hue * 360 + 180, engine::LerpUnclamped(hsv.saturation, 1.f, contrast),
                   engine::LerpUnclamped(hsv.value, hsv.value < 0.5f ? 1.f : 0.f, contrast));
}

Rgba32 Colors::Grayscaled(Rgba32 c) {
    return MapChannels(c, [c](float) { return MeanChannel(c); });
}

Rgba32 Colors::Grayscaled(Rgba32 c, float t) {
    return MapChannels(c, [c, t](float channel) { return engine::LerpUnclamped(channel, MeanChannel(c), t); });
}

float Colors::PerceivedLuminance(Rgba32 c) {
    return std::min(Luma(c.r, c.g, c.b) / 255, 1.f);
}

float Colors::PerceivedLuminanceHQ(Rgba32 c) {
    return std::min(std::sqrt(Luma(c.r * c.r, c.g * c.g, c.b * c.b)) / 255, 1.f);
}

Rgba32 Colors::Random(float minHsvValue, float maxHsvValue) {
    const auto draw = [=] { return RandomChannel(minHsvValue, maxHsvValue); };
    return {draw(), draw(), draw(), 255};
}

Rgba32 Colors::RandomGray(float minHsvValue, float maxHsvValue) {
    const std::uint8_t gray = RandomChannel(minHsvValue, maxHsvValue);
    return {gray, gray, gray, 255};
}

std::string Colors::ToHex(Rgba32 c, std::string_view prefix) {
    return fmt::format("{}{:02X}{:02X}{:02X}{:02X}", prefix, c.r, c.g, c.b, c.a);
}

bool Colors::TryParse(std::string_view hex, Rgba32& c) {
    return Parsing::TryParseColor32(hex, c);
}

Rgba32 Colors::FromHex(std::string_view hex, Rgba32 fallback) {
    Rgba32 color;
    return TryParse(hex, color) ? color : fallback;
}

}  // namespace core
