#pragma once

#include <functional>

#include "app/config/app_config.h"
#include "app/features/feature.h"
#include "engine/scene/component.h"

namespace app {

/// Makes the GameController. It must come before LocalConfigFeature, or no switch is ever set up.
class GameControllerFeature : public Feature {
public:
    Ref<engine::SceneObject> GameControllerTemplate;

    IFeature* Init(IContext* context) override;

private:
    DESCRIBE(GameControllerFeature, (Feature), GameControllerTemplate)
};

/// Writes each remote configuration into the live one, and keeps the switches and toggles in step with the tables. It
/// hears of replies through the GameEventListener on its object, and lives as long as the app.
class GameController : public engine::Component {
public:
    static constexpr const char* SessionLoggingEnabledKey = "SessionLoggingEnabled";

    static bool SessionLoggingEnabled();
    /// Once on, it stays on.
    static void SetSessionLoggingEnabled(bool isEnabled);

    // An argument that is not an ObjectVariable with the tables is ignored.
    void OnFlightsRequestComplete(engine::AssetObject* arg);
    void OnOVAppUpdatesFlightRequestComplete(engine::AssetObject* arg);
    void OnFlightsRequestSkipped();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConfigLoaded(const ConfigLoadedEvent&);
    void OnConfigUpdated(const ConfigUpdatedEvent&);

    void Apply(engine::AssetObject* arg, Ref<AppConfig> config, std::function<void()> afterwards);
    void RequestLiveEventFlight();
    Routine RequestLiveEventFlightOncePossible();

    engine::RoutineHandle _liveEventRequest;

    DESCRIBE(GameController, (engine::Component), OnFlightsRequestSkipped)
};

}  // namespace app
