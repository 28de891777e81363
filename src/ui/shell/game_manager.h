#pragma once

#include "engine/scene/component.h"

namespace liveevents {
class LiveEventFlightsManager;
}
namespace player {
class CloudSaveManager;
}

namespace ui {

/// Holds the main scene's cloud save and live-event configuration.
class GameManager : public engine::Component {
public:
    static inline Ref<GameManager> Current;

    Ref<player::CloudSaveManager> CloudSaveManager;
    Ref<liveevents::LiveEventFlightsManager> LiveEventFlightsManager;
};

}  // namespace ui
