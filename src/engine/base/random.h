#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// The game's one source of chance. The same seed gives the same draws on every machine. Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From 0 to 1, both included.
    static float Value();
    /// Both ends included.
    static float Range(float low, float high);
    /// `high` is excluded, and an empty range gives `low`.
    static int Range(int low, int high);
    static Vec2 InsideUnitCircle();
    static Vec2 Direction();

    /// From a source of its own for what only shows, such as particles, so that the game plays the same whether they
    /// run or not. `Seed` seeds it too.
    static float EffectsRange(float low, float high);
};

}  // namespace engine
