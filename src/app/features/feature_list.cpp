/*
 * Starts a list of features in order and later passes pause and resume to those that implement
 * them. OnAwake sorts out who can pause or resume, Init starts the features, and until it has
 * finished Pause and Resume do nothing.
 */
#include "app/features/feature_list.h"

#include "app/context/log.h"

namespace app {

void FeatureList::OnAwake() {
    _awoke = false;
    _pausables.clear();
    _resumables.clear();
    for (Feature* feature : Features) {
        // The cast of an empty entry gives null, so neither list ever holds one.
        if (dynamic_cast<IFeaturePause*>(feature)) _pausables.push_back(feature);
        if (dynamic_cast<IFeatureResume*>(feature)) _resumables.push_back(feature);
    }
}

void FeatureList::Init(IContext* context) {
    if (_awoke) return;
    for (Feature* feature : Features) {
        if (!feature) continue;
        PrintLog("Initializing " + feature->ToString());
        feature->Init(context);
    }
    _awoke = true;
}

void FeatureList::Pause() {
    if (!_awoke) return;
    for (const Ref<Feature>& feature : _pausables) {
        PrintLog("Pausing " + feature->ToString());
        // The reference cast cannot fail, since OnAwake admitted only features that have this
        // interface.
        dynamic_cast<IFeaturePause&>(*feature).OnPause();
    }
}

void FeatureList::Resume() {
    if (!_awoke) return;
    for (const Ref<Feature>& feature : _resumables) {
        PrintLog("Resuming " + feature->ToString());
        dynamic_cast<IFeatureResume&>(*feature).OnResume();
    }
}

void FeatureList::PrintLog(std::string_view message) {
    Log::Verbose("Feature", message, "orange");
}

IFeature* GameFeature::Init(IContext* context) {
    if (GameFeatures) {
        // Without this the inner Init would return at once on a second start.
        GameFeatures->OnAwake();
        GameFeatures->Init(context);
    }
    return this;
}

void GameFeature::OnResume() {
    if (GameFeatures) GameFeatures->Resume();
}

void GameFeature::OnPause() {
    if (GameFeatures) GameFeatures->Pause();
}

}  // namespace app
