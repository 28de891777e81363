#pragma once

#include "game/hud/location_indicator.h"

namespace game {

/// Points at the boss while its head is out of view.
class ReaperIndicator : public LocationIndicator {
public:
    void SetTarget() override;
    void UpdateLocationIndicatorPosition() override;

private:
    DESCRIBE(ReaperIndicator, (LocationIndicator))
};

}  // namespace game
