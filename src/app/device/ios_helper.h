#pragma once

namespace app {

/// Questions and requests meant for another kind of phone.
class iOSHelper {
public:
    static bool IsIpadDevice() { return false; }
    static bool IsiOSAppOnMac() { return false; }
    // These only log an error.
    static void OpenAppSettings();
    static void OpenGameCenterDashboard(int state);
};

}  // namespace app
