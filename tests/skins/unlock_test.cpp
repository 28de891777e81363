/*
 * Feeds kills, scores, revives and logins to the skin unlock conditions and checks what the
 * catalogue, the profile and the log hold afterwards. The fixture launches the game before its
 * tests, so the static catalogue, controller and configuration are live. Tracker calls change
 * progress at once, while the profile's update event comes with later frames. Changed
 * configuration rows take effect once the config is announced as updated. Expected numbers rest on
 * the shipped goals, such as the three kills that unlock Cherry.
 */
#include <climits>

#include "app/config/skin_rows.h"
#include "app/features/features.h"
#include "player/profile/daily_login_tracking_feature.h"
#include "player/profile/load_local_user_command.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/quests/skin_quest_system.h"
#include "skins_test.h"

namespace skins {
namespace {

using player::LocalUser;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Tracker = UnlockConditionTracker;

class Unlocks : public test::SkinsTest {
protected:
    void SetUp() override { Launch(); }

    // A reference into the live table, so a change here is seen by the next ApplyRows. The skin
    // must be in the catalogue and its condition in the table, as neither lookup is checked.
    static app::UnlockConditionConfig& ConditionRow(int skinID) {
        const int id = Catalogue().GetSkin(skinID)->UnlockConditionID;
        return **std::ranges::find(Config().UnlockConditions, id, &app::UnlockConditionConfig::ID);
    }
    static void ApplyRows() {
        Config().OnConfigUpdated();
        Catalogue().LoadSkins();
    }
};

// Cherry is reached with the third kill, so the fourth leaves it at 3 while Astro goes on to 4.
TEST_F(Unlocks, ReachingAGoalUnlocksOnceAndSurvivesARestart) {
    std::vector<int> announced;
    // The listener writes to a local vector, so it has to come off the bus before the test ends.
    const auto listener = app::GlobalObserver::AddObserver<OnSkinUnlockedEvent>(
        [&](const OnSkinUnlockedEvent& event) { announced.push_back(event.SkinID); });
    // A second load after the one at launch. Were the first load's listeners still attached, Tiger
    // would be told twice of one kill update and Cherry announced twice.
    Catalogue().LoadSkins();
    // Each loading pass listens to a condition anew, and only once.
    constexpr int Tiger = 10;
    int toldTiger = 0;
    Catalogue().GetSkin(Tiger)->SkinUnlockConditionUpdated = [&](Skin&) { ++toldTiger; };
    Tracker::OnKillIncrease(2);
    EXPECT_EQ(toldTiger, 1);
    EXPECT_FALSE(IsUnlocked(Cherry));
    Tracker::OnKillIncrease(1);
    Tracker::OnKillIncrease(1);
    app::GlobalObserver::RemoveObserver<OnSkinUnlockedEvent>(listener);

    EXPECT_THAT(announced, ElementsAre(Cherry));
    EXPECT_THAT(LocalUser::NewlyUnlockedSkins(), ElementsAre(Cherry));
    EXPECT_THAT(Catalogue().currentSessionUnlockedSkinIds, ElementsAre(Cherry));
    Catalogue().EquipSkin(Cherry);

    // Closing and launching again keeps the data folder, so the values below come from what was
    // saved.
    Quit();
    Launch();
    EXPECT_EQ(Catalogue().EquippedSkinID, Cherry);
    EXPECT_EQ(ProgressOf(Cherry), 3);
    EXPECT_EQ(ProgressOf(Astro), 4);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Unlocks, OrdinaryPlayEarnsEveryShippedSkin) {
    auto& statistics = *player::GlobalGameMetricManager::Instance;
    // Kills per match are whole divisions from 0 to 20 and add up to 970, scores add up to 353,500
    // with a best of 7,000, and the login streak climbs to 14.
    for (int match = 1; match <= 100; ++match) {
        Tracker::OnAIGamesIncrease(1);
        Tracker::OnKillIncrease(match / 5);
        Tracker::OnScoreIncrease(match * 70);
        Tracker::OnRevive();
        Tracker::OnSkinChange();
        Tracker::OnDailyLoginUpdate(match / 7);
        statistics.UpdateMetric(player::MetricType::Kill, match / 5, false);
        statistics.UpdateMetric(player::MetricType::Score, match * 70, false);
        // This call carries no amounts, so the metrics have to be written before it.
        Tracker::OnGameMetricsUpdated(false);
    }
    // What is left is won only in a quest, or in the daily challenge.
    for (const SkinPtr& skin : Catalogue().GetAllSkins()) {
        const bool isWonElsewhere = skin->IsASkinQuest() || skin->SkinType == SkinType::DailyChallenge;
        EXPECT_EQ(IsUnlocked(skin->ID), !isWonElsewhere) << skin->ID;
    }
    // A finished condition that stayed registered would show up here as one that belongs to no
    // quest.
    for (const auto& condition : UnlockConditionController::Current->RegisteredUnlockConditions) {
        EXPECT_NE(condition->SkinQuestType, SkinQuestType::NotAQuest) << condition->ID;
    }
}

TEST_F(Unlocks, AFrameOfProgressIsMergedOnceAndOutlastsAReload) {
    int updates = 0;
    const auto listener = app::GlobalObserver::AddObserver<player::UserUpdatedEvent>([&](const auto&) { ++updates; });
    Tracker::OnScoreIncrease(10);
    Tracker::OnScoreIncrease(10);
    Tracker::OnKillIncrease(1);
    // Three tracker calls before the first frame must end in a single update event, not three.
    RunFrames(2);
    EXPECT_EQ(updates, 1);
    app::GlobalObserver::RemoveObserver<player::UserUpdatedEvent>(listener);

    // No frame runs between this kill and the reload, so progress that is still waiting to be
    // merged has to be carried over: 1 + 1 = 2.
    Tracker::OnKillIncrease(1);
    Catalogue().OnRemoteSkinsLoaded();
    EXPECT_EQ(ProgressOf(Astro), 2);
}

// The two kills have not seen a frame when the profile is replaced. The frames at the end give
// leftover progress the chance to reach the new profile, which must stay at 0 and wear Sprout
// again.
TEST_F(Unlocks, AnotherProfileInheritsNothing) {
    Catalogue().EquipSkin(Panda);
    Tracker::OnKillIncrease(2);
    LocalUser::DeleteAllSaveFiles();
    LocalUser::SetUser(nullptr);
    player::LoadLocalUserCommand::OnUserLoadedEvent.Invoke(false);
    RunFrames(2);
    EXPECT_EQ(ProgressOf(Astro), 0);
    EXPECT_EQ(Catalogue().EquippedSkinID, Sprout);
}

TEST_F(Unlocks, OnlyTheRewardOfALoginIsStillNewOnceTheProfileHasLoaded) {
    constexpr int TwoDayStreak = 31;
    // Three kills unlock Cherry, which would be listed as new as well if loading the profile did
    // not clear it.
    Tracker::OnKillIncrease(3);
    Tracker::OnDailyLoginUpdate(2);
    player::LoadLocalUserCommand::OnUserLoadedEvent.Invoke(true);
    EXPECT_THAT(LocalUser::NewlyUnlockedSkins(), ElementsAre(TwoDayStreak));
}

TEST_F(Unlocks, BestsOnlyRiseAndStreaksMayFall) {
    constexpr int Bumble = 12;
    constexpr int Twinkle = 30;
    auto& conditions = *UnlockConditionController::Current;
    conditions.UpdateUnlockedConditionsIfNeeded(UnlockConditionType::ScoreBest, 55, false, false);
    // 40 is below the best of 55 and must not replace it.
    conditions.UpdateUnlockedConditionsIfNeeded(UnlockConditionType::ScoreBest, 40, false, false);
    EXPECT_EQ(ProgressOf(Bumble), 55);
    Tracker::OnDailyLoginUpdate(5);
    Tracker::OnDailyLoginUpdate(1);
    EXPECT_EQ(ProgressOf(Twinkle), 1);

    // The profile keeps the longest streak seen, and a broken one must not come back with the next reload.
    Tracker::OnDailyLoginUpdate(6);
    RunFrames(2);
    const auto logins = std::make_shared<player::DailyLoginTrackingFeature>();
    app::Features::AddFeature(logins);
    // The feature and the tracker agree on 2, so the reload must show 2 and not the 6 seen before.
    logins->Tracker.LoginCount = 2;
    Tracker::OnDailyLoginUpdate(2);
    RunFrames(2);
    Catalogue().LoadSkins();
    EXPECT_EQ(ProgressOf(Twinkle), 2);
    // The day's login is counted before the profile is announced, and that must not drop it.
    logins->Tracker.LoginCount = 3;
    Tracker::OnDailyLoginUpdate(3);
    player::LoadLocalUserCommand::OnUserLoadedEvent.Invoke(true);
    EXPECT_EQ(ProgressOf(Twinkle), 3);
}

TEST_F(Unlocks, NothingCountsWhileSkinsAreSwitchedOff) {
    SetFeature("SkinEnabled", false);
    Tracker::OnKillIncrease(5);
    // The forced update goes past the tracker, so both ways in have to respect the switch.
    UnlockConditionController::Current->ForceUpdateUnlockedConditionValue(Catalogue().GetSkin(Astro)->UnlockCondition(),
                                                                          10);
    EXPECT_EQ(ProgressOf(Astro), 0);
}

// Of the kills 1, 2, 4 and 3, the first comes before the quest starts and the third during the
// pause, which leaves 2 + 3 = 5.
TEST_F(Unlocks, AQuestCountsOnlyWhileItRuns) {
    ConditionRow(Astro).SkinQuestType = 1;
    ApplyRows();
    Tracker::OnKillIncrease(1);
    SkinQuestSystem::OnSkinQuestStartedEvent.Invoke(SkinQuest(Catalogue().GetSkin(Astro)));
    Tracker::OnKillIncrease(2);
    SkinQuestSystem::SkinQuestProgressionPaused.Invoke(true);
    Tracker::OnKillIncrease(4);
    SkinQuestSystem::SkinQuestProgressionPaused.Invoke(false);
    Tracker::OnKillIncrease(3);
    EXPECT_EQ(ProgressOf(Astro), 5);
}

TEST_F(Unlocks, ABadRowSpoilsOnlyItsOwnSkin) {
    // Cherry's condition now asks for an existing value of a type that has none, and Panda names a
    // condition that is not in the table. Each must log its own message and stay locked, while ten
    // kills still unlock Astro.
    ConditionRow(Cherry).UseExistingValue = true;
    ConditionRow(Cherry).Type = static_cast<int>(UnlockConditionType::Revive);
    (*std::ranges::find(Config().Skins, Panda, &app::SkinConfig::ID))->UnlockConditionID = 777;
    ApplyRows();
    Tracker::OnKillIncrease(10);

    EXPECT_THAT(log.Text(), HasSubstr("Couldn't find value"));
    EXPECT_THAT(log.Text(), HasSubstr("no condition 777"));
    EXPECT_FALSE(IsUnlocked(Cherry));
    EXPECT_FALSE(IsUnlocked(Panda));
    EXPECT_EQ(Catalogue().GetSkin(Panda)->ProgressPercentage(), 0);
    EXPECT_TRUE(IsUnlocked(Astro));
}

TEST_F(Unlocks, ShrinkingTablesKeepProgressAndHeldSkins) {
    Tracker::OnKillIncrease(2);
    // This pointer keeps the skin alive after its row is gone, and its sprites must still load.
    const SkinPtr worn = Catalogue().GetSkin(Panda);
    // Asked before the row goes, so that a list kept from this call would still name Panda and
    // fail the count below.
    Catalogue().AIUsableSkins();
    std::erase_if(Config().Skins, [](const auto& row) { return row->ID == Panda; });
    Config().UnlockConditions.pop_back();
    // LoadSkins is not called here, so the catalogue has to follow the announcement by itself.
    Config().OnConfigUpdated();

    EXPECT_TRUE(worn->SpriteForSnakePart(3, 9));
    EXPECT_FALSE(Catalogue().GetSkin(Panda));
    EXPECT_EQ(std::ranges::count(Catalogue().AIUsableSkins(), Panda, &Skin::ID), 0);
    // The third kill completes Cherry only if the first two outlived the change of tables.
    Tracker::OnKillIncrease(1);
    EXPECT_EQ(ProgressOf(Astro), 3);
    EXPECT_THAT(LocalUser::UnlockedSkins(), ElementsAre(Cherry));
}

TEST_F(Unlocks, TheTeasePicksTheFewestGames) {
    constexpr int Melon = 21;
    UnlockConditionProgressData kills, score, empty;
    kills.Set(Catalogue().GetSkin(Astro), 1, 0.1f, UnlockConditionType::Kill);
    kills.Set(Catalogue().GetSkin(Cherry), 0, 0.1f, UnlockConditionType::Kill);
    score.Set(Catalogue().GetSkin(Melon), 2300, 0.77f, UnlockConditionType::Score);
    EXPECT_DOUBLE_EQ(kills.GamesRequired(), 2);
    EXPECT_DOUBLE_EQ(score.GamesRequired(), 1);
    // Score needs one game and kills two, so Melon wins. The empty entry, both asked and offered,
    // must not be picked.
    EXPECT_EQ(empty.ClosestToUnlock({kills, score, empty}).Skin->ID, Melon);
}

TEST(UnlockCondition, LoadsRecordsAndSaturates) {
    UnlockCondition condition;
    condition.RequiredValue = 50;
    // A skin unlocked before counts as complete even if its saved value is short of the goal, so 2
    // is raised to 50.
    condition.Load({{.CurrentValue = 2, .HasUnlockedBefore = true}});
    EXPECT_EQ(condition.CurrentValue, 50);
    // The other way round, a value of 60 against a goal of 50 marks it as unlocked before.
    condition.Load({{.CurrentValue = 60}});
    EXPECT_TRUE(condition.HasUnlockedBefore);
    // 60 + INT_MAX would overflow an int, so the sum has to stop at INT_MAX.
    condition.AddCurrentValue(INT_MAX);
    EXPECT_EQ(condition.CurrentValue, INT_MAX);
    // Loading no record must clear the earlier state, or the condition would stay complete.
    condition.Load(std::nullopt);
    EXPECT_FALSE(condition.Completed());
}

}  // namespace
}  // namespace skins
