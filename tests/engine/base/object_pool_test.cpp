/*
 * Logs a pool's four hooks into one string, so that the order in which they are called can be
 * checked.
 */
#include "engine/base/object_pool.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ObjectPoolTest, ReusesWhatItKeepsAndDestroysWhatIsBeyondItsSize) {
    char next = 'a';
    std::string heard;
    const auto note = [&](char hook) { return [&, hook](char item) { heard += {hook, item, ' '}; }; };
    ObjectPool<char> pool({[&] { return next++; }, note('+'), note('-'), note('x')}, 1, 1);

    const char first = pool.Get(), second = pool.Get();
    pool.Release(first);
    // First already fills the one kept place, so second is destroyed.
    pool.Release(second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(heard, "+a +b -a -b xb +a ");
    EXPECT_EQ(pool.CountActive(), 1);
}

}  // namespace
}  // namespace engine
