#include "core/diagnostics/histogram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/foundation/floats.h"
#include "engine/base/clock.h"

namespace core {

namespace {

constexpr std::int64_t ShortestPeriod = 10;
/// Above this deviation, outliers no longer stretch the range.
constexpr float NoisyDeviation = 2;
constexpr float FlatSpread = 1.5f;
constexpr float HalfRangePerSpread = 0.6f;

}  // namespace

Histogram::Histogram(TimeInterval samplePeriod, int maxSamples)
    : m_Period(samplePeriod.Ticks < 1 ? TimeInterval::Frame : samplePeriod) {
    SetMaxSampleCount(maxSamples);
}

void Histogram::SetMaxSampleCount(int count) {
    _capacity = std::max(count, 1);
    m_Samples.erase(m_Samples.begin(), m_Samples.end() - std::min(SampleCount(), _capacity));
    m_Samples.reserve(_capacity);
}

void Histogram::SetCeiling(float ceiling) {
    if (ceiling < m_Floor) m_Floor = ceiling - std::abs(m_Ceiling - m_Floor);
    m_Ceiling = ceiling;
}

void Histogram::SetFloor(float floor) {
    if (floor > m_Ceiling) m_Ceiling = floor + std::abs(m_Ceiling - m_Floor);
    m_Floor = floor;
}

void Histogram::SampleValue(float value) {
    if (!ShouldAggregate(value)) return;
    const Sample sample = _bucket.empty() ? SampleOfOne(value) : SampleOfBucket();
    if (!_bucket.empty()) _bucket.assign(1, value);
    if (SampleCount() == _capacity) m_Samples.erase(m_Samples.begin());
    m_Samples.push_back(sample);
    _lastSample = sample.Mean;
}

int Histogram::AggregateSamples(float& mean, float& stdev, float& min, float& max) const {
    float sum = 0;
    float variances = 0;
    min = std::numeric_limits<float>::max();
    max = std::numeric_limits<float>::lowest();
    for (const Sample& sample : m_Samples) {
        sum += sample.Mean;
        variances += sample.StdDev * sample.StdDev;
        min = std::min(min, sample.Mean);
        max = std::max(max, sample.Mean);
    }
    const auto count = static_cast<float>(std::max(SampleCount(), 1));
    mean = sum / count;
    stdev = std::sqrt(variances / count);
    return SampleCount();
}

void Histogram::RecalulateHeight(int skipFirst) {
    m_MaxStdDev = 1;
    m_MinStdDev = m_Ceiling;
    if (skipFirst >= SampleCount()) return;
    const auto samples = std::span(m_Samples).subspan(std::max(skipFirst, 0));
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    Sample sum;
    for (const Sample& sample : samples) {
        low = std::min(low, sample.Mean);
        high = std::max(high, sample.Mean);
        if (sample.StdDev > m_MaxStdDev) {
            m_MaxStdDev = sample.StdDev;
        } else {
            m_MinStdDev = std::min(m_MinStdDev, sample.StdDev);
        }
        sum.Mean += sample.Mean;
        sum.StdDev += sample.StdDev;
    }
    const auto count = static_cast<float>(samples.size());
    FitRange(low, high, sum.Mean / count, sum.StdDev / count);
}

void Histogram::Clear() {
    _bucket.clear();
    m_Samples.clear();
    m_LastSampledAt.reset();
}

bool Histogram::ShouldAggregate(float sample) {
    const double now = engine::Time::RealNow();
    if (m_Period.Ticks >= ShortestPeriod) {
        if (!m_LastSampledAt) {
            m_LastSampledAt = now;
            _lastSample = sample;
        }
        if (now - *m_LastSampledAt < m_Period.Seconds()) {
            _bucket.push_back(sample);
            return false;
        }
    }
    m_LastSampledAt = now;
    return true;
}

/// A single value has no spread of its own, so its distance from the sample before stands in.
Histogram::Sample Histogram::SampleOfOne(float value) {
    if (m_Samples.empty()) return {value, 0};
    const Sample previous = m_Samples.back();
    const float step = std::abs(value - previous.Mean);
    if (previous.StdDev <= 0) return {value, step};
    if (previous.StdDev > m_MaxStdDev) {
        m_MaxStdDev = previous.StdDev;
    } else {
        m_MinStdDev = std::min(m_MinStdDev, previous.StdDev);
    }
    return {value, std::sqrt((previous.StdDev * previous.StdDev + step * step) / 2)};
}

Histogram::Sample Histogram::SampleOfBucket() const {
    const auto count = static_cast<float>(_bucket.size());
    const float mean = std::accumulate(_bucket.begin(), _bucket.end(), 0.f) / count;
    float squares = 0;
    for (const float value : _bucket) squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(Floats::Squeezed(squares) / count)};
}

void Histogram::FitRange(float low, float high, float mean, float deviation) {
    if (deviation > NoisyDeviation) {
        high = std::min(high, mean + 3 * deviation);
        low = std::max(low, mean - 3 * deviation);
    }
    const bool isFlat = high - low < FlatSpread;
    const bool isOutside = low < m_Floor || high > m_Ceiling;
    const bool isLoose = high + deviation < m_Ceiling || m_Floor < low - deviation;
    if (isFlat || isOutside || isLoose) {
        const float halfRange = isFlat ? 1 : HalfRangePerSpread * (high - low);
        m_Floor = mean - halfRange;
        m_Ceiling = mean + halfRange;
    }
    if (_lastSample < m_Floor) {
        m_Floor = _lastSample - (deviation + 1);
    } else if (_lastSample > m_Ceiling) {
        m_Ceiling = _lastSample + deviation + 1;
    }
}

}  // namespace core
