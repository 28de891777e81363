/*
 * Checks how typed fractions are read and which letters count as non-Latin.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/util/fraction_helper.h"
#include "app/util/unicode_helper.h"

namespace app {
namespace {

TEST(FractionHelper, ReadsWholeNumbersFractionsAndMixedNumbers) {
    // A slash can also follow the whole number, so "1/2/4" is 1 + 2/4 = 1.5. The sign belongs to
    // the whole number alone: -1 + 1/2 = -0.5.
    const std::pair<const char*, double> numbers[] = {{" 3 ", 3},     {"3/4", 0.75},  {"3\\4", 0.75},
                                                      {"1 1/2", 1.5}, {"1/2/4", 1.5}, {"-1 1/2", -0.5}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(FractionHelper::Parse(text), value) << text;
    for (const char* text : {"", "abc", "1 / 2", "3/", "1/x", "1 2 3 4"}) {
        EXPECT_TRUE(std::isnan(FractionHelper::Parse(text))) << text;
    }
}

TEST(UnicodeHelper, AccentsAreLatinAndOtherScriptsAreNot) {
    EXPECT_FALSE(UnicodeHelper::ContainsNonLatinCharacter("Zoé"));
    EXPECT_TRUE(UnicodeHelper::ContainsNonLatinCharacter("aЖ"));
}

}  // namespace
}  // namespace app
