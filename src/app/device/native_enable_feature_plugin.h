#pragma once

#include <string>

namespace app {

/// On/off flags that the maker's Java plug-in keeps, so that native code can see them. They have nothing to do with the
/// configuration's switches. Without a Java side every flag is on and changes are only logged.
class NativeEnableFeaturePlugin {
public:
    static constexpr const char* PLUGIN_NAME = "com.orvane.engineplugins.enablefeature.EnableFeature";

    /// The plug-in answers for unknown keys too, so the default is never used. False when the plug-in is missing.
    static bool IsFeatureEnabled(const std::string& key, bool defaultState);

    // These take effect at the end of the frame.
    static void EnableFeature(std::string key);
    static void DisableFeature(std::string key);
};

}  // namespace app
