/*
 * Keeps one hub object across scene changes and relays scene and frame callbacks, first to the
 * static events and then to the hub's own. A change of the active scene creates the hub if there
 * is none, and its delayed Start attaches the routine runner. Requests made before that wait in a
 * buffer, which the runner adopts. Scene, birthdays, quitting flag and runner are file-level
 * state, so the static queries work without a hub.
 */
#include "core/runtime/active_scene.h"

#include <unordered_map>

#include "core/logging/konsole.h"
#include "core/runtime/kinvoke.h"
#include "core/runtime/routine_runner.h"
#include "engine/app/application.h"

namespace core {

namespace {

bool isQuitting = false;
Ref<engine::Scene> activeScene;
/// By the scene's instance id.
std::unordered_map<int, DateTime> sceneBirthdays;
Ref<RoutineRunner> runner;
RoutineRunnerBuffer buffer;

}  // namespace

IRoutineRunner& ActiveScene::Routines() {
    if (runner) return *runner;
    return buffer;
}

engine::Scene* ActiveScene::Scene() {
    return activeScene;
}

bool ActiveScene::IsPlaying() {
    return !isQuitting && Current && engine::Application::IsPlaying();
}

bool ActiveScene::IsQuitting() {
    return isQuitting;
}

void ActiveScene::SetQuitting(bool quitting) {
    isQuitting = quitting;
}

TimeInterval ActiveScene::GetSceneAge(const engine::Scene* scene) {
    // A null scene is looked up as id 0, and an id without a birthday gives zero.
    const auto birthday = sceneBirthdays.find(scene ? scene->InstanceId() : 0);
    return birthday == sceneBirthdays.end() ? TimeInterval::Zero : DateTime::UtcNow() - birthday->second;
}

TimeInterval ActiveScene::GetSceneAge(std::string_view sceneName) {
    return GetSceneAge(engine::Scenes::Find(sceneName));
}

void ActiveScene::StaticInit() {
    isQuitting = false;
    sceneBirthdays.clear();
    buffer.HaltAll();
}

void ActiveScene::RegisterActiveSceneListener() {
    engine::Scenes::ActiveSceneChanged.Add(&UpdateActiveSceneObject);
    engine::Scenes::SceneLoaded.Add(&OnSceneBirth);
    engine::Scenes::SceneUnloaded.Add(&OnSceneDeath);
    engine::Application::Quitting.Add(&OnQuitting);
}

engine::RoutineHandle ActiveScene::StartRoutine(Routine routine) {
    Konsole::Error("Do not call StartRoutine on the ActiveScene hub; use ActiveScene::Routines() instead.", this);
    return runner ? runner->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

void ActiveScene::UpdateActiveSceneObject(engine::Scene*, engine::Scene* next) {
    // Stored before the hub is made and the events are raised, so listeners that ask Scene() get
    // the new one.
    activeScene = next;
    ActiveScene& hub = Current ? *Current : Instantiate();
    hub.SetKeepAcrossScenes(!next || !next->IsLoaded());
    OnActiveSceneChanged.Invoke(next);
    hub.m_OnActiveSceneChanged.Invoke(next);
}

void ActiveScene::OnSceneBirth(engine::Scene& scene, engine::LoadSceneMode) {
    sceneBirthdays[scene.InstanceId()] = DateTime::UtcNow();
}

void ActiveScene::OnSceneDeath(engine::Scene& scene) {
    // Erased before the events, so a listener that asks for this scene's age gets zero.
    sceneBirthdays.erase(scene.InstanceId());
    OnSceneUnloaded.Invoke(&scene);
    if (Current) Current->m_OnSceneUnloaded.Invoke(&scene);
}

void ActiveScene::OnQuitting() {
    isQuitting = true;
}

ActiveScene& ActiveScene::Instantiate() {
    // A new hub means play has begun again; with the flag still set, IsPlaying would stay false.
    isQuitting = false;
    ActiveScene& hub = engine::SceneObject::Create("[ActiveScene]").AddComponent<ActiveScene>();
    hub.SetReplaceable(true);
    return hub;
}

void ActiveScene::OnEnable() {
    m_IsValidWhileDisabled = false;
    // The first enabling leaves the runner to Start. A hub that was current when disabled sets it
    // up again here, because OnDisable dropped it.
    if (TryInitialize(this) && m_WasDisabled) SetupRoutineRunner();
}

void ActiveScene::Start() {
    const TimeInterval delay = m_DelayStartRoutineRunner.AtLeast(TimeInterval::Frame);
    // Called on Component by name, because this class's own StartRoutine hides it, logs an error
    // and needs the runner that is not there yet.
    Component::StartRoutine(DelayedRoutine([this] { SetupRoutineRunner(); }, delay));
}

void ActiveScene::FixedUpdate() {
    OnFixedUpdate.Invoke();
    m_OnFixedUpdate.Invoke();
}

void ActiveScene::Update() {
    OnUpdate.Invoke();
    m_OnUpdate.Invoke();
}

void ActiveScene::LateUpdate() {
    OnLateUpdate.Invoke();
    m_OnLateUpdate.Invoke();
}

void ActiveScene::OnDisable() {
    // Read before the base class runs, since the comparison would fail once Current is given up. A
    // hub that was not current leaves the runner alone.
    m_WasDisabled = Current == this;
    KomponentSingleton::OnDisable();
    if (m_WasDisabled) runner = nullptr;
}

void ActiveScene::SetupRoutineRunner() {
    // Another hub may have become current during the start delay, and its runner must not be
    // displaced.
    if (Current != this) return;
    // Installed first, so that a queued routine's first step already finds it.
    runner = &Owner().GetOrAddComponent<RoutineRunner>();
    runner->AdoptAndRun(buffer);
}

}  // namespace core
