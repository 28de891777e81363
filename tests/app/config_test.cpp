/*
 * Follows the configuration from the built-in tables through the back end's reply to the cache on
 * disk and back at the next launch. ConfigTest restarts the app against a test back end and
 * gathers the flight events as text, so a test can tell a taken reply from a skipped or failed
 * one. Launch only starts the request; Settle runs the frames in which the reply arrives and
 * empties the text. Between the two, a test sees what was loaded from disk or from the built-in
 * tables. The plain tests at the end cover the row parser and the feature switches without an app.
 */
#include "app/config/app_update_config.h"
#include "app/config/live_event_rows.h"
#include "app/config/player_rows.h"
#include "app/config/skin_rows.h"
#include "app/flights/flights.h"
#include "app/flights/flights_server_response_parser.h"
#include "app/flights/local_config_feature.h"
#include "app/prefs/prefs_manager.h"
#include "app/storage/paths.h"
#include "app/storage/xor_encryption.h"
#include "engine/app/application.h"
#include "engine/app/project.h"
#include "engine/app/settings.h"
#include "engine/scene/registry.h"
#include "engine/storage/preferences.h"
#include "support/app_test.h"
#include "support/test_backend.h"

namespace app {
namespace {

using core::Json;
using testing::HasSubstr;
using testing::Not;

// Must differ from the built-in turn speed, since the tests tell served tables from built-in ones
// by this value alone.
constexpr int ServedTurnSpeed = 123;

class ConfigTest : public test::AppTest {
protected:
    ConfigTest() {
        // The outcomes are appended, not overwritten, so a request that ended twice would show up
        // as two words and fail the comparison.
        Flights::RequestComplete.Add(&listener, [this](const SharedJson&) { outcomes += "taken;"; });
        Flights::RequestSkipped.Add(&listener, [this] { outcomes += "skipped;"; });
        Flights::RequestFailed.Add(&listener, [this](const std::string&) { outcomes += "failed;"; });
    }

    /// Stops short of the first frame, so no reply has come yet.
    void Launch(std::string version = "2.0.0") {
        Restart();
        // After backend.Stop() there is no server to connect to, and the app starts offline. The
        // version is set before StartApp because the start compares it with the one remembered
        // from the last run.
        if (backend.server) backend.Connect();
        engine::Project::Current().version = version;
        StartApp();
    }

    void LaunchAndCacheAChange() {
        // The doubled braces are literal braces to fmt; the single pair inside takes the number.
        backend.OverrideTable("main/GameConfig", fmt::format(R"({{"SnakeTurnSpeed": {}}})", ServedTurnSpeed));
        Launch();
        // ASSERT leaves only this helper, not the test that called it, which is why it returns
        // void.
        ASSERT_EQ(Settle(), "taken;");
    }

    std::string Settle() {
        // The exchange empties the text, so each call reports only what happened since the last
        // one.
        RunFrames(6);
        return std::exchange(outcomes, "");
    }

    std::string Resume() {
        engine::Application::SendPause(true);
        engine::Application::SendPause(false);
        return Settle();
    }

    static std::string AsJson(const AppConfig& config) {
        // Writes all fields through the type registry, so two configurations can be compared as
        // one text.
        return engine::WriteJson(*engine::Registry::Find(config)->type, &config, true);
    }

    static float TurnSpeed() { return SharedAppConfig::Tuning().SnakeTurnSpeed; }

