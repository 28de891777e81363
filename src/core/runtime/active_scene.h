#pragma once

#include <string_view>

#include "core/runtime/komponent_singleton.h"
#include "core/runtime/routine_buffer.h"

namespace core {

/// The hub for whatever depends on scenes and frames without being a component itself. It makes its own object when the
/// first scene becomes active, and carries it from one active scene to the next.
class ActiveScene final : public KomponentSingleton<ActiveScene> {
public:
    static constexpr int ExecutionOrder = -1337;

    static inline engine::Event<engine::Scene*> OnActiveSceneChanged;
    static inline engine::Event<engine::Scene*> OnSceneUnloaded;
    static inline engine::Event<> OnFixedUpdate;
    static inline engine::Event<> OnUpdate;
    static inline engine::Event<> OnLateUpdate;
    /// Never raised; overlays draw from engine::OnDraw.
    static inline engine::Event<> OnDebugGUI;

    /// The game's keyed runner. Until the hub has set it up, requests are queued and then started in order.
    static IRoutineRunner& Routines();
    // Older names for the runner's Run and Halt.
    static bool EnqueueRoutine(Routine routine, const auto&... key) {
        return Routines().Run(std::move(routine), key...);
    }
    static bool CancelRoutinesForContract(const RoutineKey& contract) { return Routines().Halt(contract); }

    /// The scene last reported as active.
    static engine::Scene* Scene();
    /// True while there is a hub and the game is not quitting.
    static bool IsPlaying();
    static bool IsQuitting();
    static void SetQuitting(bool isQuitting);

    /// The time since the scene was loaded; zero for one that is not.
    static TimeInterval GetSceneAge() { return GetSceneAge(Scene()); }
    static TimeInterval GetSceneAge(const engine::Scene* scene);
    static TimeInterval GetSceneAge(std::string_view sceneName);

    /// Forgets what an earlier engine of this process left behind.
    static void StaticInit();
    /// Subscribes the hub to the engine, once for each engine and before its first scene.
    static void RegisterActiveSceneListener();

    /// A mistake, which is logged: use Routines(). The routine still starts if there is a runner, but without a key.
    engine::RoutineHandle StartRoutine(Routine routine);

    // This hub's own events, which follow the static ones. They are off unless code or a scene file enables them.
    SceneEvent m_OnActiveSceneChanged;
    SceneEvent m_OnSceneUnloaded;
    VoidEvent m_OnFixedUpdate;
    VoidEvent m_OnUpdate;
    VoidEvent m_OnLateUpdate;

private:
    static void UpdateActiveSceneObject(engine::Scene* prev, engine::Scene* next);
    static void OnSceneBirth(engine::Scene& scene, engine::LoadSceneMode mode);
    static void OnSceneDeath(engine::Scene& scene);
    static void OnQuitting();
    static ActiveScene& Instantiate();

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void SetupRoutineRunner();

    TimeInterval m_DelayStartRoutineRunner = TimeInterval::Frame;
    bool m_WasDisabled = false;

    DESCRIBE(ActiveScene, (KomponentSingleton), m_DelayStartRoutineRunner, m_OnActiveSceneChanged, m_OnSceneUnloaded,
             m_OnFixedUpdate, m_OnUpdate, m_OnLateUpdate)
};

}  // namespace core
