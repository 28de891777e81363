#include <fstream>

#include <unicode/uloc.h>

#include "engine/app/project.h"
#include "engine/app/system_info.h"
#include "engine/base/digest.h"
#include "engine/base/threads.h"
#include "engine/java/java.h"
#include "platform/android/java_classes.h"
#include "platform/stored.h"

namespace platform {
namespace {

using engine::Java;
using engine::JavaArguments;
using engine::JavaObject;

constexpr std::int64_t LowMemoryBytes = 200'000'000;

struct Device {
    std::string androidId;

    DESCRIBE(Device, (), androidId)
};

/// One figure of /proc/meminfo, in bytes.
std::int64_t MemoryFigure(std::string_view label) {
    std::ifstream file("/proc/meminfo");
    std::int64_t kibibytes = 0;
    for (std::string word; file >> word;) {
        if (word == label && file >> kibibytes) return kibibytes * 1024;
    }
    throw engine::JavaException("java.lang.IllegalStateException: the system does not tell its memory");
}

JavaObject ActivityManager() {
    return JavaObject::Implement("android.app.ActivityManager").Define("getMemoryInfo", [](const JavaArguments& call) {
        const std::int64_t available = MemoryFigure("MemAvailable:");
        call.Object(0)
            .Set("totalMem", MemoryFigure("MemTotal:"))
            .Set("availMem", available)
            .Set("threshold", LowMemoryBytes)
            .Set("lowMemory", available < LowMemoryBytes);
    });
}

/// The game is the only package there is: no browser resolves and no other app can be launched.
JavaObject PackageManager() {
    const JavaObject info =
        JavaObject::Implement("android.content.pm.ApplicationInfo").Set("targetSdkVersion", ApiLevel);
    return JavaObject::Implement("android.content.pm.PackageManager")
        .DefineConstant("getApplicationInfo", info)
        .DefineConstant("resolveActivity", nullptr)
        .DefineConstant("getLaunchIntentForPackage", nullptr);
}

JavaObject Activity() {
    return JavaObject::Implement("android.app.Activity")
        .DefineConstant("getApplicationContext", JavaObject::Implement("android.content.Context"))
        .DefineConstant("getContentResolver", JavaObject::Implement("android.content.ContentResolver"))
        .DefineConstant("getPackageManager", PackageManager())
        .DefineConstant("getPackageName", engine::Project::Current().identifier)
        .Define("getSystemService",
                [](const JavaArguments& call) { return call.Text(0) == "activity" ? ActivityManager() : nullptr; })
        .Define("runOnUiThread",
                [](const JavaArguments& call) {
                    engine::MainThread::Post([runnable = call.Object(0)] { runnable.Call("run"); });
                })
        .Define("startActivity", [] { throw engine::JavaException("android.content.ActivityNotFoundException"); })
        // A wish that a desktop, like many phones, does not grant.
        .Define("setPreferredDisplayRefreshRate", [] {});
}

/// A class whose objects are only handed back to the system, and the static method that makes one.
void RegisterOpaque(const std::string& name, const char* factory) {
    Java::RegisterClass(name).Define(factory, [name] { return JavaObject::Implement(name); });
}

void RegisterIdentifiers() {
    Java::RegisterClass("android.provider.Settings$Secure").Define("getString", [](const JavaArguments& call) {
        return call.Text(1) == "android_id" ? std::optional(AndroidId()) : std::nullopt;
    });
    const JavaObject advertising =
        JavaObject::Implement("com.google.android.gms.ads.identifier.AdvertisingIdClient$Info")
            .DefineConstant("isLimitAdTrackingEnabled", true)
            .DefineConstant("getId", nullptr);
    Java::RegisterClass("com.google.android.gms.ads.identifier.AdvertisingIdClient")
        .DefineConstant("getAdvertisingIdInfo", advertising);
}

}  // namespace

std::string AndroidId() {
    Stored<Device> device("device.json");
    if (device->androidId.empty()) {
        device->androidId = engine::ToHex(engine::RandomBytes(8));
        device.Save();
    }
    return device->androidId;
}

void RegisterSystemClasses() {
    Java::RegisterClass(std::string(Java::PlayerClass)).Set("currentActivity", Activity());
    Java::RegisterClass("android.os.Build$VERSION").Set("SDK_INT", ApiLevel);

    const std::string language = engine::SystemInfo::LanguageCode();
    const JavaObject locale = JavaObject::Implement("java.util.Locale")
                                  .DefineConstant("getLanguage", language)
                                  .DefineConstant("getISO3Language", uloc_getISO3Language(language.c_str()))
                                  .DefineConstant("getCountry", engine::SystemInfo::Region());
    Java::RegisterClass("java.util.Locale").DefineConstant("getDefault", locale);

    RegisterIdentifiers();
    RegisterOpaque("android.net.Uri", "parse");
    RegisterOpaque("android.content.Intent", Java::Constructor);
    RegisterOpaque("android.content.pm.ResolveInfo", Java::Constructor);
    RegisterOpaque("android.content.pm.PackageManager$ResolveInfoFlags", "of");
    RegisterOpaque("android.content.pm.PackageManager$ApplicationInfoFlags", "of");
    RegisterOpaque("android.app.ActivityManager$MemoryInfo", Java::Constructor);
}

}  // namespace platform
