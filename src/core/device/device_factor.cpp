#include "core/device/device_factor.h"

#include <algorithm>
#include <cmath>

#include "core/text/parsing.h"
#include "engine/base/strings.h"

namespace core {

namespace {

std::optional<float> ParseRatio(std::string_view text) {
    const std::size_t colon = text.find(':');
    float a = 0;
    float b = 0;
    if (colon == text.npos || !Parsing::TryParseFloat(text.substr(0, colon), a) ||
        !Parsing::TryParseFloat(text.substr(colon + 1), b)) {
        return std::nullopt;
    }
    return std::max(a, b) / std::min(a, b);
}

std::optional<float> CurvePosition(DeviceDimension dim, std::string_view key) {
    float number = 0;
    if (dim == DeviceDimension::Timezone && Parsing::TryParseTimezoneOffset(key, number)) return number;
    if (const auto ratio = ParseRatio(key); ratio && dim == DeviceDimension::AspectRatio) return ratio;
    if (DeviceDimensions::IsContinuous(dim) && Parsing::TryParseFloat(key, number)) return number;
    return std::nullopt;
}

}  // namespace

DeviceFactor& DeviceFactor::Key(float key, float weight) {
    if (std::isfinite(key)) _curve.AddKey(key, weight);
    return *this;
}

DeviceFactor& DeviceFactor::Key(std::string_view key, float weight) {
    if (const std::optional<float> position = CurvePosition(Dimension, key)) return Key(*position, weight);
    _discreteWeights[std::string(key)] = weight;
    return *this;
}

DeviceFactor& DeviceFactor::EaseCurve() {
    for (int i = 0; i < _curve.Length(); ++i) _curve.MoveKey(i, {_curve.Keys()[i].time, _curve.Keys()[i].value});
    return *this;
}

DeviceFactor& DeviceFactor::SmoothCurve(float weight) {
    for (int i = 0; i < _curve.Length(); ++i) _curve.SmoothTangents(i, weight);
    return *this;
}

DeviceFactor& DeviceFactor::Merge(const DeviceFactor& other) {
    if (&other == this) return *this;
    for (const engine::Keyframe& key : other._curve.Keys()) _curve.AddKey(key);
    for (const auto& [text, weight] : other._discreteWeights) _discreteWeights[text] += weight;
    return *this;
}

float DeviceFactor::Evaluate() const {
    float number = 0;
    std::string text;
    if (DeviceDimensions::TryQueryValue(Dimension, number, text)) return _curve.Evaluate(number);
    const auto found = _discreteWeights.find(text);
    return found == _discreteWeights.end() ? 0 : found->second;
}

std::string DeviceFactor::ToString() const {
    return fmt::format("\"{0}\" ({1})", engine::EnumName(Dimension),
                       DeviceDimensions::ToText(DeviceDimensions::QueryValue(Dimension)));
}

}  // namespace core
