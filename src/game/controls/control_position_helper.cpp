/*
 * Answers questions about the height of the controls from two stored preferences, and holds no
 * state of its own.
 */
#include "game/controls/control_position_helper.h"

#include "app/prefs/bool_pref.h"
#include "core/device/device_spy.h"
#include "engine/storage/preferences.h"

namespace game {

using engine::Preferences;

bool ControlPositionHelper::ShouldApplyControlOffset() {
    return core::DeviceSpy::IsTablet() && IsHigherControlsEnabled();
}

bool ControlPositionHelper::IsHigherControlsEnabled() {
    // Stored as the enumerator's number, 1 for Higher, so reordering the enum would change what
    // saved values mean.
    return Preferences::GetInt(ControlPositionTypeKey) == static_cast<int>(ControlPositionType::Higher);
}

bool ControlPositionHelper::HasAppliedInitialControlOffset() {
    constexpr app::BoolPref HasApplied(HasAppliedInitialOffsetKey);
    // The first call writes to storage, though it looks like a plain query.
    if (!Preferences::HasKey(HasAppliedInitialOffsetKey)) {
        HasApplied.Reset();
        Preferences::Save();
    }
    return HasApplied.Val();
}

}  // namespace game
