#pragma once

#include "engine/describe/describe.h"

namespace player {

enum class MetricType {
    Score,
    Kill,
    TopPosition,
    Die,
    GamesAI,
    EventKill,
    EventScore,
    EventGamesPlayed,
    EventRoamingPelletsCollected,
    YoutubeVideosWatched = 10,
    RerunEventKill,
    RerunEventScore,
    RerunEventGamesPlayed,
    RerunEventRoamingPelletsCollected,
    Share
};
DESCRIBE_ENUM(MetricType, Score, Kill, TopPosition, Die, GamesAI, EventKill, EventScore, EventGamesPlayed,
              EventRoamingPelletsCollected, YoutubeVideosWatched, RerunEventKill, RerunEventScore,
              RerunEventGamesPlayed, RerunEventRoamingPelletsCollected, Share)

enum class MetricValueType { current, best, total, last };
DESCRIBE_ENUM(MetricValueType, current, best, total, last)

/// The numbers of one statistic. They are described in the order of the export.
struct MetricValue {
    /// Of the running life or match.
    int Current = 0;
    int Best = 0;
    int Total = 0;
    /// Of the last finished match.
    int Last = 0;
    /// Within the live event's current step, and within the whole event.
    int CurrentStepTotal = 0;
    int CurrentEventTotal = 0;

    int GetValueByType(MetricValueType type) const {
        switch (type) {
            case MetricValueType::current: return Current;
            case MetricValueType::best: return Best;
            case MetricValueType::total: return Total;
            case MetricValueType::last: return Last;
        }
        return 0;
    }
    void FinalizeMetricValue() {
        Last = Current;
        Current = 0;
    }
    bool operator==(const MetricValue&) const = default;

    DESCRIBE(MetricValue, (), Current, Best, Total, CurrentStepTotal, CurrentEventTotal, Last)
};

/// A component that shows a statistic. It is forgotten when it is destroyed.
class IGameMetric {
public:
    virtual ~IGameMetric() = default;
    virtual MetricType TargetMetric() const = 0;
    virtual void OnMetricUpdate(MetricValue value) = 0;
};

class IGameMetricsBest : public IGameMetric {
public:
    virtual void OnNewBest(MetricValue value) = 0;
};

}  // namespace player
