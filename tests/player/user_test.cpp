/*
 * Passes the player's record through JSON, so that member order, defaults and list order are
 * checked as they appear in the save file. The central part is how a local and a cloud record
 * combine: Merge keeps progress from both sides, while Override takes the cloud's and keeps some
 * things that belong to the device. Most of those cases run as rows of a table, and the limits on
 * kept lists have tests of their own. The rest covers the player's data before a record is loaded
 * and the scrambled preferences.
 */
#include "player/profile/user.h"

#include "core/json/json.h"
#include "engine/storage/json.h"
#include "player/profile/local_user.h"
#include "player/stats/encrypted_prefs.h"
#include "support/engine_test.h"

namespace player {
namespace {

using core::Json;
using engine::Preferences;

class UserTest : public test::EngineTest {
protected:
    // The texts are JSON members without the outer braces and with single quotes for double ones,
    // so a row cannot hold an apostrophe inside a value.
    struct Case {
        std::string_view local, cloud, expected;
    };

    /// Each side is a default record with the given members; the outcome must have the expected ones.
    static void Check(void (User::*combine)(const User&), std::initializer_list<Case> cases) {
        const auto braced = [](std::string_view members) { return "{" + engine::ReplaceAll(members, "'", "\"") + "}"; };
        for (const auto& [local, cloud, expected] : cases) {
            User user = engine::FromJson<User>(braced(local)).value();
            (user.*combine)(engine::FromJson<User>(braced(cloud)).value());
            // The outcome is compared as written JSON. A member that the row names must match in
            // full, list order included, whereas one that it does not name may change unseen.
            const Json outcome = Json::Parse(engine::ToJson(user));
            const Json wanted = Json::Parse(braced(expected));
            // Without this, a row with nothing expected would run no comparison and pass.
            ASSERT_FALSE(wanted.AsMap().empty());
            for (const auto& [name, value] : wanted.AsMap()) {
                EXPECT_EQ(outcome[name].Dump(), value.Dump()) << name << " of " << local << " with " << cloud;
            }
        }
    }
};

TEST_F(UserTest, TheFileHasItsSixtyFourMembersInOrder) {
    const Json json = Json::Parse(engine::ToJson(User()));
    // The older file in the next test has 61 members, and the three lists added since make 64.
    // They sit at 53 to 55, so key 28 lies ahead of them and key 63 behind; a member inserted
    // before either one shifts it.
    ASSERT_EQ(json.AsMap().size(), 64u);
    EXPECT_EQ(json.AsMap().begin()[0].key, "InstallDate");
    EXPECT_EQ(json.AsMap().begin()[28].key, "DailyChallengeProgress");
    EXPECT_EQ(json.AsMap().begin()[63].key, "BeginnerScores");
}

TEST_F(UserTest, AFileFromAnEarlierVersionReadsAndWritesBackUnchanged) {
    // Every member away from its default, as the game has always written them.
    const std::string file =
        R"({"InstallDate":638000000000000000,"InstallDateServerTimestamp":638000000010000000,"LaunchCount":12,)"
        R"("UserID":"p-7","PlayerName":"Zoë \"Z\"","PlayerNumber":4411,"Version":"1.2.0","VersionCode":120,)"
        R"("IsUpdatedVersion":true,"ShownLastChanceEventIDs":[3,4],"PlayedLiveEventIDs":[4],"HasPlayedFirstGame":true,)"
        R"("HasShownKillableReaperTutorial":true,"HasShownTutorial":true,"TutorialState":3,"HasShownRoomTutorial":true,)"
        R"("HasLoggedFirstTimeUserExperienceComplete":true,)"
        R"("ConsecutiveDailyLoginTracker":{"LastLoginTimestamp":1700000000,"LoginCount":5},)"
        R"("LoginTracker":{"LastLoginTimestamp":1700000001,"LoginCount":6},)"
        R"("DeviceLoginTracker":{"LastLoginTimestamp":1700000002,"LoginCount":7},)"
        R"("HasShownCurrentLiveEventTutorial":true,"LastTutorialEventId":8,"LastPreEventTrigger":"pre-1",)"
        R"("LastPlayedGameEventID":9,"LastShownForcePlayPopupEventID":10,"LastShownLastChanceEventID":11,)"
        R"("LastShownLastChanceAllSkinsUnlockedEventID":12,"LastShownAllSkinsUnlockedEventID":13,)"
        R"("DailyChallengeProgress":2,"DailyChallengeScore":340,"DailyChallengeLastDateCompleted":1700000100,)"
        R"("DailyChallengeCompleted":true,"LastDailyChallengeAttemptTime":1700000200,"DailyChallengeAttempts":3,)"
        R"("LastQuestSkinID":110,"IsSubscribedToQuestNotif":true,"HasSubscribedToQuestNotifBefore":true,)"
        R"("Skins":[{"ID":12,"UnlockConditionUserInfo":{"ID":21,"CurrentValue":40,"HasUnlockedBefore":true}}],)"
        R"("EquippedSkinID":12,"UnlockedSkins":[1,12],"NewlyUnlockedSkins":[12],"HasClaimedFreeBoost":true,)"
        R"("LastFlightVersionRequested":"main-3","PlayerNameChanged":true,"LimitedQuestOriginTime":1700000300,)"
        R"("LimitedQuestWaitTime":86400,"HighestFailedToSubmitScore":900,"LastResetTimestamp":1690000000,)"
        R"("EventLeaderboardFailedToSubmitScore":500,"EventLeaderboardScoreTotal":1500,)"
        R"("LastRegisteredEventKey":"ev-4","EventLeaderboardRegistrationKeys":["ev-3","ev-4"],)"
        R"("EventLeaderboardShowFailedPopupEventKeys":["ev-3"],)"
        R"("EventLeaderboardLastRecordedRank":[{"EventId":"ev-4","Rank":17}],)"
        R"("EventLeaderboardLastChanceTarget":[{"EventId":"ev-4","Name":"Rival","Score":"1600"}],)"
        R"("EventLeaderboardPreviousUserDetails":[{"EventId":"ev-4","Name":"Zoë","Score":"1500"}],)"
        R"("StartBigCountdown":2,"StartBigUseTime":1700000400,"GameMetricsJson":"{\"Score\":{}}",)"
        R"("IsBeginner":false,"BeginnerScores":[10,20,30]})";

