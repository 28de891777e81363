#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/time_interval.h"

namespace core {

/// Watches one counter at little cost: it records frames for a while, makes one sample of the last few, and rests for
/// as long again. A counter that does not exist never gives a sample.
class CoarseSampler {
public:
    /// The most finished kind of build in which the sampler still runs.
    enum class EnableLevel { Disabled, Editor, DebugBuild, ReleaseBuild };
    DESCRIBE_NESTED_ENUM(EnableLevel, Disabled, Editor, DebugBuild, ReleaseBuild)

    using Counter = std::function<double()>;

    struct Statistics {
        double max = 0;
        double min = 0;
        double mean = 0;
        double stdev = 0;
    };

    static constexpr int DEFAULT_BATCH_SIZE = 3;
    static constexpr double DEFAULT_REST_SECONDS = 5;
    static constexpr EnableLevel DEFAULT_ENABLE_LVL = EnableLevel::DebugBuild;

    static CoarseSampler SystemRAM();
    /// The heap.
    static CoarseSampler ManagedRAM();
    static CoarseSampler ManagedGCTime();
    /// Offers a counter of the caller's to samplers that are set up from now on.
    static void AddCounter(std::string category, std::string stat, Counter counter);
    static bool ShouldSkip(EnableLevel level);

    std::string Category;
    std::string Stat;
    /// Frames to a sample.
    int BatchSize = DEFAULT_BATCH_SIZE;
    TimeInterval RestInterval = TimeInterval::OfSeconds(DEFAULT_REST_SECONDS);
    EnableLevel EnabledIn = DEFAULT_ENABLE_LVL;

    bool IsValid() const { return !Category.empty() && !Stat.empty() && BatchSize > 0; }
    /// Starts afresh. False when it is invalid or not for this build.
    bool Setup();
    /// Once a frame. False once disposed.
    bool MoveNext();
    void Dispose() { _run = {}; }

    bool IsReady() const { return _run.isReady; }
    bool IsSampling() const { return _run.isRecording; }
    bool IsResting() const { return IsReady() && RestInterval.Ticks >= 2; }
    bool HasSamples() const { return _run.count > 0; }
    double LastSample() const { return _run.last; }
    double Mean() const { return HasSamples() ? _run.sum / static_cast<double>(_run.count) : 0; }
    /// Of all samples so far, each figure divided by `div`.
    Statistics Report(double div = 1) const;

private:
    struct Run {
        bool isReady = false;
        bool isRecording = false;
        Counter counter;
        /// The latest frames' values, oldest first.
        std::vector<double> batch;
        /// In frames or real seconds, as the rest interval counts.
        std::optional<double> restEnd;

        std::int64_t count = 0;
        double last = 0;
        double sum = 0;
        double deviations = 0;
        double max = 0;
        double min = 0;
    };

    bool KeepsWaiting();
    void ProcessSamples();

    Run _run;

    DESCRIBE(CoarseSampler, (), Category, Stat, BatchSize, RestInterval, EnabledIn)
};

}  // namespace core
