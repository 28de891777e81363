#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/app/memory_pressure.h"

namespace engine {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
bool IsFromTheSystem() {
    const std::size_t before = mallinfo2().hblks;
    void* volatile block = std::malloc(900 * 1024);
    const std::size_t after = mallinfo2().hblks;
    std::free(block);
    return after > before;
}
#endif

// A block between the library's own bound and the engine's comes from the heap while the engine keeps it, and from
// the system again once the engine is gone: the tests that run after it in the same program see the library as it is.
TEST(MemoryPressureTest, TheHeapIsTheLibrarysOwnAgainOnceTheEngineIsGone) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // In a process of its own, whose heap holds no free block left by other tests that would serve the block whatever
    // the bound: 1 when the engine's heap did not serve it, 2 when the library's own did.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto ends = [] {
        malloc_trim(0);
        bool servedByTheEngine = false;
        {
            const MemoryPressure pressure;
            servedByTheEngine = !IsFromTheSystem();
        }
        malloc_trim(0);
        std::exit(!servedByTheEngine ? 1 : IsFromTheSystem() ? 0 : 2);
    };
    EXPECT_EXIT(ends(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
#else
    GTEST_SKIP() << "only the C library's own allocator reports where its blocks come from";
#endif
}

}  // namespace
}  // namespace engine
