/*
 * Fills, shows and closes the two popups that tell how an ended event turned out: one for a boss
 * skin won, one for a boss skin missed. SetupUI or UpdateUI has to run before Show, because it
 * stores the event key, rank and logging id that Show and the buttons use. Closing changes the
 * game state and then reports the key to the completion manager. Disabling either popup gives up
 * the back button and notifies observers.
 */
#include "ui/menus/leaderboards/event_leaderboard_completion_popups.h"

#include "analytics/events/vocabulary.h"
#include "analytics/log_manager.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/menu/ui_skin_item_manager.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/leaderboards/event_board_look.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using analytics::PopupSource;
using leaderboards::EventLeaderboardCompletionManager;
using liveevents::SnakeLiveEvent;

constexpr std::string_view RewardHighlight = "<b><color={0}>{1}</color></b>";
constexpr std::string_view RewardColour = "<color={0}>{1}</color>";

void LogReward(std::string_view popup, std::string_view choice, const std::string& rank, const std::string& logId) {
    if (auto* log = analytics::LogManager::SharedInstance.Get())
        log->LogEventPopupInteraction(popup, choice, rank, logId);
}

/// The event of the reward's key, else the one that runs; null between events.
SnakeLiveEvent* RewardEvent(const std::string& key) {
    const auto& events = liveevents::LiveEventManager::Current;
    if (!events) return nullptr;
    // The key "12" looks up event 12. A key that is no number, or an id that finds no event, falls
    // back to the active event, so the popup can take the look of another event than the key's.
    const auto id = engine::ParseNumber<int>(key);
    SnakeLiveEvent* event = id ? events->GetLiveEventWithID(*id) : nullptr;
    return event ? event : events->ActiveLiveEvent();
}

std::string RewardLogId(const SnakeLiveEvent* event) {
    return event && !event->LoggingID.empty() ? event->LoggingID : "unknown";
}

void ShowRewardBoss(Ref<skins::UISkinItem>& preview, const Ref<engine::SceneObject>& holder,
                    const skins::SkinPtr& skin) {
    const auto& previews = skins::UISkinItemManager::Instance;
    // Any missing part leaves the preview as it is; the rest of the popup is still filled in.
    if (!skin || !holder || !previews) return;
    previews->ShowPreview(preview, *holder, skin);
}

void GoToState(game::gameState state) {
    if (const auto& match = game::CoreGameController::current) match->SetState(state);
}

}  // namespace

void EventLeaderboardCompletionSuccessPopup::SetupUI(const std::string& eventKey, const std::string& rank) {
    _eventKey = eventKey;
    _Rank = rank;
    const SnakeLiveEvent* event = RewardEvent(eventKey);
    _EventLogId = RewardLogId(event);
    // Only the background is passed; the other parts stay null and are skipped.
    ShowEventBoardLook(event, {.background = backgroundImage});
    // Without an event the id keeps its last value, which is the default from the header at first
    // use.
    bossSkinID = event ? event->BossSkinID : bossSkinID;
    const auto& catalogue = skins::SkinController::Current;
    _BossSkin = catalogue ? catalogue->GetSkin(bossSkinID) : nullptr;
    ShowRewardBoss(_preview, bossSkinObject, _BossSkin);
    if (rankText) rankText->SetText(engine::Format("{0} {1}", Localized("CurrentRankText"), rank));
    // The sentence names the event and its required rank, so without an event the text is left
    // untouched.
    if (unlockConditionText && event) {
        unlockConditionText->SetText(Localized("EventLeaderboardSuccessText", event->LeaderboardRequiredValue,
                                               engine::EscapeMarkup(event->Title())));
    }
    if (narrativeText && _BossSkin) narrativeText->SetText(_BossSkin->Intro());
    // The name is cleared when there is no skin, so that it cannot show the boss of an earlier
    // reward.
    if (bossSkinNameText) bossSkinNameText->SetText(_BossSkin ? engine::EscapeMarkup(_BossSkin->LocalizedName()) : "");
}

void EventLeaderboardCompletionSuccessPopup::Show() {
    LogReward(PopupSource::EventLeaderboardCompletionRewardPopup, "show", _Rank, _EventLogId);
    Owner().SetActive(true);
}

