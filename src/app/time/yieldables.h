#pragma once

#include "engine/scene/routine.h"

namespace app {

/// The waits that routines use most, in game time: `co_await Yieldables::OneSecondWait`.
struct Yieldables {
    static constexpr engine::Wait WaitForEndOfFrame = engine::EndOfFrame();
    static constexpr engine::Wait PointZeroTwoWait = engine::Seconds(0.02f);
    static constexpr engine::Wait PointZeroFiveSecondWait = engine::Seconds(0.05f);
    static constexpr engine::Wait JiffyWait = engine::Seconds(0.0625f);
    static constexpr engine::Wait PointOneSecondWait = engine::Seconds(0.1f);
    static constexpr engine::Wait PointFifteenSecondWait = engine::Seconds(0.15f);
    static constexpr engine::Wait PointTwoSecondWait = engine::Seconds(0.2f);
    static constexpr engine::Wait QuarterSecondWait = engine::Seconds(0.25f);
    static constexpr engine::Wait PointTwoFiveSecondWait = QuarterSecondWait;
    static constexpr engine::Wait PointThreeSecondWait = engine::Seconds(0.3f);
    static constexpr engine::Wait PointFourSecondWait = engine::Seconds(0.4f);
    static constexpr engine::Wait PointFourFiveSecondWait = engine::Seconds(0.45f);
    static constexpr engine::Wait HalfSecondWait = engine::Seconds(0.5f);
    static constexpr engine::Wait PointFiveSecondWait = HalfSecondWait;
    static constexpr engine::Wait OneSecondWait = engine::Seconds(1);
    static constexpr engine::Wait OneAndAHalfSecondWait = engine::Seconds(1.5f);
    static constexpr engine::Wait TwoSecondWait = engine::Seconds(2);
    static constexpr engine::Wait ThreeSecondWait = engine::Seconds(3);
};

}  // namespace app
