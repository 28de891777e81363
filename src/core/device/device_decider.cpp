#include "core/device/device_decider.h"

#include <algorithm>

#include "core/foundation/floats.h"
#include "core/foundation/hashing.h"
#include "core/logging/konsole.h"
#include "core/text/parsing.h"
#include "core/text/strings.h"
#include "engine/base/strings.h"

namespace core {

std::string DeviceDeciderData::Row::ToString() const {
    return fmt::format("({},{},{})", Dimension, Key, Weight);
}

int DeviceDeciderData::Row::GetHashCode() const {
    return Hashing::MakeHash(Dimension, Key, Weight);
}

DeviceDecider::DeviceDecider(const DeviceDeciderData& data, float threshold, bool verbose)
    : DeviceDecider(threshold, verbose) {
    Load(data);
}

bool DeviceDecider::Load(const DeviceDeciderData& data) {
    if (!data.Rows || data.Rows->empty()) return data.Rows.has_value();
    bool hasRead = false;
    for (const auto& row : *data.Rows) hasRead |= ParseRow(row.Dimension, row.Key, row.Weight);
    if (data.EaseCurves) EaseCurves();
    if (!Floats::ApproximatelyZero(data.SmoothCurves)) SmoothCurves(data.SmoothCurves);
    return hasRead;
}

bool DeviceDecider::ParseRow(std::string_view dimension, std::string_view key, std::string_view weight) {
    DeviceDimension dim{};
    float number = 0;
    return Parsing::TryParseFloat(weight, number) && DeviceDimensions::TryParse(dimension, dim) &&
           AddRow(dim, key, number) > 0;
}

int DeviceDecider::AddRow(DeviceDimension dimension, std::string_view discreteKey, float weight) {
    DeviceFactor& factor = FactorOf(dimension);
    int count = 0;
    for (const std::string_view piece : engine::Split(discreteKey, KEY_SEPARATORS)) {
        if (engine::Trim(piece).empty()) continue;
        factor.Key(engine::Trim(piece), weight);
        ++count;
    }
    return count;
}

DeviceDecider& DeviceDecider::Add(const DeviceFactor& factor) {
    FactorOf(factor.Dimension).Merge(factor);
    return *this;
}

void DeviceDecider::EaseCurves() {
    for (auto& [dimension, factor] : _factors) factor.EaseCurve();
}

void DeviceDecider::SmoothCurves(float weight) {
    for (auto& [dimension, factor] : _factors) factor.SmoothCurve(weight);
}

bool DeviceDecider::Decide() const {
    float sum = 0;
    return Decide(sum);
}

bool DeviceDecider::Decide(float& sum) const {
    return Weigh(sum, false);
}

bool DeviceDecider::DecideShort() const {
    float sum = 0;
    return Weigh(sum, true);
}

bool DeviceDecider::IsDisabled() const {
    return Threshold < Floats::Epsilon || Threshold >= MAX_THRESHOLD;
}

bool DeviceDecider::IsDisabled(bool& defaultDecision) const {
    defaultDecision = Threshold < MAX_THRESHOLD;
    return IsDisabled();
}

int DeviceDecider::ContinuousCount() const {
    return static_cast<int>(
        std::ranges::count_if(_factors, [](const auto& entry) { return DeviceDimensions::IsContinuous(entry.first); }));
}

std::vector<const DeviceFactor*> DeviceDecider::FactorsWhere(bool (DeviceFactor::*holds)() const) const {
    std::vector<const DeviceFactor*> found;
    for (const auto& [dimension, factor] : _factors) {
        if ((factor.*holds)()) found.push_back(&factor);
    }
    return found;
}

DeviceFactor& DeviceDecider::FactorOf(DeviceDimension dimension) {
    return _factors.try_emplace(dimension, dimension).first->second;
}

bool DeviceDecider::Weigh(float& sum, bool stopWhenReached) const {
    const auto explain = [this](std::string_view pattern, const auto&... values) {
        if (Verbose) Konsole::Log<DeviceDecider>(engine::Format(pattern, Strings::ToInvariant(values)...));
    };
    sum = 0;
    if (bool decision = false; IsDisabled(decision)) {
        explain(" is disabled. Default decision: {0}", decision);
        return decision;
    }
    for (const auto& [dimension, factor] : _factors) {
        const float weight = factor.Evaluate();
        if (Verbose) explain("{0} evaluated to weight {1}", factor.ToString(), weight);
        sum += weight;
        if (stopWhenReached && sum >= Threshold) break;
    }
    const std::string sumText = stopWhenReached ? Strings::ToInvariant(sum) : Strings::FormatNumber(sum, "F2");
    explain("FINAL SUM = {0}; (decision = {1})", sumText, sum >= Threshold);
    return sum >= Threshold;
}

}  // namespace core
