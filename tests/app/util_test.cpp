/*
 * Checks small helpers without an app or scene: rounding, day windows, weighted draws, blank
 * names, number parsing, and reading from maps and lists. Much of it pins what happens on odd
 * input, where callers depend on a default, a clamp or an exception.
 */
#include <gtest/gtest.h>

#include "app/util/dictionary_extensions.h"
#include "app/util/list_extensions.h"
#include "app/util/math_util.h"
#include "app/util/string_extensions.h"
#include "core/foundation/exceptions.h"

namespace app {
namespace {

TEST(MathUtilTest, TheFastFloorIsOneLowerForNegativeWholeNumbersAndDefinedForAll) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Negative values are cut towards zero and then lowered by one: -2.5 gives -2 - 1 = -3, but
    // the whole -1 gives -2. Infinity is clamped and NaN becomes 0, as casting either to int is
    // undefined.
    const std::pair<float, int> cases[] = {{2.7f, 2},         {0, 0},      {-0.5f, -1},
                                           {-1, -2},          {-2.5f, -3}, {infinity, std::numeric_limits<int>::max()},
                                           {std::nanf(""), 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(MathUtil::FastFloorToInt(value), expected) << value;
}

TEST(MathUtilTest, ADayWindowOpensAtTheResetHour) {
    // With the reset at 5, 03:00 still belongs to the day before, so the next window opens two
    // hours later. From 05:00, hour 28, which is 04:00 the next day, is too early.
    constexpr std::int64_t hour = 3600, midnight = 100 * 24 * hour;
    EXPECT_FALSE(TileUtil::IsDaysPastWithResetHour(midnight + 3 * hour, midnight + 5 * hour - 1, 5, 1));
    EXPECT_TRUE(TileUtil::IsDaysPastWithResetHour(midnight + 3 * hour, midnight + 5 * hour, 5, 1));
    EXPECT_FALSE(TileUtil::IsDaysPastWithResetHour(midnight + 5 * hour, midnight + 28 * hour, 5, 1));
}

TEST(RandomTest, IndicesAreDrawnInProportionToTheirWeights) {
    engine::Random::Seed(1);
    const float weights[] = {1, 0, 3};
    int draws[3] = {};
    for (int i = 0; i < 4000; ++i) ++draws[MathUtil::GetRandomItemIndex(weights)];

    // The weights add up to 4, so index 0 should get 4000 * 1/4 = 1000 draws. The fixed seed makes
    // the result repeatable.
    EXPECT_NEAR(draws[0], 1000, 100);
    EXPECT_EQ(draws[1], 0);
    EXPECT_EQ(MathUtil::GetRandomItemIndex({}), -1);
}

TEST(StringTest, ANameOfInvisibleCharactersIsBlank) {
    for (const char* name : {"", " \t", "\u200D", "\u200E\uE000", "\u3000"}) {
        EXPECT_TRUE(StringExtensions::IsNullOrWhitespaceExtension(name)) << name;
    }
    // An invisible joiner does not make a name blank if a visible character stands beside it.
    for (const char* name : {"a", "\u200D蛇"})
        EXPECT_FALSE(StringExtensions::IsNullOrWhitespaceExtension(name)) << name;
}

TEST(StringTest, NumbersAreReadStrictly) {
    EXPECT_EQ(StringParser::InvariantParseFloat(" -1,000.5e1 "), -10005);
    EXPECT_EQ(StringParser::InvariantParseInt(" +12 "), 12);
    // Grouping commas are accepted before the decimal point but not after it.
    for (const char* text : {"", "abc", "1.5,0"})
        EXPECT_THROW(StringParser::InvariantParseFloat(text), core::FormatException);
    // The last text is one above the largest 32-bit int.
    for (const char* text : {"1.0", "1,000", "2147483648"}) {
        EXPECT_THROW(StringParser::InvariantParseInt(text), core::FormatException);
    }
}

TEST(CollectionTest, ValuesAreCoercedOnlyWhenAskedAndWhenTheyFit) {
    using Read = DictionaryExtensions;
    // "big" is 2^40, which no int can hold, so reading it falls back to the default and does not
    // truncate.
    const core::JsonMap reply{{"five", 5},     {"text", "7"},   {"half", 2.5},
                              {"word", "abc"}, {"yes", "TRUE"}, {"big", 1LL << 40}};

    EXPECT_EQ(Read::GetInt(reply, "text", false, -1), -1);
    EXPECT_EQ(Read::GetInt(reply, "text", true, -1), 7);
    EXPECT_EQ(Read::GetInt(reply, "half", true, -1), 2);
    for (const char* key : {"word", "big", "missing"}) EXPECT_EQ(Read::GetInt(reply, key, true, -1), -1) << key;
    EXPECT_TRUE(Read::GetBool(reply, "yes", true));
    EXPECT_FALSE(Read::GetBool(reply, "word", true));
    EXPECT_EQ(Read::GetString(reply, "five", false, "none"), "none");
    EXPECT_EQ(Read::GetString(reply, "five", true), "5");
}

TEST(CollectionTest, ListsTakeNoDuplicatesAndNoBadIndex) {
    std::vector<int> list{1, 2};
    EXPECT_FALSE(ListExtensions::AddOnce(list, 2));
    EXPECT_TRUE(ListExtensions::InsertOnce(list, 0, 3));
    EXPECT_EQ(list, (std::vector{3, 1, 2}));
    // The list has three items, so 3 is the first index past the end; a bad index reads as 0.
    for (const int index : {-1, 3}) EXPECT_EQ(ListExtensions::GetItemSafely(list, index), 0);
}

}  // namespace
}  // namespace app
