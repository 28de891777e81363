#pragma once

#include "engine/base/files.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "support/game_test.h"

namespace test {

/// The whole game, with short ways to make progress and to read it back.
class PlayerTest : public GameTest {
protected:
    using LocalUser = player::LocalUser;
    using MetricType = player::MetricType;

    static player::GlobalGameMetricManager& Metrics() { return *player::GlobalGameMetricManager::Instance; }
    static player::GlobalGameSettings& Settings() { return *player::GlobalGameSettings::Instance; }
    static int Best(MetricType type = MetricType::Score) { return Metrics().GetMetricValue(type).Best; }

    /// What a match would leave behind, saved by the end of the next frame.
    void Achieve(int score, int skin) {
        Metrics().UpdateMetric(MetricType::Score, score, true);
        Metrics().FinalizeMetrics(MetricType::Score);
        LocalUser::Update([skin] {
            LocalUser::SetHasCompletedTutorial(true);
            LocalUser::SetHasPlayedFirstGame(true);
            LocalUser::AddUnlockedSkin(skin);
        });
        RunFrames();
    }

    /// From the menu of a player who knows the game.
    void StartMatch() {
        LocalUser::SetHasShownKillableReaperTutorial(true);
        game::CoreGameController::current->StartGame(game::GameType::Normal);
        Play("until state inGame");
        RunSeconds(0.5f);
    }

    /// Runs `change`, and then until the menu is back with that profile's data.
    void SignInAs(std::string_view profile, const std::function<void()>& change) {
        change();
        Play(fmt::format("until profile {}\nframes 90", profile));
        if (testing::Value(Buttons(), testing::Contains("Sync"))) Play("tap Sync");
        RunSeconds(1);
        if (Probe("state") == "onTutorial") game::CoreGameController::current->SetState(game::gameState::onEndMenu);
        // The profile's skins that came with the switch are shown first, and the running event's popups may follow.
        TapThrough("onEndMenu", {"Ok", "Close"});
        RunSeconds(0.2f);
    }

    std::filesystem::path SaveFile(std::string_view name = "player-1") const {
        return options.engine.dataPath / "Saves" / name;
    }
};

}  // namespace test
