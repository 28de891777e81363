/*
 * Counts down a snake's speed, invincibility and roaming pellet boosts, and drives the smoke and
 * glow that go with them. Activation fills a TimedBoost, OnUpdate drains it, and the matching end
 * method resets it and undoes its effects. The pellet boost starts the other two and keeps its own
 * clock beside them, which also decides how long an AI snake is counted by the tracker.
 */
#include "game/boosts/snake_boost_controller.h"

#include "app/config/app_config.h"
#include "app/device/device_info.h"
#include "engine/render/particle_system.h"
#include "game/boosts/glowing_body_part_effect.h"
#include "game/pellets/pellet_trackers.h"
#include "game/snake/player_snake_controller.h"
#include "liveevents/events/live_event_manager.h"

namespace game {

void SpeedBoostVisualEffect::ShowSmoke() {
    if (smokeParticleObject) smokeParticleObject->SetActive(true);
}

void SpeedBoostVisualEffect::HideSmoke() {
    if (smokeParticleObject) smokeParticleObject->SetActive(false);
}

void SpeedBoostVisualEffect::SetScale(Vec3 scale) {
    if (SmokeParticle) SmokeParticle->Owner().SetLocalScale(scale);
}

bool SpeedBoostVisualEffect::IsSmokeShown() const {
    return smokeParticleObject && smokeParticleObject->ActiveSelf();
}

void SnakeBoostController::OnEnable() {
    shouldReloadPelletBoosts = true;
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &SnakeBoostController::OnConfigUpdated);
}

void SnakeBoostController::OnDisable() {
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &SnakeBoostController::OnConfigUpdated);
}

void SnakeBoostController::ActiviteSpeedBoost(float duration, bool stackable) {
    if (!stackable && _speed.isEnabled) return;
    // Replaces the remaining time instead of adding to it: a 15 second boost picked up with 4
    // seconds left gives 15, not 19.
    _speed = {true, duration, duration};
    EnableBoostFX();
    OnSpeedBoostStartHandler.Invoke();
}

void SnakeBoostController::ActivateInvincibility(float duration, bool stackable) {
    if (!stackable && _invincibility.isEnabled) return;
    // The times are set now but the flag only next frame, and RunsOut ignores a boost whose flag
    // is down, so no time is lost in between. A second activation while one is pending just renews
    // the times. On a first start, listeners of the start event still see InvincibilityEnabled()
    // as false.
    _invincibility.duration = _invincibility.timeLeft = duration;
    if (!_pendingInvincibility) _pendingInvincibility = StartRoutine(EnableInvincibilityNextFrame());
    OnInvincibilityStartHandler.Invoke();
}

Routine SnakeBoostController::EnableInvincibilityNextFrame() {
    co_await engine::NextFrame();
    _invincibility.isEnabled = true;
}

void SnakeBoostController::ActivateEventRoamingPelletBoosts() {
    // Counted only when the boost goes from off to on, so that a renewal doesn't add a second
    // count against the single decrease at its end.
    if (!_pelletBoost.isEnabled && !IsPlayer()) EventRoamingPelletTracker::IncreaseEventRoamingPelletForAICount();
    for (const PelletBoost& boost : PelletBoosts()) {
        if (boost.BoostType == BoostType::Invincibility) {
            ActivateInvincibility(boost.Duration, boost.Stackable);
        } else if (boost.BoostType == BoostType::Speed) {
            ActiviteSpeedBoost(boost.Duration, boost.Stackable);
        } else {
            // Other kinds start nothing here and must not lengthen the pellet boost.
            continue;
        }
        UpdateEventRoamingPelletTimeLeft(boost.Duration);
    }
    _pelletBoost.isEnabled = true;
}

void SnakeBoostController::UpdateEventRoamingPelletTimeLeft(float duration) {
    _pelletBoost.timeLeft = std::max(_pelletBoost.timeLeft, duration);
}

