#pragma once

#include <string>

#include "app/config/app_config.h"
#include "app/features/feature.h"

namespace app {

/// The base of the features that have a configuration ready at launch without waiting for the network: from the cache
/// of the last reply if that can be trusted, or else from the built-in tables.
class ConfigLoaderFeature : public Feature {
public:
    static constexpr const char* AppVersionKey = "snake_app_version";

    /// An asset of the configuration's class.
    Ref<AppConfig> Config;
    /// A folder of the assets with one JSON file for each table.
    std::string DefaultConfigData;
    /// Fills a new object of that class instead of the asset itself.
    bool UseNewInstance = true;

    /// The tables of such a folder as one JSON object.
    static std::string ReadBuiltInTables(const std::string& folder);

    /// Whether a cache on this device would be of the running version.
    virtual bool IsVersionMatched() const = 0;

protected:
    /// Makes the object and fills it.
    AppConfig& LoadConfig();

    /// Takes note of a version that did not match, and drops its cache.
    virtual void OnVersionChanged() = 0;
    /// False or an exception when there is no sound cache.
    virtual bool LoadCache(AppConfig& target) = 0;
    /// The preference in which the flights client remembers what it has cached.
    virtual const char* GetLastUpdateHashKey() const = 0;

    bool _isUsingCache = false;

private:
    DESCRIBE(ConfigLoaderFeature, (Feature), Config, DefaultConfigData, UseNewInstance)
};

/// Loads the game's configuration and posts ConfigLoadedEvent. It comes after the GameControllerFeature, which must
/// hear that, and before every feature that reads the configuration.
class LocalConfigFeature : public ConfigLoaderFeature {
public:
    IFeature* Init(IContext* context) override;
    bool IsVersionMatched() const override;

private:
    void OnVersionChanged() override;
    bool LoadCache(AppConfig& target) override;
    const char* GetLastUpdateHashKey() const override;

    DESCRIBE(LocalConfigFeature, (ConfigLoaderFeature))
};

/// Loads the app-update configuration. It comes after LocalConfigFeature, from which it would hide a change of version.
class OVAppUpdatesLocalConfigFeature : public ConfigLoaderFeature {
public:
    IFeature* Init(IContext* context) override;
    bool IsVersionMatched() const override;

private:
    void OnVersionChanged() override;
    bool LoadCache(AppConfig& target) override;
    const char* GetLastUpdateHashKey() const override;

    DESCRIBE(OVAppUpdatesLocalConfigFeature, (ConfigLoaderFeature))
};

}  // namespace app
