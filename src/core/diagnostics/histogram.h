#pragma once

#include <optional>
#include <vector>

#include "core/foundation/colors.h"
#include "core/time/time_interval.h"
#include "engine/base/math.h"

namespace engine {
class Painter;
}

namespace core {

/// The recent history of one figure, such as the frame rate, with a mean and a deviation for each period. PerfGUI plots
/// it through MeGUI, between a floor and a ceiling that can be fitted to the data.
class Histogram {
public:
    struct Sample {
        float Mean = 0;
        float StdDev = 0;
    };

    enum class Draw {
        None = 0,
        Background = 1,
        MeanGraph = 2,
        MeanLabel = 4,
        StdDevGraph = 8,
        StdDevLabel = 16,
        CeilLabel = 32,
        FloorLabel = 64,
        Everything = 255,

        Mean = MeanGraph | MeanLabel,
        StdDev = StdDevGraph | StdDevLabel,
        Graph = MeanGraph | StdDevGraph,
        Label = MeanLabel | StdDevLabel,
        RangeLabels = CeilLabel | FloorLabel,
        Default = Background | Mean | RangeLabels,
    };
    DESCRIBE_NESTED_ENUM(Draw, None, Background, MeanGraph, MeanLabel, StdDevGraph, StdDevLabel, CeilLabel, FloorLabel,
                         Everything, Mean, StdDev, Graph, Label, RangeLabels, Default)

    friend constexpr Draw operator|(Draw a, Draw b) { return Draw(static_cast<int>(a) | static_cast<int>(b)); }
    friend constexpr Draw operator^(Draw a, Draw b) { return Draw(static_cast<int>(a) ^ static_cast<int>(b)); }

    Histogram() : Histogram(TimeInterval::OfSeconds(0.5), 60) {}
    /// With a period of under ten ticks or frames, every value is a sample.
    Histogram(TimeInterval samplePeriod, int maxSamples);

    int SampleCount() const { return static_cast<int>(m_Samples.size()); }
    int MaxSampleCount() const { return _capacity; }
    /// At least 1. The newest samples stay.
    void SetMaxSampleCount(int count);
    TimeInterval SamplePeriod() const { return m_Period; }
    void SetSamplePeriod(TimeInterval period) { m_Period = period; }
    /// The newest sample's mean, or before there is one the first value.
    float LastSample() const { return _lastSample; }

    // Moving one past the other takes that along, at the same distance.
    float Ceiling() const { return m_Ceiling; }
    void SetCeiling(float ceiling);
    float Floor() const { return m_Floor; }
    void SetFloor(float floor);

    void SampleValue(float value);
    /// Over the whole window; tells how many samples that is.
    int AggregateSamples(float& mean, float& stdev, float& min, float& max) const;
    /// Newest first.
    std::vector<Sample> GetInternalSamples() const { return {m_Samples.rbegin(), m_Samples.rend()}; }
    /// Fits the display range to the samples, leaving out the oldest few.
    void RecalulateHeight(int skipFirst = 0);
    /// The range stays.
    void Clear();

    void DrawOnGUI(engine::Painter& painter, engine::Rect2 screenRect, Draw flags = Draw::Default,
                   Rgba32 line = Colors::Green, Rgba32 background = Colors::Background) const;
    void DrawMeanLine(engine::Painter& painter, const engine::Rect2& bounds, Rgba32 color) const;
    void DrawStdDevLine(engine::Painter& painter, const engine::Rect2& bounds, Rgba32 color) const;

private:
    bool ShouldAggregate(float sample);
    Sample SampleOfOne(float value);
    Sample SampleOfBucket() const;
    void FitRange(float low, float high, float mean, float deviation);
    void DrawSeries(engine::Painter& painter, const engine::Rect2& bounds, Rgba32 color, float Sample::*figure,
                    int count, float low, float span) const;

    /// Oldest first.
    std::vector<Sample> m_Samples;
    int _capacity = 1;
    /// The values of the period under way.
    std::vector<float> _bucket;
    float _lastSample = 0;
    TimeInterval m_Period;
    /// In real seconds.
    std::optional<double> m_LastSampledAt;
    float m_Ceiling = 1;
    float m_Floor = 0;
    float m_MinStdDev = 0;
    float m_MaxStdDev = 0;
};

}  // namespace core
