#pragma once

#include <initializer_list>

#include "app/time/game_time.h"
#include "engine/base/clock.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins_test.h"

namespace test {

/// The shipped catalogue with a player who finished the tutorial two days ago, so that the challenge is on offer.
class DailyChallengeTest : public SkinsTest {
protected:
    static constexpr int Tiger = 10;

    void SetUp() override {
        Launch();
        player::LocalUser::SetInstallDate(app::GameTime::Ticks());
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetInstallDateServerTimestamp(app::GameTime::Ticks() - 2 * core::TimeSpan::TicksPerDay);
    }

    static skins::DailySkinChallengeManager& Challenge() { return *skins::DailySkinChallengeManager::Current; }

    struct Row {
        int skin;
        int order;
        bool enabled = true;
    };

    /// Each row's overlay is this colour.
    static constexpr const char* RowOverlay = "#102030";

    static void Rotate(std::initializer_list<Row> rows) {
        std::string json;
        for (const Row& row : rows) {
            json += fmt::format(R"({}{{"SkinID": {}, "Order": {}, "Enabled": {}, "CenterBannerOverlayColor": "{}"}})",
                                json.empty() ? "" : ",", row.skin, row.order, row.enabled, RowOverlay);
        }
        UpdateConfig(R"({"SkinChallengeRotation": [)" + json + "]}");
    }

    static void PassSeconds(std::int64_t seconds) { engine::WallClock::Skip(seconds); }
};

}  // namespace test
