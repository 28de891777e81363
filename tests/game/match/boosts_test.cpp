/*
 * Follows boosts from their text form and the player's stock to their effect on speed, length,
 * invincibility and glow. The match tests feed the player, activate a boost directly or arm it
 * before the game, then run simulated time and compare the state. An activated invincibility takes
 * hold later than the call, so frames have to pass before its effect can be seen. Glow effects are
 * borrowed from a shared pool, and the tests count them to see that they come back.
 */
#include "engine/base/clock.h"
#include "game/boosts/boost_type_controller.h"
#include "game/boosts/glowing_body_part_effect.h"
#include "game/match/match_test.h"

namespace {

using game::BoostType;

class BoostsTest : public test::MatchTest {
protected:
    static game::BoostTypeController& Held() { return *Match().boostTypeController; }
    static game::SnakeBoostController& Boost() { return *Player().Boost; }
    static int GlowingParts() {
        return static_cast<int>(
            std::ranges::count_if(Player().BodyList, [](const auto& part) { return part.Glow.IsGlowShown(); }));
    }
    // The pool is reached through the storage's owner, so this needs a storage in Current. The
    // test that sets it to null does not call it.
    static int BorrowedEffects() {
        return game::GlowingBodyPartEffectStorage::Current->Owner()
            .GetComponent<game::GlowingBodyPartEffectPool>()
            ->ActiveObjectCount();
    }
};

TEST(PelletBoost, ReadsItsTextAndSkipsAMalformedOne) {
    // The type may be a name or a number. The word "false" in the last field counts as stackable,
    // whereas the "0" below does not.
    for (const char* text : {"Speed:15:1", "2:15:true", "2:15.0:false"}) {
        const game::PelletBoost boost = game::PelletBoost::Parse(text).value();
        EXPECT_TRUE(boost.BoostType == BoostType::Speed && boost.Duration == 15 && boost.Stackable) << text;
    }
    EXPECT_FALSE(game::PelletBoost::Parse("4:7.5:0").value().Stackable);
    // A missing field, an unknown name and a duration that is no number are refused, and so is
    // "nan", although it can be parsed as a float.
    for (const char* text : {"", "Speed:15", "Sloth:15:1", "2:soon:1", "2:nan:1"}) {
        EXPECT_FALSE(game::PelletBoost::Parse(text)) << text;
    }
}

TEST_F(BoostsTest, TheBurstSpendsLengthAndNeverMoreThanThereIs) {
    StartGame();
    Feed(12);
    Play("keydown Space\n frames 64");
    EXPECT_EQ(Player().Length(), 2);
    EXPECT_EQ(Statistic(player::MetricType::Score).Current, 2);
    EXPECT_NEAR(Player().Speed(), 100, 0.1);
    EXPECT_TRUE(Boost().Smoke()->IsSmokeShown());

    // One frame now lasts thirty times as long and would cost more than the 2 left. Length stops
    // at 0 and the pellets add up to the 12 that were fed. Space is still held, yet speed and
    // smoke end with the length.
    engine::Time::SetScale(30);
    RunFrames();
    engine::Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(Player().Length(), 0);
    EXPECT_EQ(DroppedPellets(), 12);
    EXPECT_FLOAT_EQ(Player().Speed(), 50);
    EXPECT_FALSE(Boost().Smoke()->IsSmokeShown());
}

TEST_F(BoostsTest, ATimedSpeedBoostMakesTheBurstFreeAndOnlyAStackableOneRestartsIt) {
    StartGame();
    Boost().ActiviteSpeedBoost(40, false);
    // This one is not stackable and leaves the 40 seconds alone. The stackable one below restarts
    // the time at 1 second, which is why the boost can run out within this test.
    Boost().ActiviteSpeedBoost(15, false);
    EXPECT_EQ(Boost().SpeedBoostTimeLeft(), 40);
    Boost().ActiviteSpeedBoost(1, true);
    EXPECT_FLOAT_EQ(Player().Speed(), 100);

    Feed(5);
    Play("keydown Space\n frames 50");
    EXPECT_NEAR(Player().Speed(), 120, 0.1);
    EXPECT_EQ(Player().Length(), 5);
    // By now the single second is over, and the burst, still held, costs length again.
    RunSeconds(0.4f);
    EXPECT_FALSE(Boost().SpeedBoostEnabled());
    EXPECT_LT(Player().Length(), 5);
}

TEST_F(BoostsTest, TheGlowShrinksTowardsTheHeadAndGivesItsEffectsBack) {
    StartGame();
    Feed(240);
    RunSeconds(3);
    Boost().ActivateInvincibility(4, false);
    EXPECT_FALSE(Player().IsInvincible());
    RunSeconds(2.05f);
    EXPECT_EQ(GlowingParts(), 15);
    EXPECT_TRUE(Player().BodyList.back().Glow.IsTrailShown());
    EXPECT_EQ(BorrowedEffects(), 16);

    while (Player().Length() > 0) Player().RemoveLength(1);
    // Together with the 2.05 seconds above this passes the 4 of the boost. The body parts that
    // glowed were removed in between, so a count of 0 means their effects were returned as well.
    RunSeconds(2);
    EXPECT_FALSE(Player().IsInvincible());
    EXPECT_EQ(BorrowedEffects(), 0);
}

TEST_F(BoostsTest, WithNoEffectsToBorrowASnakeIsInvincibleWithoutAGlow) {
    StartGame();
    // Invincibility must not depend on the storage, which supplies just the look of it.
    game::GlowingBodyPartEffectStorage::Current = nullptr;
    Boost().ActivateInvincibility(4, false);
    RunSeconds(1);
    EXPECT_TRUE(Player().IsInvincible());
    EXPECT_EQ(GlowingParts(), 0);
}

TEST_F(BoostsTest, AnInvincibilityOfNoTimeEndsAtOnceWithoutAGlow) {
    StartGame();
    Feed(240);
    RunSeconds(1);
    Boost().ActivateInvincibility(0, false);
    RunFrames(3);
    EXPECT_FALSE(Player().IsInvincible());
    EXPECT_EQ(GlowingParts(), 0);
    EXPECT_EQ(BorrowedEffects(), 0);
}

TEST_F(BoostsTest, DeathCancelsAnInvincibilityThatHasNotBegun) {
    StartGame();
    Boost().ActivateInvincibility(4, false);
    // The death comes before a frame has run, while the invincibility is still pending, so it must
    // not take hold afterwards.
    Player().StartDeathProcess(-1, true);
    RunFrames(2);
    EXPECT_FALSE(Player().IsInvincible());
}

TEST_F(BoostsTest, ArmedBoostsComeOutOfTheStockAndIntoTheNextGameOnly) {
    Held().IncreaseBoostType(BoostType::AllBoosts, 2);
    Held().EnableBoosts();
    // Spawn protection is left on here, so its absence below is the doing of the armed
    // invincibility and not of the fixture.
    StartGame(true);
    RunSeconds(1);
    EXPECT_THAT(Player().Length(), testing::AllOf(testing::Ge(200), testing::Lt(800)));
    EXPECT_EQ(Statistic(player::MetricType::Score).Current, Player().Length());
    EXPECT_TRUE(Player().IsInvincible() && Boost().SpeedBoostEnabled());
    EXPECT_FALSE(Player().IsInProtectionMode());
    EXPECT_NEAR(Held().GetBoostTimeLeft(BoostType::Speed), 59, 0.1);

    Play("until state onDeath\n frames 180");
    for (const BoostType type : game::HeldBoostTypes) {
        // AllBoosts put two of each held kind in stock and one game used one of each. Arming does
        // not carry over, so the rest stays put until it is enabled again.
        EXPECT_EQ(Held().GetBoostTypeCount(type), 1);
        EXPECT_FALSE(Held().GetBoostTypeEnabled(type) || Held().isBoostActive(type));
    }
}

TEST_F(BoostsTest, ThePreferredKindIsTheOneChosenMost) {
    using Counts = game::BoostPreferenceUtility;
    Counts::IncreaseBoostPreferenceType(BoostType::Speed, 9);
    EXPECT_EQ(game::BoostPreferenceManager::GetPreferenceString(), "Speed");
    // Speed's 9 does not outlast this choice, after which MoreMass is named. Raising Speed and
    // Invincibility by the same amount then brings out Invincibility.
    Counts::IncreaseBoostPreferenceType(BoostType::AllBoosts, 2);
    EXPECT_EQ(game::BoostPreferenceManager::GetPreferenceString(), "MoreMass");
    Counts::IncreaseBoostPreferenceType(BoostType::Speed, 2);
    Counts::IncreaseBoostPreferenceType(BoostType::Invincibility, 2);
    EXPECT_EQ(game::BoostPreferenceManager::GetPreferenceString(), "Invincibility");
}

}  // namespace
