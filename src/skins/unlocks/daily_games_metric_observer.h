#pragma once

#include "engine/scene/component.h"
#include "player/stats/metric_value.h"

namespace skins {

struct OnFinishLoadingSkinEvent;

/// Passes the day's count of matches from the statistics on to the unlock conditions, once the skins are loaded.
class DailyGamesMetricObserver : public engine::Component, public player::IGameMetricsBest {
public:
    player::MetricType TargetMetric() const override { return player::MetricType::GamesAI; }
    void OnMetricUpdate(player::MetricValue) override {}
    void OnNewBest(player::MetricValue value) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Initialize(const OnFinishLoadingSkinEvent&);

    bool _isInitialized = false;

    DESCRIBE(DailyGamesMetricObserver, (engine::Component))
};

}  // namespace skins
