/*
 * Names the values the match code steers by: the current screen or phase, the kind of game, the
 * way a game restarts and the mode. They travel in the match events and are compared where rules
 * differ, as in the revive limits. Each enumeration is followed by a DESCRIBE_ENUM that repeats
 * its names in the same order, so a new value has to be written in both places.
 */
#pragma once

#include "engine/describe/describe.h"

namespace game {

/// The one state of the whole app: which screen or phase the player is in.
enum class gameState {
    // Given -1 so that inGame is 0 and the rest count up from it, which makes onEndMenu 2. A
    // zero-initialised gameState is therefore inGame, not unset. A state inserted in the middle
    // shifts the number of those after it.
    unset = -1,
    inGame,
    onDeath,
    onEndMenu,
    onTutorial,
    onTutorialInSettings,
    onStatsMenu,
    onSettingsMenu,
    onRescueMenu,
    onLoadingMenu,
    onSkinMenu,
    onControlModeMenu,
    onLeaderboardMenu,
    onUnlockedSkins,
    onEventTutorialPopup,
    onEventInfoPopup,
    onAllEventSkinsUnlockedUI,
    onEventStartPopup,
    onLimitedChancePopup,
    onKillableReaperTutorial,
    onEventLeaderboard,
    onEventLeaderboardCompletionPopup,
    onEventLeaderboardCompletionSuccessPopup,
    onEventLeaderboardProgressPopup,
    onChangeLanguagePopup,
    onEventLeaderboardPlayOneGamePopup,
    onGameResetConfirmationPopup,
    OnLiveEventLastChancePopup,
    onHelpFixBugsPopup,
    onHalvaneProfileSwitching,
    onHalvaneProfileSignedOut,
    onHalvaneProfileInitialLogin,
    onEventLeaderboardDropWarningPopup,
    onLastChanceAllSkinsUnlockedPopup,
    onFeatureTogglePopup,
};
DESCRIBE_ENUM(gameState, unset, inGame, onDeath, onEndMenu, onTutorial, onTutorialInSettings, onStatsMenu,
              onSettingsMenu, onRescueMenu, onLoadingMenu, onSkinMenu, onControlModeMenu, onLeaderboardMenu,
              onUnlockedSkins, onEventTutorialPopup, onEventInfoPopup, onAllEventSkinsUnlockedUI, onEventStartPopup,
              onLimitedChancePopup, onKillableReaperTutorial, onEventLeaderboard, onEventLeaderboardCompletionPopup,
              onEventLeaderboardCompletionSuccessPopup, onEventLeaderboardProgressPopup, onChangeLanguagePopup,
              onEventLeaderboardPlayOneGamePopup, onGameResetConfirmationPopup, OnLiveEventLastChancePopup,
              onHelpFixBugsPopup, onHalvaneProfileSwitching, onHalvaneProfileSignedOut, onHalvaneProfileInitialLogin,
              onEventLeaderboardDropWarningPopup, onLastChanceAllSkinsUnlockedPopup, onFeatureTogglePopup)

enum class GameType { Normal, Daily, Event, Leaderboard, Rerun, DailyChallenger };
DESCRIBE_ENUM(GameType, Normal, Daily, Event, Leaderboard, Rerun, DailyChallenger)

constexpr bool IsGameTypeLiveEvent(GameType type) {
    // Normal, Daily and DailyChallenger give false, and so does a new type until it is added here.
    return type == GameType::Event || type == GameType::Leaderboard || type == GameType::Rerun;
}

/// A new game, or a revive at the length of the last death.
enum class RestartType { normal, fromLastLength };
DESCRIBE_ENUM(RestartType, normal, fromLastLength)

enum class GameMode { VSAI };
// The buttons of ChooseGameModeUIController follow this order, so VSAI, with value 0, belongs to
// the first one.
DESCRIBE_ENUM(GameMode, VSAI)

}  // namespace game
