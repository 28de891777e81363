#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Whether a benchmark of this run failed, which fails the whole run once every benchmark has run.
inline bool hasFailed = false;

/// Ends the benchmark with the reason in place of its figures.
inline void Fail(benchmark::State& state, const std::string& reason) {
    hasFailed = true;
    state.SkipWithError(reason.c_str());
}

}  // namespace bench
