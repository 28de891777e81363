/*
 * Exercises the movement, growth and death of snakes with dummies that the tests steer, mostly
 * without a player. The scene's own board and pellets serve as evidence: a living body stamps
 * cells, and a finished death must have cleared them and left one pellet for each part. Part
 * counts follow from the length, 6 and one more per full 10, up to 1000. Times and distances rest
 * on a speed of about 50 units a second.
 */
#include "game/match/match_test.h"
#include "game/snake/death_visual_effect.h"
#include "skins/catalogue/skin.h"

namespace {

using test::Dummy;
using SnakeTest = test::MatchTest;

TEST_F(SnakeTest, TurnsAtItsLimitAndIgnoresTinyCorrections) {
    Dummy& snake = SpawnDummy({200, 500});
    const auto turnFor = [&](float wanted) {
        const Vec2 before = snake.Direction();
        // The factor 7 shows that the length of the wanted direction has no influence.
        snake.SetDirection(engine::Rotation::FromDegrees(wanted) * before * 7.f);
        snake.OnUpdate(0.02f);
        return engine::SignedAngle(before, snake.Direction());
    };
    EXPECT_NEAR(turnFor(0.05f), 0, 1e-3);
    EXPECT_NEAR(turnFor(0.2f), 0.2, 1e-3);
    // The limit is 450 degrees a second: 9 in an update of 0.02 seconds, in both directions. A
    // wish of 0.05 degrees is dropped, while one of 0.2 is carried out in full.
    EXPECT_NEAR(turnFor(120), 9, 1e-3);
    EXPECT_NEAR(turnFor(-120), -9, 1e-3);
}

TEST_F(SnakeTest, TheBodyUnrollsAndFollowsTheHeadEvenlySpaced) {
    for (const bool showsTail : {true, false}) {
        Tuning().ShowSnakeTailWhenSpawningBodyParts = showsTail;
        Dummy& snake = SpawnDummy({200, 500}, 150);
        RunFrames(3);
        // Length 150 makes 21 parts. Shortly after the spawn the middle ones are still hidden, and
        // the tail shows if the tuning says so.
        EXPECT_TRUE(snake.BodyList[10].IsHidden);
        EXPECT_NE(snake.BodyList.back().IsHidden, showsTail);

        RunSeconds(2);
        snake.SetDirection({0, 1});
        RunSeconds(0.7f);
        for (int i = 1; i < snake.BodyPartCount(); ++i) {
            const game::BodyPart& part = snake.BodyList[i];
            const Vec2 toFront = snake.BodyList[i - 1].Position - part.Position;
            EXPECT_NEAR(glm::length(toFront), 3.5f * snake.Size(), 0.1) << i;
            EXPECT_GT(glm::dot(part.Rotation.Up(), engine::Normalized(toFront)), 0.8) << i;
            EXPECT_TRUE(snake.BodyBounds().Contains(Vec3(part.Position, 0)));
            EXPECT_FALSE(part.IsHidden);
        }
        // The head has gone about 100 along y = 500 and 35 upwards. The body is some 70 long, so
        // the tail is still on the straight stretch, short of the bend but well past x = 220,
        // where the stamps must be gone.
        EXPECT_EQ(snake.BodyList.back().Position.y, 500);
        EXPECT_EQ(Board().hitCheck({220, 490}, {220, 510}, 0), 0) << "the path ends at the tail";

        snake.StartDespawnProcess();
        // A despawn, unlike a death, drops no pellets. The clean board also lets the second round
        // begin afresh.
        EXPECT_EQ(StampedCells() + DroppedPellets(), 0);
    }
}

TEST_F(SnakeTest, AnUnseenSnakeMovesEverySixthFrameButAsFar) {
    Dummy& snake = SpawnDummy({50, 500});
    snake.FramesToSkip = 6;
    int moves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec2 before = snake.HeadPosition();
        RunFrames();
        moves += snake.HeadPosition() != before;
    }
    // 60 frames make 10 moves, and these must cover the full 50 units of that second: the skipped
    // time is made up for.
    EXPECT_EQ(moves, 10);
    EXPECT_NEAR(snake.HeadPosition().x, 100, 0.01);
}

