#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/atlas.h"

namespace engine {
namespace {

// A level's pictures are drawn at up to its scale, so a level must reach the scale asked for and the one below
// must not; the form that starts from a square must agree everywhere.
TEST(SizeLevelTest, IsTheLowestLevelAboveTheScaleAlsoFromItsSquare) {
    for (float scale = 0.02f; scale < 4000; scale *= 1.0137f) {
        const int level = SizeLevel(scale);
        EXPECT_EQ(SizeLevelOfSquare(scale * scale), level) << scale;
        // Away from the edges between levels, where rounding may go either way.
        const float exact = std::log2(scale) * 2;
        if (std::abs(exact - std::round(exact)) < 1e-4f) continue;
        EXPECT_GT(ScaleOfLevel(level), scale) << scale;
        EXPECT_LE(ScaleOfLevel(level - 1), scale) << scale;
    }
}

TEST(SizeLevelTest, OddScalesTakeTheEndLevels) {
    const int smallest = SizeLevel(1.f / 64);
    const int largest = SizeLevel(4096);
    const float infinity = std::numeric_limits<float>::infinity();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    for (const float scale : {0.f, -3.f, 1e-30f, notANumber, -infinity}) {
        EXPECT_EQ(SizeLevel(scale), smallest) << scale;
    }
    for (const float square : {0.f, -3.f, notANumber}) EXPECT_EQ(SizeLevelOfSquare(square), smallest) << square;
    for (const float scale : {5000.f, 1e30f, infinity}) {
        EXPECT_EQ(SizeLevel(scale), largest) << scale;
        EXPECT_EQ(SizeLevelOfSquare(scale * scale), largest) << scale;
    }
}

}  // namespace
}  // namespace engine