    const User user = engine::FromJson<User>(file).value();
    // Submissions to the event boards that wait for their answer, the ids of those answered, and the boards whose
    // result is settled came later, and are written with the rest.
    std::string written = file;
    // The quotation marks make the search find the key itself. Were that key renamed, find would
    // give npos and insert would throw.
    const std::string before = R"("EventLeaderboardLastRecordedRank")";
    written.insert(written.find(before),
                   R"("EventLeaderboardPendingSubmissions":[],"EventLeaderboardAnsweredSubmissionIds":[],)"
                   R"("EventLeaderboardSettledResultKeys":[],)");
    EXPECT_EQ(engine::ToJson(user), written);
    // Equal text alone would not reveal two members swapped both on reading and on writing. The
    // neighbours of this one hold 11 and 13, so a mix-up shows here.
    EXPECT_EQ(user.LastShownLastChanceAllSkinsUnlockedEventID, 12);
    EXPECT_EQ(user.BeginnerScores, (std::vector<int>{10, 20, 30}));
}

TEST_F(UserTest, ANewPlayersListsStayEmptyWhateverIsChangedBeforeTheFirstRecord) {
    LocalUser::Unload();
    // The reference is taken before the changes and read after them: a skin added while no record
    // is loaded must not show up in a list that a caller already holds.
    const std::vector<int>& unlocked = LocalUser::UnlockedSkins();
    LocalUser::AddUnlockedSkin(7);
    LocalUser::SetPlayerName("early");
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(LocalUser::IsSkinUnlocked(7));
    EXPECT_EQ(LocalUser::PlayerName(), "");
    EXPECT_EQ(LocalUser::EquippedSkin(), 0);
}

// No single rule covers the record. Ten launches here and 3 in the cloud give 3, whereas the
// tutorial keeps the further state, 2. Login time and count are each the larger, so 100 with 3 and
// 200 with 2 give 200 with 3. The limited quest moves as a pair: an origin of 300 here keeps its
// wait of 0. For the countdown the later use time decides, so 100 beats 50 and keeps its 0
// although the cloud has 3.
TEST_F(UserTest, AMergeLosesNoProgress) {
    // The equipped skin has to be among the unlocked ones: 12 stays because the joined list has
    // it, 9 gives way to the cloud's unlocked 7, and with neither unlocked the outcome is 4. The
    // order of joined lists differs: skins start with what is found here alone, giving 12, 1, 7,
    // while settled boards start with the cloud's own, giving 4, 3, 5. Two beginner scores at the
    // int maximum must win, though their sum does not fit an int.
    Check(&User::Merge,
          {
              {"'LaunchCount':10,'TutorialState':1", "'LaunchCount':3,'TutorialState':2,'HasShownTutorial':true",
               "'LaunchCount':3,'TutorialState':2,'HasShownTutorial':true"},
              {"'UnlockedSkins':[1,12],'EquippedSkinID':12", "'UnlockedSkins':[1,7],'EquippedSkinID':7",
               "'UnlockedSkins':[12,1,7],'EquippedSkinID':12"},
              {"'EquippedSkinID':9", "'UnlockedSkins':[7],'EquippedSkinID':7", "'EquippedSkinID':7"},
              {"'EquippedSkinID':9", "'EquippedSkinID':7", "'EquippedSkinID':4"},
              {"'Skins':[{'ID':1,'UnlockConditionUserInfo':{'ID':5,'CurrentValue':8}}]",
               "'Skins':[{'ID':1,'UnlockConditionUserInfo':{'CurrentValue':3,'HasUnlockedBefore':true}}]",
               "'Skins':[{'ID':1,'UnlockConditionUserInfo':{'ID':5,'CurrentValue':8,'HasUnlockedBefore':true}}]"},
              {"'LoginTracker':{'LastLoginTimestamp':100,'LoginCount':3}",
               "'LoginTracker':{'LastLoginTimestamp':200,'LoginCount':2}",
               "'LoginTracker':{'LastLoginTimestamp':200,'LoginCount':3}"},
              {"'LimitedQuestWaitTime':300", "'LimitedQuestOriginTime':500,'LimitedQuestWaitTime':500",
               "'LimitedQuestOriginTime':500,'LimitedQuestWaitTime':500"},
              {"'LimitedQuestOriginTime':300,'LimitedQuestWaitTime':0",
               "'LimitedQuestOriginTime':500,'LimitedQuestWaitTime':500",
               "'LimitedQuestOriginTime':300,'LimitedQuestWaitTime':0"},
              {"'StartBigCountdown':2,'StartBigUseTime':100", "'StartBigCountdown':5,'StartBigUseTime':50",
               "'StartBigCountdown':2,'StartBigUseTime':100"},
              {"'StartBigUseTime':100", "'StartBigCountdown':3,'StartBigUseTime':200",
               "'StartBigCountdown':3,'StartBigUseTime':200"},
              {"'StartBigUseTime':100", "'StartBigCountdown':3,'StartBigUseTime':50",
               "'StartBigCountdown':0,'StartBigUseTime':100"},
              {"'BeginnerScores':[10,20]", "'BeginnerScores':[2147483647,2147483647]",
               "'BeginnerScores':[2147483647,2147483647]"},
              // A player who said no to quest reminders here is not signed up again by an older copy.
              {"'HasSubscribedToQuestNotifBefore':true",
               "'IsSubscribedToQuestNotif':true,'HasSubscribedToQuestNotifBefore':true",
               "'HasSubscribedToQuestNotifBefore':true"},
              {"", "'IsSubscribedToQuestNotif':true,'HasSubscribedToQuestNotifBefore':true",
               "'IsSubscribedToQuestNotif':true,'HasSubscribedToQuestNotifBefore':true"},
              // Each copy's points that wait for the board, once each, so that the larger sum is no more than theirs.
              {"'EventLeaderboardFailedToSubmitScore':13,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'a','EventId':'7','Points':13,'GameStart':0}]",
               "'EventLeaderboardFailedToSubmitScore':18,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'b','EventId':'7','Points':5,'GameStart':9},"
               "{'Id':'a','EventId':'7','Points':13,'GameStart':0}]",
               "'EventLeaderboardFailedToSubmitScore':18,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'a','EventId':'7','Points':13,'GameStart':0},"
               "{'Id':'b','EventId':'7','Points':5,'GameStart':9}]"},
              // A board settled on either device is waited for on neither.
              {"'EventLeaderboardSettledResultKeys':['3','5']", "'EventLeaderboardSettledResultKeys':['4','5']",
               "'EventLeaderboardSettledResultKeys':['4','3','5']"},
          });
}

TEST_F(UserTest, OnlyWhatWasChangedHereWinsOverTheCloud) {
    // The local side leaves out the score and the skin list, so they stand at their defaults, 0
    // and an empty list. Those defaults must win once the members are marked as changed.
    constexpr std::string_view Local = "'PlayerName':'A'";
    constexpr std::string_view Cloud = "'PlayerName':'B','DailyChallengeScore':50,'NewlyUnlockedSkins':[3]";
    Check(&User::Merge, {{Local, Cloud, Cloud}});
    // The loop variable is a copy, so Yes has to record the mark outside the object for Merge to
    // find it. The first Check must run before this, while nothing is marked.
    for (const auto flag : {User::ChangedPlayerName, User::ResetDailyChallengeScore, User::ChangedNewlyUnlockedSkins})
        flag.Yes();
    Check(&User::Merge, {{Local, Cloud, "'PlayerName':'A','DailyChallengeScore':0,'NewlyUnlockedSkins':[]"}});
    Check(&User::Override, {{Local, Cloud, Cloud}});
}

TEST_F(UserTest, AnOverrideTakesTheCloudsProgressAndKeepsWhatOnlyThisDeviceKnows) {
    // An override does not join the skins: 7, listed twice, comes out once, and 1 and 12 are gone.
    // A skin that the cloud does not mention keeps its entry, but its progress falls from 8 to 0.
    // Submissions are still filtered by the ids answered here: dropping a takes its 13 points off
    // 18 and leaves 5. Answered ids and settled boards are kept from both sides, the cloud's
    // first.
    Check(&User::Override,
          {
              {"'UnlockedSkins':[1,12],'EquippedSkinID':12,'HasShownTutorial':true", "'UnlockedSkins':[7,7]",
               "'UnlockedSkins':[7],'EquippedSkinID':4,'HasShownTutorial':false"},
              {"'Skins':[{'ID':1,'UnlockConditionUserInfo':{'ID':5,'CurrentValue':8,'HasUnlockedBefore':true}}]", "",
               "'Skins':[{'ID':1,'UnlockConditionUserInfo':{'ID':5,'CurrentValue':0,'HasUnlockedBefore':false}}]"},
              {"'GameMetricsJson':'mine','LoginTracker':{'LastLoginTimestamp':9,'LoginCount':3}",
               "'GameMetricsJson':'theirs'",
               "'GameMetricsJson':'mine','LoginTracker':{'LastLoginTimestamp':9,'LoginCount':3}"},
              // The other device's waiting submissions come, but not one that this device saw answered.
              {"'EventLeaderboardAnsweredSubmissionIds':['a']",
               "'EventLeaderboardFailedToSubmitScore':18,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'a','EventId':'7','Points':13,'GameStart':0},"
               "{'Id':'b','EventId':'7','Points':5,'GameStart':9}],'EventLeaderboardAnsweredSubmissionIds':['z']",
               "'EventLeaderboardFailedToSubmitScore':5,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'b','EventId':'7','Points':5,'GameStart':9}],"
               "'EventLeaderboardAnsweredSubmissionIds':['z','a']"},
              {"'EventLeaderboardSettledResultKeys':['3']", "'EventLeaderboardSettledResultKeys':['4']",
               "'EventLeaderboardSettledResultKeys':['4','3']"},
          });
}

// An older copy still holds a submission that was answered since; sent again, the back end would count it twice once
// it had taken enough others in between.
TEST_F(UserTest, AMergeBringsBackNoSubmissionThatEitherCopySawAnswered) {
    // Points follow their submission. In the first row, 20 less the 13 of a leaves 7 with no
    // submission behind it. In the second, a leaves the local list and 18 less 13 leaves the 5 of
    // b. The answered ids start with the cloud's x and a, then add y, which is known here alone.
    Check(&User::Merge,
          {
              // Answered here: the cloud's points for it go too, but not those an earlier version kept as a bare sum.
              {"'EventLeaderboardAnsweredSubmissionIds':['a']",
               "'EventLeaderboardFailedToSubmitScore':20,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'a','EventId':'7','Points':13,'GameStart':0}]",
               "'EventLeaderboardFailedToSubmitScore':7,'EventLeaderboardPendingSubmissions':[],"
               "'EventLeaderboardAnsweredSubmissionIds':['a']"},
              // Answered on the other device, while this one still holds it with one never sent.
              {"'EventLeaderboardFailedToSubmitScore':18,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'a','EventId':'7','Points':13,'GameStart':0},"
               "{'Id':'b','EventId':'7','Points':5,'GameStart':9}],'EventLeaderboardAnsweredSubmissionIds':['x','y']",
               "'EventLeaderboardAnsweredSubmissionIds':['x','a']",
               "'EventLeaderboardFailedToSubmitScore':5,"
               "'EventLeaderboardPendingSubmissions':[{'Id':'b','EventId':'7','Points':5,'GameStart':9}],"
               "'EventLeaderboardAnsweredSubmissionIds':['x','a','y']"},
          });
}

TEST_F(UserTest, TheAnsweredIdsKeptAfterAMergeAreTheLatestOfBothCopies) {
    User local, cloud;
    // The cloud's copy holds more than it could have kept.
    for (std::size_t i = 0; i < 2 * MaxAnsweredEventLeaderboardSubmissions; ++i) {
        if (i < MaxAnsweredEventLeaderboardSubmissions)
            local.EventLeaderboardAnsweredSubmissionIds.push_back(fmt::format("here-{}", i));
        cloud.EventLeaderboardAnsweredSubmissionIds.push_back(fmt::format("there-{}", i));
    }
    local.Merge(cloud);
    const std::vector<std::string>& kept = local.EventLeaderboardAnsweredSubmissionIds;
    ASSERT_EQ(kept.size(), MaxAnsweredEventLeaderboardSubmissions);
    // Both sides fill half of the places with their latest. With the limit at 256, the cloud keeps
    // there-384 to there-511 and this device here-128 to here-255. Just trimming the joined list
    // from the front would leave 256 local ids and none of the cloud's. These numbers are written
    // out for that limit and change with it.
    EXPECT_EQ(std::ranges::count_if(kept, [](const std::string& id) { return id.starts_with("here-"); }), 128);
    EXPECT_EQ(kept.front(), "there-384");
    EXPECT_EQ(kept.back(), "here-255");
}

TEST_F(UserTest, TheSettledBoardsKeptAfterAMergeOrAnOverrideAreTheLatestOfBoth) {
    User cloud;
    // Counting from 100 keeps these keys apart from the local 1 and 2.
    for (std::size_t i = 0; i < 2 * MaxSettledEventLeaderboardResults; ++i)
        cloud.EventLeaderboardSettledResultKeys.push_back(std::to_string(100 + i));
    for (const auto combine : {&User::Merge, &User::Override}) {
        User local;
        local.EventLeaderboardSettledResultKeys = {"1", "2"};
        (local.*combine)(cloud);
        const std::vector<std::string>& kept = local.EventLeaderboardSettledResultKeys;
        // This device's two, and the cloud's latest in the places left.
        ASSERT_EQ(kept.size(), MaxSettledEventLeaderboardResults);
        const std::string latest = std::to_string(99 + 2 * MaxSettledEventLeaderboardResults);
        EXPECT_THAT(kept, testing::IsSupersetOf(std::vector<std::string>{"1", "2", latest}));
        // The cloud gets the limit less two. Its keys end at 99 plus twice the limit, so the first
        // one kept is 102 plus the limit. Were the limit 10, keys 100 to 119 would leave 112 to
        // 119, with 1 and 2 making ten.
        EXPECT_EQ(kept.front(), std::to_string(102 + MaxSettledEventLeaderboardResults));
    }
}

TEST_F(UserTest, ScrambledPreferencesTakeOverPlainOnesAndIgnoreGarbage) {
    Preferences::SetInt("best", 7);
    // The read itself moves the value: it finds the plain entry, stores it under the scrambled key
    // and removes the plain one. The checks that follow depend on it.
    EXPECT_EQ(EncryptedPrefs::GetInt("best"), 7);
    EXPECT_FALSE(Preferences::HasKey("best"));
    // The name under which the value is stored is accepted too and leads to the same entry.
    EXPECT_EQ(EncryptedPrefs::GetInt("best_fc698"), 7);

    for (const char* garbage : {"", "!!", "AAAA"}) {
        // This writes straight into the stored entry, past the encryption. Content that cannot be
        // read gives the caller's default, -1, and not the former 7.
        Preferences::SetString("best_fc698", garbage);
        EXPECT_EQ(EncryptedPrefs::GetInt("best", -1), -1);
    }
}

}  // namespace
}  // namespace player
