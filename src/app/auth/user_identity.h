#pragma once

#include <optional>
#include <string>

namespace app {

/// The udid that every request to the back end carries: the id of the profile that signed in last.
class UserIdentity {
public:
    /// Empty until a profile has signed in on this device.
    static std::string UniqueIdentifier();
    /// For when the profile has changed.
    static void RefreshUdid();
    /// The device's own id, from the identity plug-in. The login does not use it.
    static std::optional<std::string> GetAndroidUdid();

private:
    static inline std::string _uniqueIdentifier;
};

}  // namespace app
