#pragma once

#include "engine/describe/describe.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    OutFlash,  ///< lights up at once and lingers
};
DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack,
              OutElastic, OutBounce, OutFlash)

/// How far along a motion is at time `t`: exactly 0 at 0 and before, and exactly 1 at 1 and after.
float Eased(Ease ease, float t);

}  // namespace engine
