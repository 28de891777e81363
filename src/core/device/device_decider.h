#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/device_factor.h"

namespace core {

/// A decider's rules as a table of texts.
struct DeviceDeciderData {
    struct Row {
        std::string Dimension;
        /// One or more, apart by "|".
        std::string Key;
        std::string Weight;

        std::string ToString() const;
        int GetHashCode() const;

        DESCRIBE(Row, (), Dimension, Key, Weight)
    };

    std::optional<std::vector<Row>> Rows;
    bool EaseCurves = false;
    /// The weight to smooth with; 0 for none.
    float SmoothCurves = 0;

    DESCRIBE(DeviceDeciderData, (), Rows, EaseCurves, SmoothCurves)
};

/// Answers a yes-or-no question about this device: yes when the weights of its factors, one for each dimension, add up
/// to the threshold.
class DeviceDecider {
public:
    static constexpr float DEFAULT_THRESHOLD = 1;
    static constexpr bool DEFAULT_VERBOSE = false;
    static constexpr float MAX_THRESHOLD = std::numeric_limits<float>::max() / 2;
    static constexpr char KEY_SEPARATORS = '|';

    explicit DeviceDecider(float threshold = DEFAULT_THRESHOLD, bool verbose = DEFAULT_VERBOSE)
        : Threshold(threshold), Verbose(verbose) {}
    explicit DeviceDecider(const DeviceDeciderData& data, float threshold = DEFAULT_THRESHOLD,
                           bool verbose = DEFAULT_VERBOSE);

    float Threshold;
    /// Logs how each decision came about.
    bool Verbose;

    /// Adds to the factors that are there. False without rows, or when none of them could be read.
    bool Load(const DeviceDeciderData& data);
    bool ParseRow(std::string_view dimension, std::string_view key, std::string_view weight);
    /// Tells how many keys there were.
    int AddRow(DeviceDimension dimension, std::string_view discreteKey, float weight);
    /// Merges it into the factor of its dimension, if there is one.
    DeviceDecider& Add(const DeviceFactor& factor);
    void ClearFactors() { _factors.clear(); }
    void EaseCurves();
    void SmoothCurves(float weight);

    bool Decide() const;
    bool Decide(float& sum) const;
    /// Says yes as soon as the sum so far is enough, whatever negative weights may follow.
    bool DecideShort() const;

    void Enable(float threshold) { Threshold = threshold; }
    void Disable(bool constantDecision) { Threshold = constantDecision ? 0 : MAX_THRESHOLD; }
    bool IsDisabled() const;
    bool IsDisabled(bool& defaultDecision) const;

    int FactorCount() const { return static_cast<int>(_factors.size()); }
    /// How many factors are of a continuous dimension.
    int ContinuousCount() const;
    std::vector<const DeviceFactor*> GetContinuousFactors() const { return FactorsWhere(&DeviceFactor::IsContinuous); }
    std::vector<const DeviceFactor*> GetDiscreteFactors() const { return FactorsWhere(&DeviceFactor::IsDiscrete); }

private:
    std::vector<const DeviceFactor*> FactorsWhere(bool (DeviceFactor::*holds)() const) const;
    DeviceFactor& FactorOf(DeviceDimension dimension);
    bool Weigh(float& sum, bool stopWhenReached) const;

    std::map<DeviceDimension, DeviceFactor> _factors;
};

}  // namespace core
