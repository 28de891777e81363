/*
 * Highlights the tapped hand at once but writes it to GlobalGameSettings only on the OK button.
 * Enabling loads the stored position again, so a choice that was not confirmed is dropped at the
 * next showing. Both the stored and the tapped position pass through ShowChoice, which checks the
 * value before holding it.
 */
#include "ui/settings/controls/ui_settings_menu.h"

#include "app/device/device_info.h"
#include "game/match/core_game_controller.h"
#include "player/settings/global_game_settings.h"
#include "ui/sound_manager.h"

namespace ui {

using player::ControlsPosition;
using player::GlobalGameSettings;

void UIsettingsMenu::OnEnable() {
    okButton->onClick.Add(this, &UIsettingsMenu::OnOKButton);
    ShowChoice(GlobalGameSettings::Instance->ControlsPosition());
}

void UIsettingsMenu::Start() {
    using engine::Transition;
    okButton->transition = app::RamHelper::IsLowEndDevice() ? Transition::ColorTint : Transition::Animation;
}

void UIsettingsMenu::OnDisable() {
    if (okButton) okButton->onClick.RemoveAll(this);
}

void UIsettingsMenu::OnJoyStickSelect(ControlsPosition position) {
    PlayButtonTap();
    ShowChoice(position);
}

void UIsettingsMenu::OnOKButton() {
    GlobalGameSettings::Instance->SetControlsPosition(_controlsPosition);
}

void UIsettingsMenu::OnReturnToEndMenu() {
    game::CoreGameController::current->SetState(game::gameState::onEndMenu);
}

// Turns away anything but the two hands before changing state: the held choice and the pictures
// stay as they were, and OK would store the earlier choice.
void UIsettingsMenu::ShowChoice(ControlsPosition position) {
    const bool isLeft = position == ControlsPosition::LeftHanded;
    if (!isLeft && position != ControlsPosition::RightHanded) {
        return engine::LogError("Invalid _controlsPosition: {}", static_cast<int>(position));
    }
    _controlsPosition = position;
    ShowSide(isLeft, *LeftHandText, *LeftHandChosen, *LeftHandBG, LeftHandCorners);
    // Both sides are redrawn with opposite flags, so a highlight cannot linger: RightHanded gives
    // the left side false and the right side true.
    ShowSide(!isLeft, *RightHandText, *RightHandChosen, *RightHandBG, RightHandCorners);
}

void UIsettingsMenu::ShowSide(bool isChosen, engine::Text& label, engine::Image& picture, engine::Image& background,
                              const Corners& corners) {
    picture.SetAlpha(isChosen ? selctedAlpha : unselectedAlpha);
    background.color = isChosen ? selectedColor : unselectedColor;
    label.weight = isChosen ? engine::FontWeight::Bold : engine::FontWeight::Regular;
    for (const Ref<engine::SceneObject>& corner : corners) corner->SetActive(isChosen);
}

}  // namespace ui
