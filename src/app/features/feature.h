#pragma once

#include <string>

#include "app/context/global_context.h"
#include "engine/scene/asset_object.h"

namespace app {

/// A service that lives as long as the app. It honours its own IsEnabled: whoever starts it does not look.
class IFeature {
public:
    virtual ~IFeature() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;
    /// Returns the feature itself. Features made in code are given no context.
    virtual IFeature* Init(IContext* context) = 0;
};

class IFeaturePause {
public:
    virtual ~IFeaturePause() = default;
    virtual void OnPause() = 0;
};

class IFeatureResume {
public:
    virtual ~IFeatureResume() = default;
    virtual void OnResume() = 0;
};

/// Honoured by the Features registry only, never by a FeatureList.
class IFeatureUpdate {
public:
    virtual ~IFeatureUpdate() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

/// Honoured by the Features registry only. In a Feature the same override is also the asset object's own OnDestroy,
/// which the engine calls as it stops.
class IFeatureDestroy {
public:
    virtual ~IFeatureDestroy() = default;
    virtual void OnDestroy() = 0;
};

/// The base of the services that the application context starts. They are listed in assets/objects/features.xml.
class Feature : public engine::AssetObject, public IFeature {
public:
    /// The class's name with its namespace; also the tag of its log lines.
    virtual std::string ToString() const;

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) override { _isEnabled = isEnabled; }

private:
    bool _isEnabled = true;

    DESCRIBE(Feature, (engine::AssetObject), _isEnabled)
};

}  // namespace app
