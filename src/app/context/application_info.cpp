/*
 * Tells which build is running and under what identity. The platform is fixed at compile time and
 * selects the build number, while AutoSetup copies name, version and version code into static
 * fields.
 */
#include "app/context/application_info.h"

#include "app/auth/user_identity.h"
#include "app/config/shared_app_config.h"
#include "app/context/global_context.h"
#include "engine/app/application.h"
#include "engine/app/project.h"

namespace app {

std::string PlayerSettingsData::BuildNumberForCurrentPlatform() const {
    const auto entry =
        std::ranges::find(_platformBuildNumbers, BuildInfo::TargetPlatform(), &PlatformBuildNumber::Platform);
    // With duplicate entries the first one wins. A list that names only Linux gives "0" on
    // Android.
    return entry == _platformBuildNumbers.end() ? "0" : entry->BuildNumber;
}

bool BuildInfo::IsDebugBuild() {
    return engine::Application::IsDevelopmentBuild();
}

// Android compilers define __linux__ as well, so the Android test has to come first.
TargetPlatform BuildInfo::CurrentTargetPlatform() {
#if defined(__ANDROID__)
    return TargetPlatform::Android;
#elif defined(__linux__)
    return TargetPlatform::Linux;
#else
    return TargetPlatform::NoTarget;
#endif
}

void ApplicationInfo::AutoSetup() {
    AppName = engine::Project::Current().identifier;
    Version = engine::Project::Current().version;
    // Without a context or its settings the version code becomes 0.
    const IContext* context = GlobalContext::Get();
    VersionCode = context && context->PlayerSettings() ? context->PlayerSettings()->VersionCode : 0;
}

std::string ApplicationInfo::Udid() {
    return UserIdentity::UniqueIdentifier();
}

std::string ApplicationInfo::AppId() {
    const SharedAppConfig* config = SharedAppConfig::LocalConfig();
    return config ? config->GameConfig.RateMeStoreLinkAppName : "";
}

}  // namespace app
