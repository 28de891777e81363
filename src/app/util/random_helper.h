#pragma once

#include <span>
#include <string>

#include "engine/base/random.h"

namespace app {

/// The game's usual draws from the engine's generator.
class RandomHelper {
public:
    /// 1 or -1.
    static int GetRandomSignMultiplier() { return engine::Random::Range(0, 2) * 2 - 1; }
    /// Both ends included.
    static float GetRandomFloat(float min, float max) { return engine::Random::Range(min, max); }
    /// `max` is excluded.
    static int GetRandomInt(int min, int max) { return engine::Random::Range(min, max); }

    // From 0, and 0 for a limit that is not above it.
    static int GetRandomRoll(int upperlimit) { return upperlimit > 0 ? GetRandomInt(0, upperlimit) : 0; }
    static float GetRandomFloatRoll(float upperLimit) { return upperLimit > 0 ? GetRandomFloat(0, upperLimit) : 0; }
};

/// Draws an index with a chance in proportion to its weight. The weights are not copied and must outlive it.
class RandomWeightedDistribution {
public:
    explicit RandomWeightedDistribution(std::span<const float> weights);

    /// -1 when there are no weights.
    int RandomIndex() const;
    std::string ToString() const;

private:
    std::span<const float> _weights;
    double _totalWeight;
};

}  // namespace app
