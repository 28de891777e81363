#include "engine/base/random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not its distributions', so the draws are shaped here.
std::mt19937_64 generator;
/// Apart, so that what only shows draws nothing from the game's own chance.
std::mt19937_64 effectsGenerator;
/// Any fixed number: the effects' draws must not be the game's own.
constexpr std::uint64_t EffectsSeedDifference = 1;

std::uint32_t Next(std::mt19937_64& from = generator) {
    return static_cast<std::uint32_t>(from() >> 32);
}

float ValueOf(std::uint32_t draw) {
    constexpr std::uint32_t Largest = (1u << 24) - 1;
    return static_cast<float>(draw & Largest) / Largest;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
    effectsGenerator.seed(seed + EffectsSeedDifference);
}

float Random::Value() {
    return ValueOf(Next());
}

float Random::Range(float low, float high) {
    return std::lerp(low, high, Value());
}

float Random::EffectsRange(float low, float high) {
    return std::lerp(low, high, ValueOf(Next(effectsGenerator)));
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
