#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {
struct OnGameStartEvent;
}

namespace analytics {

/// Counts the frames of a game and samples its memory, for the summary that is sent when the player dies.
class SystemInfoTracker : public engine::Component {
public:
    static inline Ref<SystemInfoTracker> Current;

    /// Frames played over all the time since the game began; 0 when none has passed.
    float GetAverageFPS() const;
    /// Megabytes of heap, with two decimals.
    std::string GetAverageRam() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGameDidStart(const game::OnGameStartEvent& event);

    /// Memory is sampled once in so many frames.
    int _framesInterval = 60;

    int _frameCount = 0;
    float _gameStartTime = 0;
    float _totalRamMb = 0;
    int _ramUpdateCount = 0;

    DESCRIBE(SystemInfoTracker, (engine::Component), _framesInterval)
};

}  // namespace analytics
