/*
 * Creates, fills and announces configuration objects, and keeps the stored flag that tells whether
 * the built-in one is in use.
 */
#include "app/config/app_config.h"

#include "app/prefs/prefs_manager.h"
#include "app/storage/object_serializer.h"
#include "engine/scene/registry.h"
#include "engine/storage/preferences.h"

namespace app {

// The registry is searched by the object's actual class, so calling this through an AppConfig
// reference still creates the derived type. Adopt takes over ownership, and the caller gets only a
// reference.
AppConfig& AppConfig::NewInstance() const {
    const engine::RegisteredClass* registered = engine::Registry::Find(*this);
    if (!registered) throw std::logic_error("A configuration's class must be registered");
    std::unique_ptr<AppConfig> instance(static_cast<AppConfig*>(registered->create().release()));
    instance->SetName(std::string(registered->type->name));
    return static_cast<AppConfig&>(Adopt(std::move(instance)));
}

void AppConfig::Overwrite(std::string_view json) {
    ObjectDeserializer::DeserializeAssetObjectFromJson(json, *this);
}

void AppConfig::OnConfigLoaded() {
    GlobalObserver::NotifyObservers(ConfigLoadedEvent{.Config = this});
}

void AppConfig::OnConfigUpdated() {
    GlobalObserver::NotifyObservers(ConfigUpdatedEvent{.Config = this});
}

void AppConfig::OnConfigSkipped() {
    setIsUsingBinaryConfig(false);
}

bool AppConfig::IsUsingBinaryConfig() {
    // With nothing stored yet, as on a first launch, the built-in configuration counts as in use.
    return PrefsUtil::GetBool(IS_USING_BINARY_CONFIG_KEY, true);
}

void AppConfig::setIsUsingBinaryConfig(bool isUsing) {
    PrefsUtil::SetBool(IS_USING_BINARY_CONFIG_KEY, isUsing);
    engine::Preferences::Save();
}

}  // namespace app
