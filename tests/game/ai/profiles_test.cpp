/*
 * Follows the computer snakes' tuning from its text form to the profile that an opponent is given.
 * The plain tests cover the parts: the two kinds of roll, the shuffle and the parsing of records.
 * `ProfilesTest` edits configuration rows or ends sessions in a live arena and looks at the
 * resulting profiles and spawn rates. The launch tests start the whole game, because the mix of
 * profiles also depends on the stored user and on whether an arena exists yet.
 */
#include "core/foundation/exceptions.h"
#include "game/ai/opponent_test.h"
#include "game/match/match_events.h"

namespace game {
namespace {

using testing::ElementsAre;

// Its chance stays writable after the item was added, which tells a roll that reads it live from
// one that keeps the first value.
struct Item final : IRollable {
    float chance;

    explicit Item(float chance) : chance(chance) {}
    float RollChance() const override { return chance; }
};

/// How often the item wins; null counts the rolls that nothing wins.
double Share(const IRollAlgorithm<Item>& roll, const Item* item) {
    constexpr int Rolls = 20'000;
    // The same seed for each call makes the shares repeatable. Over 20,000 rolls their standard
    // deviation is at most 0.0036, so a tolerance of 0.02 leaves ample room.
    engine::Random::Seed(1);
    int wins = 0;
    for (int i = 0; i < Rolls; ++i) wins += roll.Roll() == item;
    return static_cast<double>(wins) / Rolls;
}

TEST(Rolls, OrderBiasedTriesLiveChancesInTurnWhileFairWeighsThoseItWasGiven) {
    Item first(0.25f), second(0.75f);
    OrderBiasedRollAlgorithm<Item> biased;
    FairWeightedRollAlgorithm<Item> fair;
    EXPECT_EQ(fair.Roll(), nullptr);
    for (Item* item : {&first, &second}) {
        biased.Add(*item);
        fair.Add(*item);
    }
    // The second item is tried only in the 0.75 of rolls that the first one loses, so it wins
    // 0.5625 of all rolls and nothing wins the remaining 0.1875.
    EXPECT_NEAR(Share(biased, &second), 0.75 * 0.75, 0.02);
    EXPECT_NEAR(Share(biased, nullptr), 0.75 * 0.25, 0.02);

    // A chance above 1 wins each roll of the biased kind. The fair kind still weighs 0.25 against
    // 0.75; had it read the new value, the second item would drop to 0.75 / 2.75 = 0.27.
    first.chance = 2;
    EXPECT_EQ(Share(biased, &first), 1);
    EXPECT_NEAR(Share(fair, &second), 0.75, 0.02);
}

TEST(Rolls, AShuffleKeepsTheItems) {
    const std::vector items{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector shuffled = FisherYatesShuffle::Shuffle(items);
    // Nine items have 362,880 orders, so a real shuffle hardly ever returns the one it was given.
    EXPECT_NE(shuffled, items);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(items));
}

TEST(AITuning, ReadsFieldsByPositionAndLeavesTheRecordAloneOnABadText) {
    AIBoostedAggressionData data;
    data.SetBoostedAggressionData("2:30:Leader:0.2:5:3:6:50:2.5:1:1.5:1:1000");
    // Among these are a record with too few fields, a target in lower case and a reaction time
    // that is not a number. Those with fields begin with 0 and 1, so a record that was filled
    // halfway would show below in `Enabled` or in a chance other than 30.
    for (const char* bad : {"0:1:Nearest", "0:1:leader:0:0:0:0:0:0:0:0:0:0", "0:1:0:nan:0:0:0:0:0:0:0:0:0", ""}) {
        EXPECT_THROW(data.SetBoostedAggressionData(bad), core::FormatException) << bad;
    }
    EXPECT_TRUE(data.Enabled && data.SpeedBoostGradualChanceEnabled);
    EXPECT_EQ(data.TargetingType, AggressionTargetingType::Leader);
    EXPECT_THAT((std::vector{data.Chance, data.SpeedBoostChance}), ElementsAre(30, 50));
    EXPECT_THAT(
        (std::vector{data.ReactionTime, data.Cooldown, data.DurationMin, data.DurationMax, data.SpeedBoostCooldown,
                     data.SpeedBoostDurationMin, data.SpeedBoostDurationMax, data.SpeedBoostGradualChanceFactor}),
        ElementsAre(0.2f, 5, 3, 6, 2.5f, 1, 1.5f, 1000));
}

TEST(AITuning, AnEmptyListFallsBackOnTheRange) {
    AIDecisionTime time;
    // Equal ends make the random range predictable: the flag picks 7 from the list when set and 3
    // from the range when not.
    time.Update(3, 3, "7");
    EXPECT_EQ(AIDecisionTime::GetDecisionTime(true, time), 7);
    EXPECT_EQ(AIDecisionTime::GetDecisionTime(false, time), 3);
    EXPECT_THROW(time.Update(4, 4, "1,,2"), core::FormatException);
    // Both texts leave no list to draw from. That the answer is 3 and not 4 also shows that the
    // failed update did not touch the range.
    for (const char* none : {"", "-"}) {
        time.ProcessConfigDataForSemiRandomSystem(none);
        EXPECT_EQ(AIDecisionTime::GetDecisionTime(true, time), 3);
    }
}

class ProfilesTest : public test::OpponentTest {
protected:
    static AIProfileFeature& Feature() {
        return engine::AssetObject::Load<AIProfileFeature>("objects/ai/profile_feature");
    }
    // The event carries no score, so the score must be in the metric before the observers are
    // told.
    static void EndSessionWith(int score) {
        player::GlobalGameMetricManager::Instance->Metric(player::MetricType::Score).MetricValue_.Last = score;
        app::GlobalObserver::NotifyObservers(game::OnGameSessionEndEvent());
    }
};

TEST_F(ProfilesTest, ABadRowIsSkippedWholeAndTheOthersStillReachTheRoll) {
    errorsAreExpected = true;
    const float oldChance = Profiles().GetAIProfile(1)->SpawnChance;
    for (const auto& row : Config().AIProfiles) {
        // Profile 4 is left as the only one with a chance, which makes the outcome of the random
        // draw certain.
        row->SpawnChance = row->EasySpawnChance = row->ID == 4 ? 2.f : 0.f;
        row->Enabled = true;
    }
    // This is no list of numbers, so the whole row is refused, including its new spawn chance of
    // 0. The profile keeps its old chance and is therefore disabled by hand below, or it could win
    // the draw.
    Config().AIProfiles[1]->EscapeSemiRandomValues = "soon";
    // A blank text is no error: just one is logged, for the row above, and the profile goes on
    // targeting the leader.
    Config().AIProfiles[4]->BoostedAggressionData = " ";
    Profiles().GetAIProfile(1)->Enabled = false;
    Feature().Initialize();

    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(Profiles().GetAIProfile(1)->SpawnChance, oldChance);
    EXPECT_EQ(Profiles().GetRandomAIProfile(), Profiles().GetBossAIProfile());
    EXPECT_EQ(Profiles().GetBossAIProfile()->BoostedAggression.TargetingType, AggressionTargetingType::Leader);
    // An unknown number yields the profile with ID 0, not null.
    EXPECT_EQ(Profiles().GetAIProfile(77)->ID, 0);
}

TEST_F(ProfilesTest, ABeginnerMeetsTheEasyMixUntilTheAverageScoreIsPassed) {
    const std::string easyRates = Profiles().ProfileSpawnRatesLoggingString();
    EndSessionWith(800);
    EXPECT_TRUE(player::LocalUser::IsBeginner());
    EXPECT_EQ(Profiles().ProfileSpawnRatesLoggingString(), easyRates);

    // 800 and 802 average 801, which ends the beginner's time. The 0 pulls the mean down to 534,
    // but that does not bring the easy mix back.
    EndSessionWith(802);
    EndSessionWith(0);
    EXPECT_FALSE(player::LocalUser::IsBeginner());
    EXPECT_NE(Profiles().ProfileSpawnRatesLoggingString(), easyRates);
}

TEST_F(ProfilesTest, AnotherPlayerGetsFreshOpponents) {
    const int oldID = SpawnOpponent(300).SnakeID;
    Feature().ResetAndReinitializeAiEnvironment();
    RunFrames(3);
    ASSERT_EQ(Spawner().playerList.size(), 1u);
    EXPECT_NE(Spawner().Leader()->SnakeID, oldID);
    // The old snake of length 300 has to vanish without leaving remains for the next player.
    EXPECT_EQ(DroppedPellets(), 0);
}

using ProfilesAtLaunch = test::GameTest;

TEST_F(ProfilesAtLaunch, APlayerMaySignInBeforeThereIsAnArena) {
    Launch();
    // Guards the premise: the reset below must cope without a spawner and still let the arena fill
    // up later.
    ASSERT_FALSE(PlayerSpawnManager::Current);
    engine::AssetObject::Load<AIProfileFeature>("objects/ai/profile_feature").ResetAndReinitializeAiEnvironment();
    EXPECT_TRUE(RunUntil([] { return Probe("snakes") == "30"; }));
}

TEST_F(ProfilesAtLaunch, AVeteranMeetsTheFullMixFromTheStart) {
    const auto rates = [] { return AIProfileController::Current->ProfileSpawnRatesLoggingString(); };
    LaunchToMenu();
    const std::string easyRates = rates();
    // The veteran is stored before the relaunches, so both the online and the offline start must
    // work from the saved user.
    player::LocalUser::Update([] {
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::AddBeginnerScore(5000, 10);
        player::LocalUser::SetIsBeginner(false);
    });
    for (const bool isOffline : {false, true}) {
        if (isOffline) options.backend = "off";
        LaunchToMenu();
        EXPECT_NE(rates(), easyRates) << isOffline;
    }
}

}  // namespace
}  // namespace game
