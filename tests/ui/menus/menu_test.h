#pragma once

#include "engine/scene/scene.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "support/app_test.h"
#include "support/game_test.h"

namespace test {

/// The whole game, with short cuts to the screens around a match.
class MenuTest : public GameTest {
protected:
    static game::CoreGameController& Match() { return *game::CoreGameController::current; }
    static player::MetricValue Statistic(player::MetricType type) {
        return player::GlobalGameMetricManager::Instance->GetMetricValue(type);
    }

    /// Taps, waits for that state, and lets its screen come in.
    void TapTo(const std::string& button, const std::string& state) {
        Play("tap " + button + "\n until state " + state + " 3");
        RunSeconds(0.8f);
    }
    void LaunchToMatch() {
        LaunchToMenu();
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetHasShownKillableReaperTutorial(true);
        TapTo("Play", "inGame");
    }
    /// Against the wall. From 50 on the revive is offered first.
    void DieWith(int score, const std::string& state = "onStatsMenu") {
        Match().player->SetLength(score);
        Match().player->TryToUpdateScoreUI();
        Match().player->StartDeathProcess(-1, false);
        Play("until state " + state);
        RunSeconds(1);
    }
    /// The first match unlocks a skin.
    void LaunchToSkinUnlock() {
        LaunchToMatch();
        DieWith(20);
        TapTo("Continue", "onUnlockedSkins");
    }
    void LaunchToMainMenu() {
        LaunchToSkinUnlock();
        Play("tap Ok");
        TapThrough("onEndMenu", {"Close"});
    }
    /// The menu as it is between events.
    void WithoutLiveEvents() {
        engine::Destroy(liveevents::LiveEventManager::Current.Get());
        RunFrames();
        Match().SetState(game::gameState::onEndMenu);
        RunSeconds(1);
    }
};

}  // namespace test
