#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}
namespace ui {
class AnimationFlash;
}

namespace game {

/// The look of the kill zone: the boss's head in a crosshair, within a ring that fills with the charge. A full one
/// flashes and shrinks away.
class ChargingDamageZone : public engine::Component {
public:
    /// At this scale the art has a radius of 1.
    static constexpr Vec3 OriginalScale{0.0242f, 0.0242f, 1};

    engine::Event<> OnChargeCompleteFinishedEvent;

    /// From 0 to 1.
    void UpdateUI(float progress);
    void OnChargeComplete() { _completion = StartRoutine(ChargeComplete()); }
    /// Full size and empty. A completion that was under way never finishes.
    void Reset();
    void ShowKillZone(bool shouldShow);
    void AnimateFade(float alpha, float duration);

private:
    void OnEnable() override;
    Routine ChargeComplete();
    void SetAlpha(float alpha);

    Ref<engine::SpriteRenderer> backgroundSprite;
    Ref<engine::SpriteRenderer> crossHairSprite;
    Ref<engine::SpriteRenderer> progressSprite;
    Ref<engine::SpriteRenderer> reaperHeadSprite;
    Ref<engine::SceneObject> reaperIcon;
    Ref<ui::AnimationFlash> animationFlash;

    engine::RoutineHandle _completion;

    DESCRIBE(ChargingDamageZone, (engine::Component), backgroundSprite, crossHairSprite, progressSprite,
             reaperHeadSprite, reaperIcon, animationFlash)
};

}  // namespace game
