/*
 * These tests drive `Result` chains with lambdas that count their own calls, so a skipped step
 * shows in the counter as well as in the outcome. They cover passing values along, carrying a
 * failure through, converting an error and reacting to a success.
 */
#include "sdk/base/result.h"

#include <gtest/gtest.h>

namespace sdk {
namespace {

using Checked = Result<int, std::string>;

TEST(Result, TheFirstFailureFlowsToTheEndOfAChain) {
    int steps = 0;
    const auto halve = [&steps](const int& value) {
        ++steps;
        return value % 2 == 0 ? Checked::Success(value / 2) : Checked::Fail("odd " + std::to_string(value));
    };
    const Checked whole = Checked::Success(8).BindValue(halve).BindValue(halve).BindValue(halve);
    EXPECT_TRUE(whole.IsSuccess());
    EXPECT_EQ(whole.Value, 1);
    EXPECT_EQ(steps, 3);

    steps = 0;
    // 6 halves to 3, then 3 is odd and fails in the second call. The third `BindValue` hands that
    // error on without calling `halve`, so `steps` stops at 2 and `Value` reads 0.
    const Checked broken = Checked::Success(6).BindValue(halve).BindValue(halve).BindValue(halve);
    EXPECT_FALSE(broken.IsSuccess());
    EXPECT_EQ(broken.Error, "odd 3");
    EXPECT_EQ(broken.Value, 0);
    EXPECT_EQ(steps, 2);

    const auto add = [&steps](const int& value, const int& more) {
        ++steps;
        return Checked::Success(value + more);
    };
    EXPECT_EQ(Checked::Success(1).BindValue(add, 2).Value, 3);
    EXPECT_EQ(broken.BindValue(add, 2).Error, "odd 3");
    EXPECT_EQ(steps, 3);
}

TEST(Result, MapErrorAndOnSuccessTouchOnlyTheirOwnSide) {
    int calls = 0;
    const auto length = [&calls](const std::string& error) {
        ++calls;
        return static_cast<unsigned char>(error.size());
    };
    const auto kept = Checked::Success(5).MapError(length);
    EXPECT_TRUE(kept.IsSuccess());
    EXPECT_EQ(kept.Value, 5);
    const auto mapped = Checked::Fail("four").MapError(length);
    EXPECT_FALSE(mapped.IsSuccess());
    EXPECT_EQ(mapped.Error, 4);
    EXPECT_EQ(calls, 1);

    Checked::Fail("no").OnSuccess([&calls](const int&) { ++calls; });
    Checked::Success(1).OnSuccess([&calls](const int& value) { calls += value * 10; });
    // One call came from `MapError` on the failure, and the success adds 1 * 10; had the failed
    // result run its callback, this would be 12.
    EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace sdk
