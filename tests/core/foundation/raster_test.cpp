/*
 * Walks lines, quads and circles cell by cell and compares the cells, in order, with written-out
 * paths or with a second walk. Two helpers drain any shape that can be iterated: one into a list,
 * the other into text. A LineDrawer is reusable: Prepare sets a new walk within the same bounds,
 * MoveNext advances it, and Reset rewinds it.
 */
#include "core/foundation/raster.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace core {
namespace {

std::vector<Vec2i> Cells(const auto& shape) {
    std::vector<Vec2i> cells;
    for (const Vec2i cell : shape) cells.push_back(cell);
    return cells;
}

std::string Path(const auto& shape) {
    std::string text;
    for (const Vec2i cell : shape) text += fmt::format("({},{})", cell.x, cell.y);
    return text;
}

TEST(Raster, LinesStepOneAxisAtATimeUnlessDiagonal) {
    EXPECT_EQ(Path(Raster::Line(0, 0, 4, 2)), "(0,0)(1,0)(1,1)(2,1)(3,1)(3,2)(4,2)");
    EXPECT_EQ(Path(Raster::Line(0, 0, 3, 1)), "(0,0)(1,0)(2,0)(2,1)(3,1)");
    EXPECT_EQ(Path(Raster::Line(0, 0, 2, -2)), "(0,0)(1,-1)(2,-2)");
    EXPECT_EQ(Path(Raster::Line(2, 2, 2, 2)), "");
    // Coordinates are cut toward zero, so -0.5 and 0.9 both land in cell 0.
    EXPECT_EQ(Path(Raster::Line(Vec2(-0.5f, 0.9f), Vec2(1, 0), 2.5f)), "(0,0)(1,0)(2,0)");
    // Each side is walked in full, so shared corners appear twice, while the side of no length
    // adds nothing.
    EXPECT_EQ(Path(Raster::Quad({0, 0}, {1, 0}, {1, 0}, {1, 1})), "(0,0)(1,0)(1,0)(1,1)(1,1)(0,0)");
}

TEST(Raster, TheWayBackCoversTheSameCells) {
    for (int x = -9; x <= 9; ++x) {
        for (int y = -9; y <= 9; ++y) {
            auto back = Cells(Raster::Line(x, y, 0, 0));
            std::ranges::reverse(back);
            EXPECT_EQ(Cells(Raster::Line(0, 0, x, y)), back) << x << "," << y;
        }
    }
}

TEST(Raster, ABoundedWalkStopsOnItsLastCellInside) {
    // The corners may come in either order, and the upper bound is exclusive: 9 is the last cell.
    auto walker = LineDrawer::WithBounds(10, 10, 0, 0);
    EXPECT_EQ(Path(walker.Prepare(-2, 0, 5, 5)), "");
    EXPECT_EQ(Path(walker.Prepare(7, 7, 12, 12)), "(7,7)(8,8)(9,9)");

    walker.Prepare(5, 5, -3, 9);
    while (walker.MoveNext()) {
    }
    // The next step would reach x = -1. The distances below run from the start to this cell, not
    // to the requested end: 5 across and 3 up.
    EXPECT_EQ(walker.Current(), Vec2i(0, 8));
    EXPECT_EQ(walker.Count(), 9);
    EXPECT_EQ(walker.ManhattanDistance(), 8);
    EXPECT_EQ(walker.ChebychevDistance(), 5);
    EXPECT_FLOAT_EQ(walker.EuclideanDistance(), std::sqrt(34.f));
    EXPECT_FLOAT_EQ(walker.DiagonalDistance(), 2 + 3 * LineDrawer::D2);
    walker.Reset();
    EXPECT_EQ(Path(walker), "(5,5)(4,5)(4,6)(3,6)(2,6)(2,7)(1,7)(0,7)(0,8)");
}

TEST(Raster, WildRaysAreEmptyOrEndAtTheBounds) {
    auto walker = LineDrawer::WithBounds(0, 0, 4, 4);
    EXPECT_EQ(Path(walker.Prepare(Vec2(2), Vec2(NAN), 5)), "");
    EXPECT_EQ(Path(walker.Prepare(Vec2(2), Vec2(1, 0), INFINITY)), "");
    EXPECT_EQ(Path(walker.Prepare(Vec2(2), Vec2(-1, 0), 1e30f)), "(2,2)(1,2)(0,2)");
}

TEST(Raster, CirclesHaveEightCellsForEachUnitOfRadius) {
    EXPECT_EQ(Path(Raster::Circle(Vec2i(0), 0.64f)), "");
    EXPECT_EQ(Path(Raster::Circle(Vec2(0.5f), 0.65f)), "(1,1)(0,1)(-1,1)(-1,0)(-1,-1)(0,-1)(1,-1)(1,0)");
    EXPECT_EQ(Path(Raster::Circle(Vec2i(0), Vec2i(0, 2))),
              "(2,1)(1,1)(0,2)(1,2)(-1,2)(-1,1)(-2,0)(-2,1)(-2,-1)(-1,-1)(0,-2)(-1,-2)(1,-2)(1,-1)(2,0)(2,-1)");
    for (int radius = 1; radius < 30; ++radius) {
        // A negative radius counts by its size.
        EXPECT_EQ(std::ssize(Cells(Raster::Circle(Vec2i(3, 4), -1.f * radius))), 8 * radius);
    }
}

}  // namespace
}  // namespace core
