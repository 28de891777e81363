/*
 * Fills and runs the event leaderboard screen: a score list with three tabs, goal and bonus texts,
 * the boss preview and the event's look. Enabling it requests the scores and paints the rest at
 * once; when they arrive they are copied into a member, the goal text is rebuilt and the current
 * tab is drawn. Switching tabs makes no new request and only passes other positions to the same
 * list. Both ways back share Leave, which acts once per showing.
 */
#include "ui/menus/leaderboards/event_leaderboard_ui_controller.h"

#include "analytics/events/vocabulary.h"
#include "analytics/log_manager.h"
#include "core/text/color_helper.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event/server_event_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/menu/ui_skin_item_manager.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/leaderboards/event_board_look.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using leaderboards::EventLeaderboardManager;
using liveevents::LiveEventManager;

// Slot 0 takes the colour and slot 1 the text. Both go into markup, so values from the event are
// escaped before they get here.
constexpr std::string_view Highlighted = "<b><color={0}>{1}</color></b>";
constexpr int ZoneRows = 200;
// The list starts this many rows before the end of the zone, and NeighboursBefore does the same
// for the player's own rank.
constexpr int RowsBefore = 50;
constexpr int NeighboursBefore = 25;

void LogInteraction(std::string_view choice) {
    if (auto* log = analytics::LogManager::SharedInstance.Get()) {
        log->LogEventPopupInteraction(analytics::PopupSource::EventLeaderboardPopup, choice);
    }
}

/// The event whose board this is; null between events.
liveevents::SnakeLiveEvent* BoardEvent() {
    const auto& events = LiveEventManager::Current;
    // Both must exist: without an active live event the leaderboard event is not even asked for.
    return events && events->ActiveLiveEvent() ? events->ActiveLeaderboardEvent() : nullptr;
}

}  // namespace

void EventLeaderboardUIController::Show() {
    LogInteraction("show");
    Owner().SetActive(true);
}

void EventLeaderboardUIController::Start() {
    const auto& events = LiveEventManager::Current;
    if (!events) return;
    const skins::SkinList& ladder = events->ActiveLiveEventSkins();
    // Stops at the shorter of the two: with five images and three skins the last two images are
    // left as they are.
    for (std::size_t index = 0; index < std::min(skinImages.size(), ladder.size()); ++index) {
        engine::Image* image = skinImages[index];
        // A gap is skipped without shifting, so later skins keep their own places.
        if (!image || !ladder[index]) continue;
        // Without art an image would show as a plain box.
        image->SetSprite(ladder[index]->SkinImage);
        image->SetEnabled(ladder[index]->SkinImage != nullptr);
    }
}

void EventLeaderboardUIController::OnEnable() {
    _isLeaving = false;
    app::BackButtonService::TryToRegisterAction(this, false);
    // Has to come before GetScoresForEvent, so that an answer arriving at once is still heard.
    app::GlobalObserver::AddObserver<leaderboards::OnEventLeaderboardScoresFetched>(
        this, &EventLeaderboardUIController::OnScoresFetched);
    if (list) list->ShowSpinner();
    if (const auto& board = EventLeaderboardManager::current) board->GetScoresForEvent();
    if (durationText) durationText->SetText(leaderboards::ServerEventManager::ServerEventDurationString());
    UpdateLeaderBoardText();
    UpdateBossSnake();
    // Each opening starts on the Top tab. SelectTab only stores the choice and marks the buttons;
    // ShowTab draws the rows.
    SelectTab(EventLeaderboardTab::Top);
    ShowTab();
    const liveevents::SnakeLiveEvent* event = BoardEvent();
    ShowEventBoardLook(event, {.background = backgroundImage, .dateShadow = dateShadowImage, .title = titleController});
    ShowEventBoardLook(LiveEventManager::RunningEvent(), {.disclaimer = disclaimerText});
    // The duration text is not passed to the look above, so its colour is set here.
    if (event && durationText)
        durationText->color = core::ColorHelper::HexStringToColor(event->UI.LiveEventDateTextColor());
}

void EventLeaderboardUIController::OnDisable() {
    app::GlobalObserver::RemoveObserver<leaderboards::OnEventLeaderboardScoresFetched>(
        this, &EventLeaderboardUIController::OnScoresFetched);
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void EventLeaderboardUIController::OnScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched) {
    // The goal text depends on the player's rank, which may have changed with this fetch.
    UpdateLeaderBoardText();
    // Copied because tab changes draw from it long after this notification is over.
    scores = fetched.scores ? *fetched.scores : std::vector<leaderboards::GlobalLeaderboardObject>();
    ShowTab();
}

void EventLeaderboardUIController::OnTab(EventLeaderboardTab tab) {
    PlayButtonTap();
    SelectTab(tab);
    ShowTab();
}

void EventLeaderboardUIController::SelectTab(EventLeaderboardTab tab) {
    _CurrentTab = tab;
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (!tabs[index]) continue;
        // The button's position must equal the enum value: Under200 is 0, Top is 1 and User is 2.
        if (index == static_cast<std::size_t>(tab)) {
            tabs[index]->SelectButton();
        } else {
            tabs[index]->DeselectButton();
        }
    }
}

