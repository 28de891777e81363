#pragma once

#include <string>
#include <string_view>

#include "engine/java/java.h"

/// Thin calls to Android and the maker's plug-ins. Unless it says otherwise, a call that fails throws JavaException.
namespace app {

class AndroidHelper {
public:
    static int GetSDKLevel() { return engine::Java::Class("android.os.Build$VERSION").Get<int>("SDK_INT"); }
    static engine::JavaObject GetCurrentActivity() { return engine::Java::CurrentActivity(); }
};

class MailPlugin {
public:
    static bool CanSendMail();
    static bool SendMail(std::string_view recipient, std::string_view subject, std::string_view message);
};

/// Other apps on the device, by package name. A failure is logged and gives false.
class ApplicationUtil {
public:
    static bool IsAppInstalled(std::string_view bundleID);
    static bool OpenApp(std::string_view bundleID);

    // These throw core::NotImplementedException.
    static bool IsIOSAppInstalled(std::string_view bundleID);
    static bool OpenIOSApp(std::string_view bundleID);
};

class AndroidPermissionHelper {
public:
    static bool IsStoragePermissionAllowed() { return Plugin().Call<bool>("isStoragePermissionAllowed"); }
    static bool IsStoragePermissionPermanentlyDenied() {
        return Plugin().Call<bool>("isStoragePermissionPermanentlyDenied");
    }
    static bool ShouldShowRequestStoragePermissionRationale() {
        return Plugin().Call<bool>("shouldShowRequestStoragePermissionRationale");
    }
    static bool IsAudioRecordingPermissionAllowed() { return Plugin().Call<bool>("isAudioRecordingPermissionAllowed"); }

    static void MakeStoragePermissionRequest() { Plugin().Call("makeStoragePermissionRequest"); }
    static void MakeAudioRecordingPermissionRequest() { Plugin().Call("makeAudioRecordingPermissionRequest"); }
    static void OpenAppSettings() { Plugin().Call("openAppInfo"); }

private:
    static engine::JavaObject Plugin() {
        return engine::Java::Class("com.orvane.engineplugins.utils.PermissionHelper");
    }
};

}  // namespace app
