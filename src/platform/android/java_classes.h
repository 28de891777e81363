#pragma once

#include <string>

namespace platform {

/// The Android version that the desktop passes for.
inline constexpr int ApiLevel = 34;

/// The activity and the few of Android's own classes that the game asks about the device.
void RegisterSystemClasses();
/// The maker's plug-ins: region, identity, native switches, mail, permissions and the credential store.
void RegisterPlugins();

/// Sixteen hexadecimal digits, drawn once for this data folder.
std::string AndroidId();

}  // namespace platform
