#pragma once

#include <functional>
#include <string_view>

#include "engine/java/java.h"

namespace core {

/// The Java objects and classes that the library asks for again and again, each fetched on first use and then kept.
/// A failure on the Java side reaches the caller as engine::JavaException.
class AndroidBridge {
public:
    using JavaObject = engine::JavaObject;

    static constexpr int MIN_TARGET_API = 31;

    struct Classes {
        static JavaObject EnginePlayer() { return Class(engine::Java::PlayerClass); }
        static JavaObject Uri() { return Class("android.net.Uri"); }
        static JavaObject Intent() { return Class("android.content.Intent"); }
        static JavaObject ResolveInfo() { return Class("android.content.pm.ResolveInfo"); }
        static JavaObject ResolveInfoFlags() { return Class("android.content.pm.PackageManager$ResolveInfoFlags"); }
        static JavaObject ApplicationInfoFlags() {
            return Class("android.content.pm.PackageManager$ApplicationInfoFlags");
        }
        static JavaObject Locale() { return Class("java.util.Locale"); }
    };

    static JavaObject Activity();
    static JavaObject PackageManager();
    static JavaObject ApplicationInfo();
    static JavaObject SystemLocale();
    /// MIN_TARGET_API when it cannot be read. Never throws.
    static int TargetAPI();

    static void RunOnUIThread(std::function<void()> runnable);
    static JavaObject MakeUri(std::string_view uri);
    static JavaObject MakeIntent(std::string_view action, const auto&... args) {
        return Classes::Intent().Call<JavaObject>(engine::Java::Constructor, action, args...);
    }

    /// Arms Dispose for the first warning of low memory.
    static void OnAppLaunch();
    /// Lets go of every handle; the next use fetches it again.
    static void Dispose();

private:
    static JavaObject Class(std::string_view name);
};

}  // namespace core