TEST_F(SnakeTest, LengthBuysPartsAndSize) {
    Dummy& snake = SpawnDummy({200, 500});
    const struct {
        int length, parts;
        float size;
    } steps[] = {{0, 6, 1}, {9, 6, 1.003f}, {10, 7, 1.003f}, {3000, 306, 2}, {9939, 999, 3}, {12'000, 1000, 3}};
    for (const auto& step : steps) {
        while (snake.Length() < step.length) snake.AddLength(1);
        EXPECT_EQ(snake.BodyPartCount(), step.parts) << step.length;
        EXPECT_NEAR(snake.Size(), step.size, 0.001) << step.length;
    }
    EXPECT_FLOAT_EQ(snake.Speed(), 55);

    while (snake.Length() > 19) snake.RemoveLength(1);
    ASSERT_EQ(snake.BodyPartCount(), 7);
    // Sprites depend on the place in the body and on its part count, so a snake that shrank must
    // be dressed again for 7 parts.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(snake.BodyList[i].Sprite, snake.CurrentSkin()->SpriteForSnakePart(i, 7));
}

TEST_F(SnakeTest, SurvivesTuningThatWouldDivideByZero) {
    Tuning().SnakeBodyCountFactor = Tuning().SnakeBodySizeFactor = Tuning().SpawnInvincibilityFadeDuration = 0;
    // The largest size now equals the starting size, which leaves no range to grow in.
    Tuning().SnakeMaxBodySize = 1;
    StartGame(true);
    Feed(100);
    RunSeconds(3);
    // Feeding 100 would usually make 16 parts; with a factor of 0 the body stays at its first 6.
    EXPECT_EQ(Player().BodyPartCount(), 6);
    EXPECT_FLOAT_EQ(Player().Speed(), 50);
    EXPECT_FALSE(Player().IsInProtectionMode());
}

TEST_F(SnakeTest, DiesOnAnotherBodyAndLeavesAPelletForEachPart) {
    Dummy& wall = SpawnDummy({400, 500}, 500);
    RunSeconds(1);
    Dummy& victim = SpawnDummy({500, 400}, 240);
    int deaths = 0;
    victim.OnSnakeDeath.Add([&] { ++deaths; });
    ASSERT_TRUE(RunUntil([&] { return !victim.Owner().ActiveSelf(); }, 5));

    // killedBy holds the ID as the board knows it, so it is compared through IDEquals and not
    // directly.
    EXPECT_TRUE(game::collisionSystem::IDEquals(victim.killedBy.value(), wall.SnakeID));
    EXPECT_EQ(deaths, 1);
    // Length 240 makes 30 parts.
    EXPECT_EQ(DroppedPellets(), 30);

    ASSERT_TRUE(RunUntil([&] { return !wall.Owner().ActiveSelf(); }));
    // The longer snake has gone on to the arena's wall, which has no ID to name.
    EXPECT_EQ(wall.killedBy, -1);
    EXPECT_EQ(StampedCells(), 0);
}

TEST_F(SnakeTest, ABurstMarksEachDeathInViewAndIsReadyForTheNext) {
    const auto& bursts = *engine::SceneObject::Find("Explosions")->GetComponent<game::DeathEffectObjectPool>();
    std::vector<Dummy*> snakes;
    // Eleven snakes, one more than there are bursts.
    for (int i = 0; i < 11; ++i) snakes.push_back(&SpawnDummy({460.f + 8.f * static_cast<float>(i), 500}));
    RunFrames();
    for (Dummy* snake : snakes) snake->StartDeathProcess(0, false);
    EXPECT_EQ(bursts.ActiveObjectCount(), 10) << "no more at once than the pool holds";

    RunSeconds(0.5f);
    EXPECT_EQ(bursts.ActiveObjectCount(), 0);
    Dummy& last = SpawnDummy({500, 510});
    RunFrames();
    last.StartDeathProcess(0, false);
    ASSERT_EQ(bursts.ActiveObjectCount(), 1);
    const auto shown = std::ranges::find_if(bursts.Owner().Children(),
                                            [](const engine::SceneObject* each) { return each->ActiveSelf(); });
    ASSERT_NE(shown, bursts.Owner().Children().end());
    EXPECT_FLOAT_EQ((*shown)->LocalScale().x, 8);
    EXPECT_EQ(Vec2((*shown)->Position()), last.HeadPosition());
}

TEST_F(SnakeTest, ARushedDeathDropsEachPartOnceAndSparesTheNextLife) {
    Dummy& snake = SpawnDummy({200, 500}, 440);
    snake.leavesCorpse = true;
    RunSeconds(2);
    snake.StartDeathProcess(0, true);
    RunSeconds(0.3f);
    EXPECT_THAT(DroppedPellets(), testing::AllOf(testing::Gt(5), testing::Lt(20)));
    EXPECT_GT(StampedCells(), 0) << "the corpse is still in the way";

    snake.TryToRushDramaticSnakeDeath();
    // Length 440 makes 50 parts. Rushing drops just those not yet dropped, so the total is 50 and
    // not 50 on top of the earlier ones.
    EXPECT_EQ(DroppedPellets(), 50);
    EXPECT_EQ(StampedCells(), 0);

    snake.Owner().SetActive(true);
    // The same object starts a new life. Anything left over from the old death would drop more
    // pellets or kill the fresh snake in the next second.
    snake.Setup(0);
    RunSeconds(1);
    EXPECT_TRUE(snake.IsAlive());
    EXPECT_EQ(snake.BodyPartCount(), 6);
    EXPECT_EQ(DroppedPellets(), 50);
}

}  // namespace
