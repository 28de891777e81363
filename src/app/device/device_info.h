#pragma once

#include <string>
#include <string_view>

namespace app {

/// What Android says about itself. Each answer is asked for once.
class SystemInfoUtility {
public:
    /// The API level as text; empty without a Java side.
    static const std::string& SystemVersion();
    /// "US" when the plug-in names none. A failure of the call reaches the caller.
    static const std::string& Region();
    /// Throws core::FormatException when either is no whole number.
    static bool IsOsVersionGreaterThanOrEqual(std::string_view minimumVersion);
    /// The last word of the operating system's description.
    static std::string GetEditorSystemVersion();

private:
    static inline std::string SYSTEM_VERSION;
    static inline std::string REGION;
};

enum class DeviceType { Unknown, Editor, iPhone, iPod, iPad, Android };

/// What kind of device this is. Having a Java side is what being on Android means here.
class DeviceInfoUtility {
public:
    /// The model; empty off Android.
    static std::string GetDeviceName();
    static DeviceType GetDeviceType();
    /// -1 off Android.
    static int GetDeviceAPILevel();
};

/// Sorts devices by their memory, so that small ones get the cheaper effects.
class RamHelper {
public:
    // Megabytes.
    static constexpr int DefaultLowEndDeviceRam = 512;
    static constexpr int ScreenRecordingRamRequirement = 2000;

    static bool IsLowEndDevice() { return Has512MBRamOrLess(); }
    static bool Has512MBRamOrLess();
    static bool IsEligibleForScreenRecording();
};

}  // namespace app
