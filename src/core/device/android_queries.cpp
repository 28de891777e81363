#include "core/device/android_queries.h"

#include "core/device/android_bridge.h"
#include "core/runtime/events.h"
#include "engine/base/strings.h"

namespace core::android {

using engine::Java;
using engine::JavaObject;

namespace {

constexpr int MatchDefaultOnly = 65536;
constexpr int FirstApiWithFlagObjects = 33;

template <class Query>
auto Ask(Query query) {
    decltype(query()) answer{};
    if (Java::IsAvailable()) RunNonFatal([&] { answer = query(); });
    return answer;
}

JavaObject SystemService(std::string_view name) {
    return AndroidBridge::Activity().Call<JavaObject>("getSystemService", name);
}

std::string TrimmedText(const JavaObject& object, std::string_view method) {
    return object ? std::string(engine::Trim(object.Call<std::string>(method))) : "";
}

}  // namespace

std::string QuerySecureId() {
    return Ask([] {
        const auto resolver = AndroidBridge::Activity().Call<JavaObject>("getContentResolver");
        return Java::Class("android.provider.Settings$Secure").Call<std::string>("getString", resolver, "android_id");
    });
}

AdvertisingInfo QueryAdvertisingInfo() {
    return Ask([] {
        const auto info = Java::Class("com.google.android.gms.ads.identifier.AdvertisingIdClient")
                              .Call<JavaObject>("getAdvertisingIdInfo", AndroidBridge::Activity());
        const bool isLimited = info.Call<bool>("isLimitAdTrackingEnabled");
        return AdvertisingInfo{isLimited ? "" : info.Call<std::string>("getId"), isLimited};
    });
}

std::string QueryLanguage() {
    return Ask([] { return AndroidBridge::SystemLocale().Call<std::string>("getLanguage"); });
}

std::string QueryThreeLetterLanguage() {
    return Ask([] { return AndroidBridge::SystemLocale().Call<std::string>("getISO3Language"); });
}

std::string QueryBrowser(int apiLevel) {
    return Ask([apiLevel] {
        const JavaObject uri = AndroidBridge::MakeUri("https://example.com");
        const JavaObject intent = AndroidBridge::MakeIntent("android.intent.action.VIEW", uri);
        engine::JavaValue flags = MatchDefaultOnly;
        if (apiLevel >= FirstApiWithFlagObjects)
            flags = AndroidBridge::Classes::ResolveInfoFlags().Call<JavaObject>("of", flags);
        const JavaObject packages = AndroidBridge::PackageManager();
        const auto browser = packages.Call<JavaObject>("resolveActivity", intent, flags);
        return browser ? TrimmedText(browser.Call<JavaObject>("loadLabel", packages), "toString") : "";
    });
}

std::string QueryCarrier() {
    return Ask([] { return TrimmedText(SystemService("phone"), "getNetworkOperatorName"); });
}

std::optional<MemoryInfo> QueryMemory() {
    return Ask([] {
        const JavaObject info = Java::New("android.app.ActivityManager$MemoryInfo");
        SystemService("activity").Call("getMemoryInfo", info);
        return std::optional(MemoryInfo{info.Get<std::int64_t>("totalMem"), info.Get<std::int64_t>("availMem"),
                                        info.Get<std::int64_t>("threshold"), info.Get<bool>("lowMemory")});
    });
}

}  // namespace core::android
