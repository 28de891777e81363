#pragma once

#include "engine/scene/component.h"

namespace liveevents {
class LiveEventFlightsManager;
}
namespace player {
class CloudSaveManager;
}

namespace ui {

/// Makes the main scene's cloud save and live-event configuration from their templates, and holds them.
class GameManager : public engine::Component {
public:
    static inline Ref<GameManager> Current;

    Ref<player::CloudSaveManager> CloudSaveManager;
    Ref<liveevents::LiveEventFlightsManager> LiveEventFlightsManager;

private:
    void Awake() override;

    Ref<engine::SceneObject> CloudSaveManagerObject;
    Ref<engine::SceneObject> LiveEventFlightsManagerObject;

    DESCRIBE(GameManager, (engine::Component), CloudSaveManagerObject, LiveEventFlightsManagerObject)
};

}  // namespace ui
