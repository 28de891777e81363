#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

/// Plays one of its clips at a time. It starts with the first whenever it is enabled, and leaves the values as they are
/// when it is disabled.
///
///     <Animator><clips>
///       <item name="Idle"/>
///       <item name="Pop" trigger="onPop" next="Idle">
///         <tracks>
///           <item target="Icon" property="scale" keys="0: 1, 0.2: 1.3, 0.5: 1"/>
///           <item property="CanvasGroup.alpha" keys="0: 0, 0.2: 1" ease="Linear"/>
///         </tracks>
///         <events><item time="0.5" call="Menu:OnPopped"/></events>
///       </item>
///     </clips></Animator>
class Animator : public Component {
public:
    /// It moves in the late update, after the game's own.
    static constexpr int ExecutionOrder = 10'000;

    /// Not to be changed while it is enabled.
    std::vector<AnimationClip> clips;
    float speed = 1;
    bool unscaledTime = false;
    /// With the name of a clip that gave way to another.
    WiredEvent<const std::string&> stateExited;

    /// At the next update, enters the clip with that trigger. One that no clip has is ignored; of several, the last
    /// counts.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    /// The same by the clip's name.
    void Play(const std::string& clipName);
    /// The present clip's name; empty before the first update.
    std::string_view State() const;

private:
    static constexpr int NoClip = -1;

    struct BoundTrack {
        const AnimationTrack* track;
        AnimatedProperty property;
        Vec4 valueAtEntry;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Enter(int clip);
    void Advance(float seconds);
    void Pose() const;
    bool FireEvents(float after, float upTo);
    int FindClip(std::string_view name) const;
    int FindTrigger(std::string_view trigger) const;

    int _current = NoClip;
    int _requested = NoClip;
    float _time = 0;
    float _timeSinceEntry = 0;
    bool _isAtStart = false;
    bool _isAtRest = false;
    std::vector<BoundTrack> _tracks;

    DESCRIBE(Animator, (Component), clips, speed, unscaledTime, stateExited, SetTrigger, Play)
};

}  // namespace engine
