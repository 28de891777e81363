/*
 * Declares the rank drop popup as a component that repaints itself from the manager's state
 * whenever it is enabled or event art finishes loading.
 */
#pragma once

#include <string>

#include "app/input/back_button_service.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "skins/catalogue/skin.h"
#include "ui/shell/popups/popup.h"
#include "ui/shell/popups/popup_transition_animation.h"

namespace liveevents {
struct OnFinishLoadingEventAssetsEvent;
}
namespace skins {
class UISkinItem;
}

namespace ui {

/// The player's rank fell out of the running event's reward zone: the boss skin that is at stake, and a game to win it
/// back.
class EventLeaderboardDropWarningUI : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    // Set in Awake and read again by the hide callback, which so needs no captured pointer to the
    // popup.
    static inline Ref<EventLeaderboardDropWarningUI> Current;

    PopupType Type() const override { return PopupType::EventLeaderboardDropRankPopup; }
    void Show() override;
    void OnMenuButtonPressed();
    void OnPlayButtonPressed();
    void OnBackButtonPressed() override;

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    // The payload is ignored: a finished load repaints everything from the current state.
    void OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent&) { UpdateUI(); }
    void GoToMenu();
    void PlayLeaderboardEvent();
    void HideThen(void (EventLeaderboardDropWarningUI::*next)());

    Ref<PopupTransitionAnimation> transitionAnimation;
    Ref<engine::Image> backgroundImage;
    Ref<engine::SceneObject> bossSkinObject;
    Ref<engine::Text> rankText, titleText, messageText;
    // UpdateUI replaces this with the event's BossSkinID before it looks up a skin, and returns
    // without reading it when no event is active.
    int bossSkinID = 4;
    std::string _Rank = "-1";
    // Holds the id for the button log entries until UpdateUI finds an event with a LoggingID.
    std::string _EventLogId = "unknown";
    Ref<skins::UISkinItem> _preview;

    DESCRIBE(EventLeaderboardDropWarningUI, (engine::Component), transitionAnimation, backgroundImage, bossSkinObject,
             rankText, titleText, messageText, OnMenuButtonPressed, OnPlayButtonPressed)
};

}  // namespace ui
