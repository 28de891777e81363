/*
 * Steers one roaming pellet while it is out of its pool. The manager's PelletUpdate signal drives
 * it: elapsed time is gathered, then spent in UpdateRoamingPellet, which turns, moves, tests for
 * the wall and may start a decision. The decision probes a ring around the pellet and only sets
 * _targetDirection; later updates do the turning. Observers for game starts, ended events and
 * changed sprites release the pellet or dress it anew.
 */
#include "game/pellets/event_roaming_pellet_controller.h"

#include "app/config/shared_app_config.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/board/collision_system.h"
#include "game/match/core_game_controller.h"
#include "game/pellets/eatable_object_sprite_manager.h"
#include "game/pellets/pellet_manager.h"
#include "liveevents/events/live_event_manager.h"

namespace game {
namespace {

using app::GlobalObserver;
using app::SharedAppConfig;
using engine::Rotation;
using Self = EventRoamingPelletController;

/// What it calls itself on the board. No snake has this id.
constexpr int BoardID = -2;
/// Half the diagonal along which it feels for the wall.
constexpr Vec2 HitVectorOffset(9, 9);
// Degrees.
constexpr float SharpestTurn = 90;
// Both the spread of the random turn and half the arc that HitIDForAngle probes, so a chosen turn
// stays within the arc that was found free.
constexpr int Wobble = 15;

int HitBetween(Vec2 from, Vec2 to) {
    return collisionSystem::current->hitCheck(from, to, BoardID);
}

}  // namespace

void EventRoamingPelletController::OnEnable() {
    ResetEscapeDecision();
    PelletManager::Current->PelletUpdate.Add(this, &Self::PelletUpdate);
    GlobalObserver::AddObserver<OnGameWillStartEvent>(this, &Self::OnGameWillStart);
    GlobalObserver::AddObserver<liveevents::OnLiveEventEndedEvent>(this, &Self::OnLiveEventEnded);
    GlobalObserver::AddObserver<OnRandomPelletUpdatedEvent>(this, &Self::OnRandomPelletUpdated);
}

void EventRoamingPelletController::OnDisable() {
    StopEscaping();
    // At teardown the manager may go first, so it is checked here before it is used.
    if (PelletManager* manager = PelletManager::Current) manager->PelletUpdate.Remove(this, &Self::PelletUpdate);
    GlobalObserver::RemoveObserver<OnGameWillStartEvent>(this, &Self::OnGameWillStart);
    GlobalObserver::RemoveObserver<liveevents::OnLiveEventEndedEvent>(this, &Self::OnLiveEventEnded);
    GlobalObserver::RemoveObserver<OnRandomPelletUpdatedEvent>(this, &Self::OnRandomPelletUpdated);
}

void EventRoamingPelletController::Start() {
    maxAnglePerSecond = SharedAppConfig::Tuning().SnakeTurnSpeed;
    ToggleTrail();
}

// A pooled pellet brings along its last use. A pending decision would steer it, saved time would
// make it jump, and the trail would stretch from the old place to the new one. The heading is left
// as it was.
void EventRoamingPelletController::OnSpawn() {
    StopEscaping();
    ResetEscapeDecision();
    _accumulatedTime = 0;
    Trail->Clear();
}

void EventRoamingPelletController::OnGameWillStart(const OnGameWillStartEvent& event) {
    if (!IsGameTypeLiveEvent(event.GameType)) DisableEventRoamingPellet();
}

void EventRoamingPelletController::OnRandomPelletUpdated(const OnRandomPelletUpdatedEvent& event) {
    if (IsGameTypeLiveEvent(event.GameType)) OnFinishLoadingAssetBundle();
}

void EventRoamingPelletController::OnFinishLoadingAssetBundle() {
    UpdateRoamingPelletSprite();
    ToggleTrail();
}

void EventRoamingPelletController::UpdateRoamingPelletSprite() {
    _pellet->Renderer().sprite = eatableObjectSpriteManager::current->GetRoamingPelletSprite();
    _gameType = CoreGameController::current->GameType();
}

void EventRoamingPelletController::ToggleTrail() {
    if (!eatableObjectSpriteManager::IsEventThemeReady()) return;
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::Current->ActiveLiveEvent();
    Trail->Owner().SetActive(event && event->UI.RoamingPelletTrail());
}

// Several triggers can reach this for the same pellet. ReleasePellet returns at once for one that
// is no longer active.
void EventRoamingPelletController::DisableEventRoamingPellet() {
    ShowGlow(false);
    PelletManager::Current->ReleasePellet(*_pellet);
}

void EventRoamingPelletController::ShowGlow(bool isShown) {
    _glow->SetEnabled(isShown);
}

void EventRoamingPelletController::PelletUpdate() {
    ShowGlow(_pellet->Active());
    if (!_pellet->Active()) return;
    // Time is added before a frame can be skipped, so none is lost: with FramesToSkip at 6, an
    // undrawn pellet moves by the sum of about six frames. Its id picks the frame, pellet 8 moving
    // when the frame count leaves 2, which spreads such pellets over the frames.
    _accumulatedTime += engine::Time::DeltaTime();
    const bool skipsFrames = FramesToSkip > 0 && !_pellet->Renderer().Enabled();
    if (skipsFrames && engine::Time::FrameCount() % FramesToSkip != _pellet->PelletID() % FramesToSkip) return;
    UpdateRoamingPellet(std::exchange(_accumulatedTime, 0));
}

void EventRoamingPelletController::UpdateRoamingPellet(float deltaTime) {
    if (_targetDirection != Vec2(0)) {
        // At 540 degrees a second, 0.02 s allows a turn of 10.8 degrees. A long step of 0.5 s
        // would allow 270 and is held to 90.
        const float step = std::min(maxAnglePerSecond * deltaTime, SharpestTurn);
        const float turn = engine::Clamp(engine::SignedAngle(_direction, _targetDirection), -step, step);
        _direction = engine::Normalized(Rotation::FromDegrees(turn) * _direction);
    }
    const Vec2 position = Position() + _direction * (SharedAppConfig::Tuning().EventRoamingPelletSpeed * deltaTime);
    Owner().SetPosition(Vec3(position, 0));
    // The probe runs corner to corner through the new position. Returning on a hit also keeps a
    // pellet that was just released from starting a decision.
    if (collisionSystem::DidHitWall(HitBetween(position + HitVectorOffset, position - HitVectorOffset))) {
        return DisableEventRoamingPellet();
    }

    _escapeCooldown -= deltaTime;
    // The flag keeps a second routine from starting while one waits, since the cooldown stays at
    // or below zero until ResetEscapeDecision draws a new one.
    if (_escapeCooldown <= 0 && !std::exchange(_isDeciding, true)) _decision = StartRoutine(DecideNextFrame());
    if (CoreGameController::current->GameType() != _gameType) UpdateRoamingPelletSprite();
}

// If StopEscaping ends this early, the reset is never reached and _isDeciding stays true. No
// further decision starts until ResetEscapeDecision is called, as OnSpawn does.
Routine EventRoamingPelletController::DecideNextFrame() {
    co_await engine::NextFrame();
    MakeEscapeDecision();
    ResetEscapeDecision();
}

void EventRoamingPelletController::MakeEscapeDecision() {
    SetDirection(Rotation::FromDegrees(EscapeCheck()) * _direction);
}

void EventRoamingPelletController::ResetEscapeDecision() {
    const app::GameConfig& tuning = SharedAppConfig::Tuning();
    _escapeCooldown = engine::Random::Range(tuning.EventRoamingPelletEscapeDecisionCoolDownMin,
                                            tuning.EventRoamingPelletEscapeDecisionCoolDownMax);
    _isDeciding = false;
}

// Walks the ring chord by chord, and the first chord that meets something decides. Say it ends at
// 60 degrees: the arc from 225 to 255 is probed, and if that is free the turn is a random one
// between those two. If no chord meets anything, the pellet just sways by up to 15 degrees either
// way.
float EventRoamingPelletController::EscapeCheck() const {
    // At least 1, or the loop would never advance.
    const float step = std::max(1.f, std::trunc(SharedAppConfig::Tuning().EventRoamingPelletEscapeCheckAngleInterval));
    for (float angle = step; angle < 360; angle += step) {
        if (HitBetween(GetPointAtAngle(angle - step), GetPointAtAngle(angle)) == 0) continue;
        // The last resort, taken without a probe when both the opposite side and the one at +90
        // are blocked.
        float offset = -90;
        if (HitIDForAngle(angle, 180) == 0) {
            offset = 180;
        } else if (HitIDForAngle(angle, 90) == 0) {
            offset = 90;
        }
        return engine::Random::Range(angle + offset - Wobble, angle + offset + Wobble);
    }
    return static_cast<float>(engine::Random::Range(-Wobble, Wobble));
}

/// The ring is an upright ellipse, as wide and as high as the heading points that way.
Vec2 EventRoamingPelletController::GetPointAtAngle(float degrees) const {
    // The two vectors are multiplied part by part. A heading of (0.6, 0.8) with a range of 10
    // gives (6, 0) from the pellet at 0 degrees and (0, 8) at 90.
    const auto range = static_cast<float>(SharedAppConfig::Tuning().EventRoamingPelletRange);
    return Position() + _direction * Rotation::FromDegrees(degrees).Right() * range;
}

int EventRoamingPelletController::HitIDForAngle(float degrees, float offset) const {
    return HitBetween(GetPointAtAngle(degrees + offset - Wobble), GetPointAtAngle(degrees + offset + Wobble));
}

}  // namespace game
