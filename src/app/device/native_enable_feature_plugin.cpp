/*
 * Carries feature flags to and from a Java plug-in. Changes wait in the dispatcher until the end
 * of the frame, but reads ask at once, so a flag read right after its change still has the old
 * value.
 */
#include "app/device/native_enable_feature_plugin.h"

#include "app/context/log.h"
#include "app/threading/dispatcher.h"
#include "engine/java/java.h"

namespace app {
namespace {

using engine::Java;
using engine::JavaObject;

JavaObject FindPlugin() {
    try {
        return Java::Class(NativeEnableFeaturePlugin::PLUGIN_NAME);
    } catch (const engine::JavaException&) {
        // A missing class becomes an empty object, which callers test for.
        return nullptr;
    }
}

void Switch(const std::string& key, bool isOn) {
    const JavaObject plugin = FindPlugin();
    // With Java but no plug-in the change is dropped before it is logged.
    if (Java::IsAvailable() && !plugin) return;
    Log::Verbose("NativeEnableFeaturePlgun", (isOn ? "Enable Feature: " : "Disable Feature: ") + key);
    if (plugin) plugin.Call(isOn ? "enableFeature" : "disableFeature", key);
}

}  // namespace

bool NativeEnableFeaturePlugin::IsFeatureEnabled(const std::string& key, bool) {
    if (!Java::IsAvailable()) return true;
    const JavaObject plugin = FindPlugin();
    return plugin && plugin.Call<bool>("isFeatureEnabled", key);
}

void NativeEnableFeaturePlugin::EnableFeature(std::string key) {
    // The key is captured by copy because the call runs after this method has returned.
    GlobalDispatcher::InvokeAfterEndOfFrame([key] { Switch(key, true); });
}

void NativeEnableFeaturePlugin::DisableFeature(std::string key) {
    GlobalDispatcher::InvokeAfterEndOfFrame([key] { Switch(key, false); });
}

}  // namespace app
