#pragma once

#include "engine/scene/component.h"

namespace app {
class SharedAppConfig;
}

namespace liveevents {

/// The live events' own configuration, apart from the game's. It is not fetched yet, so there never is one.
class LiveEventFlightsManager : public engine::Component {
public:
    static inline Ref<LiveEventFlightsManager> Current;

    app::SharedAppConfig* LiveEventConfig() const { return nullptr; }
    static void RequestFlight() {}

private:
    void Awake() override { Current = this; }

    DESCRIBE(LiveEventFlightsManager, (engine::Component))
};

}  // namespace liveevents
