/*
 * Follows pellets through a match: filling the arena, the spawn queue, queries for pellets nearby,
 * the pull towards the player's head, drawing, and roaming. The tests place pellets directly, let
 * frames run and then look at flags, lengths and counters. Pellets come from a pool, so several
 * tests release one and assert that the next placement returns the same address before they check
 * that nothing of the former use is left. Tuning values and the static counts are set ahead of the
 * frames or the launch that they are meant to affect.
 */
#include "game/match/match_test.h"
#include "game/pellets/event_roaming_pellet_controller.h"
#include "game/pellets/pellet_collision_system.h"
#include "game/pellets/pellet_trackers.h"

namespace {

using game::Pellet;
using game::PelletCollisionSystem;

class PelletsTest : public test::MatchTest {
protected:
    // The reference names a pooled object: after ReleasePellet a later Place can hand out the very
    // same one.
    static Pellet& Place(Vec2 position, Kind kind = Kind::Normal) {
        return Pellets().SpawnPellet(position, engine::Sprite::Load("arena/pellets/red"), kind);
    }
    static Vec2 Ahead(float distance) { return Player().HeadPosition() + Player().Direction() * distance; }

    /// With the camera on the player.
    void StartWatchedGame() {
        StartGame();
        RunSeconds(1);
    }
};

TEST_F(PelletsTest, TheArenaFillsUpToItsTargetAndStays) {
    game::metaManager::eatableInGameCount = 200;
    RunSeconds(10);
    const int count = DroppedPellets();
    // The fill overshoots its target of 200 a little, but the count must then hold still for three
    // more seconds.
    EXPECT_THAT(count, testing::AllOf(testing::Gt(200), testing::Le(270)));
    RunSeconds(3);
    EXPECT_EQ(DroppedPellets(), count);

    // Centre 250 and half-width 250 cover x from 0 to 500, so about half of the pellets go and
    // those left lie beyond 500.
    Pellets().ClearEatablesAroundArea({{250, 500, 0}, {250, 500, 0}});
    EXPECT_NEAR(DroppedPellets(), count / 2, 30);
    for (const Pellet* pellet : Pellets().AllPellets()) EXPECT_GT(pellet->Position().x, 500);
}

/// A launch with the usual pellets in play.
class StrewnArenaTest : public test::MatchTest {
protected:
    void SetUp() override {
        // Both counts must be set before the launch, because the arena is already filled when the
        // menu shows.
        game::metaManager::enemyInGameCount = 0;
        game::metaManager::eatableInGameCount = 200;
        LaunchToMenu();
    }
};

TEST_F(StrewnArenaTest, TheMenusArenaHasItsPelletsAsSoonAsItShows) {
    EXPECT_EQ(Pellets().AllPellets().size(), 200);
}

TEST_F(PelletsTest, APassPlacesAllUrgentPelletsAndOthersUpToItsLimit) {
    for (int i = 0; i < 40; ++i) Pellets().EnqueuePellet({Kind::Death, {100, 100}, nullptr}, i < 10);
    ASSERT_TRUE(RunUntil([] { return !Pellets().AllPellets().empty(); }));
    // RunUntil stops at the first frame with a pellet in play, so 15 still queued out of 40 means
    // that one pass placed 25: the 10 urgent ones and 15 others.
    EXPECT_EQ(Pellets().QueuedCount(), 15);
}

TEST_F(PelletsTest, AnAnswerLastsAStepAndForgetsPelletsThatHaveMovedOn) {
    Place({44, 100});
    Pellet& near = Place({46, 100});
    // Radius 10 around x = 55 begins at 45: the pellet at 46 is inside, the one at 44 is not.
    const auto& answer = PelletCollisionSystem::GetAllPelletsForEating(499, {55, 100}, 10);
    ASSERT_EQ(answer.size(), 1u) << "the low edge lies one unit inside the radius";
    // Asked again by the same ID within the step, the far-off position makes no difference and the
    // first answer comes back. Scanning has an answer of its own with a wider reach, so it finds
    // both.
    EXPECT_EQ(PelletCollisionSystem::GetAllPelletsForEating(499, {900, 900}, 10).size(), 1u);
    EXPECT_EQ(PelletCollisionSystem::GetAllPelletsForScanning(499, {55, 100}).size(), 2u);

    Pellets().ReleasePellet(near);
    ASSERT_EQ(&Place({900, 900}), &near);
    // The held answer keeps its entry, but the pellet has begun a new use at (900, 900), so the
    // entry must yield null.
    EXPECT_EQ(answer.front().Get(), nullptr);
}

TEST_F(PelletsTest, ThePlayerPullsInWhatIsWithinReachAndScoresItsValue) {
    StartWatchedGame();
    const Pellet& far = Place(Ahead(10) + Vec2(10, -10));
    const Pellet& near = Place(Ahead(11), Kind::Death);
    Place(Ahead(20));
    RunFrames(2);
    // Collision goes off as the pull begins, while the value is granted at its end, hence a length
    // of still 0.
    EXPECT_TRUE(near.Active() && !near.CollisionEnabled());
    EXPECT_EQ(Player().Length(), 0);

    RunSeconds(1);
    EXPECT_TRUE(far.CollisionEnabled());
    // The Death pellet and the plain one 20 ahead make up the 6 between them; the one off to the
    // side stays free.
    EXPECT_EQ(Player().Length(), 6);
    EXPECT_EQ(Statistic(player::MetricType::Score).Current, 6);
    EXPECT_EQ(game::PelletTracker::SuperPelletCount, 1);
    EXPECT_EQ(game::PelletTracker::NormalPelletCount, 1);
}

TEST_F(PelletsTest, APelletOnItsWayInIsNeitherEatenFromAfarNorLostToADeath) {
    StartWatchedGame();
    Pellet& reused = Place(Ahead(-10));
    const Pellet& abandoned = Place(Ahead(-10));
    RunFrames(2);
    ASSERT_FALSE(reused.CollisionEnabled());
    // Both pellets are being pulled in now. The one reused far away must stay there instead of
    // following the earlier pull; the other loses its snake and must become eatable again.
    Pellets().ReleasePellet(reused);
    ASSERT_EQ(&Place({900, 100}), &reused);
    RunFrames();
    EXPECT_EQ(reused.Owner().Position(), Vec3(900, 100, 0));

    Player().StartDespawnProcess();
    EXPECT_TRUE(abandoned.CollisionEnabled());
    EXPECT_EQ(Player().Length(), 0);
}

TEST_F(PelletsTest, OnlyPelletsInViewAreDrawnAlsoWhenReusedWithinAFrame) {
    StartWatchedGame();
    Pellet& pellet = Place(Ahead(40));
    RunFrames();
    EXPECT_TRUE(pellet.Renderer().Enabled());
    for (const auto& [place, isDrawn] : {std::pair(Ahead(35), true), std::pair(Vec2(900, 100), false)}) {
        // Release and reuse fall between two frames, so the renderer has to follow the new place
        // and not the state of the former use.
        Pellets().ReleasePellet(pellet);
        ASSERT_EQ(&Place(place), &pellet);
        RunFrames();
        EXPECT_EQ(pellet.Renderer().Enabled(), isDrawn);
    }
}

TEST_F(PelletsTest, RoamingPelletsSteerUntilTheyReachTheWall) {
    Tuning().EventRoamingPelletEscapeCheckAngleInterval = 0.5f;
    Match().SetGameType(game::GameType::Event);
    // More than the pool keeps, so that some are destroyed in the middle of the update.
    for (int i = 0; i < 30; ++i) Place({988, 200 + 20 * i}, Kind::EventRoaming);
    ASSERT_TRUE(RunUntil([] { return DroppedPellets() == 0; }, 5));

    // One that was caught in the middle of a decision decides again in its next use.
    Tuning().EventRoamingPelletEscapeDecisionCoolDownMax = 0;
    Pellet& pellet = Place({300, 500}, Kind::EventRoaming);
    game::EventRoamingPelletController& roaming = *Pellets().TryGetRoamingPellet(pellet.PelletID());
    roaming.FramesToSkip = 0;
    // Calling the update directly leaves no frame between the decision and StopEscaping.
    roaming.PelletUpdate();
    roaming.StopEscaping();
    Pellets().ReleasePellet(pellet);
    ASSERT_EQ(&Place({300, 500}, Kind::EventRoaming), &pellet);
    const Vec2 heading = roaming.Direction();
    RunSeconds(1);
    EXPECT_NE(roaming.Direction(), heading);
    EXPECT_GT(glm::distance(pellet.Position(), Vec2(300, 500)), 20);

    StartGame();
    EXPECT_EQ(DroppedPellets(), 0) << "an ordinary game has none";
}

TEST_F(PelletsTest, ARoamingPelletGrantsItsValueAndTheBoostsOfTheEvent) {
    Match().StartGame(game::GameType::Event);
    RunSeconds(1);
    // The count lives as long as the program; the player's snake never adds to it.
    const int heldByAI = game::EventRoamingPelletTracker::EventRoamingPelletForAICount();
    Place(Ahead(5), Kind::EventRoaming);
    RunSeconds(1);
    EXPECT_EQ(Player().Length(), 10);
    // The running event's pellets give speed alone.
    EXPECT_TRUE(Player().Boost->SpeedBoostEnabled());
    EXPECT_FALSE(Player().IsInvincible());
    EXPECT_EQ(game::EventRoamingPelletTracker::EventRoamingPelletForAICount(), heldByAI);
}

}  // namespace
