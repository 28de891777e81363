#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/event.h"

namespace engine {

/// The moments of a launch, in order. The preloaded assets are enabled after the first.
enum class StartupPhase {
    SubsystemRegistration,
    AfterCodeLoaded,
    BeforeSplashScreen,
    BeforeSceneLoad,
    AfterSceneLoad,
    Count
};

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// The running program and what the system tells it. Listeners and hooks are dropped when the engine stops.
class Application {
public:
    /// Alternates strictly, beginning with true once the first scene has loaded.
    static inline Event<bool> FocusChanged;
    /// Minimising pauses. No frames run while paused.
    static inline Event<bool> PauseChanged;
    static inline Event<> LowMemory;
    /// After focus was lost, the pause and every OnApplicationQuit.
    static inline Event<> Quitting;
    /// A headless run is about to be looked at, after a time in which nothing was: what only shows catches up.
    static inline Event<> Seen;
    /// A link was handed to the system, or would have been if there were a desktop.
    static inline Event<const std::string&> UrlOpened;

    static void AddStartupHook(StartupPhase phase, std::function<void()> hook);

    /// The player's files live here.
    static const std::filesystem::path& DataPath();
    /// For files that can be made or fetched again; inside the data folder.
    static std::filesystem::path CachePath();

    /// True from the start of the engine until it has stopped.
    static bool IsPlaying();
    static bool IsHeadless();
    /// Whether what is drawn is ever looked at, so that what only shows is worth running: true with a window, and in
    /// a headless run once something says it will look, as a screenshot does.
    static bool IsSeen();
    static void SetSeen(bool isSeen);
    /// The setting "developmentBuild", which turns on the developers' log lines and tools.
    static bool IsDevelopmentBuild();
    static bool HasFocus();
    static bool IsPaused();

    /// Ends the game after this frame, as closing the window does.
    static void Quit(int exitCode = 0);
    /// For a way out that the game did not take itself, such as a lost display: tells the game that it is quitting,
    /// so that it saves, and ends the process with 1, destroying nothing. A save that hangs is cut short after a
    /// second. Does not return.
    [[noreturn]] static void EndAtOnce();
    static bool IsQuitRequested();

    /// 0 or less follows the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Reachable unless the game was told that it is offline. Callable from any thread.
    static Reachability InternetReachability();
    /// Hands an http, https or mailto link to the desktop, never through a shell, and a market link only to the
    /// listeners of UrlOpened, since a desktop has no store. False for any other.
    static bool OpenUrl(const std::string& url);

    // What the system, or a script in its place, sends.
    static void SendFocus(bool hasFocus);
    static void SendPause(bool isPaused);
    static void SendLowMemory();
    static void SendReachability(Reachability reachability);

private:
    friend class Engine;

    static void Begin(std::filesystem::path dataPath, bool isHeadless);
    static void RunStartupHooks(StartupPhase phase);
    static void SendQuit();
    static int ExitCode();
    static void End();
};

}  // namespace engine
