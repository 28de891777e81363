#pragma once

#include <string_view>

#include "app/events/global_observer.h"
#include "engine/scene/asset_object.h"

namespace app {

class AppConfig;

struct ConfigLoadedEvent : Observable {
    Ref<AppConfig> Config;
};

struct ConfigUpdatedEvent : Observable {
    Ref<AppConfig> Config;
};

/// The base of the objects that a remote configuration is written into. Its described fields are the tables.
class AppConfig : public engine::AssetObject {
public:
    static constexpr std::string_view IS_USING_BINARY_CONFIG_KEY = "IsUsingBinaryConfigKey";

    /// A new object of the same class, with nothing applied to it.
    AppConfig& NewInstance() const;
    /// Overwrites the tables and fields that the JSON names, turning texts into numbers and flags, and leaves the
    /// others. Text that is not a JSON object throws and changes nothing.
    void Overwrite(std::string_view json);

    /// Posts ConfigLoadedEvent.
    void OnConfigLoaded();
    /// Posts ConfigUpdatedEvent.
    void OnConfigUpdated();
    void OnConfigSkipped();

    /// Whether the built-in configuration is in use. One stored flag serves all configurations.
    static bool IsUsingBinaryConfig();
    static void setIsUsingBinaryConfig(bool isUsing);

private:
    DESCRIBE(AppConfig, (engine::AssetObject))
};

/// Holds the configuration in force for the process. `Slot` is the deriving class, so that each has its own.
template <class Slot>
class ConfigHolder {
public:
    static void SetConfig(AppConfig* config) { _config = config; }

    /// Null when none is set or it is of another class.
    template <class T>
    static T* GetAppConfig() {
        return dynamic_cast<T*>(_config.Get());
    }

private:
    static inline Ref<AppConfig> _config;
};

/// The game's own configuration; SharedAppConfig::LocalConfig() is the typed view of it.
class LocalConfig : public ConfigHolder<LocalConfig> {
public:
    /// Whether the built-in tables are in use in place of cached ones that this device had and could not read back
    /// (damaged, deleted, or dropped with an older version): what they plan may differ from what the player was
    /// playing. False once the back end's tables have been applied.
    static bool StandsInForLostTables() { return _hadLostTables && AppConfig::IsUsingBinaryConfig(); }
    /// Set at each launch by the loader of the configuration.
    static void SetHadLostTables(bool lost) { _hadLostTables = lost; }

private:
    static inline bool _hadLostTables = false;
};

}  // namespace app
