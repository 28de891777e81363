/*
 * Draws the gear button's current look, taking picture and text by the same index and preferring a
 * live event's picture while one is active.
 */
#include "ui/settings/settings_button_controller.h"

#include "liveevents/events/live_event_manager.h"
#include "ui/localization/localization_manager.h"

namespace ui {

void SettingsButtonController::OnEnable() {
    ButtonController::OnEnable();
    // The strings must be filled before UpdateDisplay reads them; doing so at each enabling also
    // picks up a changed language.
    SetupButtonStrings();
    UpdateDisplay(GearLook);
}

void SettingsButtonController::SetupButtonStrings() {
    _buttonStrings = {Localized("SettingsText"), Localized("CloseText")};
}

void SettingsButtonController::UpdateDisplay(std::size_t index) {
    Targets.at(0)->SetSprite(SpriteFor(index));
    if (ButtonText) ButtonText->text = index < _buttonStrings.size() ? _buttonStrings[index] : "";
}

// Falls back in steps: with an event active but no themed picture for look 1,
// buttonStateSprites[1].Normal is used, and an index beyond that list gives null.
engine::SpritePtr SettingsButtonController::SpriteFor(std::size_t index) const {
    using liveevents::LiveEventManager;
    const bool isEventActive = LiveEventManager::Current && LiveEventManager::Current->IsEventActive();
    const liveevents::SnakeLiveEventSprites* theme = isEventActive ? LiveEventManager::Sprites() : nullptr;
    if (theme && index < eventButtonStateSprites.size()) {
        if (engine::SpritePtr sprite = theme->GetSpriteOfType(eventButtonStateSprites[index])) return sprite;
    }
    return index < buttonStateSprites.size() ? buttonStateSprites[index].Normal : nullptr;
}

}  // namespace ui
