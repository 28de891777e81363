/*
 * Draws the charge of the kill zone without keeping it: KillZone sends the progress, and hears
 * through OnChargeCompleteFinishedEvent when the flash and the shrinking are over. The art then
 * stays at scale 0 until Reset.
 */
#include "game/boss/charging_damage_zone.h"

#include "app/config/shared_app_config.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/boss/boss_rules.h"
#include "game/boss/boss_spawn_manager.h"
#include "ui/widgets/animation/animators.h"

namespace game {
namespace {

using app::SharedAppConfig;
using engine::Tweens;

constexpr float ZoneFadeSeconds = 0.4f;

}  // namespace

void ChargingDamageZone::OnEnable() {
    animationFlash->ResetSpritesColor();
    SetAlpha(0);
    reaperHeadSprite->sprite = BossSpawnManager::Current->BossSnake->HeadSprite();
    reaperIcon->SetLocalScale(BossRules::PortraitOrientation());
}

void ChargingDamageZone::UpdateUI(float progress) {
    // A progress of 0.25 hides 360 * 0.75 = 270 degrees.
    progressSprite->hiddenArc = 360 * (1 - engine::Clamp01(progress));
}

void ChargingDamageZone::Reset() {
    _completion.Stop();
    // The scale tween belongs to the owner and the fade to this component, so a running fade
    // survives.
    Tweens::Kill(&Owner());
    Owner().SetLocalScale(OriginalScale);
    UpdateUI(0);

    // Resetting the colours may overwrite the alpha, so it is carried over. The background speaks
    // for all four sprites, since SetAlpha gives them the same value.
    const float alpha = backgroundSprite->color.a;
    animationFlash->ResetSpritesColor();
    SetAlpha(alpha);
}

Routine ChargingDamageZone::ChargeComplete() {
    const float shrinkTime = SharedAppConfig::Tuning().KillZoneShrinkAnimationDuration;
    animationFlash->flashDuration = SharedAppConfig::Tuning().KillZoneFlashAnimationDuration;
    const Color red{1, 0, 0, 1};
    co_await animationFlash->FlashColor(red);
    Tweens::Scale(&Owner(), 0.f, shrinkTime);
    co_await engine::Seconds(shrinkTime);
    OnChargeCompleteFinishedEvent.Invoke();
}

void ChargingDamageZone::ShowKillZone(bool shouldShow) {
    AnimateFade(shouldShow ? 1 : 0, ZoneFadeSeconds);
}

void ChargingDamageZone::AnimateFade(float alpha, float duration) {
    Tweens::Kill(this);
    // Starting from the present alpha lets a fade turn round midway without a jump.
    Tweens::Value(this, backgroundSprite->color.a, alpha, duration, [this](float value) { SetAlpha(value); });
}

void ChargingDamageZone::SetAlpha(float alpha) {
    for (engine::SpriteRenderer* sprite : {backgroundSprite, crossHairSprite, progressSprite, reaperHeadSprite}) {
        sprite->color.a = alpha;
    }
}

}  // namespace game
