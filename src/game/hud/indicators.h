#pragma once

#include "game/hud/location_indicator.h"

namespace ui {
class CanvasFadeTransition;
}

namespace game {

class SnakeController;

/// Points at the longest snake, unless that is the player's.
class LeaderIndicator : public LocationIndicator {
public:
    static inline Ref<LeaderIndicator> Current;

    void SetTarget() override;
    void UpdateLocationIndicatorPosition() override;

private:
    void Awake() override { Current = this; }

    Ref<SnakeController> _leaderSnake;

    DESCRIBE(LeaderIndicator, (LocationIndicator))
};

/// Points at the zone from which the boss can be hurt.
class ChargingZoneIndicator : public LocationIndicator {
public:
    static inline Ref<ChargingZoneIndicator> Current;

    Ref<engine::Image> progressImage;
    Ref<engine::Image> crosshairImage;

    /// Fades the whole indicator in or out.
    void ShowChargingZone(bool shouldShow);

    void SetTarget() override;
    void UpdateLocationIndicatorPosition() override;
    void ShowLocationIndicator(bool isVisible) override;

private:
    void Awake() override { Current = this; }

    Ref<ui::CanvasFadeTransition> fadeTransition;

    DESCRIBE(ChargingZoneIndicator, (LocationIndicator), progressImage, crosshairImage, fadeTransition)
};

/// Once a second, puts the crown on the longest snake and takes it off all others.
class LeaderCrownIndicator : public engine::Component {
public:
    static inline Ref<LeaderCrownIndicator> Current;

    void UpdateLeaderCrown();
    /// Null in an empty arena.
    static SnakeController* GetLeader();

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine KeepCrownOnLeader();

    DESCRIBE(LeaderCrownIndicator, (engine::Component))
};

}  // namespace game
