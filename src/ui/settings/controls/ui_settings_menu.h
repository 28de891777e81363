/*
 * Keeps the hand being chosen apart from the stored one, and pairs each side's text, picture,
 * background and corners so that one routine can draw either side.
 */
#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "player/settings/game_settings.h"

namespace ui {

/// A plain chooser of the hand that steers. The choice is held until its OK button stores it.
class UIsettingsMenu : public engine::Component {
public:
    static constexpr float selctedAlpha = 1;
    static constexpr float unselectedAlpha = 0.3f;
    // Channels are bytes over 255. The last, 59, makes the chosen background about 23 percent
    // opaque; unselectedColor names no alpha and takes Color's default.
    static constexpr Color selectedColor{32 / 255.f, 181 / 255.f, 178 / 255.f, 59 / 255.f};
    static constexpr Color unselectedColor{72 / 255.f, 127 / 255.f, 122 / 255.f};

    // The cast checks nothing. ShowChoice rejects a number that is neither hand, though the tap
    // has sounded by then.
    void OnJoysStickButton(int position) { OnJoyStickSelect(static_cast<player::ControlsPosition>(position)); }
    void OnJoyStickSelect(player::ControlsPosition position);
    void OnOKButton();
    void OnReturnToEndMenu();

private:
    using Corners = std::vector<Ref<engine::SceneObject>>;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ShowChoice(player::ControlsPosition position);
    static void ShowSide(bool isChosen, engine::Text& label, engine::Image& picture, engine::Image& background,
                         const Corners& corners);

    Ref<engine::Text> LeftHandText, RightHandText;
    Ref<engine::Image> LeftHandChosen, RightHandChosen;
    Ref<engine::Image> LeftHandBG, RightHandBG;
    Corners LeftHandCorners, RightHandCorners;
    Ref<engine::Button> okButton;
    // Zero until ShowChoice first accepts a position, normally the stored one during OnEnable.
    player::ControlsPosition _controlsPosition{};

    // OnOKButton is not listed, as OnEnable attaches it in code.
    DESCRIBE(UIsettingsMenu, (Component), LeftHandText, RightHandText, LeftHandChosen, RightHandChosen, LeftHandBG,
             RightHandBG, LeftHandCorners, RightHandCorners, okButton, OnJoysStickButton, OnJoyStickSelect,
             OnReturnToEndMenu)
};

}  // namespace ui
