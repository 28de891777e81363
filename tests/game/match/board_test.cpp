/*
 * Pins down how the collision board stamps and removes cells, and what segment checks, rays and
 * the spiral search report about them. Each test draws on a board of its own under a snake's id,
 * then probes it as that snake or another. A segment check answers 0 for no hit, -1 for the wall
 * and otherwise a value taken from the cell it struck.
 */
#include "game/board/collision_system.h"
#include "support/engine_test.h"

namespace {

using game::collisionSystem;

// Stamps of one snake add up in a cell. Both ids are prime, so their multiples do not coincide
// below 499 * 503 = 250,997.
constexpr int Red = 499;
constexpr int Blue = 503;

class BoardTest : public test::EngineTest {
protected:
    bool IsEmpty() const {
        return std::ranges::all_of(board.board(), [](int cell) { return cell == 0; });
    }

    collisionSystem& board = Spawn<collisionSystem>();
};

TEST_F(BoardTest, WhatIsForeignDependsOnWhoAsks) {
    board.DrawLine(10, 0, 10, 20, Red);
    board.DrawLine(20, 0, 20, 20, Red);
    board.DrawLine(20, 0, 20, 20, Red);
    // From the left the line at x = 10 is met first, from the right the one at x = 20, stamped
    // twice and holding 998. Blue and 0 get the cell's value, -2 gets the bare id, and Red and -1
    // get no hit.
    const struct {
        int caller, fromLeft, fromRight;
    } cases[] = {{Red, 0, 0}, {Blue, Red, 2 * Red}, {0, Red, 2 * Red}, {-1, 0, 0}, {-2, Red, Red}};
    for (const auto& each : cases) {
        EXPECT_EQ(board.hitCheck({5, 5}, {25, 9}, each.caller), each.fromLeft) << each.caller;
        EXPECT_EQ(board.hitCheck({25, 9}, {5, 5}, each.caller), each.fromRight) << each.caller;
    }
}

TEST_F(BoardTest, TheWallIsWhereRoundingLeavesTheBoard) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // -1.2 rounds to -1, which still passes, but -1.5 rounds to -2. On the far side 999.5 becomes
    // 1000 and is out. NaN counts as no hit.
    const std::pair<float, int> cases[] = {{-1.2f, 0}, {-1.5f, -1}, {999.4f, 0}, {999.5f, -1}, {1e30f, -1}, {nan, 0}};
    for (const auto& [x, hit] : cases) EXPECT_EQ(board.hitCheck({x, 500}, {500, 500}, Red), hit) << x;
    EXPECT_EQ(board.hitCheck({500, 500}, {-1e30f, 1e30f}, Red), -1);
}

TEST_F(BoardTest, CrossingSnakesKeepTheirOwnCellsAndLeaveNothingBehind) {
    board.DrawRectangle({100, 100}, {120, 100}, 2, Red);
    EXPECT_EQ(board.At(110, 102), Red);
    EXPECT_EQ(board.At(120, 100), Red);
    EXPECT_EQ(board.At(110, 100) + board.At(100, 100), 0) << "the inside and the newer end stay open";

    board.DrawRectangle({110, 90}, {110, 110}, 1, Blue);
    EXPECT_EQ(board.At(111, 102), Red);
    board.SubtractRectangle({110, 90}, {110, 110}, 1, Blue);
    EXPECT_EQ(board.At(111, 102), Red);
    board.SubtractRectangle({100, 100}, {120, 100}, 2, Red);
    EXPECT_TRUE(IsEmpty());

    board.DrawRectangle({990, 900}, {1010, 900}, 3, Red);
    EXPECT_EQ(board.At(999, 903), Red);
    EXPECT_EQ(board.At(999, 897), 0) << "this side is drawn from beyond the wall";
    board.ClearRectangle({990, 900}, {1010, 900}, 3);
    EXPECT_TRUE(IsEmpty());
}

TEST_F(BoardTest, ACellStampedBeyondCountingStaysItsOwners) {
    constexpr int HugeID = 99'991;
    // Plain addition would reach 2,999,730,000, beyond the 2,147,483,647 of a 32-bit int, so the
    // cell must stay in range and still match its id.
    for (int i = 0; i < 30'000; ++i) board.DrawLine(1, 1, 2, 1, HugeID);
    EXPECT_GT(board.At(1, 1), 0);
    EXPECT_TRUE(collisionSystem::IDEquals(board.At(1, 1), HugeID));
}

TEST_F(BoardTest, RaysStopAtOthersUnlessTheCasterIsInvincible) {
    board.DrawLine(930, 0, 930, 999, Red);
    EXPECT_EQ(board.Raycast({900, 500}, {1, 0}, Blue, 200, false), 30);
    // Red passes its own line and walks to the last cell, 999. The invincible caster below gets
    // the distance to the edge at 1000 instead, one more.
    EXPECT_EQ(board.Raycast({900, 500}, {1, 0}, Red, 200, false), 99);
    EXPECT_EQ(board.Raycast({900, 500}, {1, 0}, Blue, 200, true), 100);
    EXPECT_EQ(board.Raycast({800, 500}, {1, 0}, Blue, 75, false), 75);
    // The x edge is 30.3 / 0.6 = 50.5 away and the y edge 60 / 0.8 = 75, so the nearer one counts,
    // without its fraction.
    EXPECT_EQ(collisionSystem::IntersectWorldBounds({30.3f, 60}, {-0.6f, -0.8f}, 200), 50);
    EXPECT_EQ(collisionSystem::IntersectWorldBounds({30, 60}, {0, 0}, 200), 200);
}

TEST_F(BoardTest, TheSpiralTurnsClockwiseFromTheTopAndSkipsItsLastCell) {
    // Clockwise from (50, 51), this cell is the eighth and last of the first ring, so size 3
    // misses it and size 4 finds it.
    board.DrawLine(49, 51, 49, 52, Red);
    EXPECT_EQ(board.RadialRaycast({50, 50}, Blue, 3, false), Vec2(0));
    EXPECT_EQ(board.RadialRaycast({50, 50}, Blue, 4, false), Vec2(49, 51));
    board.DrawLine(49, 49, 51, 49, Red);
    EXPECT_EQ(board.RadialRaycast({50, 50}, Blue, 3, false), Vec2(51, 49));
    EXPECT_EQ(board.RadialRaycast({50, 50}, Blue, 9, true), Vec2(0));
    EXPECT_EQ(board.RadialRaycast({0, 50}, Blue, 3, true), Vec2(-1, 49));
}

}  // namespace
