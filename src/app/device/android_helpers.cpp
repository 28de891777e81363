/*
 * Reaches the mail plug-in and Android's package manager through Java. Both questions about other
 * apps rest on LaunchIntent, whose empty result stands for "not found" as well as for a failed
 * lookup. The mail calls let a Java exception through, while the app calls turn it into false.
 */
#include "app/device/android_helpers.h"

#include "app/context/log.h"
#include "core/foundation/exceptions.h"
#include "engine/base/log.h"

namespace app {
namespace {

using engine::Java;
using engine::JavaObject;

constexpr std::string_view MailClass = "com.orvane.engineplugins.mail.MailPlugin";

JavaObject LaunchIntent(std::string_view bundleID) {
    JavaObject intent;
    // If a call in here throws, the intent is still empty and is returned that way.
    engine::Guarded("the search for an app", [&] {
        const auto packages = Java::CurrentActivity().Call<JavaObject>("getPackageManager");
        intent = packages.Call<JavaObject>("getLaunchIntentForPackage", bundleID);
    });
    return intent;
}

}  // namespace

bool MailPlugin::CanSendMail() {
    return Java::Class(MailClass).Call<bool>("canSendMail");
}

bool MailPlugin::SendMail(std::string_view recipient, std::string_view subject, std::string_view message) {
    Log::Verbose("MailPlugin", "Sending mail on Android.");
    return Java::Class(MailClass).Call<bool>("sendMail", recipient, subject, message);
}

bool ApplicationUtil::IsAppInstalled(std::string_view bundleID) {
    // Android gives no launch intent for a package without a launchable activity, so such an app
    // counts as not installed even when it is present.
    return static_cast<bool>(LaunchIntent(bundleID));
}

bool ApplicationUtil::OpenApp(std::string_view bundleID) {
    const JavaObject intent = LaunchIntent(bundleID);
    // Without an intent the start is not attempted.
    return intent &&
           engine::Guarded("the start of an app", [&] { Java::CurrentActivity().Call("startActivity", intent); });
}

bool ApplicationUtil::IsIOSAppInstalled(std::string_view) {
    throw core::NotImplementedException();
}

bool ApplicationUtil::OpenIOSApp(std::string_view) {
    throw core::NotImplementedException();
}

}  // namespace app