    test::TestBackend backend;
    engine::Object listener;
    std::string outcomes;
};

TEST_F(ConfigTest, IsFetchedSkippedWhenUnchangedUpdatedInPlaceAndCached) {
    Launch();
    const SharedAppConfig* config = &Config();
    int updates = 0;
    // Counts only updates that carry the very object seen at launch. A configuration replaced by a
    // new object would leave the count behind.
    GlobalObserver::AddObserver<ConfigUpdatedEvent>(
        &listener, [&](const ConfigUpdatedEvent& event) { updates += event.Config.Get() == config; });
    EXPECT_EQ(Config().SyncedFlightVersion(), 0);
    EXPECT_TRUE(AppConfig::IsUsingBinaryConfig());
    EXPECT_FALSE(LocalConfig::StandsInForLostTables()) << "a first launch had no tables to lose";

    EXPECT_EQ(Settle(), "taken;");
    EXPECT_GT(Config().SyncedFlightVersion(), 0);
    EXPECT_EQ(Resume(), "skipped;");
    // The reply that was taken made the one update; the skipped one told nobody.
    EXPECT_EQ(updates, 1);

    backend.OverrideTable("main/GameConfig", R"({"SnakeTurnSpeed": 99.5, "GrayReviveCloseButton": false})");
    backend.OverrideTable("main/FeaturesConfig", R"([{"Key": "SkinEnabled", "Value": 0}])");
    EXPECT_EQ(Resume(), "taken;");
    // Same address with new values: code that holds a reference to the configuration sees the
    // change without asking again.
    EXPECT_EQ(&Config(), config);
    EXPECT_EQ(TurnSpeed(), 99.5f);
    EXPECT_FALSE(SharedAppConfig::Tuning().GrayReviveCloseButton);
    EXPECT_FALSE(SharedAppConfig::IsFeatureOn(EnableFeatureConstants::SkinEnabled));
    // The cache is stored scrambled, so a field name must not be readable in the file.
    EXPECT_THAT(engine::ReadFile(Paths::ConfigCachePath()).value(), Not(HasSubstr("SnakeTurnSpeed")));

    // With the server gone, 99.5 can come only from the cache, and the failed request afterwards
    // does not undo it.
    backend.Stop();
    Launch();
    EXPECT_EQ(TurnSpeed(), 99.5f);
    EXPECT_FALSE(AppConfig::IsUsingBinaryConfig());
    EXPECT_EQ(Settle(), "failed;");
}

// The wire cannot carry every text, and a cache that lost something on it would replace the built-in tables.
TEST_F(ConfigTest, WhatIsServedAndCachedEqualsWhatIsBuiltIn) {
    Launch();
    const std::string builtIn = AsJson(Config());
    const std::string builtInUpdates = AsJson(*OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig());
    ASSERT_EQ(Settle(), "taken;");
    EXPECT_EQ(AsJson(*OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig()), builtInUpdates);

    Launch();
    // Without this check a launch that fell back to the built-in tables would compare them with
    // themselves and pass.
    ASSERT_FALSE(AppConfig::IsUsingBinaryConfig());
    // The back end adds the boards of its calendar's events, which no built-in table can know.
    EXPECT_FALSE(Config().ServerEvent.empty());
    Config().ServerEvent.clear();
    EXPECT_EQ(AsJson(Config()), builtIn);
}

/// Unknown names are skipped in silence when a configuration is applied.
void ExpectOnlyKnownNames(const Json& data, const engine::Type& type, const std::string& place) {
    // A type with an element is a list or a holder of one row. A value that is not a list is
    // checked against the element itself, and a list row by row.
    if (type.element) {
        if (!data.IsList()) return ExpectOnlyKnownNames(data, type.element(), place);
        for (const Json& row : data.AsList()) ExpectOnlyKnownNames(row, type.element(), place);
    }
    for (const auto& [name, value] : data.AsMap()) {
        const engine::Field* field = type.FindField(name);
        // Stops this call on an unknown name, so the null field is not used below. The place, such
        // as main.GameConfig.Name, says where the name stands.
        ASSERT_NE(field, nullptr) << place << "." << name;
        ExpectOnlyKnownNames(value, field->type(), place + "." + name);
    }
}

TEST_F(ConfigTest, TheBuiltInTablesAreCompleteAndNameOnlyRealFields) {
    // Runs under the project's own version instead of the helper's 2.0.0, because the last check
    // compares the built-in update table with the running version.
    Launch(engine::Project::Current().version);
    const engine::Type& type = *engine::Registry::Find(Config())->type;
    const Json tables = Json::Parse(ConfigLoaderFeature::ReadBuiltInTables("config/main"));

    ExpectOnlyKnownNames(tables, type, "main");
    // All names are known and a map holds each once, so equal counts mean that no field of the
    // configuration lacks its table.
    EXPECT_EQ(tables.AsMap().size(), type.fields.size());
    EXPECT_EQ(OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig()->applications.at(0)->latestBuild,
              ApplicationInfo::Version);
}

TEST_F(ConfigTest, AWrongSignatureIsRefusedAndNothingIsCached) {
    // Set before the app starts, so the first request is already signed with the wrong key. The
    // refusal must come before anything is written to disk.
    engine::Settings::Set("backend.privateKey", "not the key");
    StartApp();

    EXPECT_EQ(Settle(), "failed;");
    EXPECT_FALSE(FileUtils::IsFileExist(Paths::ConfigCachePath()));
}

/// Writes the damage over the file, or deletes it without one.
void Damage(const std::filesystem::path& file, const std::optional<std::string>& damage) {
    if (!damage) {
        std::filesystem::remove(file);
    } else {
        // WriteFile returns an error that is false on success, hence EXPECT_FALSE.
        EXPECT_FALSE(engine::WriteFile(file, *damage));
    }
}

// The served tables hold the player's quest rotation, which the built-in ones would move to another skin.
TEST_F(ConfigTest, ADamagedCacheGivesWayToItsSecondCopyAndWithBothDamagedToTheBuiltInTables) {
    LaunchAndCacheAChange();
    RunFrames(6);
    const XorEncryption& scrambler = XorEncryption::Default();
    const std::filesystem::path copies[] = {Paths::ConfigCachePath(), Paths::ConfigCachePath() += ".bak"};
    const std::string whole = engine::ReadFile(copies[0]).value();
    ASSERT_EQ(engine::ReadFile(copies[1]), whole);
    // The cases fail at different stages: no file, text that cannot be decoded, an empty file, a
    // cut-off JSON text, and a valid text that holds only one table. The last would give a turn
    // speed of 1 if it were accepted, which neither expectation below allows.
    for (const std::optional<std::string>& damage :
         {std::optional<std::string>(), std::optional<std::string>("not base64!"), std::optional<std::string>(""),
          std::optional(scrambler.Encode("{\"Skins\":")),
          std::optional(scrambler.Encode(R"({"GameConfig":{"SnakeTurnSpeed":"1"}})"))}) {
        SCOPED_TRACE(damage.value_or("deleted"));
        for (const std::filesystem::path& copy : copies) {
            // Both copies are made whole before each round, so exactly one is damaged at a time,
            // first the main one and then the second.
            for (const std::filesystem::path& other : copies) ASSERT_FALSE(engine::WriteFile(other, whole));
            Damage(copy, damage);
            // Offline, the served speed can come only from the copy that was left whole.
            backend.Stop();
            Launch();
            EXPECT_EQ(TurnSpeed(), ServedTurnSpeed) << copy;
            EXPECT_FALSE(AppConfig::IsUsingBinaryConfig());
            EXPECT_FALSE(LocalConfig::StandsInForLostTables());
            backend.Start();
        }

        for (const std::filesystem::path& copy : copies) Damage(copy, damage);
        // The remembered version equals the one Launch runs under, and still the reply must be
        // taken and not skipped: the app is running on built-in tables and needs the served ones
        // back.
        engine::Preferences::SetString(FlightsInternal::FlightVersionPrefsKey, "2.0.0");
        Launch();
        EXPECT_EQ(TurnSpeed(), GameConfig().SnakeTurnSpeed);
        EXPECT_TRUE(AppConfig::IsUsingBinaryConfig());
        EXPECT_TRUE(LocalConfig::StandsInForLostTables());
        EXPECT_EQ(Settle(), "taken;");
        EXPECT_EQ(TurnSpeed(), ServedTurnSpeed);
        EXPECT_FALSE(LocalConfig::StandsInForLostTables());
        // Taking the reply has also written the second copy again, with the same content as before
        // the damage.
        ASSERT_EQ(engine::ReadFile(copies[1]), whole);
    }
}

TEST_F(ConfigTest, ANewAppVersionDropsTheCacheAndRemembersTheOldOne) {
    LaunchAndCacheAChange();
    EXPECT_FALSE(VersionHelper::IsFromUpdate());

    Launch("2.1.0");
    // The cached tables belong to 2.0.0 and are not used under 2.1.0. They count as lost, so the
    // built-in tables stand in until the reply is taken.
    EXPECT_NE(TurnSpeed(), ServedTurnSpeed);
    EXPECT_TRUE(LocalConfig::StandsInForLostTables());
    EXPECT_EQ(VersionHelper::PreviousVersion(), "2.0.0");
    EXPECT_TRUE(VersionHelper::IsFromUpdate());
    EXPECT_EQ(Settle(), "taken;");
}

TEST_F(ConfigTest, TheUpdateNoticeArrivesInEveryRun) {
    backend.OverrideTable("app_updates/applications", R"([{"key": "app", "latestBuild": "9.0"}])");
    for (int run = 0; run < 2; ++run) {
        Launch();
        Settle();
        EXPECT_EQ(OVAppUpdateSharedConfig::OVAppUpdatesLocalConfig()->applications.at(0)->latestBuild, "9.0") << run;
        // Even with this flight's own version remembered, the second run must receive the notice
        // again instead of treating it as known.
        engine::Preferences::SetString(FlightsInternal::FlightVersionPrefsKey, OVAppUpdateFlights::Version);
    }
}

TEST_F(ConfigTest, AnUpdateTouchesOnlyWhatItNamesAndHeldRowsStayValid) {
    Launch();
    UpdateConfig(R"({"Skins":[{"ID":"1","Name":"old"}],"BossConfig":{"Health":"9"}})");
    // The row is held by a shared pointer, so it keeps its old name after the list has been filled
    // with new rows.
    const auto held = Config().Skins.at(0);

    // A table that is named is replaced as a list but merged as an object: Skins ends with one
    // row, the null one being dropped, while BossConfig keeps Health 9 beside the new SpawnDelay.
    // The unknown name is passed over, and the achievement without Enabled is left out.
    UpdateConfig(R"({"Skins":[null,{"ID":"2"}],"BossConfig":{"SpawnDelay":"1","Misspelt":"1"},
                     "AchievementsConfig":[{"AchievementID":"off"},{"AchievementID":"on","Enabled":"true"}]})");

