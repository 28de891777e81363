#pragma once

#include <memory>
#include <typeinfo>

#include "app/events/global_observer.h"
#include "app/features/feature.h"
#include "engine/scene/component.h"

namespace app {

struct FeatureAddedEvent : Observable {
    IFeature* Feature = nullptr;
};

/// The features that the game makes in code, one of each class. Unlike those of a FeatureList they are ticked and told
/// of their end. Every walk goes in order of registration and ignores IsEnabled.
class Features {
public:
    /// Does nothing when one of the same class is already there.
    static void AddFeature(std::shared_ptr<IFeature> feature);
    /// The feature of exactly this class, or null.
    template <class T>
    static T* GetFeature() {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

    static void Enable();
    static void Disable();
    static void Update(float deltaTime);
    static void Pause();
    static void Resume();
    /// Tells the features, which stay registered.
    static void Destroy();

    /// Forgets every feature, as at the start of a launch.
    static void Clear();

private:
    static IFeature* Find(const std::type_info& type);
};

/// Registers the game's code-made features and drives the Features registry from its own callbacks.
class FeatureController : public engine::Component {
public:
    /// Others look their features up as they wake.
    static constexpr int ExecutionOrder = -900;

private:
    void Awake() override { InitializeGameFeatures(); }
    void OnEnable() override;
    void OnDisable() override { Features::Disable(); }
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override { Features::Destroy(); }

    void InitializeGameFeatures();

    DESCRIBE(FeatureController, (engine::Component))
};

}  // namespace app
