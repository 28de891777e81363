#include "core/diagnostics/coarse_sampler.h"

#include <cmath>
#include <map>
#include <numeric>

#include "engine/app/application.h"
#include "engine/app/system_info.h"
#include "engine/base/clock.h"

namespace core {

namespace {

constexpr const char* MemoryCategory = "Memory";
constexpr const char* SystemMemoryStat = "System Used Memory";
constexpr const char* HeapMemoryStat = "GC Reserved Memory";

auto& Counters() {
    static std::map<std::pair<std::string, std::string>, CoarseSampler::Counter> counters{
        {{MemoryCategory, SystemMemoryStat}, engine::SystemInfo::UsedMemory},
        {{MemoryCategory, HeapMemoryStat}, engine::SystemInfo::HeapMemory}};
    return counters;
}

CoarseSampler Watching(std::string category, std::string stat) {
    CoarseSampler sampler;
    sampler.Category = std::move(category);
    sampler.Stat = std::move(stat);
    return sampler;
}

}  // namespace

CoarseSampler CoarseSampler::SystemRAM() {
    CoarseSampler sampler = Watching(MemoryCategory, SystemMemoryStat);
    sampler.EnabledIn = EnableLevel::ReleaseBuild;
    return sampler;
}

CoarseSampler CoarseSampler::ManagedRAM() {
    return Watching(MemoryCategory, HeapMemoryStat);
}

CoarseSampler CoarseSampler::ManagedGCTime() {
    CoarseSampler sampler = Watching("GC", "GC.Collect");
    sampler.BatchSize = 60;
    return sampler;
}

void CoarseSampler::AddCounter(std::string category, std::string stat, Counter counter) {
    Counters()[{std::move(category), std::move(stat)}] = std::move(counter);
}

bool CoarseSampler::ShouldSkip(EnableLevel level) {
    return level < (engine::Application::IsDevelopmentBuild() ? EnableLevel::DebugBuild : EnableLevel::ReleaseBuild);
}

bool CoarseSampler::Setup() {
    Dispose();
    if (!IsValid() || ShouldSkip(EnabledIn)) return false;
    _run.isReady = true;
    _run.isRecording = true;
    _run.counter = Counters()[{Category, Stat}];
    return true;
}

bool CoarseSampler::MoveNext() {
    if (!IsReady()) return false;
    if (_run.isRecording && _run.counter) {
        if (std::ssize(_run.batch) >= BatchSize) _run.batch.erase(_run.batch.begin());
        _run.batch.push_back(_run.counter());
    }
    if (KeepsWaiting()) return true;
    _run.isRecording = std::ssize(_run.batch) < BatchSize;
    if (!_run.isRecording) ProcessSamples();
    return true;
}

CoarseSampler::Statistics CoarseSampler::Report(double div) const {
    const double mean = Mean() / div;
    const double stdev =
        HasSamples() ? std::sqrt(std::abs(_run.deviations) / static_cast<double>(_run.count)) / div : 0;
    return _run.max > 0 ? Statistics{_run.max / div, _run.min / div, mean, stdev} : Statistics{mean, mean, mean, stdev};
}

/// A wait starts when it is first asked about, and the next one after it has ended.
bool CoarseSampler::KeepsWaiting() {
    if (!IsResting()) return false;
    const bool inFrames = RestInterval.TicksAreFrames();
    const double now = inFrames ? engine::Time::FrameCount() : engine::Time::RealNow();
    if (!_run.restEnd) _run.restEnd = now + (inFrames ? RestInterval.Frames() : RestInterval.Seconds());
    if (now >= *_run.restEnd) _run.restEnd.reset();
    return _run.restEnd.has_value();
}

void CoarseSampler::ProcessSamples() {
    const double sample = std::accumulate(_run.batch.begin(), _run.batch.end(), 0.0) / BatchSize;
    _run.batch.clear();
    const double deviation = HasSamples() ? Mean() - sample : 0;
    _run.max = HasSamples() ? std::max(_run.max, sample) : sample;
    _run.min = HasSamples() ? std::min(_run.min, sample) : sample;
    _run.last = sample;
    _run.sum += sample;
    _run.deviations += deviation * std::abs(deviation);
    ++_run.count;
}

}  // namespace core
