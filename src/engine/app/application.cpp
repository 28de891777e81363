/*
 * Holds the state of the running application and passes its events on. Begin sets the state up,
 * SendFocus and SendPause note a change and then tell listeners and components, and End drops the
 * listeners and all state but the data path. Quit only raises a flag; SendQuit does the farewell,
 * once, and EndAtOnce runs it under a time limit before ending the process.
 */
#include "engine/app/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/memory_pressure.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/threads.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct State {
    std::filesystem::path dataPath;
    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(StartupPhase::Count)> hooks;
    int targetFrameRate = 0;
    int exitCode = 0;
    bool isPlaying = false;
    bool isHeadless = true;
    bool isSeen = false;
    bool hasFocus = false;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasQuit = false;
} state;

// Atomic and apart from State, so that another thread may set it while the game reads it.
std::atomic<Reachability> currentReachability = Reachability::LocalNetwork;

// True means that the opener was started, not that it opened anything. The link is a copy because
// posix_spawnp takes writable strings; it goes as one argument, with no shell in between.
bool OpenOnDesktop(std::string url) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may live as long as the browser it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

void Application::AddStartupHook(StartupPhase phase, std::function<void()> hook) {
    state.hooks[static_cast<std::size_t>(phase)].push_back(std::move(hook));
}

const std::filesystem::path& Application::DataPath() {
    return state.dataPath;
}
std::filesystem::path Application::CachePath() {
    return state.dataPath / "cache";
}
bool Application::IsPlaying() {
    return state.isPlaying;
}
bool Application::IsHeadless() {
    return state.isHeadless;
}
bool Application::IsSeen() {
    return state.isSeen;
}
void Application::SetSeen(bool isSeen) {
    // Listeners hear only of a turn from unseen to seen.
    if (std::exchange(state.isSeen, isSeen) || !isSeen) return;
    Seen.InvokeGuarded("a listener to the first look");
}
bool Application::IsDevelopmentBuild() {
    return Settings::GetBool("developmentBuild");
}
bool Application::HasFocus() {
    return state.hasFocus;
}
bool Application::IsPaused() {
    return state.isPaused;
}
bool Application::IsQuitRequested() {
    return state.isQuitRequested;
}
int Application::ExitCode() {
    return state.exitCode;
}
int Application::TargetFrameRate() {
    return state.targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}
Reachability Application::InternetReachability() {
    return currentReachability;
}
void Application::SendReachability(Reachability reachability) {
    currentReachability = reachability;
}

void Application::Quit(int exitCode) {
    state.isQuitRequested = true;
    // A later 0 keeps an earlier failure: Quit(3) and then Quit(0) leave 3.
    if (exitCode != 0) state.exitCode = exitCode;
}

bool Application::OpenUrl(const std::string& url) {
    const auto hasScheme = [lower = AsciiLower(url)](std::string_view scheme) { return lower.starts_with(scheme); };
    if (!std::ranges::any_of(std::array{"http://", "https://", "mailto:", "market://"}, hasScheme)) {
        LogWarning("Refused to open the link \"{}\"", url);
        return false;
    }
    // A desktop has no store of apps: a store link goes to its listeners alone.
    if (!state.isHeadless && !hasScheme("market://") && !OpenOnDesktop(url)) {
        LogWarning("This desktop has no xdg-open to open {}", url);
        return false;
    }
    // When headless nothing is opened, but listeners still hear of the link and the result is
    // true.
    UrlOpened.InvokeGuarded("a link listener", url);
    return true;
}

void Application::SendFocus(bool hasFocus) {
    // Stored before anyone is told, so a listener that asks HasFocus gets the new value; a repeat
    // tells no one.
    if (std::exchange(state.hasFocus, hasFocus) == hasFocus) return;
    FocusChanged.InvokeGuarded("a focus listener", hasFocus);
    World::Broadcast("OnApplicationFocus", [=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Application::SendPause(bool isPaused) {
    if (std::exchange(state.isPaused, isPaused) == isPaused) return;
    // Components go before listeners here, the other way round from SendFocus.
    World::Broadcast("OnApplicationPause", [=](Component& component) { component.OnApplicationPause(isPaused); });
    PauseChanged.InvokeGuarded("a pause listener", isPaused);
}

void Application::SendLowMemory() {
    LowMemory.InvokeGuarded("a low-memory listener");
    MemoryPressure::AfterWarning();
}

void Application::SendQuit() {
    if (std::exchange(state.hasQuit, true)) return;
    // Set here too, for a quit that did not come through Quit.
    state.isQuitRequested = true;
    SendFocus(false);
    SendPause(true);
    World::Broadcast("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    Quitting.InvokeGuarded("a quit listener");
}

void Application::EndAtOnce() {
    static std::atomic<bool> isEnding = false;
    // What the quit does may meet the same trouble again.
    if (isEnding.exchange(true)) std::_Exit(1);
    // Ends the process after a second even if the farewell below hangs, so it must be started
    // first.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::_Exit(1);
    }).detach();
    LogError("The game was ended from outside, perhaps for want of a display; it saves what it can");
    SendQuit();
    // _Exit runs no destructors or exit handlers, so work still queued has to finish here.
    ThreadPool::WaitUntilIdle();
    std::_Exit(1);
}

void Application::RunStartupHooks(StartupPhase phase) {
    // The list is taken out first, so no hook runs twice and one may add to its own phase without
    // disturbing the walk; the added hook waits for another run of that phase.
    for (const auto& hook : std::exchange(state.hooks[static_cast<std::size_t>(phase)], {})) {
        Guarded("a start-up hook", hook);
    }
}

void Application::Begin(std::filesystem::path dataPath, bool isHeadless) {
    // Replaces the whole state, so start-up hooks have to be added after this.
    state = {.dataPath = std::move(dataPath), .isPlaying = true, .isHeadless = isHeadless, .isSeen = !isHeadless};
    currentReachability = Reachability::LocalNetwork;
}

void Application::End() {
    FocusChanged.Clear();
    PauseChanged.Clear();
    LowMemory.Clear();
    Seen.Clear();
    Quitting.Clear();
    UrlOpened.Clear();
    state = {.dataPath = state.dataPath};
}

}  // namespace engine
