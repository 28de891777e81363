#pragma once

#include <memory>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "ui/shell/popups/popup.h"

namespace engine {
class Text;
}

namespace liveevents {
class LiveEventTitleController;
class SnakeLiveEvent;
}  // namespace liveevents

namespace ui {

class PlayerModel;

/// A skin's name that fades in on a tap, stays a while and fades out.
class LastChanceDisplayNames : public engine::Component {
public:
    Ref<engine::Text> nameText;
    float DisplayDuration = 1;
    float FadeInDuration = 1;
    float FadeOutDuration = 1;

    void SetName(const std::string& text);
    /// Starts again from the present opacity.
    void PlayFadeSequence();

private:
    void Start() override;

    engine::TweenSequence _sequence;

    DESCRIBE(LastChanceDisplayNames, (engine::Component), nameText, DisplayDuration, FadeInDuration, FadeOutDuration)
};

/// Congratulates the player, once an event, for every skin of an ended event won in its Last Chance games, the boss's
/// too: the event's title and its snakes, whose names show on a tap.
class LastChanceAllSkinsUnlockedPopup : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    static constexpr const char* UnlockedAllSkinsText = "UnlockedAllSkinsText";
    static constexpr const char* CongratulationsText = "CongratulationsText";

    Ref<liveevents::LiveEventTitleController> title;
    Ref<engine::Text> centerText;
    Ref<PlayerModel> bossPreview;
    Ref<LastChanceDisplayNames> bossName;
    std::vector<Ref<PlayerModel>> skinPreviews;
    std::vector<Ref<LastChanceDisplayNames>> skinNames;

    PopupType Type() const override { return PopupType::LastChanceAllSkinsUnlockedPopup; }
    void Show() override;
    void OnBackButtonPressed() override { OnOkButtonPressed(); }

    /// Records the event as shown and fills the popup with it.
    void Setup(const liveevents::SnakeLiveEvent* liveEvent);
    void OnOkButtonPressed();
    void OnSkinAreaPressed();

private:
    void OnEnable() override { app::BackButtonService::TryToRegisterAction(this, false); }
    void OnDisable() override { app::BackButtonService::TryToUnregisterAction(this); }

    std::shared_ptr<const liveevents::SnakeLiveEvent> _liveEvent;

    DESCRIBE(LastChanceAllSkinsUnlockedPopup, (engine::Component), title, centerText, bossPreview, bossName,
             skinPreviews, skinNames, OnOkButtonPressed, OnSkinAreaPressed)
};

/// A popup shell for the end of an event, which only shows itself.
class EventEndedUnlockedAllSkinsPopup : public engine::Component, public IPopup {
public:
    PopupType popupType = PopupType::EventEndedAllSkinsUnlocked;

    PopupType Type() const override { return popupType; }
    void Show() override { Owner().SetActive(true); }

    DESCRIBE(EventEndedUnlockedAllSkinsPopup, (engine::Component), popupType)
};

enum class LiveEventTextType { EventPopupButtonText, EventPopupDetailText };
DESCRIBE_ENUM(LiveEventTextType, EventPopupButtonText, EventPopupDetailText)

/// A popup's text in the running event's colours, for its buttons or its details. An event colour of its own takes the
/// shadow away; one that does not read leaves the text white with its shadow on.
class CustomEventPopupText : public engine::Component {
public:
    Ref<engine::Text> text;
    /// Whether the text has a shadow for the event's colour to switch; without one only the colour changes.
    bool hasShadow = true;
    LiveEventTextType textType = LiveEventTextType::EventPopupDetailText;

private:
    void OnEnable() override;

    DESCRIBE(CustomEventPopupText, (engine::Component), text, hasShadow, textType)
};

}  // namespace ui
