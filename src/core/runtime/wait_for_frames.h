#pragma once

#include "engine/base/clock.h"
#include "engine/scene/routine.h"

namespace core {

/// A wait of a number of frames that can be used again and again: `co_await WaitForFrames(3)`. Unlike engine::Frames,
/// a wait of none does not hold the routine at all. Code outside routines can poll it once a frame instead.
class WaitForFrames {
public:
    explicit constexpr WaitForFrames(int nFrames) : m_Start(nFrames), m_Remaining(nFrames) {}

    /// True while frames remain. The step that finds none left starts the count over.
    constexpr bool MoveNext() {
        if (m_Remaining-- > 0) return true;
        Reset();
        return false;
    }
    constexpr void Reset() { m_Remaining = m_Start; }

    operator engine::ConditionWait() const {
        return engine::Until([start = engine::Time::FrameCount(), count = m_Start] {
            return engine::Time::FrameCount() - start >= count;
        });
    }

private:
    int m_Start;
    int m_Remaining;
};

}  // namespace core