void EventLeaderboardUIController::ShowTab() {
    if (!list) return;
    // Signed on purpose: the subtractions below may go under zero before they are clamped, where
    // an unsigned value would wrap to a huge one.
    const int count = static_cast<int>(scores.size());
    switch (_CurrentTab) {
        case EventLeaderboardTab::Top: return list->UpdateUI(scores, 0, 0, false);
        case EventLeaderboardTab::Under200: {
            if (scores.empty()) return;
            // With 250 scores the zone is 200 and the start 150; with 30 scores the zone is 30 and
            // the start is clamped from -20 to 0.
            const int zone = std::min(count, ZoneRows);
            return list->UpdateUI(scores, static_cast<std::size_t>(std::max(zone - RowsBefore, 0)), zone, true);
        }
        case EventLeaderboardTab::User: {
            const auto& board = EventLeaderboardManager::current;
            if (!board || !board->playerScoreObject) return;
            // Rank is text; if it is not a number it counts as 0. Rank 60 starts the list at 35,
            // while rank 10 would give -15 and starts at 0.
            const int rank = engine::ParseNumber<int>(board->playerScoreObject->rank).value_or(0);
            return list->UpdateUI(scores, static_cast<std::size_t>(std::max(rank - NeighboursBefore, 0)), rank, true);
        }
    }
}

/// Texts from outside are never format patterns that can fail: a stray brace leaves them as they are.
void EventLeaderboardUIController::UpdateLeaderBoardText() {
    const auto& board = EventLeaderboardManager::current;
    // Without a board the default limit serves as the reward text too, so the tab and the goal
    // show the same number.
    const int limit = board ? board->GetRewardIntForLatestEvent() : EventLeaderboardManager::DefaultRewardRank;
    const std::string reward = board ? board->GetRewardStringForLatestEvent() : std::to_string(limit);
    if (under200TabText) under200TabText->SetTextManually(Localized("LeadeboardTab200Text", limit));
    const liveevents::SnakeLiveEvent* event = BoardEvent();
    if (!event) {
        // Between events there is no boss or colour to take, so the goal goes without a highlight
        // and the bonus text stays unchanged.
        if (goalText) goalText->SetText(Localized("BossSkinChallengeText", reward, ""));
        return;
    }
    const std::string colour = engine::EscapeMarkup(event->UI.EventLeaderboardBossSkinTextColor());
    const std::string boss =
        engine::Format(Highlighted, colour, engine::EscapeMarkup(LocalizedSkinName(event->BossSkinID)));
    const int rank =
        board && board->playerScoreObject ? engine::ParseNumber<int>(board->playerScoreObject->rank).value_or(0) : 0;
    // Rank 0 means no known rank and never counts as kept. With a limit of 200, rank 200 keeps the
    // reward and 201 does not.
    const bool keeps = rank > 0 && rank <= limit;
    if (goalText) {
        goalText->SetText(
            keeps ? Localized("EventLeaderboardKeepRankText",
                              engine::Format(Highlighted, colour, Localized("EventLeaderboardRankGoalText", reward)),
                              boss)
                  : Localized("BossSkinChallengeText", engine::Format(Highlighted, colour, reward), boss));
    }
    if (bonusText) bonusText->SetText(Localized(keeps ? "KeepItUpText" : "BonusSkinText"));
}

void EventLeaderboardUIController::UpdateBossSnake() {
    const liveevents::SnakeLiveEvent* event = BoardEvent();
    const auto& catalogue = skins::SkinController::Current;
    const auto& previews = skins::UISkinItemManager::Instance;
    const skins::SkinPtr boss = event && catalogue ? catalogue->GetSkin(event->BossSkinID) : nullptr;
    // The holder is hidden when no boss is found, so a preview from an earlier event does not stay
    // on screen.
    if (bossSkinObject) bossSkinObject->SetActive(boss != nullptr);
    if (!boss || !previews || !bossSkinObject) return;
    previews->ShowPreview(_bossPreview, *bossSkinObject, boss);
}

void EventLeaderboardUIController::OnMenuButtonPressed() {
    PlayButtonTap();
    Leave();
}

void EventLeaderboardUIController::OnBackButtonPressed() {
    Leave();
}

void EventLeaderboardUIController::Leave() {
    // The exchange returns the old flag, so the first call goes on and later ones stop here until
    // OnEnable resets it.
    if (std::exchange(_isLeaving, true)) return;
    if (const auto& events = LiveEventManager::Current) events->SetShouldShowEventBottomPanel(true);
    LogInteraction("cancel");
    // Captures nothing, so it can run after the animation whatever has become of this screen.
    const auto toMenu = [] {
        if (const auto& match = game::CoreGameController::current) match->SetState(game::gameState::onEndMenu);
    };
    if (fadeAnimation) return fadeAnimation->HidePopup(toMenu);
    toMenu();
}

void EventLeaderboardUIController::OnPlayButtonPressed() {
    PlayButtonTap();
    // Without an event manager there is nothing to start, so the press is not logged either.
    if (const auto& events = LiveEventManager::Current) {
        events->SetShouldShowEventBottomPanel(true);
        LogInteraction("confirm");
        events->ShowEventLeaderboardVideo();
    }
}

}  // namespace ui
