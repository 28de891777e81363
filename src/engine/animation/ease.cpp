/*
 * Turns linear progress into eased progress, with one formula for each Ease. Eased settles both
 * ends itself, so the formulas matter only between 0 and 1, where the back and elastic eases may
 * leave that range.
 */
#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

/// Makes the back eases overshoot by a tenth.
constexpr float Overshoot = 1.70158f;

float InBack(float t) {
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three bounces, each half as long as the one before.
float OutBounce(float t) {
    // Each parabola is below 1 only within its half width, so the least is the one bounce that x
    // falls in: t = 0.5 gives x = 1.375 and 0.766 from the second.
    const auto arc = [x = t * 2.75f](float middle, float halfWidth) {
        return (x - middle) * (x - middle) + 1 - halfWidth * halfWidth;
    };
    return std::min({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // OutElastic's formula would give about 1.0005 here.
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutFlash: return 1 - rest * rest * rest * rest;
    }
    return t;
}

}  // namespace engine
