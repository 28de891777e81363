/*
 * Shows one steering scheme for the player's hand, with a boost button where the scheme needs it,
 * and shifts the controls up or down as a preference asks. The SetControlsUI methods switch
 * objects on and none off, so DisableElements has to run first when the scheme or the hand
 * changes. InGameControlsOffset keeps its own record of whether the controls are raised, and moves
 * them when that flips.
 */
#include "game/controls/in_game_controls_hud.h"

#include "app/config/shared_app_config.h"
#include "app/prefs/prefs_manager.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boosts/in_game_boost_button.h"
#include "game/controls/control_position_helper.h"
#include "game/controls/movement_control.h"
#include "player/settings/global_game_settings.h"

namespace game {
namespace {

using player::ControlsPosition;

// Width over height: 2400 by 1080 is 2.22 and counts as wide, 1920 by 1080 is 1.78 and does not.
constexpr float WideScreenRatio = 2;

ControlsPosition Hand() {
    return player::GlobalGameSettings::Instance->ControlsPosition();
}

void ShowForHand(engine::SceneObject* left, engine::SceneObject* right) {
    (Hand() == ControlsPosition::RightHanded ? right : left)->SetActive(true);
}

void Show(InGameBoostButton& button) {
    // Placed before it is activated, so that whatever runs on activation finds the button in
    // position.
    button.SetPosition(Hand(), InGameInputUiElements::ScreenScaleReference.ReferenceWidth);
    button.Owner().SetActive(true);
}

}  // namespace

bool InGameControlsHud::IsDoubleTapToBoostEnabled() {
    return app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::DoubleTapToBoostEnabled);
}

void InGameControlsHud::DisableElements() {
    for (const ObjectRef& control : {_leftJoystick, _rightJoystick, _leftJoystick_19_9, _rightJoystick_19_9,
                                     _leftFloatingJoystick, _rightFloatingJoystick, _leftTouchFollowControl,
                                     _rightTouchFollowControl, _leftArrowControl, _rightArrowControl}) {
        control->SetActive(false);
    }
    _boostButton->Owner().SetActive(false);
    _boostButton_19_9->Owner().SetActive(false);
}

void InGameControlsHud::SetControlsUIFixedJoystick() {
    if (app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::ControlPositionChange) &&
        engine::Screen::Aspect() >= WideScreenRatio) {
        ShowForHand(_leftJoystick_19_9, _rightJoystick_19_9);
        // MovementControl falls back to this button only while the ordinary one is inactive, so
        // _boostButton must stay off here.
        Show(*_boostButton_19_9);
    } else {
        ShowForHand(_leftJoystick, _rightJoystick);
        EnableEjectMassButton();
    }
}

void InGameControlsHud::SetControlsUIFloatingJoystick() {
    ShowForHand(_leftFloatingJoystick, _rightFloatingJoystick);
    EnableEjectMassButton();
}

void InGameControlsHud::SetControlsUITouchFollow() {
    ShowForHand(_leftTouchFollowControl, _rightTouchFollowControl);
    // Where a double tap boosts, the button is not needed; without that gesture it is the way to
    // boost by touch.
    if (!IsDoubleTapToBoostEnabled()) EnableEjectMassButton();
}

void InGameControlsHud::SetControlsUIArrow() {
    ShowForHand(_leftArrowControl, _rightArrowControl);
    EnableEjectMassButton();
}

void InGameControlsHud::EnableEjectMassButton() {
    Show(*_boostButton);
}

void InGameControlsOffset::Apply() {
    // Done before the elevation is worked out below, so that the reset preference can already
    // count in this call.
    if (ControlPositionHelper::ShouldApplyInitialControlOffset()) {
        app::PrefsUtil::SetBool(ControlPositionHelper::HasAppliedInitialOffsetKey, true);
        engine::Preferences::SetInt(ControlPositionHelper::ControlPositionTypeKey, 0);
        engine::Preferences::Save();
    }

    const bool shouldElevate = ControlPositionHelper::ShouldApplyControlOffset();
    // The exchange stores the new state and yields the old. Equal states mean that the controls
    // are in place; as the move below is relative, going on would raise them a second time.
    if (std::exchange(areControlsElevated, shouldElevate) == shouldElevate) return;

    // With an amount of 40, raising adds 40 and lowering takes 40 away, which brings back the
    // first position as long as the amount has not changed in between.
    const Vec2 move(0, ControlPositionHelper::ControlMoveAmount() * (shouldElevate ? 1 : -1));
    // Both hands and both screen shapes move together, shown or not, so a later switch finds them
    // at the right height.
    for (const RectRef& rect :
         {_leftJoyStickRectTransform, _leftJoyStickRectTransform19, _rightJoyStickRectTransform,
          _rightJoyStickRectTransform19, _ejectButtonRectTransform, _ejectButtonRectTransform19}) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + move);
    }
}

}  // namespace game
