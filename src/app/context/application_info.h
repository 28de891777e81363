#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset_object.h"

namespace app {

enum class TargetPlatform {
    Mac,
    Windows,
    Android,
    iOS,
    Windows64,
    WebGL,
    WindowsStore,
    Linux,
    PS4,
    XboxOne,
    tvOS,
    Switch,
    Stadia,
    GameCoreXboxOne,
    PS5,
    EmbeddedLinux,
    QNX,
    VisionOS,
    NoTarget
};
DESCRIBE_ENUM(TargetPlatform, Mac, Windows, Android, iOS, Windows64, WebGL, WindowsStore, Linux, PS4, XboxOne, tvOS,
              Switch, Stadia, GameCoreXboxOne, PS5, EmbeddedLinux, QNX, VisionOS, NoTarget)

struct PlatformBuildNumber {
    TargetPlatform Platform = TargetPlatform::Mac;
    std::string BuildNumber;

    DESCRIBE(PlatformBuildNumber, (), Platform, BuildNumber)
};

/// The numbers of this release.
class PlayerSettingsData : public engine::AssetObject {
public:
    /// Never 0: a save that carries 0 counts as invalid.
    int VersionCode = 0;

    std::string BuildNumber() const { return BuildNumberForCurrentPlatform(); }
    /// "0" when the running platform has no entry.
    std::string BuildNumberForCurrentPlatform() const;

private:
    std::vector<PlatformBuildNumber> _platformBuildNumbers;

    DESCRIBE(PlayerSettingsData, (engine::AssetObject), VersionCode, _platformBuildNumbers)
};

/// What kind of build is running, and on what.
class BuildInfo {
public:
    static bool IsDebugBuild();
    static app::TargetPlatform TargetPlatform() { return CurrentTargetPlatform(); }
    static app::TargetPlatform CurrentTargetPlatform();

    static const std::string& BuildNumber() { return _buildNumber; }
    static void SetBuildNumber(std::string buildNumber) { _buildNumber = std::move(buildNumber); }

private:
    static inline std::string _buildNumber;
};

/// The app's name and version, which the application context fills in, and the ids by which the back end knows it.
class ApplicationInfo {
public:
    static inline const std::string HALVANE_ANDROID_INTERNAL_BUNDLE_ID = "com.orvane.snakehalvaneandroid";
    static inline const std::string HALVANE_SHARED_INTERNAL_BUNDLE_ID = "com.orvane.snakehalvane";

    static inline std::string AppName;
    static inline std::string Version;
    static inline int VersionCode = 0;

    static void AutoSetup();

    /// The signed-in profile's id; empty before the first one has signed in.
    static std::string Udid();
    /// The store's id of the app; empty while there is no configuration.
    static std::string AppId();

    static const std::string& FlightAppName() { return HALVANE_ANDROID_INTERNAL_BUNDLE_ID; }
    static const std::string& FakeBundleId() { return HALVANE_ANDROID_INTERNAL_BUNDLE_ID; }
    static const std::string& OVServicesAppName() { return HALVANE_ANDROID_INTERNAL_BUNDLE_ID; }
    static const std::string& CloudSaveAppName() { return HALVANE_ANDROID_INTERNAL_BUNDLE_ID; }
    static const std::string& LeaderboardAppName() { return HALVANE_ANDROID_INTERNAL_BUNDLE_ID; }
    static const std::string& RedeemCreditsAppName() { return HALVANE_ANDROID_INTERNAL_BUNDLE_ID; }
    static const std::string& EventLeaderboardAppName() { return HALVANE_SHARED_INTERNAL_BUNDLE_ID; }
};

}  // namespace app
