/*
 * Runs the frame loop and keeps what it works through: three lists of components with per-frame
 * callbacks, a queue of components awaiting Start and one of objects to destroy. Enlist puts a
 * component in, and Delist takes it off the three lists; RunFrame goes through them in a set
 * order, with the phase events in between. Destructions come last, so an object handed to
 * DestroyLater is still there for the rest of the frame's callbacks.
 */
#include "engine/scene/world.h"

#include "engine/base/clock.h"
#include "engine/base/threads.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/loading/asset_store.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace engine {

/// The enabled components that have one per-frame callback: by execution order, and then in the order of enabling.
/// Leaving only clears an entry, so components may come and go while the list runs; newcomers wait for the next run.
class UpdateList {
public:
    constexpr UpdateList(int slot, void (Component::*callback)(), const char* name)
        : _slot(slot), _callback(callback), _name(name) {}

    // The component must not be in the list yet: a second entry would take over its slot, and
    // Remove could no longer clear the first.
    void Add(Component& component) {
        component._updateSlots[_slot] = static_cast<std::uint32_t>(_components.size());
        _components.push_back(&component);
        _isTidy = false;
    }

    void Remove(Component& component) {
        const std::uint32_t index = std::exchange(component._updateSlots[_slot], Component::Unlisted);
        if (index == Component::Unlisted) return;
        _components[index] = nullptr;
        _isTidy = false;
    }

    void Run() {
        if (!_isTidy) Tidy();
        // The count is taken beforehand and entries are reached by index, since a callback may add
        // components and so move the vector's storage.
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            if (Component* component = _components[i]) component->Call(_callback, _name);
        }
    }

private:
    /// An insertion sort, since the list is all but sorted already and this needs no memory.
    void Tidy() {
        std::erase(_components, nullptr);
        const auto order = [](const Component* component) { return component->_traits.executionOrder; };
        for (auto next = _components.begin(); next != _components.end(); ++next) {
            if (next == _components.begin() || order(next[-1]) <= order(*next)) continue;
            // upper_bound places the entry behind those of equal order, which keeps the order of
            // enabling: with orders 0, 5, 0 the last moves to index 1, giving 0, 0, 5.
            std::rotate(std::ranges::upper_bound(_components.begin(), next, order(*next), {}, order), next, next + 1);
        }
        for (std::uint32_t i = 0; i < _components.size(); ++i) _components[i]->_updateSlots[_slot] = i;
        _isTidy = true;
    }

    std::vector<Component*> _components;
    int _slot;
    void (Component::*_callback)();
    const char* _name;
    bool _isTidy = true;
};

namespace {

UpdateList fixedUpdates(0, &Component::FixedUpdate, "FixedUpdate");
UpdateList updates(1, &Component::Update, "Update");
UpdateList lateUpdates(2, &Component::LateUpdate, "LateUpdate");

std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Object>> doomed;
std::array<Event<>, static_cast<std::size_t>(FramePhase::Count)> phases;
double fixedTime = 0;

}  // namespace

Event<>& OnFrame(FramePhase phase) {
    return phases[static_cast<std::size_t>(phase)];
}

void World::Begin() {
    fixedTime = 0;
    Scenes::Begin();
}

void World::End() {
    Scenes::End();
    AssetStore::Clear();
    RoutineScheduler::Clear();
    DelayedCalls::Clear();
    awaitingStart.clear();
    doomed.clear();
    phases = {};
}

void World::RunFrame() {
    MainThread::RunPosted();
    Scenes::RunPendingLoads();
    RunPhase(FramePhase::Input);
    // Repeated between the steps below, so that a component enabled by one step has its Start
    // before the next group of callbacks reaches it.
    RunStarts();
    RunPhase(FramePhase::Interface);
    RunFixedSteps();
    RunStarts();
    updates.Run();
    RunStarts();
    DelayedCalls::Run();
    RoutineScheduler::Resume(RoutineScheduler::Moment::AfterUpdate);
    RunPhase(FramePhase::Animation);
    RunStarts();
    lateUpdates.Run();
    RunStarts();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    RoutineScheduler::Resume(RoutineScheduler::Moment::EndOfFrame);
    RunDestructions();
}

void World::RunPhase(FramePhase phase) {
    OnFrame(phase).InvokeGuarded("the frame loop");
}

void World::Broadcast(const char* callbackName, const std::function<void(Component&)>& call) {
    std::vector<Component*> all = Scenes::FindComponents<Component>();
    std::ranges::stable_sort(all, {}, [](const Component* component) { return component->_traits.executionOrder; });
    for (Component* component : all) {
        // Tested just before the call, since an earlier component may have switched this one off.
        if (component->_isAwake && component->Owner().ActiveInHierarchy()) {
            Guarded(callbackName, [&] { call(*component); });
        }
    }
}

void World::Enlist(Component& component) {
    const ComponentTraits& traits = component._traits;
    if (traits.start && !component._hasStarted) awaitingStart.emplace_back(&component);
    if (traits.fixedUpdate) fixedUpdates.Add(component);
    if (traits.update) updates.Add(component);
    if (traits.lateUpdate) lateUpdates.Add(component);
}

void World::Delist(Component& component) {
    fixedUpdates.Remove(component);
    updates.Remove(component);
    lateUpdates.Remove(component);
}

void World::DestroyLater(Object& object) {
    doomed.emplace_back(&object);
}

void World::RunStarts() {
    // A Start may enable further components; they queue up in the emptied awaitingStart and form
    // the next batch.
    while (!awaitingStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(awaitingStart, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& c) { return c->_traits.executionOrder; });
        for (Component* component : batch) {
            // A component disabled meanwhile is dropped with _hasStarted still false, so the next
            // Enlist queues it again. The exchange lets one that was queued twice start only once.
            if (!component->_isRunning || std::exchange(component->_hasStarted, true)) continue;
            component->Call(&Component::Start, "Start");
        }
    }
}

void World::RunFixedSteps() {
    const float frameDelta = Time::_delta;
    // Time left over carries to the next frame: with a step of 0.02, fixedTime at 1.00 and the
    // clock at 1.05, steps run for 1.02 and 1.04, and 0.01 remains.
    while (fixedTime + Time::FixedDeltaTime <= Time::_now) {
        fixedTime += Time::FixedDeltaTime;
        RunStarts();
        // Callbacks of a step read the fixed step as their delta; the frame's own is put back
        // before the starts and updates that follow.
        Time::_delta = Time::FixedDeltaTime;
        fixedUpdates.Run();
        RunPhase(FramePhase::Triggers);
        RoutineScheduler::Resume(RoutineScheduler::Moment::FixedStep);
        Time::_delta = frameDelta;
    }
}

void World::RunDestructions() {
    // A destruction may ask for more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // An object that is already gone, such as one requested twice, reads as null here, fails
        // all three casts and is skipped.
        Object* object = doomed[i];
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
            sceneObject->DestroyNow();
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            component->Finish();
            component->Expire();
            std::erase_if(component->Owner()._components, [=](const auto& owned) { return owned.get() == component; });
        } else if (auto* asset = dynamic_cast<AssetObject*>(object)) {
            AssetStore::DestroyNow(*asset);
        }
    }
    doomed.clear();
}

}  // namespace engine
