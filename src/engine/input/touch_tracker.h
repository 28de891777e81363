#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/input.h"

namespace engine {

/// Turns presses, moves and releases into touches with one phase a frame. An operation answers false, and does nothing,
/// when its touch has already begun or ended in this frame and it has to wait for the next.
class TouchTracker {
public:
    /// Tells contacts apart: a finger's number from the system, or one of these.
    using Source = std::int64_t;
    static constexpr Source Mouse = -1;
    static constexpr Source VirtualMouse = -2;

    bool multiTouch = true;

    void BeginFrame();
    bool Press(Source source, Vec2 position);
    bool Move(Source source, Vec2 position);
    bool Release(Source source, Vec2 position);
    bool CancelAll();

    std::span<const Touch> Touches() const { return _touches; }

private:
    Touch* Find(Source source);

    std::vector<Touch> _touches;
    /// Of each touch.
    std::vector<Source> _sources;
    int _lastFingerId = 0;
};

}  // namespace engine
