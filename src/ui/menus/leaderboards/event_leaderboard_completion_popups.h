/*
 * Declares the two popups that close an event, one for a boss skin won and one for a boss skin
 * missed. Each sets itself as Current on waking, through which other code can reach it, and holds
 * the back button while enabled. Callers fill a popup first and show it afterwards.
 */
#pragma once

#include <string>

#include "app/input/back_button_service.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/game_state.h"
#include "skins/catalogue/skin.h"
#include "ui/shell/popups/popup.h"
#include "ui/shell/popups/popup_transition_animation.h"

namespace liveevents {
// A declaration is enough here, as the header only names the type in a Ref.
class LiveEventTitleController;
}
namespace skins {
class UISkinItem;
}

namespace ui {

/// The boss skin of an ended event was won: it is the player's now, to wear at once or later.
class EventLeaderboardCompletionSuccessPopup : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    // Empty until Awake has run, so callers need to check it.
    static inline Ref<EventLeaderboardCompletionSuccessPopup> Current;

    // Both popups give the same type, so the type alone does not tell a win from a miss.
    PopupType Type() const override { return PopupType::EventLeaderboardCompletionPopup; }
    void SetupUI(const std::string& eventKey, const std::string& rank);
    void Show() override;
    // Leaves the reward unworn: it goes to the main menu without equipping the skin.
    void OnOKButtonPressed() { Close(game::gameState::onEndMenu); }
    void OnUseButtonPressed();
    void OnBackButtonPressed() override;

private:
    void Awake() override { Current = this; }
    // The object has to start active for Awake to set Current; it then hides itself until Show.
    void Start() override { Owner().SetActive(false); }
    void OnEnable() override { app::BackButtonService::TryToRegisterAction(this, false); }
    void OnDisable() override;
    void Close(game::gameState next);

    Ref<engine::Image> backgroundImage;
    Ref<engine::SceneObject> bossSkinObject;
    Ref<engine::Text> rankText, unlockConditionText, narrativeText;
    /// The boss skin's name, so that the popup says what it gives.
    Ref<engine::Text> bossSkinNameText;
    std::string _eventKey;
    std::string _Rank = "-1";
    std::string _EventLogId = "unknown";
    // Used until an event supplies its own boss skin.
    int bossSkinID = 4;
    skins::SkinPtr _BossSkin;
    Ref<skins::UISkinItem> _preview;

    DESCRIBE(EventLeaderboardCompletionSuccessPopup, (engine::Component), backgroundImage, bossSkinObject, rankText,
             unlockConditionText, narrativeText, bossSkinNameText, OnOKButtonPressed, OnUseButtonPressed)
};

/// The boss skin of an ended event got away: the rank that was needed, and the one that was reached.
class EventLeaderboardCompletionUI : public engine::Component, public IPopup, public app::IBackButtonAction {
public:
    static inline Ref<EventLeaderboardCompletionUI> Current;

    PopupType Type() const override { return PopupType::EventLeaderboardCompletionPopup; }
    // The rank is text because a player may have no place on the board; minRankForReward is the
    // rank that was needed.
    void UpdateUI(bool isGoalAchieved, int skinID, const std::string& rank, const std::string& eventKey,
                  skins::SkinPtr bossSkin, int minRankForReward);
    void Show() override;
    void OnMenuButtonPressed();
    void OnBackButtonPressed() override;

private:
    void Awake() override { Current = this; }
    void OnEnable() override { app::BackButtonService::TryToRegisterAction(this, false); }
    void OnDisable() override;
    void GoToMenu();

    Ref<PopupTransitionAnimation> transitionAnimation;
    Ref<engine::Image> backgroundImage;
    Ref<engine::SceneObject> bossSkinObject;
    Ref<engine::Text> rankText, titleText, messageText, durationText;
    Ref<liveevents::LiveEventTitleController> titleController;
    // This and the logging id return to these values when the popup leaves for the menu.
    std::string _Rank = "-1";
    std::string _EventID;
    std::string _EventLogId = "unknown";
    Ref<skins::UISkinItem> _preview;

    // Lists the scene references and the button handler; the state of the current reward, such as
    // _Rank and _EventID, is left out.
    DESCRIBE(EventLeaderboardCompletionUI, (engine::Component), transitionAnimation, backgroundImage, bossSkinObject,
             rankText, titleText, messageText, durationText, titleController, OnMenuButtonPressed)
};

}  // namespace ui
