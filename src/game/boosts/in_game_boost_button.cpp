/*
 * Colours the boost button by its state and mirrors it to either bottom corner, recording the
 * touch area as it goes.
 */
#include "game/boosts/in_game_boost_button.h"

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"

namespace game {

void InGameBoostButton::OnEnable() {
    const CoreGameController* match = CoreGameController::current;
    SetState(match && match->playerCanEject ? ButtonState::Active : ButtonState::Passive);
}

void InGameBoostButton::SetState(ButtonState state) {
    if (std::exchange(_currentState, state) == state) return;
    // Indexed by the state's value, so the order must match ButtonState.
    const Color colors[] = {_buttonActive, _buttonPassive, _buttonPressed};
    _boostImage->color = colors[static_cast<int>(state)];
}

void InGameBoostButton::SetPosition(player::ControlsPosition position, float referenceScreenWidth) {
    const bool isOnRight = position == player::ControlsPosition::LeftHanded;
    engine::RectTransform& rect = *_boostRectTransform;
    const Vec2 place = rect.AnchoredPosition();
    const Vec2 anchor(isOnRight ? 1 : 0, 0);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // Taking the absolute value first makes repeated calls harmless: an x of 120 becomes -120 on
    // the right, and 120 again on the left.
    rect.SetAnchoredPosition({isOnRight ? -std::abs(place.x) : std::abs(place.x), place.y});

    // On a width of 1000 the corner is (1000, 0) on the right and (0, 0) on the left.
    const Vec2 corner = anchor * referenceScreenWidth;
    RectOffset = engine::Rect2::FromCorners(corner + rect.OffsetMin(), corner + rect.OffsetMax());
}

}  // namespace game
