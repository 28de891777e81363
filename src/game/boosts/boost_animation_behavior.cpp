/*
 * Passes each state exit of the object's animator on to the button's cycler.
 */
#include "game/boosts/boost_animation_behavior.h"

#include "engine/animation/animator.h"
#include "ui/widgets/buttons/animation_button_cycler.h"

namespace game {

void BoostAnimationBehavior::Awake() {
    if (auto* animator = Owner().GetComponent<engine::Animator>()) {
        animator->stateExited.Add(this, [this](const std::string&) { OnStateExit(); });
    }
}

// The linker is asked on an exit, not in Awake, and again on later ones until it yields a cycler.
void BoostAnimationBehavior::OnStateExit() {
    if (!_animationCycler) {
        if (const auto* linker = Owner().GetComponent<ui::AnimationCyclerLinker>()) {
            _animationCycler = linker->animationCycler;
        }
    }
    if (_animationCycler) _animationCycler->AnimationHasEnded();
}

}  // namespace game