const std::vector<PelletBoost>& SnakeBoostController::PelletBoosts() {
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    // The order matters: without a running event the flag is not consumed, so the reload stays
    // due. An event with an empty list does consume it, and the present list stays in use.
    if (!event || !std::exchange(shouldReloadPelletBoosts, false) || event->PelletBoosts.empty()) return _pelletBoosts;
    _pelletBoosts.clear();
    for (const auto& boost : event->PelletBoosts) _pelletBoosts.push_back(*boost);
    return _pelletBoosts;
}

void SnakeBoostController::DeactivateSpeedBoost() {
    _speed = {};
    DisableBoostFX();
    OnSpeedBoostEndHandler.Invoke();
}

void SnakeBoostController::DeactivateInvincibility() {
    // A routine left pending would switch invincibility back on next frame, with its times already
    // zeroed.
    _pendingInvincibility.Stop();
    _invincibility = {};
    DisableInvincibilityGlow();
    OnInvincibilityEndHandler.Invoke();
}

void SnakeBoostController::EndEventRoamingPelletBoost() {
    _pelletBoost = {};
    if (!IsPlayer()) EventRoamingPelletTracker::DecreaseEventRoamingPelletForAICount();
}

void SnakeBoostController::OnDeath() {
    DeactivateInvincibility();
    DeactivateSpeedBoost();
    // Guarded, unlike the two calls above, because an unmatched decrease would upset the AI count.
    // Those two raise their end events even if nothing was running.
    if (_pelletBoost.isEnabled) EndEventRoamingPelletBoost();
}

void SnakeBoostController::OnUpdate(float timeDelta) {
    // Runs before the glow update, which divides by the duration: once deactivated, the boost has
    // a duration of 0 and the next line skips it.
    if (_invincibility.RunsOut(timeDelta)) DeactivateInvincibility();
    if (_invincibility.isEnabled) UpdateInvincibilityGlow(timeDelta);
    if (_speed.RunsOut(timeDelta)) DeactivateSpeedBoost();
    if (_pelletBoost.RunsOut(timeDelta)) EndEventRoamingPelletBoost();
}

void SnakeBoostController::UpdateInvincibilityGlow(float timeDelta) {
    std::vector<BodyPart>& parts = _snake->BodyList;
    if (parts.empty()) return;
    const int count = _snake->BodyPartCount();
    // Rounding up keeps at least one part lit while time remains. With 7 of 15 seconds left and 10
    // parts, 4.67 becomes 5.
    const int litCount =
        engine::CeilToInt(_invincibility.timeLeft / _invincibility.duration * static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        GlowingBodyPart& glow = parts[i].Glow;
        if (i < litCount && !parts[i].IsHidden) {
            glow.TryShowGlow();
            glow.OnEffectUpdate(timeDelta);
        } else {
            glow.TryHideGlow();
        }
        // A part that was the tail before the snake grew gives up its trails here.
        if (i < count - 1) glow.TryHideTrails();
    }

    BodyPart& tail = parts.back();
    tail.Glow.TryShowTrails();
    if (GlowingBodyPartEffect* effect = tail.Glow.Effect()) {
        effect->FitToPart(tail.Position, tail.Rotation, _snake->PartScale());
    }
}

void SnakeBoostController::DisableInvincibilityGlow() {
    for (BodyPart& part : _snake->BodyList) DisableInvincibilityGlowOnBodyPart(part);
}

void SnakeBoostController::DisableInvincibilityGlowOnBodyPart(BodyPart& part) {
    part.Glow.TryHideGlow();
    part.Glow.TryHideTrails();
}

void SnakeBoostController::EnableBoostFX() {
    if (!_smoke || _snake->BodyList.empty() || app::RamHelper::IsLowEndDevice()) return;
    const Vec2 head = _snake->HeadPosition();
    // Only a head with both coordinates negative counts as parked; one at (-1, 5) still smokes.
    const bool isParked = head.x < 0 && head.y < 0;
    if (!isParked) _smoke->ShowSmoke();
}

void SnakeBoostController::DisableBoostFX() {
    if (_smoke) _smoke->HideSmoke();
}

bool SnakeBoostController::IsPlayer() const {
    return dynamic_cast<const PlayerSnakeController*>(_snake.Get()) != nullptr;
}

}  // namespace game
