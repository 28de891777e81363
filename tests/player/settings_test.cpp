/*
 * Launches the game with its backend off and drives settings and statistics through the running
 * game's own objects. Settings are checked both as live values and as the encoded save file, which
 * is decoded to JSON, overwritten, damaged or deleted between launches. Imported settings take the
 * reverse path: plain JSON is encoded, then goes through the deserializer into an override or a
 * merge. The statistics tests use a metric built by hand and the game's metrics after an import.
 */
#include "app/config/shared_app_config.h"
#include "app/storage/xor_encryption.h"
#include "engine/base/clock.h"
#include "player/player_test.h"
#include "player/settings/per_profile_game_settings.h"
#include "player/toggles/player_toggleable_feature_manager.h"

namespace player {
namespace {

using app::XorEncryption;
using enum app::PlayerToggleState;
using testing::HasSubstr;

class SettingsAndStatisticsTest : public test::PlayerTest {
protected:
    SettingsAndStatisticsTest() {
        options.backend = "off";
        LaunchToMenu();
    }

    // The text is encoded the way a save file is, so it passes through the deserializer's own
    // decoding and its checks of values.
    static PerProfileGameSettings FromJson(std::string_view json) {
        return GameSettingsDeserializer::DecryptAndDeserialize(XorEncryption::Default().Encode(json)).value();
    }
    static PlayerToggleState Boss() { return PlayerToggleSettingsHelper::GetState(PlayerToggleId::BossSnake); }
};

TEST_F(SettingsAndStatisticsTest, TheFileKeepsItsSpellingAndImpossibleValuesBecomeDefaults) {
    Settings().SetMovementControlType(MovementControlType::Arrow);
    const std::string json = XorEncryption::Default().Decode(engine::ReadFile(SaveFile("player-1.stng")).value());
    EXPECT_THAT(json, HasSubstr(R"("_controlType":{"_value":3,"<Timestamp>k__BackingField":18)"));
    EXPECT_THAT(json, HasSubstr(R"({"<Id>k__BackingField":4,"State":2})"));
    EXPECT_THAT(json, HasSubstr(R"("<HasChangedMovementControlType>k__BackingField":true)"));

    // Neither 9 nor 12 is a value the game accepts. The control type falls back to that of a fresh
    // settings object and the language to -1, which also turns the stored true of
    // HasPreferredLanguage into false.
    Settings().OverrideSettings(FromJson(R"({"_controlType":{"_value":9},"_languageCodeIndex":{"_value":12},
                                             "<HasPreferredLanguage>k__BackingField":true})"));
    EXPECT_EQ(Settings().MovementControlType(), PerProfileGameSettings()._controlType.Value());
    EXPECT_EQ(std::pair(Settings().PreferredLanguageCodeIndex(), Settings().HasPreferredLanguage()),
              std::pair(-1, false));
    EXPECT_EQ(Boss(), EnabledAndShown) << "the rows are applied again to a list that came without them";
}

TEST_F(SettingsAndStatisticsTest, AFileFromAnEarlierVersionReadsAndWritesBackUnchanged) {
    // The entries have timestamps ending in 1 to 8, so a stamp renewed on reading or given to the
    // wrong entry changes the text. Whole strings are compared, which makes member order and
    // spacing part of the format.
    const std::string file =
        R"({"_joystickPosition":{"_value":1,"<Timestamp>k__BackingField":1700000001},)"
        R"("_controlType":{"_value":2,"<Timestamp>k__BackingField":1700000002},)"
        R"("_languageCodeIndex":{"_value":3,"<Timestamp>k__BackingField":1700000003},)"
        R"("_isMusicEnabled":{"_value":false,"<Timestamp>k__BackingField":1700000004},)"
        R"("_isSfxEnabled":{"_value":false,"<Timestamp>k__BackingField":1700000005},)"
        R"("_notificationsEnabled":{"_value":true,"<Timestamp>k__BackingField":1700000006},)"
        R"("_isSnakeNamesVisible":{"_value":false,"<Timestamp>k__BackingField":1700000007},)"
        R"("_playerToggle":{"_value":{"_playerToggles":[{"<Id>k__BackingField":1,"State":2},)"
        R"({"<Id>k__BackingField":2,"State":1},{"<Id>k__BackingField":3,"State":2},)"
        R"({"<Id>k__BackingField":4,"State":2}]},"<Timestamp>k__BackingField":1700000008},)"
        R"("<HasChangedMovementControlType>k__BackingField":true,"<HasPreferredLanguage>k__BackingField":true})";
    Settings().OverrideSettings(FromJson(file));
    EXPECT_EQ(XorEncryption::Default().Decode(Settings().ExportSettings()), file);
}

TEST_F(SettingsAndStatisticsTest, ADamagedSettingsFileGivesWayToItsCopy) {
    Settings().SetMovementControlType(MovementControlType::Arrow);
    Close();
    const std::filesystem::path file = SaveFile("player-1.stng");
    const std::string sound = engine::ReadFile(file).value();
    ASSERT_EQ(engine::ReadFile(SaveFile("player-1.stng.bak")), sound);
    for (const std::string& damage : {std::string(), sound.substr(0, sound.size() / 2), std::string("not settings")}) {
        // WriteFile gives back an error, so false means that the write succeeded.
        ASSERT_FALSE(engine::WriteFile(file, damage));
        LaunchToMenu();
        EXPECT_EQ(Settings().MovementControlType(), MovementControlType::Arrow);
        Close();
        EXPECT_EQ(engine::ReadFile(SaveFile("player-1.stng.damaged")), damage);
        std::filesystem::remove(SaveFile("player-1.stng.damaged"));
        ASSERT_FALSE(engine::WriteFile(file, sound));
    }
    std::filesystem::remove(file);
    LaunchToMenu();
    EXPECT_EQ(Settings().MovementControlType(), MovementControlType::Arrow) << "the file deleted";
}

TEST_F(SettingsAndStatisticsTest, InAMergeOnlyANewerEntryWins) {
    Settings().SetIsMusicEnabled(false);
    Settings().SetIsSfxEnabled(false);
    // Taken after both setters, this has to equal the stamps they wrote: an older stamp on the
    // music entry would let the imported one win. With equal stamps the local false stays, while a
    // stamp one higher lets the imported true in.
    const std::int64_t now = SettingsTimeNow();
    Settings().MergeSettings(
        FromJson(fmt::format(R"({{"_isMusicEnabled":{{"_value":true,"<Timestamp>k__BackingField":{}}},
                                                       "_isSfxEnabled":{{"_value":true,"<Timestamp>k__BackingField":{}}}}})",
                             now, now + 1)));
    LaunchToMenu();
    EXPECT_EQ(std::pair(Settings().IsMusicEnabled(), Settings().IsSfxEnabled()), std::pair(false, true));
}

