/*
 * Ties a scene component to the popup interface and the back button, and holds the widgets
 * together with the live event they are drawn from. The event comes in through
 * UpdateWithSnakeLiveEvent, and the private setup steps take the event, its sprites or its look as
 * their input. The static methods for the shown state need no popup instance, so a caller can ask
 * about an event before one is opened.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "ui/shell/popups/popup.h"

namespace engine {
// Names are enough here, since the widgets are held through Ref and the event types pass as
// pointers or references. A source file that calls into one of them has to include its header.
class Image;
class Text;
}  // namespace engine

namespace liveevents {
class LiveEventTitleController;
class SnakeLiveEvent;
class SnakeLiveEventSprites;
class SnakeLiveEventUI;
}  // namespace liveevents

namespace skins {
class UISkinItem;
}

namespace ui {

class PopupTransitionAnimation;

/// Congratulates the player, once an event, for every skin of its ladder: the skins, how many, the dates, and where
/// the event has a leaderboard the boss to play for next.
class AllEventSkinsUnlockedUI : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    Ref<engine::SceneObject> EventCompletionUI;
    Ref<engine::Image> YesButtonForeground;
    Ref<engine::Image> YesButtonBackground;
    Ref<engine::Text> eventDurationText;
    Ref<engine::Text> BossSnakeDescriptionText;
    Ref<engine::Text> BonusText;
    Ref<engine::Text> _CongratulationsHeader_Left;
    Ref<engine::Text> _CongratulationsText_Left;
    Ref<engine::Text> _CongratulationsHeader_Center;
    Ref<engine::Text> _CongratulationsText_Center;
    Ref<engine::Text> disclaimerText;
    Ref<engine::Image> PopupBackground;
    Ref<engine::Image> DateShadowImage;
    std::vector<Ref<engine::Image>> skinImages;
    Ref<engine::SceneObject> YesButtonObject;
    Ref<engine::SceneObject> MenuButtonObject;
    Ref<engine::SceneObject> PlayButtonObject;
    Ref<engine::SceneObject> BossSnakeElements;
    Ref<skins::UISkinItem> BossSnakeSkinItem;
    Ref<liveevents::LiveEventTitleController> _LiveEventTitleController;
    Ref<PopupTransitionAnimation> liveEventPopupElementFadeEffect;

    PopupType Type() const override { return PopupType::EventCompletionPopup; }
    void Show() override;
    void OnBackButtonPressed() override;

    void UpdateWithSnakeLiveEvent(const liveevents::SnakeLiveEvent* liveEvent);
    /// True also without a running event, when there is nothing to show it for.
    static bool HasShownAllEventSkinsPopup();
    // Asks about one given event, whether or not it is the one running.
    static bool HasShownAllEventSkinsPopup(int id);
    static void SetAllEventSkinsPopupToShown(int id);

    void OnYESButtonPressed();
    void OnMenuButtonPressed();
    void OnPlayButtonPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { SetupSkinImages(); }
    void SetupSkinImages();
    void SetupLiveEventUI(const liveevents::SnakeLiveEvent* liveEvent);
    // The steps of SetupLiveEventUI, one for each group of widgets.
    void PaintBackgrounds(const liveevents::SnakeLiveEventSprites& sprites);
    void PaintYesButton(const liveevents::SnakeLiveEventSprites& sprites);
    void SetupCongratulations(const liveevents::SnakeLiveEventUI& look, bool bossLayout);
    void SetupBoss(const liveevents::SnakeLiveEvent& liveEvent);
    void YesAction();
    static bool BossSnakeLeaderboardEnabled();

    // Shared ownership keeps the event alive for as long as the popup refers to it, and const
    // keeps the popup from changing it. The raw pointer that UpdateWithSnakeLiveEvent receives
    // carries no ownership by itself.
    std::shared_ptr<const liveevents::SnakeLiveEvent> _CurrentLiveEvent;

    // Members are listed by name, so one that is renamed has to be renamed here too.
    // _CurrentLiveEvent is left out, being state of the running popup.
    DESCRIBE(AllEventSkinsUnlockedUI, (engine::Component), EventCompletionUI, YesButtonForeground, YesButtonBackground,
             eventDurationText, BossSnakeDescriptionText, BonusText, _CongratulationsHeader_Left,
             _CongratulationsText_Left, _CongratulationsHeader_Center, _CongratulationsText_Center, disclaimerText,
             PopupBackground, DateShadowImage, skinImages, YesButtonObject, MenuButtonObject, PlayButtonObject,
             BossSnakeElements, BossSnakeSkinItem, _LiveEventTitleController, liveEventPopupElementFadeEffect,
             OnYESButtonPressed, OnMenuButtonPressed, OnPlayButtonPressed)
};

}  // namespace ui
