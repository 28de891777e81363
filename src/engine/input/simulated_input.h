#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"

namespace engine {

/// Input for scripts and tests. It joins the queue of the system's own events, so it shows from the next frame on, and
/// a press with its release takes two frames. Positions are window pixels from the top left.
class SimulatedInput {
public:
    static void Press(Vec2 position, MouseButton button = MouseButton::Left);
    static void Move(Vec2 position);
    /// Where the mouse last was.
    static void Release(MouseButton button = MouseButton::Left);
    static void Wheel(Vec2 notches);

    static void FingerDown(int finger, Vec2 position);
    static void FingerMove(int finger, Vec2 position);
    static void FingerUp(int finger, Vec2 position);

    /// By SDL's key names ("Space", "Left", "W", "Left Ctrl"). False for an unknown one.
    static bool KeyDown(std::string_view name);
    static bool KeyUp(std::string_view name);
    static void Type(std::string_view text);
    /// What an input method would show before it commits.
    static void Compose(std::string_view text);

    static GamepadId ConnectPad();
    static void DisconnectPad(GamepadId pad);
    /// By SDL's names ("a", "start", "dpup"). False for an unknown one.
    static bool SetPadButton(GamepadId pad, std::string_view name, bool down);
    /// By SDL's names ("leftx", "righttrigger"), from -1 to 1 with y down. False for an unknown one.
    static bool SetPadAxis(GamepadId pad, std::string_view name, float value);
};

}  // namespace engine
