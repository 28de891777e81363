#pragma once

#include "engine/scene/component.h"

namespace ui {
class AnimationButtonCycler;
}

namespace game {

/// Tells a boost button's cycler whenever a clip of the animator on the same object has ended.
class BoostAnimationBehavior : public engine::Component {
private:
    void Awake() override;
    void OnStateExit();

    /// Without one, the object's AnimationCyclerLinker is asked.
    Ref<ui::AnimationButtonCycler> _animationCycler;

    DESCRIBE(BoostAnimationBehavior, (engine::Component), _animationCycler)
};

}  // namespace game
