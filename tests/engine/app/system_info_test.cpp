#include <gtest/gtest.h>

#include <memory>

#include "engine/app/system_info.h"

namespace engine {
namespace {

// The figures come from the kernel's columns; reading the wrong one would show as a heap that does not follow what
// the process holds.
TEST(SystemInfoTest, HeapMemoryFollowsWhatIsAllocated) {
    constexpr std::int64_t Held = 64 << 20;
    const std::int64_t before = SystemInfo::HeapMemory();
    auto block = std::make_unique<char[]>(Held);
    block[0] = block[Held - 1] = 1;
    EXPECT_GE(SystemInfo::HeapMemory() - before, Held);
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
