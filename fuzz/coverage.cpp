// g++ reports coverage through a call that libFuzzer no longer takes. This turns it into the counters that it does
// read.

#include <cstdint>

namespace {

[[gnu::section("__libfuzzer_extra_counters")]] std::uint8_t counters[1 << 16];

}  // namespace

extern "C" void __wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(place ^ place >> 16) % sizeof counters];
}

// Nor does it take g++'s reports of floating-point comparisons.
extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}
