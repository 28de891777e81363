/*
 * Tells the player that their leaderboard rank has dropped, using the active leaderboard event and
 * the rank held by EventLeaderboardDropWarningManager. Show logs and activates the object;
 * OnEnable then subscribes to the art-loaded event and paints through UpdateUI, which runs again
 * when the art arrives. UpdateUI also stores the rank and the event's logging id, which the two
 * buttons read for their log entries. Both buttons and the back key leave through HideThen, and
 * OnDisable undoes the registrations and reports the closing.
 */
#include "ui/menus/leaderboards/event_leaderboard_drop_warning_ui.h"

#include "analytics/events/vocabulary.h"
#include "analytics/log_manager.h"
#include "core/text/color_helper.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_drop_warning.h"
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

using leaderboards::EventLeaderboardDropWarningManager;

// Slot 0 takes the colour and slot 1 the text, which comes out bold and coloured.
constexpr std::string_view WarningHighlight = "<b><color={0}>{1}</color></b>";

void LogWarning(std::string_view choice, const std::string& rank, const std::string& logId) {
    if (auto* log = analytics::LogManager::SharedInstance.Get()) {
        log->LogEventPopupInteraction(analytics::PopupSource::EventLeaderboardDropWarningPopup, choice, rank, logId);
    }
}

// Reads the manager afresh on each call, unlike _Rank, which keeps what UpdateUI last stored.
std::string FetchedRankText() {
    return std::to_string(EventLeaderboardDropWarningManager::FetchedRank());
}

}  // namespace

void EventLeaderboardDropWarningUI::Show() {
    // Rank and id come from the manager here, because _Rank and _EventLogId are filled by
    // UpdateUI, which runs only once the popup is enabled.
    LogWarning("show", FetchedRankText(), std::to_string(EventLeaderboardDropWarningManager::FetchedEventId()));
    Owner().SetActive(true);
}

void EventLeaderboardDropWarningUI::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    // The warning may come before the event's art has loaded; it takes the art when it arrives.
    app::GlobalObserver::AddObserver<liveevents::OnFinishLoadingEventAssetsEvent>(
        this, &EventLeaderboardDropWarningUI::OnEventAssetsLoaded);
    UpdateUI();
}

void EventLeaderboardDropWarningUI::OnDisable() {
    // Must name the same event type and method that OnEnable added, or a closed popup would go on
    // repainting when art loads.
    app::GlobalObserver::RemoveObserver<liveevents::OnFinishLoadingEventAssetsEvent>(
        this, &EventLeaderboardDropWarningUI::OnEventAssetsLoaded);
    app::BackButtonService::TryToUnregisterAction(this);
    EventLeaderboardDropWarningManager::OnPopupClosed();
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

/// Between events it keeps its own look and says only what it knows.
void EventLeaderboardDropWarningUI::UpdateUI() {
    const auto& events = liveevents::LiveEventManager::Current;
    const liveevents::SnakeLiveEvent* event = events ? events->ActiveLeaderboardEvent() : nullptr;
    // Stored before the early return below, so a button pressed with no active event still logs
    // the fetched rank.
    _Rank = FetchedRankText();
    if (titleText) titleText->SetText(Localized("RankDroppedText"));
    if (!event) {
        engine::LogWarning("No Active Live Event");
        if (rankText) rankText->SetText(engine::Format("{0} {1}", Localized("CurrentRankText"), _Rank));
        return;
    }
    bossSkinID = event->BossSkinID;
    // An empty LoggingID does not overwrite the field, which then keeps its earlier value.
    if (!event->LoggingID.empty()) _EventLogId = event->LoggingID;
    // Missing sprites cost only the background: colours, texts and the boss preview are still set,
    // and OnEventAssetsLoaded repaints later.
    if (!liveevents::LiveEventManager::Sprites()) {
        engine::LogError("Missing Live event sprites");
    } else {
        ShowEventBoardLook(event, {.background = backgroundImage});
    }
    if (titleText)
        titleText->color = core::ColorHelper::HexStringToColor(event->UI.EventLeaderboardCongratulationsTextColor());
    if (messageText)
        messageText->color = core::ColorHelper::HexStringToColor(event->UI.EventLeaderboardGoalTextColor());
    const auto& catalogue = skins::SkinController::Current;
    const auto& previews = skins::UISkinItemManager::Instance;
    const skins::SkinPtr boss = catalogue ? catalogue->GetSkin(bossSkinID) : nullptr;
    if (boss && previews && bossSkinObject) previews->ShowPreview(_preview, *bossSkinObject, boss);
    // Colour and name both go inside markup, so they are escaped first; an angle bracket in a name
    // could otherwise be read as a tag.
    const std::string colour = engine::EscapeMarkup(event->UI.EventLeaderboardBossSkinTextColor());
    const std::string bossName = engine::EscapeMarkup(LocalizedSkinName(bossSkinID));
    if (messageText) {
        messageText->SetText(Localized("RankDroppedMessageText",
                                       engine::Format(WarningHighlight, colour, Localized("LastChanceTopRankText")),
                                       engine::Format(WarningHighlight, colour, bossName)));
    }
    if (rankText) {
        rankText->SetText(engine::Format("{0} {1}", Localized("CurrentRankText"), _Rank.empty() ? "200+" : _Rank));
    }
}

void EventLeaderboardDropWarningUI::OnMenuButtonPressed() {
    PlayButtonTap();
    LogWarning("cancel", _Rank, _EventLogId);
    HideThen(&EventLeaderboardDropWarningUI::GoToMenu);
}

void EventLeaderboardDropWarningUI::OnPlayButtonPressed() {
    PlayButtonTap();
    LogWarning("confirm", _Rank, _EventLogId);
    HideThen(&EventLeaderboardDropWarningUI::PlayLeaderboardEvent);
}

// Leaves like the menu button and logs the same choice, but plays no tap sound and takes rank and
// event id from the manager instead of the stored fields.
void EventLeaderboardDropWarningUI::OnBackButtonPressed() {
    LogWarning("cancel", FetchedRankText(), std::to_string(EventLeaderboardDropWarningManager::FetchedEventId()));
    HideThen(&EventLeaderboardDropWarningUI::GoToMenu);
}

/// The popup may be gone by the time its hide animation ends.
void EventLeaderboardDropWarningUI::HideThen(void (EventLeaderboardDropWarningUI::*next)()) {
    // The callback captures only the member pointer, not this. It looks the popup up through
    // Current when it runs, and does nothing if that is empty.
    ui::HideThen(transitionAnimation, [next] {
        if (const auto& popup = Current) (popup.Get()->*next)();
    });
}

void EventLeaderboardDropWarningUI::GoToMenu() {
    // Both log fields return to their initial values. The button has already logged by now, so its
    // entry is not affected.
    _Rank = "-1";
    _EventLogId = "unknown";
    if (const auto& match = game::CoreGameController::current) match->SetState(game::gameState::onEndMenu);
}

void EventLeaderboardDropWarningUI::PlayLeaderboardEvent() {
    PlayButtonTap();
    if (const auto& events = liveevents::LiveEventManager::Current) events->ShowEventLeaderboardVideo();
}

}  // namespace ui