TEST_F(SettingsAndStatisticsTest, APlayersToggleStandsUntilTheFeatureIsWithdrawn) {
    // This is a copy, so the game sees no change until SetPlayerToggle. Id 77, which the offers
    // below do not contain, is saved beside the boss.
    PlayerToggleSettings toggles = Settings().PlayerToggle();
    toggles.Toggle(PlayerToggleId::BossSnake);
    toggles.Toggle(PlayerToggleId{77});
    Settings().SetPlayerToggle(toggles);

    auto& manager = *app::SharedAppConfig::LocalConfig()->PlayerTogglesFeatureManager;
    // The order of the rows matters. The first offer leaves the player's hiding in place, the
    // second withdraws the feature, and the third, though equal to the first, shows it, because
    // the withdrawal dropped the player's choice.
    for (const auto& [offered, expected] :
         {std::pair(EnabledAndShown, EnabledButHidden), {Disabled, Disabled}, {EnabledAndShown, EnabledAndShown}}) {
        manager.UpdateFlightConfigs({{.ID = 4, .ToggleState = offered}});
        EXPECT_EQ(Boss(), expected);
    }
}

TEST_F(SettingsAndStatisticsTest, AWeeklyStatisticResetsOnTheSeventhDayAndNeverBackwards) {
    GameMetric metric;
    metric.PrefsKey = "best";
    metric.TimestampPrefsKey = "stamp";
    metric.ResetType = MetricsResetTimespan::Weekly;
    metric.Init();
    metric.Update(5, true);
    // Days count from StartTime. Going back 30 days must neither reset the metric nor renew its
    // stamp: a stamp renewed there would be 36 days old on day 6 and clear the 5 too early.
    for (const auto& [day, best] : {std::pair(-30, 5), {6, 5}, {7, 0}}) {
        engine::WallClock::Set(StartTime + day * 86'400);
        metric.CheckAndResetData();
        EXPECT_EQ(metric.MetricValue_.Best, best) << "day " << day;
    }
}

TEST_F(SettingsAndStatisticsTest, ANewMatchDoesNotInheritKillsFromAnImport) {
    const core::Json entry =
        core::JsonMap{{"Current", 6},           {"Best", 6}, {"Total", INT_MAX}, {"CurrentStepTotal", 0},
                      {"CurrentEventTotal", 0}, {"Last", 0}};
    Metrics().ImportGlobalGameMetrics({{"Kill", entry}, {"TopPosition", entry}});
    Metrics().OnGameStart();
    Metrics().OnEnemyElimination(game::GameType::Normal);
    // Current starts again at 0 with the match, so one kill makes it 1 and not 7. Best stays 6,
    // and a total already at INT_MAX stays there instead of overflowing.
    EXPECT_EQ(Metrics().GetMetricValue(MetricType::Kill), (MetricValue{.Current = 1, .Best = 6, .Total = INT_MAX}));
    EXPECT_EQ(Best(MetricType::TopPosition), 6);
}

}  // namespace
}  // namespace player
