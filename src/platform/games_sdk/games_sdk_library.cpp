/*
 * Answers the Java calls of the games SDK on the desktop by passing them to the parts that do the
 * work: sign-in calls to the access service, event reports to the journal, achievements to the
 * current profile. Results for the game's callbacks are computed during the call, then travel
 * through the callback queue. The crash reporter's configuration takes the same way whenever the
 * player or the focus changes.
 */
#include "platform/games_sdk/games_sdk_library.h"

#include <sys/utsname.h>

#include "engine/app/project.h"
#include "engine/base/threads.h"
#include "platform/games_sdk/access_overlay.h"
#include "platform/games_sdk/achievement_banner.h"
#include "platform/games_sdk/java_results.h"

namespace platform {
namespace {

using engine::JavaArguments;
using engine::JavaObject;

constexpr const char* Version = "1.0.0-desktop";

}  // namespace

GamesSdkLibrary::GamesSdkLibrary() {
    _object.Define("init", [this](const JavaArguments& call) { Init(call.Object(0)); });
    _object.DefineConstant("getHvgSdkVersion", Version);
    DefineAccessMethods();
    DefineReportMethods();
    DefineCrashMethods();
    // Constructing the class from Java yields this one shared object, so all instances have the
    // same state.
    engine::Java::RegisterClass(_object.ClassName()).DefineConstant(engine::Java::Constructor, _object);
}

GamesSdkLibrary::~GamesSdkLibrary() {
    // The methods defined on the object capture this, so it is revoked before the members they use
    // are destroyed.
    _object.Revoke();
}

void GamesSdkLibrary::Init(const JavaObject& context) {
    if (!context) throw engine::JavaException("java.lang.IllegalArgumentException: init needs a context");
    AccessOverlay::AttachTo(_access);
}

void GamesSdkLibrary::DefineAccessMethods() {
    _object.Define("registerHalvaneCallback",
                   [this](const JavaArguments& call) { _access.SetListener(call.Object(0)); });
    _object.Define("requestPlayerAccess", [this](const JavaArguments& call) { _access.RequestAccess(call.Object(0)); });
    _object.Define("getCurrentProfile", [this] { return _access.CurrentProfileResult(); });
    _object.Define("showHalvaneAccessButton", [this] { _access.ShowButton(true); });
    _object.Define("hideHalvaneAccessButton", [this] { _access.ShowButton(false); });
}

void GamesSdkLibrary::DefineReportMethods() {
    _object.Define("sendCLEvent", [this](const JavaArguments& call) { _journal.Record({call.Text(0), call.Text(1)}); });
    _object.Define("registerMessagingToken", [this] { _journal.Record({"messaging.token", ""}); });
    _object.Define("notifyMessagingEvent", [this](const JavaArguments& call) {
        _journal.Record({fmt::format("messaging.{}", call[0].As<int>()), call.Text(1)});
    });
    _object.Define("unlockAchievement",
                   [this](const JavaArguments& call) { UnlockAchievement(call.Text(0), call.Object(1)); });
}

void GamesSdkLibrary::DefineCrashMethods() {
    _object.DefineConstant("getHvgSymbolicationId", Version);
    _object.Define("getCrashReporterConfig", [this] { return CrashConfig(); });
    _object.Define("registerCrashReporterConfigChangeListener",
                   [this](const JavaArguments& call) { _crashConfigListener = call.Object(0); });
    // The configuration carries the player's id and whether the game has focus, so a change of
    // either makes the last one sent out of date.
    _access.PlayerChanged.Add(this, &GamesSdkLibrary::SendCrashConfig);
    engine::Application::FocusChanged.Add(this, [this](bool) { SendCrashConfig(); });
}

void GamesSdkLibrary::UnlockAchievement(const std::string& name, const JavaObject& callback) {
    // Unlock runs here, while the capture is built; only the call to onResult waits in the queue.
    // The profile is thus already updated when this method returns, and a failure reaches the
    // callback as a result too.
    _callbacks.Post([callback, result = Unlock(name)] { callback.Call("onResult", result); });
}

JavaObject GamesSdkLibrary::Unlock(const std::string& name) {
    const StoredProfile* current = _access.Store().Current();
    if (!current) return ErrorResult(NotSignedIn, "Nobody is signed in");
    if (name.empty()) return ErrorResult(InvalidArgument, "An achievement needs a name");
    // Each profile unlocks an achievement once, and sees its banner that once.
    if (std::ranges::count(current->achievements, name) == 0) {
        // Changes a copy, because current points into the store's own list, which Update writes
        // to. An achievement the profile already has skips this block and still gets the same
        // successful result.
        StoredProfile profile = *current;
        profile.achievements.push_back(name);
        _access.Store().Update(profile);
        engine::MainThread::Post([name] { AchievementBanner::Show(name); });
    }
    return DataResult(JavaObject::Implement("com.halvane.games.Achievement").Set("name", name).Set("isLocked", false));
}

JavaObject GamesSdkLibrary::CrashConfig() {
    const engine::Project& project = engine::Project::Current();
    const StoredProfile* current = _access.Store().Current();
    // Zeroed first, so that if uname fails the device fields come out as empty text. On 64-bit
    // Linux the model reads "Linux x86_64".
    utsname system{};
    uname(&system);
    return JavaObject::Implement("com.halvane.games.performance.crashreporting.Config")
        .Set("projectId", "wrigglehall")
        .Set("playerId", current ? current->id : "")
        .Set("applicationId", project.identifier)
        .Set("applicationVersion", project.version)
        .Set("applicationBuildVersion", project.version)
        .Set("deviceModel", fmt::format("{} {}", system.sysname, system.machine))
        .Set("deviceOSVersion", std::string(system.release))
        .Set("applicationIsInForeground", engine::Application::HasFocus());
}

void GamesSdkLibrary::SendCrashConfig() {
    if (!_crashConfigListener) return;
    // Both values are captured now: a queued call keeps the state at the time of the change, and
    // goes to the listener registered then, even if another has replaced it since.
    _callbacks.Post(
        [listener = _crashConfigListener, config = CrashConfig()] { listener.Call("onConfigChanged", config); });
}

}  // namespace platform
