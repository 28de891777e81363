/*
 * Keeps the running tweens and moves them each frame. The list `running` owns the tweens that are
 * not in a sequence, while handles hold weak references and do nothing once the tween is gone.
 * Start adds a tween, the settings edit it through its handle, and Advance steps it until it is
 * dead; adding it to a sequence hands it over to that sequence. Killing only marks a tween dead
 * and Advance drops it after its walk, so callbacks may start and kill tweens at will.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"
#include "engine/base/clock.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Callbacks add to it while it is walked, so walks go by index. Only Advance takes anything out.
std::vector<std::shared_ptr<TweenState>> running;

// A lost target counts at once, before the next Step marks the tween dead.
bool IsAlive(const TweenState& tween) {
    return !tween.isDead && !tween.HasLostATarget();
}

/// Calls `change` on the tween unless it is gone.
template <class Change>
void Edit(const std::weak_ptr<TweenState>& state, Change change) {
    if (const auto tween = state.lock()) change(*tween);
}

void Complete(TweenState& tween) {
    if (tween.isDead) return;
    // Dead before the callback, so that killing the tween from there cannot complete it a second
    // time.
    tween.Die();
    if (tween.onComplete) tween.onComplete();
}

void KillTween(TweenState& tween, bool complete) {
    // Seek runs setters and callbacks that may kill this tween again; the flag keeps them from
    // seeking it anew. An endless tween has no end to show and just dies.
    if (complete && IsAlive(tween) && !tween.IsEndless() && !std::exchange(tween.isCompleting, true)) {
        tween.Seek(tween.TotalTime());
        Complete(tween);
    }
    tween.Die();
}

void Step(TweenState& tween) {
    if (!IsAlive(tween)) return tween.Die();
    tween.elapsed += tween.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (tween.Seek(tween.elapsed)) Complete(tween);
}

void Advance() {
    // Tweens that callbacks add wait for the next frame. The reference below outlives a growth of
    // the list, as the states themselves lie on the heap.
    const std::size_t count = running.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenState& tween = *running[index];
        // A tween whose step fails is ended rather than tried again every frame.
        if (!tween.isInSequence && !Guarded("a tween", [&] { Step(tween); })) tween.Die();
    }
    std::erase_if(running, [](const auto& tween) { return tween->isDead || tween->isInSequence; });
}

void Insert(TweenState& sequence, std::shared_ptr<TweenState> tween, float startTime) {
    if (!tween || tween->isInSequence) return;
    tween->isInSequence = true;
    // A sequence must end, so that what follows can begin.
    tween->loops = std::max(tween->loops, 1);
    sequence.lastAppendTime = startTime;
    // TotalTime is read now, so a delay or loops set on the tween later would not lengthen the
    // sequence. With 1 s there, appending 0.5 s gives 1.5; joining 2 s then also starts at 1 and
    // gives 3.
    sequence.duration = std::max(sequence.duration, startTime + tween->TotalTime());
    sequence.children.push_back({std::move(tween), startTime});
}

template <auto Get, auto Set>
TweenHandle TweenAxis(SceneObject* object, int axis, float end, float duration) {
    if (!object) return {};
    // Reads the vector afresh each time and changes one axis, so tweens of different axes can run
    // together on one object.
    const auto set = [=](float value) {
        Vec3 vector = (object->*Get)();
        vector[axis] = value;
        (object->*Set)(vector);
    };
    return Tweens::To(
        object, [=] { return (object->*Get)()[axis]; }, set, end, duration);
}

}  // namespace

TweenHandle TweenHandle::SetEase(Ease ease) const {
    Edit(_state, [&](TweenState& tween) { tween.ease = ease; });
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    Edit(_state, [&](TweenState& tween) { tween.delay = std::max(0.f, seconds); });
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    Edit(_state, [&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
    return *this;
}

TweenHandle TweenHandle::SetRelative() const {
    // Seek adds the start to the end once, when the tween first starts; setting this later has no
    // effect.
    Edit(_state, [](TweenState& tween) { tween.isRelative = true; });
    return *this;
}

TweenHandle TweenHandle::SetUnscaled() const {
    Edit(_state, [](TweenState& tween) { tween.isUnscaled = true; });
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    Edit(_state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
    return *this;
}

bool TweenHandle::IsActive() const {
    const auto tween = _state.lock();
    return tween && IsAlive(*tween);
}

void TweenHandle::Kill(bool complete) const {
    Edit(_state, [&](TweenState& tween) { KillTween(tween, complete); });
}

// A tween in a sequence stays active until the whole sequence ends, unless it is killed by itself,
// so this waits as long.
ConditionWait TweenHandle::Finished() const {
    return Until([handle = *this] { return !handle.IsActive(); });
}

TweenSequence TweenSequence::Append(TweenHandle tween) const {
    Edit(_state, [&](TweenState& sequence) { Insert(sequence, tween._state.lock(), sequence.duration); });
    return *this;
}

TweenSequence TweenSequence::Join(TweenHandle tween) const {
    Edit(_state, [&](TweenState& sequence) { Insert(sequence, tween._state.lock(), sequence.lastAppendTime); });
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    Edit(_state, [&](TweenState& sequence) {
        // A Join after the pause starts together with the pause, not after it.
        sequence.lastAppendTime = sequence.duration;
        sequence.duration += std::max(0.f, seconds);
    });
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    // An empty sequence takes no time, and its completion is the call.
    return Append(Tweens::Sequence().OnComplete(std::move(callback)));
}

TweenHandle Tweens::Start(const Object* target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                          float duration) {
    TweenHandle handle;
    // The new tween first moves in a later Advance, which leaves time to chain settings onto the
    // handle.
    handle._state = running.emplace_back(std::make_shared<TweenState>(TweenState{.target = target,
                                                                                 .get = std::move(get),
                                                                                 .set = std::move(set),
                                                                                 .end = end,
                                                                                 .duration = std::max(0.f, duration)}));
    return handle;
}

TweenSequence Tweens::Sequence(const Object* target) {
    return {Start(target, nullptr, nullptr, Vec4(0), 0)};
}

TweenHandle Tweens::Move(SceneObject* object, Vec3 position, float duration) {
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

TweenHandle Tweens::LocalMove(SceneObject* object, Vec3 position, float duration) {
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, duration);
}

TweenHandle Tweens::LocalMoveX(SceneObject* object, float x, float duration) {
    return TweenAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, 0, x, duration);
}

TweenHandle Tweens::LocalMoveY(SceneObject* object, float y, float duration) {
    return TweenAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, 1, y, duration);
}

TweenHandle Tweens::Scale(SceneObject* object, Vec3 scale, float duration) {
    return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, duration);
}

TweenHandle Tweens::Scale(SceneObject* object, float scale, float duration) {
    return Scale(object, Vec3(scale), duration);
}

TweenHandle Tweens::ScaleX(SceneObject* object, float x, float duration) {
    return TweenAxis<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, 0, x, duration);
}

TweenHandle Tweens::ScaleY(SceneObject* object, float y, float duration) {
    return TweenAxis<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, 1, y, duration);
}

TweenHandle Tweens::LocalRotate(SceneObject* object, float degrees, float duration) {
    if (!object) return {};
    // From 170 to -170 this turns back through 0, by 340 degrees; an end of 190 turns on by 20.
    const auto get = [object] { return object->LocalRotation().Degrees(); };
    const auto set = [object](float angle) { object->SetLocalRotation(Rotation::FromDegrees(angle)); };
    return To(object, get, set, degrees, duration);
}

void Tweens::Kill(const Object* target, bool complete) {
    if (!target) return;
    // Tweens that a completion starts are not among those to kill.
    const std::size_t count = running.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenState& tween = *running[index];
        // A tween in a sequence goes with it: one child that moves the target brings down the
        // whole sequence.
        if (!tween.isInSequence && tween.Moves(target)) KillTween(tween, complete);
    }
}

bool Tweens::IsTweening(const Object* target) {
    // Dead tweens may stay in the list until the next Advance, so being listed is not enough.
    return target &&
           std::ranges::any_of(running, [&](const auto& tween) { return IsAlive(*tween) && tween->Moves(target); });
}

TweenSystem::TweenSystem() {
    OnFrame(FramePhase::Animation).Add(this, Advance);
}

TweenSystem::~TweenSystem() {
    OnFrame(FramePhase::Animation).RemoveAll(this);
    // They end without their completion, and handles to them turn inactive.
    running.clear();
}

}  // namespace engine