    EXPECT_EQ(held->Name, "old");
    ASSERT_EQ(Config().Skins.size(), 1u);
    EXPECT_EQ(Config().Skins[0]->GetID(), 2);
    EXPECT_EQ(Config().BossConfig.Health, 9);
    ASSERT_EQ(Config().AchievementsConfig.size(), 1u);
    EXPECT_EQ(Config().AchievementsConfig[0]->AchievementID, "on");
}

TEST_F(ConfigTest, TheLiveEventFlightMayBeOnBeforeTheMainSceneExists) {
    // The flight must cope with being switched on by a reply while no main scene is loaded: its
    // one row is applied and no error is logged.
    backend.OverrideTable("main/FeaturesConfig", R"([{"Key": "LiveEventSpecificFlights", "Value": 2}])");
    backend.OverrideTable("main/LiveEvents", R"([{"ID": 7}])");
    Launch();
    Settle();

    ASSERT_EQ(Config().LiveEventConfigs().size(), 1u);
    EXPECT_EQ(Config().LiveEventConfigs()[0]->ID, 7);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(FlightRowsTest, BecomeListsOrObjectsByTheirFirstRow) {
    const auto parse = [](std::initializer_list<const char*> rows) {
        core::JsonList summary;
        // Each text becomes one row of the same type T, so the cases show how rows of one table
        // are put together.
        for (const char* row : rows) summary.push_back(core::JsonMap{{"dataType", "T"}, {"dataValue", row}});
        return FlightsServerResponseParser({{"summaryData", summary}}).GetResponse()["T"].Dump();
    };

    // In the first row the later a wins, b keeps its leading space and the empty piece is ignored.
    // The empty row gives nothing. In the last one only c survives: a dash, a missing value and a
    // second value each drop their field.
    EXPECT_EQ(parse({"a=1;b= 2;;a=3", "", "c==4;d=-;e=;f=1=2"}), R"([{"a":"3","b":" 2"},{"c":"4"}])");
    // A first row with a key and a value makes the table an object. Both spellings of the names
    // are taken, x=1 fits neither and is ignored, and the second A replaces the first.
    EXPECT_EQ(parse({"ConfigKey=A;ConfigValue=1", "x=1", "key=B;value=2", "ConfigKey=A;ConfigValue=3"}),
              R"({"A":"3","B":"2"})");
    EXPECT_EQ(parse({"ConfigKey=A;ConfigValue=-"}), "{}");
    EXPECT_EQ(parse({"a=1", "name=monkey;b=values"}), R"([{"a":"1"}])");
    EXPECT_EQ(parse({""}), "[]");
}

TEST(FeatureSwitchTest, ACountryListTurnsASoftLaunchOnEverywhere) {
    using enum EnableFeatureState;
    GeoEnabledFeatureManager switches;
    // A country list has no say over a disabled feature, a dash counts as no list, and any real
    // list turns a soft launch on without asking for the country. Of two rows with one key the
    // first wins, so "on" stays enabled.
    switches.Initialize({{"off", Disabled, "US"},
                         {"soft", SoftLaunchEnabled, "-"},
                         {"listed", SoftLaunchEnabled, "NZ,CA"},
                         {"on", Enabled, ""},
                         {"on", Disabled, ""}});

    for (const char* key : {"listed", "on"}) EXPECT_TRUE(switches.IsFeatureEnabled(key)) << key;
    // Keys are compared with their case, and an unknown key is simply off.
    for (const char* key : {"off", "soft", "ON", " "}) EXPECT_FALSE(switches.IsFeatureEnabled(key)) << key;
}

TEST(FeatureSwitchTest, ATableThatWasEmptyAtLoadIsMadeUpForByAnUpdate) {
    GeoEnabledFeatureManager switches;
    switches.Initialize({});
    // The update has to add the key, not only change known ones, as the table was empty when the
    // switches were set up.
    switches.UpdateInfos({{"late", EnableFeatureState::Enabled, ""}});
    EXPECT_TRUE(switches.IsFeatureEnabled("late"));
}

}  // namespace
}  // namespace app
