#pragma once

#include <string>
#include <vector>

#include "liveevents/theme/live_event_sprite_type.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {

/// The main menu's gear button. It has two looks, "settings" and "close", which a live event may dress in its own
/// pictures. The picture goes on the first of its targets.
class SettingsButtonController : public ButtonController {
public:
    void SetShown(bool isShown) { UpdateDisplay(isShown ? CloseLook : GearLook); }
    void UpdateDisplay(std::size_t index);
    void SetupButtonStrings();

private:
    static constexpr std::size_t GearLook = 0;
    static constexpr std::size_t CloseLook = 1;

    void OnEnable() override;

    engine::SpritePtr SpriteFor(std::size_t index) const;

    // These three go by look.
    std::vector<ButtonStateSprite> buttonStateSprites;
    std::vector<liveevents::LiveEventSpriteType> eventButtonStateSprites;
    std::vector<std::string> _buttonStrings;
    /// Optional.
    Ref<engine::Text> ButtonText;

    DESCRIBE(SettingsButtonController, (ButtonController), buttonStateSprites, eventButtonStateSprites, ButtonText)
};

}  // namespace ui
