/*
 * Each match start goes through StartLiveEvent, which prepares the stage, boosts, game mode and
 * saved event IDs before the match itself begins. The event game is reached through a tutorial
 * check that may stop at a popup state instead, while the board game goes there directly. The
 * controllers are reached through globals that are tested for null before use.
 */
#include "game/boosts/boost_type_controller.h"
#include "game/match/core_game_controller.h"
#include "game/match/game_modes.h"
#include "game/view/stage_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "ui/shell/ui_manager.h"

// Starting the matches that an event plays: its own, its board's, and the tutorial in front of its first.

namespace liveevents {

using game::GameType;
using player::LocalUser;

namespace {

/// The screens are optional: an event without its tutorial screen goes straight to its game.
bool HasTutorialScreen() {
    const auto& screens = ui::UImanager::current;
    if (!screens) return false;
    return LiveEventManager::MultipleEventsEnabled() ? screens->liveEventTutorialUI : screens->newLiveEventTutorialUI;
}

}  // namespace

// Order matters: StartGame comes last, so the match begins with the stage, boosts and mode already
// set. Both game types share this path.
void LiveEventManager::StartLiveEvent(GameType gameType) {
    SnakeLiveEvent* event = ActiveLiveEvent();
    if (!event) return engine::LogWarning("There is no live event to start");
    if (const auto& stage = game::StageManager::current) stage->InitializeStageWithGameType(gameType, true);
    game::CoreGameController* match = game::CoreGameController::current;
    if (match && match->boostTypeController) {
        for (const auto boost : {game::BoostType::Invincibility, game::BoostType::MoreMass, game::BoostType::Speed}) {
            match->boostTypeController->SetEnabledBoostType(boost, false);
        }
    }
    if (const auto& modes = game::CoreGameModeController::Current) modes->gameMode = event->EventType;
    // A board match skips this, so it doesn't register the active skin's unlock condition here.
    if (gameType == GameType::Event) event->RegisterActiveSkinUnlockCondition();
    LocalUser::Update([id = event->ID] {
        LocalUser::SetLastPlayedGameEventID(id);
        LocalUser::AddPlayedLiveEventID(id);
    });
    if (match) match->StartGame(gameType);
}

void LiveEventManager::ShowLiveEventRewardVideo() {
    SnakeLiveEvent* event = ActiveLiveEvent();
    if (!event) return engine::LogWarning("There is no live event to start");
    // A last chance game also skips the tutorial, and leaves the saved tutorial flag and ID
    // untouched.
    if (LocalUser::HasShownCurrentLiveEventTutorial() || IsLastChanceActive()) return StartLiveEvent(GameType::Event);
    // Saved before the screen is looked for, so the tutorial counts as shown even when the event
    // has none.
    LocalUser::Update([id = event->ID] {
        LocalUser::SetHasShownCurrentLiveEventTutorial(true);
        LocalUser::SetLastTutorialEventId(id);
    });
    if (!HasTutorialScreen()) return StartLiveEvent(GameType::Event);
    if (game::CoreGameController::current)
        game::CoreGameController::current->SetState(game::gameState::onEventTutorialPopup);
}

void LiveEventManager::ShowEventLeaderboardVideo() {
    if (!_ActiveLeaderboardEvent) return engine::LogWarning("There is no event leaderboard to play for");
    StartLiveEvent(GameType::Leaderboard);
}

}  // namespace liveevents
