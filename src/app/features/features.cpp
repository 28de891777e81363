/*
 * Keeps the features made in code in one shared list and passes each call on to those that
 * implement the matching interface. FeatureController fills the list as it wakes, then turns its
 * engine callbacks into walks over it.
 */
#include "app/features/features.h"

#include "app/context/log.h"
#include "app/features/database.h"
#include "engine/base/clock.h"
#include "player/profile/daily_login_tracking_feature.h"

namespace app {
namespace {

std::vector<std::shared_ptr<IFeature>> registered;

/// By index, because a feature may register another while it is being called.
template <class Capability, class Call>
void ForEach(Call call) {
    // The size is read again on each pass, so a feature added during the walk is reached by that
    // same walk.
    for (std::size_t i = 0; i < registered.size(); ++i) {
        if (auto* feature = dynamic_cast<Capability*>(registered[i].get())) call(*feature);
    }
}

}  // namespace

void Features::AddFeature(std::shared_ptr<IFeature> feature) {
    IFeature* added = feature.get();
    // The type is taken from the object, not the pointer, so a derived class does not count as a
    // duplicate of its base.
    if (!added || Find(typeid(*added))) return;
    registered.push_back(std::move(feature));
    // Sent after the feature is stored, so an observer can already find it with GetFeature.
    GlobalObserver::NotifyObservers(FeatureAddedEvent{.Feature = added});
}

IFeature* Features::Find(const std::type_info& type) {
    for (const auto& entry : registered) {
        IFeature& feature = *entry;
        if (typeid(feature) == type) return &feature;
    }
    return nullptr;
}

void Features::Enable() {
    ForEach<IFeature>([](IFeature& feature) { feature.SetIsEnabled(true); });
}

void Features::Disable() {
    ForEach<IFeature>([](IFeature& feature) { feature.SetIsEnabled(false); });
}

void Features::Update(float deltaTime) {
    ForEach<IFeatureUpdate>([=](IFeatureUpdate& feature) { feature.OnUpdate(deltaTime); });
}

void Features::Pause() {
    ForEach<IFeaturePause>([](IFeaturePause& feature) { feature.OnPause(); });
}

void Features::Resume() {
    ForEach<IFeatureResume>([](IFeatureResume& feature) { feature.OnResume(); });
}

void Features::Destroy() {
    ForEach<IFeatureDestroy>([](IFeatureDestroy& feature) { feature.OnDestroy(); });
}

// Releases the registry's ownership without calling OnDestroy; Destroy has to run first if the
// features are to be told.
void Features::Clear() {
    registered.clear();
}

void FeatureController::InitializeGameFeatures() {
    Features::AddFeature(std::make_shared<DatabaseFeature>());

    // AddFeature would refuse a second one too, but only after it had been built and its Init had
    // run.
    if (Features::GetFeature<player::DailyLoginTrackingFeature>()) return;
    const auto loginTracking = std::make_shared<player::DailyLoginTrackingFeature>();
    // Done before registering, so that observers of FeatureAddedEvent receive a feature that has
    // been through Init.
    loginTracking->Init(nullptr);
    Features::AddFeature(loginTracking);
}

// Also switches on features that begin disabled, as DatabaseFeature does.
void FeatureController::OnEnable() {
    Log::Verbose("FEATURE CONTROLLER", "== ENABLE FEATURES ==================================================");
    Features::Enable();
}

void FeatureController::Update() {
    Features::Update(engine::Time::DeltaTime());
}

void FeatureController::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        Features::Pause();
    } else {
        Features::Resume();
    }
}

}  // namespace app
