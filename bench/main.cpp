// Every benchmark is compared with another: ours with the standard library's, the scene with the least that draws the
// same picture. Unless told otherwise, each runs ten times and the runs of all are shuffled together, so that the two
// sides of a comparison share whatever else the machine is doing, and the medians are reported. A benchmark that fails
// says why in place of its figures, and the run ends in failure.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "failure.h"

int main(int argc, char** argv) {
    std::vector<std::string> defaults{"--benchmark_repetitions=10", "--benchmark_min_time=0.1",
                                      "--benchmark_enable_random_interleaving=true",
                                      "--benchmark_report_aggregates_only=true"};
    // The caller's own flags come later, and so win.
    std::vector<char*> arguments{argv[0]};
    for (std::string& flag : defaults) arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::hasFailed ? 1 : 0;
}
