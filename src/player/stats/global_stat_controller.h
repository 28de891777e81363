#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player/stats/metric_value.h"

namespace player {

struct GameStat {
    MetricType TargeMetricType = MetricType::Score;

    DESCRIBE(GameStat, (), TargeMetricType)
};

/// Hands the chosen statistics to the results screen after a death.
class GlobalStatController : public engine::Component {
public:
    static inline Ref<GlobalStatController> Instance;

    std::vector<GameStat> GameStats;

    void UpdateStats() const;

private:
    void Awake() override { Instance = this; }

    DESCRIBE(GlobalStatController, (Component), GameStats)
};

}  // namespace player
