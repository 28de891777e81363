#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {

enum class GamepadId : int {};
enum class DeviceChange { Added, Removed };
/// The lower and the right one of the four face buttons.
enum class PadButton { Confirm, Cancel };

/// The connected pads. Their sticks and buttons are read through InputActions.
class Gamepads {
public:
    /// Told after the list has changed. Pads that were there at launch are added in the first frame.
    static inline Event<GamepadId, DeviceChange> Changed;

    static std::vector<GamepadId> Connected();
    static bool IsAnyConnected();
    /// On any pad, in this frame. For the engine's own dialogs, which no action map knows of.
    static bool WasPressed(PadButton button);
    /// For the same dialogs: where the left sticks and the direction pads point, each axis from -1 to 1 with y up.
    static Vec2 Direction();
    /// Only a paired pad drives actions. A pad is paired when it arrives; an unknown one is ignored.
    static void SetPaired(GamepadId pad, bool paired);
};

}  // namespace engine
