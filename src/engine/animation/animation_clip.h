#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/describe/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wired_event.h"

namespace engine {

/// Values at moments, as "time: value" apart by commas. A value is up to four numbers (one stands for all) or a colour.
struct AnimationKeys {
    struct Key {
        float time = 0;
        Vec4 value{0};
    };

    /// In order of time.
    std::vector<Key> keys;

    /// Each stretch between two keys is eased by itself.
    Vec4 Sample(float time, Ease ease) const;
};

template <>
struct TextForm<AnimationKeys> {
    static bool Parse(std::string_view text, AnimationKeys& keys);
};

/// One property of one object over time.
struct AnimationTrack {
    /// The animator's own object unless set.
    Ref<SceneObject> target;
    /// "position", "rotation", "scale", "active", or a component's number, vector, colour or switch as "Class.field".
    std::string property;
    AnimationKeys keys;
    Ease ease = Ease::InOutSine;

    DESCRIBE(AnimationTrack, (), target, property, keys, ease)
};

struct AnimationEvent {
    float time = 0;
    WiredEvent<> call;

    DESCRIBE(AnimationEvent, (), time, call)
};

/// A state of an animator, and what moves while it lasts.
struct AnimationClip {
    std::string name;
    /// Enters this clip from any other; its name unless set.
    std::string trigger;
    /// In seconds; it is never shorter than its last key or event.
    float duration = 0;
    bool loop = false;
    /// The clip that follows. Without one, the last values stay.
    std::string next;
    /// Seconds over which the values that it finds give way to its own.
    float blend = 0;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    float Length() const;

    DESCRIBE(AnimationClip, (), name, trigger, duration, loop, next, blend, tracks, events)
};

}  // namespace engine
