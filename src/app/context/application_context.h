#pragma once

#include "app/context/application_info.h"
#include "app/context/global_context.h"
#include "app/context/singleton_behaviour.h"
#include "app/features/feature_list.h"

namespace app {

/// The root of the running app. On waking it becomes the global routine host and starts the features in their listed
/// order; from then on it drains the main-thread queue every frame and passes pause and resume on.
class ApplicationContext : public SingletonBehaviour<ApplicationContext>, public IContext {
public:
    /// Everything else in its scene may rely on the features having started.
    static constexpr int ExecutionOrder = -1000;

    Ref<FeatureList> Features;

    PlayerSettingsData* PlayerSettings() const override { return _playerSettings; }
    engine::RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void StopRoutine(const engine::RoutineHandle& routine) override { routine.Stop(); }
    void StopAllRoutines() override { Component::StopAllRoutines(); }

protected:
    void OnAwake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    Ref<PlayerSettingsData> _playerSettings;

    DESCRIBE(ApplicationContext, (SingletonBehaviour<ApplicationContext>), _playerSettings, Features)
};

/// The game's application context, as in "templates/app/context".
class GameContext : public ApplicationContext {
public:
    /// True once every feature has started.
    bool IsInitialized = false;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    DESCRIBE(GameContext, (ApplicationContext))
};

}  // namespace app
