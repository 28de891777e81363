/*
 * Runs one clip at a time. Requests by trigger or name only note a clip; LateUpdate then enters
 * it, which binds its tracks to their properties, and steps its time, poses the properties and
 * fires the events passed. Callbacks may request a clip or disable the animator in the midst of a
 * step, so _current is checked again after them.
 */
#include "engine/animation/animator.h"

#include "engine/base/clock.h"

namespace engine {

void Animator::SetTrigger(const std::string& trigger) {
    if (const int clip = FindTrigger(trigger); clip != NoClip) _requested = clip;
}

void Animator::ResetTrigger(const std::string& trigger) {
    if (FindTrigger(trigger) == _requested) _requested = NoClip;
}

void Animator::Play(const std::string& clipName) {
    const int clip = FindClip(clipName);
    if (clip == NoClip) return LogError("{} has no clip \"{}\"", Owner().Path(), clipName);
    _requested = clip;
}

std::string_view Animator::State() const {
    return _current == NoClip ? std::string_view() : clips[_current].name;
}

void Animator::LateUpdate() {
    if (_requested != NoClip) {
        // Cleared before entering, so that a request from a stateExited listener is kept for the
        // next update.
        Enter(std::exchange(_requested, NoClip));
    } else if (_current == NoClip && !clips.empty()) {
        Enter(0);
    }
    if (_current == NoClip || _isAtRest) return;
    Advance((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * std::max(speed, 0.f));
}

void Animator::OnDisable() {
    _current = _requested = NoClip;
}

void Animator::Enter(int clip) {
    const int previous = std::exchange(_current, clip);
    _time = _timeSinceEntry = 0;
    _isAtStart = true;
    _isAtRest = false;
    _tracks.clear();
    for (const AnimationTrack& track : clips[clip].tracks) {
        if (track.target.IsDestroyed()) continue;
        const AnimatedProperty property(track.target ? *track.target : Owner(), track.property);
        // The value read now is what the blend starts from, so this must come before the first
        // pose. The track pointer holds only while clips is unchanged.
        _tracks.push_back({&track, property, property.Get()});
    }
    if (previous != NoClip) stateExited.Invoke(clips[previous].name);
}

void Animator::Advance(float seconds) {
    const AnimationClip& clip = clips[_current];
    const float length = clip.Length();
    // Events fire after `before` and up to `now`; -1 lets one at time 0 fire on the first step.
    const float before = std::exchange(_isAtStart, false) ? -1 : _time;
    const float now = _time + seconds;
    // With length 0.5, a step of 0.1 from 0.45 gives now 0.55 and _time 0.05: events up to 0.55
    // fire, then those from 0 to 0.05.
    const bool wraps = clip.loop && length > 0 && now >= length;
    _time = wraps ? std::fmod(now, length) : std::min(now, length);
    _timeSinceEntry += seconds;

    Pose();
    if (!FireEvents(before, now) || (wraps && !FireEvents(-1, _time))) return;
    // A blend longer than the clip holds the last pose until it is done.
    if (wraps || now < length || _timeSinceEntry < clip.blend) return;
    _isAtRest = true;
    // A clip that an event has requested goes before the next one.
    if (!clip.next.empty() && _requested == NoClip) Play(clip.next);
}

void Animator::Pose() const {
    const float blend = clips[_current].blend;
    const float weight = blend > 0 ? Eased(Ease::OutSine, _timeSinceEntry / blend) : 1;
    for (const auto& [track, property, valueAtEntry] : _tracks) {
        const Vec4 value = track->keys.Sample(_time, track->ease);
        property.Set(weight == 1 ? value : Lerp(valueAtEntry, value, weight));
    }
}

/// False when the animator was disabled meanwhile.
bool Animator::FireEvents(float after, float upTo) {
    if (_current == NoClip) return false;
    for (const AnimationEvent& event : clips[_current].events) {
        if (event.time > after && event.time <= upTo) Guarded("an animation event", [&] { event.call.Invoke(); });
        if (_current == NoClip) return false;
    }
    return true;
}

int Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? NoClip : static_cast<int>(found - clips.begin());
}

int Animator::FindTrigger(std::string_view trigger) const {
    const auto found = std::ranges::find_if(
        clips, [&](const AnimationClip& clip) { return (clip.trigger.empty() ? clip.name : clip.trigger) == trigger; });
    return found == clips.end() ? NoClip : static_cast<int>(found - clips.begin());
}

}  // namespace engine
