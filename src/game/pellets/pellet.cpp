/*
 * Keeps a pooled pellet's entries in the collision buckets and the interest system in step with
 * its use. Setup enters it in both, FollowObject files it again after a move, and Release takes it
 * out. The buckets are searched by _position, so that may change only while collision is disabled.
 */
#include "game/pellets/pellet.h"

#include "app/config/shared_app_config.h"
#include "game/pellets/pellet_collision_system.h"

namespace game {
namespace {

constexpr int NormalValue = 1;
constexpr int DeathValue = 5;
constexpr float DeathScale = 0.8f;
constexpr float HalfSize = 0.5f;

float ScaleOf(EatableObjectType type) {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    if (type == EatableObjectType::Death) return DeathScale;
    return type == EatableObjectType::BossDeath ? tuning.BossSnakeEjectedMassScale : tuning.MinEatableSize;
}

}  // namespace

void Pellet::Awake() {
    _pelletID = _nextPelletID++;
    if (useInterestManager) _interestObject = std::make_shared<InterestObject>(Owner().InstanceId(), this);
}

// The buckets hold plain pointers, so a pellet destroyed while in use must be taken out of them
// first.
void Pellet::OnDestroy() {
    if (_isActive) Release();
}

int Pellet::GetValue() const {
    if (_type == EatableObjectType::EventRoaming) return app::SharedAppConfig::Tuning().EventRoamingPelletValue;
    return IsSuperPellet(_type) ? DeathValue : NormalValue;
}

engine::Box3 Pellet::Bounds() const {
    return {Vec3(_position, 0), Vec3(HalfSize)};
}

void Pellet::Setup(Vec2 position, EatableObjectType type, engine::SpritePtr sprite) {
    // Must come before _position changes, since the old bucket is found from the old position.
    DisableCollision();
    _position = position;
    _type = type;
    EnableCollision();

    // A roaming pellet keeps the scale that its object already has.
    if (type != EatableObjectType::EventRoaming) Owner().SetLocalScale(Vec3(ScaleOf(type)));
    Owner().SetPosition(Vec3(position, 0));
    _renderer->sprite = std::move(sprite);
    InterestManagementSystemEvents::AddInterestObject(_interestObject, Bounds());
}

void Pellet::EnableCollision() {
    if (!std::exchange(_isCollisionEnabled, true)) PelletCollisionSystem::AddPellet(*this);
}

void Pellet::DisableCollision() {
    if (std::exchange(_isCollisionEnabled, false)) PelletCollisionSystem::RemovePellet(*this);
}

void Pellet::FollowObject() {
    // A pellet whose collision was already off, such as one being eaten, must not become findable
    // again by moving.
    const bool isUnclaimed = _isCollisionEnabled;
    DisableCollision();
    _position = Vec2(Owner().Position());
    if (isUnclaimed) EnableCollision();
    InterestManagementSystemEvents::UpdateInterestObject(_interestObject, Bounds());
}

void Pellet::Get() {
    _isActive = true;
    RefreshRenderer();
}

void Pellet::Release() {
    DisableCollision();
    InterestManagementSystemEvents::RemoveInterestObject(_interestObject);
    _isActive = false;
    // From here on, each PelletHandle made during this use gives null.
    ++_generation;
    RefreshRenderer();
}

void Pellet::OnInterestStateChange(bool isPlayerInterestedInObject) {
    _isInView = isPlayerInterestedInObject;
    if (Enabled()) RefreshRenderer();
}

/// A pellet that is eaten and placed again within the view in one frame hears of no change, so it goes by what it last
/// heard.
void Pellet::RefreshRenderer() {
    if (_renderer) _renderer->SetEnabled(_isActive && (_isInView || !useInterestManager));
}

}  // namespace game