void EventLeaderboardCompletionSuccessPopup::OnUseButtonPressed() {
    if (const auto& catalogue = skins::SkinController::Current; catalogue && _BossSkin) {
        catalogue->EquipSkin(_BossSkin->ID);
    }
    // The skin menu opens even when there was no skin to equip.
    Close(game::gameState::onSkinMenu);
}

void EventLeaderboardCompletionSuccessPopup::OnBackButtonPressed() {
    LogReward(PopupSource::EventLeaderboardCompletionRewardPopup, "cancel", _Rank, _EventLogId);
    OnUseButtonPressed();
}

/// The next reward shows at the next visit of the main menu.
void EventLeaderboardCompletionSuccessPopup::Close(game::gameState next) {
    PlayButtonTap();
    LogReward(PopupSource::EventLeaderboardCompletionRewardPopup, "confirm", _Rank, _EventLogId);
    GoToState(next);
    if (const auto& outcomes = EventLeaderboardCompletionManager::Current) outcomes->OnPopupDismissed(_eventKey, false);
    // Comes last because switching the object off leads to OnDisable; by then the new state is set
    // and the reward is reported.
    Owner().SetActive(false);
}

void EventLeaderboardCompletionSuccessPopup::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void EventLeaderboardCompletionUI::UpdateUI(bool isGoalAchieved, int skinID, const std::string& rank,
                                            const std::string& eventKey, skins::SkinPtr bossSkin,
                                            int minRankForReward) {
    (void)isGoalAchieved;
    _EventID = eventKey;
    _Rank = rank;
    const SnakeLiveEvent* event = RewardEvent(eventKey);
    _EventLogId = RewardLogId(event);
    ShowEventBoardLook(event, {.background = backgroundImage, .title = titleController, .dates = durationText});
    ShowRewardBoss(_preview, bossSkinObject, bossSkin);
    // White stands in without an event, so the colour tags below still get a valid value. The
    // event's own colours are escaped because they go into markup.
    const std::string bossColour =
        event ? engine::EscapeMarkup(event->UI.EventLeaderboardBossSkinTextColor()) : "#FFFFFF";
    const std::string dateColour = event ? engine::EscapeMarkup(event->UI.LiveEventDateTextColor()) : "#FFFFFF";
    const std::string boss = engine::EscapeMarkup(LocalizedSkinName(skinID));
    // The name is escaped and highlighted before it goes into the localized sentence, so its tags
    // take effect there while markup in the name itself does not.
    if (titleText) titleText->SetText(Localized("GotAwayText", engine::Format(RewardHighlight, bossColour, boss)));
    if (messageText) messageText->SetText(Localized("BossSnakeFailUnlockedText", minRankForReward));
    if (rankText) {
        // A player who never had a place on the board has no final rank to be told, only that the boss got away.
        const bool placed = engine::ParseNumber<int>(rank).has_value();
        rankText->Owner().SetActive(placed);
        const std::string shown = engine::Format(RewardColour, dateColour, placed ? rank : std::string("200+"));
        rankText->SetText(Localized("EventLeaderboardCurrentRankText", shown));
    }
}

void EventLeaderboardCompletionUI::Show() {
    LogReward(PopupSource::EventLeaderboardCompletionLastChancePopup, "show", _Rank, _EventLogId);
    Owner().SetActive(true);
}

void EventLeaderboardCompletionUI::OnMenuButtonPressed() {
    PlayButtonTap();
    OnBackButtonPressed();
}

void EventLeaderboardCompletionUI::OnBackButtonPressed() {
    LogReward(PopupSource::EventLeaderboardCompletionLastChancePopup, "cancel", _Rank, _EventLogId);
    // The callback looks the popup up through Current instead of holding this, so nothing happens
    // if the popup is gone by the time the transition ends.
    HideThen(transitionAnimation, [] {
        if (const auto& popup = Current) popup->GoToMenu();
    });
}

void EventLeaderboardCompletionUI::GoToMenu() {
    // The key is copied before the state changes, so a popup filled anew during that change cannot
    // alter which reward is reported.
    const std::string key = _EventID;
    // Puts back the starting values, so that a later log entry cannot carry the rank and id of
    // this event.
    _Rank = "-1";
    _EventLogId = "unknown";
    GoToState(game::gameState::onEndMenu);
    if (const auto& outcomes = EventLeaderboardCompletionManager::Current) outcomes->OnPopupDismissed(key, true);
}

// Balances the registration in OnEnable, whichever way the popup was hidden.
void EventLeaderboardCompletionUI::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

}  // namespace ui
