#pragma once

#include "engine/describe/describe.h"

namespace game {

enum class ControlPositionType { Default, Higher };
DESCRIBE_ENUM(ControlPositionType, Default, Higher)

/// How high the joysticks and the boost button sit. Only a tablet has the choice, and it belongs to the device.
class ControlPositionHelper {
public:
    static constexpr char ControlPositionTypeKey[] = "ControlPositionType";
    static constexpr char HasAppliedInitialOffsetKey[] = "HasAppliedInitialOffset";

    static bool ShouldApplyControlOffset();
    static bool IsHigherControlsEnabled();
    static bool ShouldApplyInitialControlOffset() { return !HasAppliedInitialControlOffset(); }
    static bool HasAppliedInitialControlOffset();
    /// In canvas units.
    static constexpr float ControlMoveAmount() { return 100; }
};

}  // namespace game
