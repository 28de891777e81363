#pragma once

#include <string>

namespace platform {

/// The Android version that the desktop passes for.
inline constexpr int ApiLevel = 34;

/// The activity and the few of Android's own classes that the game asks about the device.
void RegisterSystemClasses();
/// The maker's plug-ins: region, identity, native switches, mail, permissions and the credential store.
void RegisterPlugins();

/// The maker's plug-in for alerts, shown as the engine's own.
void RegisterAlertViewPlugin();

/// How a plug-in calls back into the game: the described method of that name on each component of the named object,
/// with a text argument.
void SendMessage(const std::string& objectName, const std::string& methodName, const std::string& argument = "");

/// Sixteen hexadecimal digits, drawn once for this data folder.
std::string AndroidId();

}  // namespace platform
