#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/device/device_dimensions.h"
#include "engine/animation/animation_curve.h"

namespace core {

/// Turns this device's value of one dimension into a weight: a number through a curve, and anything else through a
/// table of exact texts.
class DeviceFactor {
public:
    explicit DeviceFactor(DeviceDimension dim = DeviceDimension::None) : Dimension(dim) {}

    DeviceDimension Dimension;

    const engine::AnimationCurve& Curve() const { return _curve; }
    bool IsContinuous() const { return _curve.Length() > 0; }
    bool IsDiscrete() const { return !_discreteWeights.empty(); }
    bool IsEmpty() const { return !IsContinuous() && !IsDiscrete(); }

    DeviceFactor& Key(float key, float weight);
    /// A number, an offset ("+05:30") or a ratio ("16:9") that suits the dimension goes on the curve; any other text
    /// goes into the table.
    DeviceFactor& Key(std::string_view key, float weight);
    /// Makes every key of the curve flat.
    DeviceFactor& EaseCurve();
    DeviceFactor& SmoothCurve(float weight);
    /// Adds the other's keys to the curve, and its weights to those in the table.
    DeviceFactor& Merge(const DeviceFactor& other);

    float Evaluate() const;
    /// The dimension and this device's value of it.
    std::string ToString() const;

private:
    engine::AnimationCurve _curve;
    std::map<std::string, float> _discreteWeights;
};

}  // namespace core
