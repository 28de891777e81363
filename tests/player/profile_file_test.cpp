/*
 * Lets the game write its save, closes it, damages or edits the files in the data folder, and
 * launches again to see what survives. With the back end off, a profile has no other source than
 * that folder. Saves and resets are carried out by later frames, so tests run frames or quit
 * before they judge what was stored. Further tests cut a match, a reset or a profile switch short
 * and check that results reach the right player once.
 */
#include "app/context/application_info.h"
#include "app/storage/xor_encryption.h"
#include "platform/report_journal.h"
#include "player/pending/pending_game_end_metrics.h"
#include "player/player_test.h"
#include "player/profile/load_local_user_command.h"
#include "player/reset/game_reset_helper.h"

namespace player {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ProfileFileTest : public test::PlayerTest {
protected:
    ProfileFileTest() { options.backend = "off"; }

    static PendingGameEndMetricList& Pending() {
        return engine::AssetObject::Load<PendingGameEndMetricList>("objects/pending_game_end_metrics");
    }
    static int TotalScore() { return Metrics().GetMetricValue(MetricType::Score).Total; }

    /// A list of the profile as the file holds it once the game has quit: its length, its oldest and its newest.
    void ExpectStoredList(const std::string& member, std::size_t size, const std::string& oldest,
                          const std::string& newest) {
        // A frame lets a waiting save go out before the quit, and the file is read after both. It
        // holds scrambled JSON, decoded before it is parsed. The size is asserted because front
        // and back need an element.
        RunFrames();
        Close();
        const std::string file = app::XorEncryption::Default().Decode(engine::ReadFile(SaveFile()).value());
        const core::Json list = core::Json::Parse(file)[member];
        ASSERT_EQ(list.AsList().size(), size);
        EXPECT_EQ(list.AsList().front().AsText(), oldest);
        EXPECT_EQ(list.AsList().back().AsText(), newest);
    }
};

TEST_F(ProfileFileTest, ADamagedProfileIsSetAsideAndItsBackupLoaded) {
    LaunchToMenu();
    Achieve(700, 1012);
    Close();
    const std::string sound = engine::ReadFile(SaveFile()).value();
    // The damages are an empty file, one cut to about half, plain text, and one that decodes well
    // but holds an empty object. The cut leaves a multiple of four: 1003 bytes give 125 * 4 = 500.
    const std::string damages[] = {"", sound.substr(0, sound.size() / 8 * 4), "not a save",
                                   app::XorEncryption::Default().Encode("{}")};
    for (const std::string& damage : damages) {
        ASSERT_FALSE(engine::WriteFile(SaveFile(), damage));
        // Without the preferences, the 700 can only come from the backup. The backup has to
        // outlast each round, as the next one needs it again.
        fs::remove(dataFolder / "preferences.json");
        LaunchToMenu();
        EXPECT_EQ(Best(), 700);
        EXPECT_TRUE(LocalUser::IsSkinUnlocked(1012));
        Close();
        EXPECT_EQ(engine::ReadFile(SaveFile("player-1.damaged")), damage);
        fs::remove(SaveFile("player-1.damaged"));
    }
}

TEST_F(ProfileFileTest, DamagedStatisticsInASoundProfileLoseOnlyThemselves) {
    LaunchToMenu();
    Achieve(700, 1012);
    Metrics().UpdateMetric(MetricType::Kill, 9, true);
    LocalUser::Save();
    RunFrames();
    Close();
    const auto& scrambler = app::XorEncryption::Default();
    core::JsonMap profile = core::Json::Parse(scrambler.Decode(engine::ReadFile(SaveFile()).value())).AsMap();
    // The statistics are JSON text inside the profile's JSON, so they are parsed on their own and
    // dumped again before they go back.
    core::JsonMap statistics = core::Json::Parse(profile["GameMetricsJson"].AsText()).AsMap();
    statistics.Set("Score", core::JsonMap{{"Best", "many"}});

    for (const std::string& damage : {std::string("not JSON"), core::Json(statistics).Dump()}) {
        profile.Set("GameMetricsJson", damage);
        ASSERT_FALSE(engine::WriteFile(SaveFile(), scrambler.Encode(core::Json(profile).Dump())));
        // With the backup gone, a profile refused for its statistics could not bring the skin
        // back.
        fs::remove(SaveFile("player-1.bak"));
        fs::remove(dataFolder / "preferences.json");
        LaunchToMenu();
        EXPECT_TRUE(LocalUser::IsSkinUnlocked(1012)) << damage;
        // Unreadable text costs all the statistics, so Kill falls to 0; a single bad entry for
        // Score leaves Kill at 9.
        EXPECT_EQ(Best(MetricType::Kill), damage == "not JSON" ? 0 : 9);
        Close();
    }
}

TEST_F(ProfileFileTest, AWriteThatFailsIsLoggedAndLosesNothing) {
    LaunchToMenu();
    Achieve(700, 1012);
    const auto before = engine::ReadFile(SaveFile());

    // A save goes through player-1.ovs first. A folder of that name with something in it can't be
    // written as a file, so the save fails before the real one is touched.
    fs::create_directories(SaveFile("player-1.ovs") / "in the way");
    Achieve(900, 1013);
    EXPECT_THAT(log.Text(), HasSubstr("Failed to save user"));
    EXPECT_EQ(engine::ReadFile(SaveFile()), before);
    EXPECT_EQ(engine::ReadFile(SaveFile("player-1.bak")), before);

    fs::remove_all(SaveFile("player-1.ovs"));
    LocalUser::Save();
    LaunchToMenu();
    EXPECT_EQ(Best(), 900);
}

TEST_F(ProfileFileTest, WhatANewerVersionWroteStaysInTheSaveAndItsBackup) {
    LaunchToMenu();
    Achieve(700, 1012);
    Close();
    const auto& scrambler = app::XorEncryption::Default();
    const auto read = [&](std::string_view name) {
        return core::Json::Parse(scrambler.Decode(engine::ReadFile(SaveFile(name)).value())).AsMap();
    };
    core::JsonMap newer = read("player-1");
    // Extra members go into the profile, an object in it, an element of a list and an object in
    // that element. The maps are copies, so a changed one has to be set back into its parent.
    newer.Set("VersionCode", newer["VersionCode"].AsInt() + 1);
    newer.Set("Pets", core::JsonList{core::JsonMap{{"ID", 3}, {"Name", "Rex"}}});
    newer.Set("StreakShields", 2);
    core::JsonMap tracker = newer["LoginTracker"].AsMap();
    tracker.Set("Freezes", 1);
    newer.Set("LoginTracker", tracker);
    core::JsonList skins = newer["Skins"].AsList();
    ASSERT_FALSE(skins.empty());
    core::JsonMap skin = skins.front().AsMap();
    core::JsonMap condition = skin["UnlockConditionUserInfo"].AsMap();
    condition.Set("Best", 40);
    skin.Set("UnlockConditionUserInfo", condition);
    skin.Set("Sparkle", true);
    skins.front() = skin;
    newer.Set("Skins", skins);
    ASSERT_FALSE(engine::WriteFile(SaveFile(), scrambler.Encode(core::Json(newer).Dump())));

    LaunchToMenu();
    // Progress forces a save by this version, which has to carry over what it does not know and
    // yet write its own VersionCode.
    Achieve(900, 1013);
    for (const char* name : {"player-1", "player-1.bak"}) {
        const core::JsonMap written = read(name);
        EXPECT_EQ(written["Pets"], newer["Pets"]) << name;
        EXPECT_EQ(written["StreakShields"].AsInt(), 2) << name;
        EXPECT_EQ(written["LoginTracker"]["Freezes"].AsInt(), 1) << name;
        const core::Json& firstSkin = written["Skins"].AsList().front();
        EXPECT_EQ(firstSkin["ID"], skin["ID"]) << name;
        EXPECT_TRUE(firstSkin["Sparkle"].AsBool()) << name;
        EXPECT_EQ(firstSkin["UnlockConditionUserInfo"]["Best"].AsInt(), 40) << name;
        EXPECT_EQ(written["VersionCode"].AsInt(), app::ApplicationInfo::VersionCode) << name;
    }
    LaunchToMenu();
    EXPECT_TRUE(LocalUser::IsSkinUnlocked(1013));
    EXPECT_EQ(read("player-1")["Pets"], newer["Pets"]);
}

TEST_F(ProfileFileTest, ANewPlayerCanPlayThoughNothingCanBeWritten) {
    fs::create_directories(SaveFile("player-1.ovs") / "in the way");
    LaunchToMenu();
    Achieve(700, 1012);
    // Loading again finds no file; it must keep the player in memory instead of beginning a new
    // one.
    LoadLocalUserCommand().Execute();
    EXPECT_TRUE(LocalUser::IsSkinUnlocked(1012));
    EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(ProfileFileTest, AWaitingSaveIsNotWrittenOverAReset) {
    LaunchToMenu();
    Achieve(700, 1012);
    GameResetHelper::ResetGame({});
    // No frame has run since the reset was asked for, so this save waits together with it.
    // Whichever comes first, the old 700 must not be what the file ends up with.
    LocalUser::Save();
    RunSeconds(1);
    LaunchToMenu();
    EXPECT_EQ(std::pair(Best(), LocalUser::IsSkinUnlocked(1012)), std::pair(0, false));
}

TEST_F(ProfileFileTest, AResetCutShortRightAfterTheNewRecordIsWrittenLeavesNoOldStatistics) {
    LaunchToMenu();
    Achieve(700, 1012);
    Metrics().UpdateMetric(MetricType::Kill, 9, true);
    LocalUser::Save();
    RunFrames();

    // What a kill would leave on disk at the first moment the new record is there.
    test::TempFolder killed;
    int snapshots = 0;
    GameResetHelper::ResetGame({});
    // Added after the reset is asked for, the action runs once the new record has been written,
    // and copies the folder as it is then.
    LocalUser::TryAddPendingAction(this, [&] {
        fs::copy(dataFolder.Path(), killed.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ++snapshots;
    });
    RunSeconds(1);
    Close();
    // A second run would overwrite the first snapshot with a later state, so exactly one is
    // required.
    ASSERT_EQ(snapshots, 1);

    fs::remove_all(dataFolder.Path());
    fs::copy(killed.Path(), dataFolder.Path(), fs::copy_options::recursive);
    LaunchToMenu();
    EXPECT_FALSE(LocalUser::IsSkinUnlocked(1012));
    // 999 is what TopPosition holds when no result has been made, as a lower position is the
    // better one.
    EXPECT_EQ(std::tuple(Best(), Best(MetricType::Kill), Best(MetricType::TopPosition)), std::tuple(0, 0, 999));
    EXPECT_GT(LocalUser::LastResetTimestamp(), 0);
}

TEST_F(ProfileFileTest, TwoProfilesOnOneDeviceNeverMeet) {
    LaunchToMenu();
    Achieve(700, 1012);
    Metrics().UpdateMetric(MetricType::TopPosition, 2, true);
    Settings().SetIsMusicEnabled(false);
    PendingGameEndMetrics::RecordDeath(Pending(), game::GameType::Normal, 55);

    // A save between the switch and the login must still go to the first profile's file.
    SignInAs("player-2", [&] {
        Access().AddProfile();
        Play("until profile player-2");
        LocalUser::Save();
    });
    EXPECT_EQ(std::tuple(Best(), Best(MetricType::TopPosition), Settings().IsMusicEnabled()), std::tuple(0, 999, true));
    EXPECT_FALSE(LocalUser::IsSkinUnlocked(1012));
    Achieve(30, 1013);
    PendingGameEndMetrics::RecordDeath(Pending(), game::GameType::Normal, 8);
    PendingGameEndMetrics::ApplyPendingMetricUpdates(Pending());
    // Achieve raises Best and leaves the total alone, so 8 is this player's death by itself; the
    // first player's 55 would make it 63.
    EXPECT_EQ(TotalScore(), 8);

    SignInAs("player-1", [&] { Access().Pick("player-1"); });
    EXPECT_EQ(std::tuple(Best(), Best(MetricType::TopPosition), Settings().IsMusicEnabled()),
              std::tuple(700, 2, false));
    EXPECT_FALSE(LocalUser::IsSkinUnlocked(1013));
    EXPECT_EQ(TotalScore(), 55);
}

TEST_F(ProfileFileTest, AMatchCutShortByAQuitOrASwitchKeepsItsKillsForItsOwnPlayer) {
    const auto kills = [] { return Metrics().GetMetricValue(MetricType::Kill).Total; };
    const auto startAndKill = [&] {
        StartMatch();
        Metrics().OnEnemyElimination(game::GameType::Normal);
    };
    LaunchToMenu();
    Achieve(10, 1012);
    startAndKill();
    LaunchToMenu();
    EXPECT_EQ(kills(), 1);

    startAndKill();
    SignInAs("player-2", [&] { Access().AddProfile(); });
    // This leaves time for anything the cut match might still book late; it must not land on
    // player-2.
    RunSeconds(3);
    EXPECT_EQ(std::tuple(kills(), Best(), TotalScore(), Best(MetricType::TopPosition)), std::tuple(0, 0, 0, 999));
    SignInAs("player-1", [&] { Access().Pick("player-1"); });
    EXPECT_EQ(kills(), 2);
    startAndKill();
    // The total grows with the kill itself, not at the end of the match: 2 from the matches cut
    // short and 1 from this one.
    EXPECT_EQ(kills(), 3);
}

TEST_F(ProfileFileTest, DeletedSavesDoNotComeBack) {
    LaunchToMenu();
    Achieve(700, 1012);
    LocalUser::DeleteAllSaveFiles();
    LocalUser::Save();
    LaunchToMenu();
    EXPECT_EQ(Best(), 0);
}

TEST_F(ProfileFileTest, ResultsThatWereNeverLeftAreBookedOnceAtTheNextLaunch) {
    LaunchToMenu();
    Achieve(10, 1012);
    PendingGameEndMetrics::RecordDeath(Pending(), game::GameType::Normal, 1);
    // The 1 recorded before this call must not be booked: the expected total is 400, not 401.
    Pending().ClearNewlyAdded();
    PendingGameEndMetrics::RecordDeath(Pending(), game::GameType::Normal, 400);
    // The first launch books the death and the second must not do it again, or the total would be
    // 800.
    for (int launch = 0; launch < 2; ++launch) {
        LaunchToMenu();
        EXPECT_EQ(std::pair(Best(), TotalScore()), std::pair(400, 400));
    }

    engine::Preferences::SetString(PendingGameEndMetrics::PENDING_GAME_END_METRICS_KEY, "garbage");
    LaunchToMenu();
    EXPECT_EQ(TotalScore(), 400);
}

TEST_F(ProfileFileTest, TheProfileRemembersTheLatestAnsweredSubmissionsAndNoMore) {
    LaunchToMenu();
    LocalUser::Update([] {
        // One more than the bound is added, from 0 up to it, so sent-0 falls out and sent-1 is the
        // oldest left. Removing a submission is what marks it as answered.
        for (std::size_t n = 0; n <= MaxAnsweredEventLeaderboardSubmissions; ++n) {
            const std::string id = fmt::format("sent-{}", n);
            LocalUser::AddEventLeaderboardPendingSubmission({id, "7", 1, 0});
            LocalUser::RemoveEventLeaderboardPendingSubmission(id);
        }
    });
    ExpectStoredList("EventLeaderboardAnsweredSubmissionIds", MaxAnsweredEventLeaderboardSubmissions, "sent-1",
                     fmt::format("sent-{}", MaxAnsweredEventLeaderboardSubmissions));
}

TEST_F(ProfileFileTest, TheProfileRemembersTheLatestSettledBoardsEachOnce) {
    LaunchToMenu();
    LocalUser::Update([] {
        // Each key is added twice. If both counted, the list would be full of pairs and its oldest
        // entry would be later than 1.
        for (std::size_t n = 0; n <= MaxSettledEventLeaderboardResults; ++n) {
            LocalUser::AddEventLeaderboardSettledResultKey(std::to_string(n));
            LocalUser::AddEventLeaderboardSettledResultKey(std::to_string(n));
        }
    });
    ExpectStoredList("EventLeaderboardSettledResultKeys", MaxSettledEventLeaderboardResults, "1",
                     std::to_string(MaxSettledEventLeaderboardResults));
}

TEST_F(ProfileFileTest, APendingActionMayQueueAnother) {
    LaunchToMenu();
    int runs = 0;
    LocalUser::TryAddPendingAction(this, [&] {
        ++runs;
        // The inner action has to wait for the save asked for next to it. If it ran in the same
        // pass, runs would be 11 at the first check.
        LocalUser::TryAddPendingAction(this, [&] { runs += 10; });
        LocalUser::Save();
    });
    LocalUser::Save();
    RunFrames();
    EXPECT_EQ(runs, 1);
    RunFrames();
    EXPECT_EQ(runs, 11);
}

TEST_F(ProfileFileTest, TheLoginStreakGrowsDailyAndBreaksAfterAGapAndADayThatCountsIsReportedAfterAMinute) {
    constexpr std::int64_t Day = 86'400;
    const auto reported = [this] {
        std::vector<std::string> names;
        for (const platform::SdkReport& report : program->Android().attribution.Events()) {
            if (report.name.ends_with("_day") || report.name.ends_with("_regular")) names.push_back(report.name);
        }
        return names;
    };
    using Names = std::vector<std::string>;
    LaunchToMenu();
    Achieve(10, 1012);
    // The days are steps from the round before, so the rounds fall on days 0, 1, 3 and 6. A step
    // of two still raises the streak to 3, and a step of three starts it again at 1.
    for (const auto& [days, streak, events] : {std::tuple(0, 1, Names{}),
                                               {1, 2, {"Game_engagement_day"}},
                                               {2, 3, {"Game_engagement_day", "D3_regular"}},
                                               {3, 1, {"Game_engagement_day"}}}) {
        *options.engine.unixTime += days * Day;
        // A streak's skin greets the menu.
        Launch();
        TapThrough("onEndMenu", {"Ok"});
        Play("event pause\nevent resume");
        LocalUser::Save();
        RunFrames(2);
        EXPECT_EQ(LocalUser::ConsecutiveDailyLoginTracker().LoginCount, streak) << days << " days later";

        const std::size_t before = reported().size();
        // 50 seconds are too short and 11 more make 61. A further pause and minute must add no
        // second report, as the whole list of new events is compared.
        RunSeconds(50);
        EXPECT_EQ(reported().size(), before) << "not yet a minute";
        RunSeconds(11);
        Play("event pause\nevent resume");
        RunSeconds(61);
        const Names after = reported();
        EXPECT_EQ(Names(after.begin() + std::ptrdiff_t(before), after.end()), events) << days << " days later";
    }
}

}  // namespace
}  // namespace player
