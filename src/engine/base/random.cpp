#include "engine/base/random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not its distributions', so the draws are shaped here.
std::mt19937_64 generator;

std::uint32_t Next() {
    return static_cast<std::uint32_t>(generator() >> 32);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Random::Value() {
    constexpr std::uint32_t Largest = (1u << 24) - 1;
    return static_cast<float>(Next() & Largest) / Largest;
}

float Random::Range(float low, float high) {
    return std::lerp(low, high, Value());
}

int Random::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    const auto offset = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * Next() >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

Vec2 Random::InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    return Direction() * radius;
}

Vec2 Random::Direction() {
    return Rotation::FromDegrees(Range(0.f, 360.f)).Right();
}

}  // namespace engine
