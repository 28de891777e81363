#include "engine/engine.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "engine/animation/tween.h"
#include "engine/app/application.h"
#include "engine/app/data_folder.h"
#include "engine/app/project.h"
#include "engine/app/settings.h"
#include "engine/assets/catalog.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/threads.h"
#include "engine/describe/type_of.h"
#include "engine/input/input_system.h"
#include "engine/module.h"
#include "engine/net/web_system.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/render_system.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/loading/field_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

std::atomic<bool> wasAskedToStop;

/// Seconds of the real clock that the requests sent at the quit have to reach their servers.
constexpr double QuitPatience = 3;

/// A signal may come while the game waits for its next command; the stop then ends that input.
std::atomic<int> inputToEnd = -1;
int emptyInput = -1;

void OnStopSignal(int) {
    wasAskedToStop = true;
    if (const int input = inputToEnd; input >= 0 && emptyInput >= 0) dup2(emptyInput, input);
}

/// The engine between its start and its orderly stop.
std::atomic<Engine*> runningEngine;

/// Someone called exit while the game runs, which leaves the frame loop for good; the static objects would then be
/// destroyed under the live ones.
void LeaveAtOnce() {
    if (runningEngine.exchange(nullptr)) Application::EndAtOnce();
}

}  // namespace

/// The systems, in the order they come up. They stop in the opposite order, after every object is gone.
struct Engine::Systems {
    /// What all the others stand on: the data folder, the clocks, the assets and an empty world.
    class Ground {
    public:
        explicit Ground(const EngineOptions& options) : _lock(options.dataPath) {
            Resources::UnmountAll();
            if (!Resources::Mount(options.assetsPath)) {
                throw LoadError(fmt::format("{}: cannot open the assets", options.assetsPath.string()));
            }
            Project::Current() = {};
            LoadRecord("project.xml", TypeOf<Project>(), &Project::Current());
            Settings::Load(options.dataPath / "settings.json");
            ForgetWriteErrors();

            Time::Restart(options.virtualTime);
            WallClock::UseSystemTime();
            if (options.unixTime || options.virtualTime)
                WallClock::Set(options.unixTime.value_or(WallClock::UnixSeconds()));
            Random::Seed(options.seed ? *options.seed : std::random_device()());

            RegisterClasses();
            Application::Begin(std::filesystem::absolute(options.dataPath), options.headless);
            World::Begin();
        }

        ~Ground() {
            StopWorld();
            Application::End();
            Time::Restart(false);
            WallClock::UseSystemTime();
        }

        static void StopWorld() {
            ThreadPool::WaitUntilIdle();
            World::End();
            ThreadPool::WaitUntilIdle();
            MainThread::DropPosted();
        }

    private:
        DataFolderLock _lock;
    };

    explicit Systems(const EngineOptions& options)
        : ground(options),
          preferences(options.dataPath),
          render(options),
          input(options.headless),
          audio(options.headless) {}
    ~Systems() { Ground::StopWorld(); }

    Ground ground;
    PreferencesSystem preferences;
    RenderSystem render;
    InputSystem input;
    AudioSystem audio;
    WebSystem web;
    ContentSystem content;
    TweenSystem tweens;
    TriggerSystem triggers;
    UiSystem ui;
    double lastFrameAt = 0;
};

Engine::Engine(const EngineOptions& options) {
    const bool isNewDataFolder = !std::filesystem::exists(options.dataPath);
    try {
        _systems = std::make_unique<Systems>(options);
    } catch (...) {
        // A launch that could not start, say for want of a display, leaves no folder that it made behind.
        std::error_code ignored;
        if (isNewDataFolder) std::filesystem::remove_all(options.dataPath, ignored);
        throw;
    }
    // After the systems' own statics, so that it runs before any of them is destroyed.
    static const bool isGuarded = std::atexit(LeaveAtOnce) == 0;
    if (isGuarded) runningEngine = this;
}

Engine::~Engine() {
    Close();
    Engine* self = this;
    runningEngine.compare_exchange_strong(self, nullptr);
}

void Engine::Launch() {
    Application::RunStartupHooks(StartupPhase::SubsystemRegistration);
    for (const std::string& path : Project::Current().preloaded) AssetObject::Load(path);
    Application::RunStartupHooks(StartupPhase::AfterCodeLoaded);
    Application::RunStartupHooks(StartupPhase::BeforeSplashScreen);
    Application::RunStartupHooks(StartupPhase::BeforeSceneLoad);
    if (!Project::Current().scenes.empty()) Scenes::LoadNow(Project::Current().scenes.front());
    Application::RunStartupHooks(StartupPhase::AfterSceneLoad);
    Application::SendFocus(true);
    _systems->lastFrameAt = Time::RealNow();
    // Again now that the first scene has made its statics, which are then destroyed only after this has run.
    static const bool isGuardedAgain [[maybe_unused]] = std::atexit(LeaveAtOnce) == 0;
}

// A signal that was ignored on purpose, as under nohup, stays ignored. A read of the input under way when one comes
// starts again on the empty input, and ends.
void Engine::CatchStopSignals(int input) {
    wasAskedToStop = false;
    if (input >= 0 && emptyInput < 0) emptyInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    inputToEnd = input;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action = {};
        struct sigaction before = {};
        action.sa_handler = OnStopSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, &before);
        if (before.sa_handler == SIG_IGN) sigaction(number, &before, nullptr);
    }
}

bool Engine::WasAskedToStop() {
    return wasAskedToStop;
}

void Engine::RunFrame() {
    if (wasAskedToStop) {
        Application::Quit();
        return;
    }
    if (Time::IsVirtual()) {
        ThreadPool::WaitUntilIdle();
        World::RunPhase(FramePhase::Settle);
        ThreadPool::WaitUntilIdle();
    }
    const double now = Time::RealNow();
    const auto elapsed = static_cast<float>(now - std::exchange(_systems->lastFrameAt, now));
    if (Application::IsPaused()) {
        Time::PassVirtualTime(VirtualFrameTime);
        World::RunPhase(FramePhase::Input);
        return;
    }
    Time::Advance(Time::IsVirtual() ? VirtualFrameTime : elapsed);
    World::RunFrame();
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    constexpr int DefaultRate = 60;
    constexpr int PausedRate = 10;

    CatchStopSignals();
    Clock::time_point next = Clock::now();
    while (!Application::IsQuitRequested() && !wasAskedToStop) {
        RunFrame();
        const int target = Application::TargetFrameRate();
        const int rate = Application::IsPaused() ? PausedRate : target > 0 ? target : DefaultRate;
        next = std::max(next + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(next);
    }
}

int Engine::Close() {
    Application::SendQuit();
    // What the quit sent, such as the last copy of the save, still reaches its server unless that takes too long.
    _systems->web.FinishSent(QuitPatience);
    return Application::ExitCode();
}

}  // namespace engine
