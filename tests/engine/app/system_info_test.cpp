#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/app/system_info.h"

namespace engine {
namespace {

// The figures come from the kernel's columns; reading the wrong one would show as a heap that does not follow what
// the process holds.
TEST(SystemInfoTest, HeapMemoryFollowsWhatIsAllocated) {
    constexpr std::int64_t Held = 64 << 20;
    const std::int64_t before = SystemInfo::HeapMemory();
    // Written all through, as a heap that is only reserved is not held.
    auto block = std::make_unique<char[]>(Held);
    std::fill_n(block.get(), Held, 1);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's quarantine lets go of older freed blocks as this one comes in, a few pages' worth.
    constexpr std::int64_t Slack = 1 << 20;
#else
    constexpr std::int64_t Slack = 0;
#endif
    EXPECT_GE(SystemInfo::HeapMemory() - before, Held - Slack);
    EXPECT_EQ(std::count(block.get(), block.get() + Held, 1), Held);
    block.reset();
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer keeps freed blocks aside for a while, so only an ordinary build gives them back at once.
    EXPECT_LT(SystemInfo::HeapMemory() - before, Held);
#endif
    EXPECT_GT(SystemInfo::UsedMemory(), 0);
    EXPECT_LT(SystemInfo::UsedMemory(), SystemInfo::HeapMemory() + (1LL << 30));
}

}  // namespace
}  // namespace engine
