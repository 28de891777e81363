/*
 * Counts the frames of a long, settled match that allocate memory, with the player and a large
 * rival moving and the player eating at a steady pace.
 */
#include "game/match/match_test.h"
#include "support/allocation_counter.h"

namespace {

using SteadyMatch = test::MatchTest;

TEST_F(SteadyMatch, OnlyFramesThatChangeATextAllocate) {
    StartGame();
    Feed(2000);
    Player().Boost->ActivateInvincibility(1000, false);
    test::Dummy& rival = SpawnDummy({600, 600}, 3000);
    const auto framesThatAllocate = [&](int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i) {
            const std::size_t before = test::allocations;
            for (game::SnakeController* snake : std::array<game::SnakeController*, 2>{&Player(), &rival}) {
                // One degree a frame keeps both snakes on circles, away from the wall.
                snake->SetDirection(engine::Rotation::FromDegrees(1) * snake->Direction());
            }
            // Laid at the head, so it is eaten: 600 frames bring 20 pellets.
            if (i % 30 == 0) Pellets().EnqueuePellet({Kind::Normal, Player().HeadPosition(), nullptr}, false);
            RunFrames();
            // A frame counts once, however many allocations it makes.
            count += test::allocations != before;
        }
        return count;
    };
    // A warm-up, its result ignored, in which pools and buffers can reach their lasting size.
    framesThatAllocate(3000);
    const int length = Player().Length();
    // The score and the top list write their texts anew when they change.
    EXPECT_LE(framesThatAllocate(600), 20 + 10);
    // Guards against a hollow success: the snake must really have eaten, and the rival must still
    // be there to cost its share.
    EXPECT_EQ(Player().Length(), length + 20);
    EXPECT_TRUE(rival.IsAlive());
}

}  // namespace
