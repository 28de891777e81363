#include <gtest/gtest.h>

#include "app/config/app_config.h"
#include "app/storage/paths.h"
#include "devtools/sync/sync_config_debug_menu.h"
#include "engine/base/files.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace {

using devtools::FlightType;
using devtools::ToRequestParam;
using testing::Contains;

constexpr std::string_view MainHashKey = "Orvane.LocalConfigHash.MainFlightsLocalConfigHashKey";
constexpr std::string_view LiveEventHashKey = "Orvane.LocalConfigHash.LiveEventFlightsLocalConfigHashKey";

class SyncConfigTest : public test::GameTest {
protected:
    /// `settings` go into settings.json beside the developer menu's level.
    void OpenSyncScreen(std::string_view settings = "") {
        ASSERT_FALSE(engine::WriteFile(
            dataFolder / "settings.json",
            fmt::format(R"({{"device.locale": "en_US", "developerMenuLevel": "ReleaseBuild"{}}})", settings)));
        LaunchToMenu();
        Play("tap MenuButton\nframes 20\ntap NavConfig\nframes 5\ntap SyncConfig\nframes 10");
    }
    static bool Shows(std::string_view text) { return testing::Value(Texts(), Contains(std::string(text))); }
};

TEST(SyncConfigFlights, AFlightIsNamedByItsKindOrAsTyped) {
    EXPECT_EQ(ToRequestParam(FlightType::Live, "7"), "live");
    EXPECT_EQ(ToRequestParam(FlightType::Test, "7"), "test");
    EXPECT_EQ(ToRequestParam(FlightType::SpecificFlightNumber, "7"), "7");
    EXPECT_EQ(ToRequestParam(FlightType::SpecificFlightNumber, ""), "");
}

// The cache was written without the hash that a launch checks it by, so a launch after a sync fell back to the
// built-in configuration although the sync said it had succeeded.
TEST_F(SyncConfigTest, ASyncedConfigurationIsTakenFromTheCacheAtTheNextLaunch) {
    OpenSyncScreen();
    engine::Preferences::DeleteKey(MainHashKey);
    std::filesystem::remove(app::Paths::ConfigCachePath());
    Play("tap SyncMain");
    ASSERT_TRUE(RunUntil([] { return Shows("Sync Config Success!"); }, 5));
    Play("tap AlertAccept\nframes 5");
    EXPECT_TRUE(engine::Preferences::HasKey(MainHashKey));

    options.backend = "off";
    LaunchToMenu();
    EXPECT_FALSE(app::AppConfig::IsUsingBinaryConfig());
}

TEST_F(SyncConfigTest, ASyncedLiveEventConfigurationBringsItsEventsToAnOfflineLaunch) {
    OpenSyncScreen();
    const std::string event = Probe("event");
    ASSERT_NE(event, "-1");
    engine::Preferences::DeleteKey(LiveEventHashKey);
    std::filesystem::remove(app::Paths::LiveEventConfigCachePath());
    Play("tap SyncLiveEvent");
    ASSERT_TRUE(RunUntil([] { return Shows("Sync Config Success!"); }, 5));
    Play("tap AlertAccept\nframes 5");
    EXPECT_TRUE(engine::Preferences::HasKey(LiveEventHashKey));

    options.backend = "off";
    LaunchToMenu();
    EXPECT_TRUE(RunUntil([&] { return Probe("event") == event; }, 10));
}

// The screen's client keeps no hash, so an unchanged configuration is fetched again rather than skipped.
TEST_F(SyncConfigTest, EachPressFetchesTheConfigurationAgain) {
    OpenSyncScreen();
    for (int press = 0; press < 2; ++press) {
        Play("tap SyncMain");
        ASSERT_TRUE(RunUntil([] { return Shows("Sync Config Success!"); }, 5)) << press;
        Play("tap AlertAccept\nframes 5");
    }
}

TEST_F(SyncConfigTest, ARefusedRequestIsShownAndTheScreenTakesTheNext) {
    // The back end serves live-event flights to its own application only.
    OpenSyncScreen(R"(, "liveEvents.flightAppName": "com.example.unknown")");
    Play("tap SyncLiveEvent");
    ASSERT_TRUE(RunUntil([] { return Shows("Flight Request Failed!"); }, 5));
    Play("tap AlertAccept\nframes 5\ntap SyncMain");
    EXPECT_TRUE(RunUntil([] { return Shows("Sync Config Success!"); }, 5));
}

}  // namespace
