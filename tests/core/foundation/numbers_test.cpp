/*
 * Pins the numeric helpers to worked values at their edges: hashes, primes, tolerant floats,
 * integer casts, bits, boxes and colours. The tests stand alone and share no fixture; only the box
 * test touches outside state, seeding the engine's random generator before it draws. Only two
 * colour measures name a tolerance, so elsewhere even a small change of rounding or of a boundary
 * fails a test.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "core/foundation/aabbs.h"
#include "core/foundation/bitwise.h"
#include "core/foundation/colors.h"
#include "core/foundation/floats.h"
#include "core/foundation/hashing.h"
#include "core/foundation/integers.h"
#include "core/foundation/primes.h"
#include "core/foundation/vectors.h"
#include "engine/base/random.h"

namespace core {
namespace {

using engine::Box3;
using engine::Rect2;
using Pairs = std::initializer_list<std::pair<int, int>>;

TEST(Hashing, MixesAndDigests) {
    // The top bit is not lost: the result equals a rotation by five plus the old value, 0x10 +
    // 0x80000000.
    EXPECT_EQ(Hashing::MixHashes(0x80000000, 0), 0x80000010);
    EXPECT_EQ(Hashing::HashInt64(-1), 1);
    // Null and an empty optional count as 0 but still advance the hash: 1 becomes 33, then 1089.
    EXPECT_EQ(Hashing::MakeHash(1, nullptr, std::optional<int>()), 33 * 33);
    EXPECT_EQ(Hashing::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hashing::MD5("é"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(Primes, TableSizesSuitDoubleHashing) {
    EXPECT_TRUE(std::ranges::is_sorted(Primes::HashableSizes()));
    for (const int size : Primes::HashableSizes()) {
        // Double hashing commonly takes its step modulo size - 1, and a multiplier sharing a
        // factor with that would leave some steps unreachable. 607 is prime but would fail here,
        // as 606 is 6 * 101.
        EXPECT_TRUE(Primes::IsPrime(size) && (size - 1) % 101 != 0 && (size - 1) % 193 != 0) << size;
    }
    EXPECT_EQ(Primes::NextHashableSize(12, 101, 1), 23);
    // 11 is prime, but 10 is a multiple of 5, so the search moves on to 13.
    EXPECT_EQ(Primes::NextHashableSize(11, 5), 13);
    EXPECT_EQ(Primes::NextHashableSize(Primes::MaxSizePrime, 101, 1), 12389317);
}

TEST(Primes, TestsAndSearches) {
    // The last value still fits an int and has no divisor below its root, so a search that stops
    // one short would call it prime.
    for (const int composite : {-7, 0, 1, 9, 46337 * 46337}) EXPECT_FALSE(Primes::IsPrime(composite)) << composite;
    EXPECT_FALSE(Primes::IsPrime(std::int64_t{65537} * 65537));
    // A tie goes to the larger prime: 9 lies two from both 7 and 11, and 120 lies seven from both
    // 113 and 127.
    for (const auto& [value, nearest] : Pairs{{2, 2},
                                              {4, 5},
                                              {9, 11},
                                              {116, 113},
                                              {120, 127},
                                              {2147483647, 2147483647},
                                              {2147483645, Primes::MaxValue}}) {
        EXPECT_EQ(Primes::NearestTo(value), nearest);
    }
    EXPECT_EQ(Primes::Next(10, 101), 13);
    EXPECT_EQ(Primes::Next(Primes::MaxValue - 2, 101), Primes::MaxValue);
    EXPECT_EQ(Primes::Next(std::int64_t{4294967291}), 4294967311);
    // No prime lies from 114 to 126, so the answer comes from below the range: callers cannot rely
    // on the lower bound.
    EXPECT_EQ(Primes::GetRandom(119, 120), 113);
}

TEST(Floats, TreatAMillionthAsNothing) {
    EXPECT_TRUE(Floats::Approximately(1.f, 1.0000009f));
    EXPECT_FALSE(Floats::Approximately(1.f, 1.000002f));
    EXPECT_EQ(Floats::Sign(5e-7f), 0);
    EXPECT_EQ(Floats::Clamp01(0.9999995f), 1);
    EXPECT_EQ(Floats::Clamp(-1, 10, 0), 0);
    EXPECT_EQ(Floats::Squeezed01(-2), 1);
    EXPECT_EQ(Floats::Rounded(-2.5f), -3);
    EXPECT_EQ(Floats::Rounded(NAN), 0);
    EXPECT_EQ(Floats::MakeFinite(-INFINITY, 7), -7);
    EXPECT_EQ(Floats::ClampSquarable(-1e20f), -Floats::MaxSqrt);
    // 3 * 0.0625 - 2 * 0.015625 is exactly 0.15625, so plain equality holds.
    EXPECT_EQ(Floats::SmoothStepParameter(0.25f), 0.15625f);
    EXPECT_EQ(Floats::SinusoidalLoop(2, 4, 0.5f), 4);
    EXPECT_EQ(Vectors::ToVec4(Vectors::Quat2D(180)), Vec4(0, 0, 1, 0));
}

TEST(Integers, HandleTheirEdges) {
    // Counts the digits of the last index, not of the count: 1000 items end at index 999 and need
    // three.
    for (const auto& [count, digits] : Pairs{{0, 1}, {10, 1}, {11, 2}, {1000, 3}, {1001, 4}}) {
        EXPECT_EQ(Integers::CalcDigits(count), digits);
    }
    EXPECT_EQ(Integers::MakeIndexPreformattedString(100), "[{0,2}]");
    EXPECT_EQ(Integers::WrapIndex(-1, 2147483647), 2147483646);
    EXPECT_EQ(Integers::ClampIndex(0, 0), -1);
    // With crossed bounds the lower one wins here, whereas the float version above gives 0 for -1
    // between 10 and 0.
    EXPECT_EQ(Integers::Clamp(5, 10, 0), 10);
    // Subtracting would overflow: the difference is below the smallest int and would wrap to a
    // positive number.
    EXPECT_LT(Integers::Compare(-2147483647, 5), 0);
    EXPECT_EQ(Integers::ToHexString(-1, "0x"), "0xFFFFFFFF");
    for (const int size : {2, 32, 33, 100000}) {
        EXPECT_EQ(Integers::IndexForDraw(0, size), 0);
        EXPECT_EQ(Integers::IndexForDraw(1, size), size - 1);
    }
}

TEST(Integers, CastChecksTheRange) {
    EXPECT_EQ(Integers::Cast<int>(3.5), 4);
    EXPECT_EQ(Integers::Cast<int>(true), 1);
    EXPECT_EQ(Integers::Cast<DateTime>(std::string("2024-03-05")), DateTime(2024, 3, 5));
    // The largest int64 rounds up to 2^63 as a double, so a plain "not above the maximum" test
    // would let this value through.
    EXPECT_FALSE(Integers::TryCast<std::int64_t>(0x1p63));
    EXPECT_FALSE(Integers::TryCast<unsigned>(-1));
    // Every ordered comparison with NaN is false, so a check that only looks for values outside
    // the range would miss it.
    EXPECT_FALSE(Integers::TryCast<int>(NAN));
    EXPECT_THROW(Integers::Cast<bool>(std::string("maybe")), InvalidCastException);
}

TEST(Bitwise, WorksAtEveryWidth) {
    // The answer for zero is the width of the argument's own type, so promotion to int must not
    // turn 8 into 32.
    EXPECT_EQ(Bitwise::CTZ(std::int8_t{0}), 8);
    EXPECT_EQ(Bitwise::CTZ(INT64_MIN), 63);
    EXPECT_EQ(Bitwise::LSB(INT32_MIN), INT32_MIN);
    EXPECT_EQ(Bitwise::LSBye(12), 8);
    int flags = 0b0110;
    Bitwise::ToggleFlag(flags, AABBs::Edge::Up | AABBs::Edge::Right);
    EXPECT_TRUE(Bitwise::HasFlag(flags, 0b0101));
    Bitwise::ClearFlag(flags, 1);
    EXPECT_FALSE(Bitwise::HasFlag(flags, 0b0101));
}

TEST(AABBs, GrowNormaliseAndMirror) {
    Rect2 rect{0, 0, 4, 2};
    // A single amount is the total growth, half on each side, while four amounts go to top, right,
    // bottom and left in full.
    EXPECT_EQ(AABBs::Expanded(rect, 2), (Rect2{-1, -1, 6, 4}));
    AABBs::Expand(rect, 1, 2, 3, 4);
    EXPECT_EQ(rect, (Rect2{-4, -3, 10, 6}));
    EXPECT_EQ(AABBs::To2D(AABBs::To3D(rect, 2, 5)), rect);
    EXPECT_EQ(AABBs::WithAbsArea({5, 5, -2, -3}), (Rect2{3, 2, 2, 3}));
    // Mirrors about the line y = 50: the span from 10 to 30 becomes 70 to 90.
    EXPECT_EQ(AABBs::FlipY({0, 10, 5, 20}, 50), (Rect2{0, 70, 5, 20}));
    EXPECT_EQ(AABBs::Expanded(Box3(), 1, 2, 3, 4, 5, 6).Min(), Vec3(-4, -3, -6));
    EXPECT_TRUE(AABBs::ApproximatelyZero(Rect2{100, 100, 5e-7f, 0}));
}

TEST(AABBs, ListAndDrawTheirSides) {
    using enum AABBs::Edge;
    const Rect2 rect{0, 0, 4, 2};
    AABBs::Segment2 edges[3];
    // The order of the output is fixed, top before left, whatever the order in the mask.
    EXPECT_EQ(AABBs::GetEdges(rect, edges, Left | Up), 2);
    EXPECT_EQ(edges[0], AABBs::Segment2({0, 2}, {4, 2}));
    EXPECT_EQ(edges[1], AABBs::Segment2({0, 0}, {0, 2}));
    // Without a mask all four sides are asked for, and the array has room for three.
    EXPECT_THROW(AABBs::GetEdges(rect, edges), std::out_of_range);
    EXPECT_EQ(AABBs::GetEdge(rect, None).first, Vec2(2, 1));

    engine::Random::Seed(1);
    std::set<float> sides;
    for (int i = 0; i < 50; ++i) {
        sides.insert(AABBs::RandomPointOnEdge(rect, Right | Left).x);
        EXPECT_EQ(AABBs::RandomPointOnFace({Vec3(0), Vec3(1)}, AABBs::Face::Back).z, -1);
    }
    EXPECT_THAT(sides, testing::ElementsAre(0, 4));
}

TEST(Colors, Arithmetic) {
    // Channels are cut, not rounded: half of 255 gives 127, and the grey of 10, 20 and 31 is 61 /
    // 3 = 20. Black has no channel to scale up, so it stays black at full value. A hue of -120
    // wraps round to 240, which is blue.
    const std::pair<Rgba32, Rgba32> cases[] = {{Colors::AlphaBump({0, 0, 0, 214}), {0, 0, 0, 254}},
                                               {Colors::AlphaWash({0, 0, 0, 79}, 2), {0, 0, 0, 0}},
                                               {Colors::Alpha(Colors::Red, 0.5f), {255, 0, 0, 127}},
                                               {Colors::WithValue({100, 50, 0, 9}, 1), {255, 127, 0, 9}},
                                               {Colors::WithValue(Colors::Black, 1), Colors::Black},
                                               {Colors::ValueInverted(Colors::Black), Colors::White},
                                               {Colors::Complement({255, 0, 0, 9}), Colors::Cyan},
                                               {Colors::FromHSV(-120, 1, 1), Colors::Blue},
                                               {Colors::NiceForegroundFor(Colors::White, 1), Colors::Black},
                                               {Colors::Grayscaled({10, 20, 31, 9}), {20, 20, 20, 9}},
                                               {Colors::Average({255, 0, 1, 255}, Colors::None), {127, 0, 0, 127}},
                                               {Colors::FromInt32(Colors::ToInt32(Colors::Info)), Colors::Info}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(Colors::ToHex(actual), Colors::ToHex(expected));
    // Red leads and blue is 128 / 255 of it, so the hue is 360 - 60 * 0.502, or about 329.9.
    EXPECT_NEAR(Colors::Hue({255, 0, 128, 0}), 329.9, 0.05);
    EXPECT_NEAR(Colors::PerceivedLuminanceHQ(Colors::Green), 0.766, 0.001);
}

}  // namespace
}  // namespace core
