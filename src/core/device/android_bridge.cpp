#include "core/device/android_bridge.h"

#include <map>
#include <optional>

#include "core/runtime/events.h"
#include "engine/app/application.h"
#include "engine/app/project.h"

namespace core {

using engine::JavaObject;

namespace {

struct Handles {
    std::map<std::string, JavaObject, std::less<>> classes;
    JavaObject activity;
    JavaObject packageManager;
    JavaObject applicationInfo;
    JavaObject systemLocale;
};

Handles handles;
std::optional<int> targetApi;
engine::ListenerId lowMemoryListener = engine::ListenerId::None;

JavaObject Kept(JavaObject& handle, auto fetch) {
    if (!handle) handle = fetch();
    return handle;
}

}  // namespace

JavaObject AndroidBridge::Class(std::string_view name) {
    return Kept(handles.classes[std::string(name)], [name] { return engine::Java::Class(name); });
}

JavaObject AndroidBridge::Activity() {
    return Kept(handles.activity, [] { return Classes::EnginePlayer().Get<JavaObject>("currentActivity"); });
}

JavaObject AndroidBridge::PackageManager() {
    return Kept(handles.packageManager, [] { return Activity().Call<JavaObject>("getPackageManager"); });
}

JavaObject AndroidBridge::ApplicationInfo() {
    return Kept(handles.applicationInfo, [] {
        return PackageManager().Call<JavaObject>("getApplicationInfo", engine::Project::Current().identifier, 0);
    });
}

JavaObject AndroidBridge::SystemLocale() {
    return Kept(handles.systemLocale, [] { return Classes::Locale().Call<JavaObject>("getDefault"); });
}

int AndroidBridge::TargetAPI() {
    if (!targetApi) {
        int level = 0;
        RunNonFatal([&] { level = ApplicationInfo().Get<int>("targetSdkVersion"); });
        targetApi = level == 0 ? MIN_TARGET_API : level;
    }
    return *targetApi;
}

void AndroidBridge::RunOnUIThread(std::function<void()> runnable) {
    Activity().Call("runOnUiThread", JavaObject::Implement("java.lang.Runnable").Define("run", std::move(runnable)));
}

JavaObject AndroidBridge::MakeUri(std::string_view uri) {
    return Classes::Uri().Call<JavaObject>("parse", uri);
}

void AndroidBridge::OnAppLaunch() {
    lowMemoryListener = engine::Application::LowMemory.Add(&Dispose);
}

void AndroidBridge::Dispose() {
    handles = {};
    engine::Application::LowMemory.Remove(std::exchange(lowMemoryListener, engine::ListenerId::None));
}

}  // namespace core
