#include "app/time/game_time.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {
namespace {

using enum game::gameState;

/// The running frost event between two that are switched off, in case the calendar's own configuration named them.
constexpr std::string_view EventRows = R"([
    {{"ID": {0}, "Enabled": false}},
    {{"ID": {2}, "Enabled": false}},
    {{"ID": {1}, "Enabled": true, "Name": "Frost Festival", "AssetBundleType": 2, "AssetBundle": "theme_frost",
      "SkinPackID": 200, "Skins": "200,201,202", "BossSkinID": 203, "LeaderboardData": "BracketsAPI:200",
      "StartDate": {3}, "EndDate": {4}, "LoggingID": "frost_{1}"}}
])";

bool IsInState(game::gameState state) {
    return game::CoreGameController::IsInState(state);
}

/// The game's own back end lists the running frost event and switches off those around it, in the game's own
/// configuration rather than the live events' calendar: once it ends, no event follows.
class NoEventAfter : public test::GameTest {
protected:
    static constexpr int Running = 258;
    static constexpr std::int64_t End = 1'800'230'400;

    void SetUp() override {
        const std::filesystem::path tables = dataFolder / "backend/config/main";
        const std::string shipped =
            engine::ReadFile(test::SourcePath() / "assets/config/main/FeaturesConfig.json").value();
        const std::string on = R"("Key": "LiveEventSpecificFlights", "Value": 2)";
        ASSERT_THAT(shipped, testing::HasSubstr(on));
        const std::string off = R"("Key": "LiveEventSpecificFlights", "Value": 0)";
        ASSERT_FALSE(engine::WriteFile(tables / "FeaturesConfig.json", engine::ReplaceAll(shipped, on, off)));
        const std::string events = fmt::format(EventRows, Running - 1, Running, Running + 1, End - 7 * 86'400, End);
        ASSERT_FALSE(engine::WriteFile(tables / "LiveEvents.json", events));
        for (const char* table : {"LiveEventUIConfig.json", "LiveEventAssetsConfig.json"}) {
            ASSERT_FALSE(engine::WriteFile(tables / table, fmt::format(R"([{{"LiveEventID": {}}}])", Running)));
        }
        ASSERT_FALSE(engine::WriteFile(tables / "ServerEvent.json",
                                       fmt::format(R"([{{"eventKey": "{}", "enable": false}}])", Running + 1)));

        LaunchToMenu();
        Play("until eventphase Active");
        ASSERT_TRUE(LiveEventManager::RunningEvent());
        ASSERT_EQ(LiveEventManager::RunningEvent()->ID, Running);
        player::LocalUser::Update([] {
            player::LocalUser::SetHasCompletedTutorial(true);
            player::LocalUser::SetHasPlayedFirstGame(true);
        });
    }
};

TEST_F(NoEventAfter, ItsPopupLeftOpenAcrossItsEndGoesAndTheMenusPopupsWaitForNoEventToFollow) {
    ui::UImanager::ShowLiveEventInfoPopup(nullptr);
    ASSERT_TRUE(RunUntil([] { return IsInState(onEventInfoPopup); }, 2));

    Play(fmt::format("clock +{}\n frames 60", End - app::GameTime::ServerTimeStamp() + 10));
    EXPECT_FALSE(IsInState(onEventInfoPopup)) << "the ended event's popup is still up";
    ASSERT_EQ(LiveEventManager::Current->EventState(), LiveEventState::ShouldEnd);
    ASSERT_EQ(LiveEventManager::RunningEvent()->ID, Running) << "the ended event stays the current one";
    EXPECT_FALSE(LiveEventPopupManager::AreEventsMovingOn()) << "the menu's popups wait for an event that never comes";
    EXPECT_TRUE(RunUntil([] { return IsInState(OnLiveEventLastChancePopup); }));
}

}  // namespace
}  // namespace liveevents
