/*
 * Takes pellets from the arena into the snake in two stages. The radar claims those in reach, then
 * eats them at once or adds them to the in-flight list; EatableCheck draws that list towards the
 * head until each pellet is swallowed. Entries hold handles that may come back empty, so each use
 * looks the pellet up again. Reset hands unfinished claims back to the arena.
 */
#include "game/pellets/snake_eat_controller.h"

#include "app/device/device_info.h"
#include "game/pellets/event_roaming_pellet_controller.h"
#include "game/pellets/pellet_collision_system.h"
#include "game/pellets/pellet_manager.h"
#include "game/snake/snake_controller.h"
#include "game/view/camera_controller.h"

namespace game {
namespace {

// The share of the snake's speed that a pulled pellet gains in each update.
constexpr float NormalPelletSpeedMultiplier = 0.3f;
constexpr float LowEndDevicePelletSpeedMultiplier = 2;
// Compared with squared lengths, so the distance itself is about 3.16.
constexpr float SwallowDistanceSquared = 10;

EventRoamingPelletController* RoamingControllerOf(const Pellet& pellet) {
    if (pellet.Type() != EatableObjectType::EventRoaming) return nullptr;
    return PelletManager::Current->TryGetRoamingPellet(pellet.PelletID());
}

}  // namespace

void SnakeEatController::EatableObjectRadar() {
    const Vec2 head = _snake.HeadPosition();
    const float radius = SnakeController::AbsorbRadius() + 2 * _snake.Size();
    for (const PelletHandle& candidate : PelletCollisionSystem::GetAllPelletsForEating(_snake.SnakeID, head, radius)) {
        Pellet* pellet = candidate.Get();
        if (!pellet || !pellet->CollisionEnabled()) continue;
        if (engine::SquaredLength(pellet->Position() - head) > radius * radius) continue;
        // This marks the claim: the check above skips the pellet on later passes, so it cannot
        // enter the list twice.
        pellet->DisableCollision();
        if (cameraController::current->bounds.Contains(Vec3(head, 0))) {
            _inFlight.push_back({candidate});
        } else {
            Eat(pellet);
        }
    }
}

void SnakeEatController::EatableCheck(float deltaTime) {
    if (_inFlight.empty()) return;
    const float share =
        app::RamHelper::IsLowEndDevice() ? LowEndDevicePelletSpeedMultiplier : NormalPelletSpeedMultiplier;
    const float speedGain = share * _snake.Speed();
    for (std::size_t i = 0; i < _inFlight.size();) {
        if (Pull(_inFlight[i], speedGain, deltaTime)) {
            // The last entry fills the gap, so the index stays put to visit it next. The order of
            // the list is not kept.
            _inFlight[i] = _inFlight.back();
            _inFlight.pop_back();
        } else {
            ++i;
        }
    }
}

bool SnakeEatController::Pull(PelletAnimationData& entry, float speedGain, float deltaTime) {
    Pellet* pellet = entry.Pellet.Get();
    if (!pellet) return true;
    // The gain is per call, not per second. At a snake speed of 10 and a share of 0.3, the entry
    // goes from 1 to 4, then 7.
    entry.Speed += speedGain;
    const Vec2 position(pellet->Owner().Position());
    const Vec2 toHead = _snake.HeadPosition() - position;
    const float step = entry.Speed * deltaTime;
    // The larger limit wins, so a fast pellet is swallowed instead of overshooting the head: a
    // step of 5 gives 25 against 10. It also keeps a zero vector away from Normalized below.
    if (engine::SquaredLength(toHead) < std::max(SwallowDistanceSquared, step * step)) {
        Eat(pellet);
        return true;
    }
    if (EventRoamingPelletController* roaming = RoamingControllerOf(*pellet)) roaming->StopEscaping();
    pellet->Owner().SetPosition(Vec3(position + engine::Normalized(toHead) * step, 0));
    return false;
}

void SnakeEatController::Eat(Pellet* pellet) {
    if (!pellet || !pellet->Active()) return;
    // Value and type are read before the release, while the pellet is still this snake's.
    _consumer.Digest(pellet->GetValue(), pellet->Type());
    PelletManager::Current->ReleasePellet(*pellet);
}

void SnakeEatController::Reset() {
    for (const PelletAnimationData& entry : _inFlight) {
        Pellet* pellet = entry.Pellet.Get();
        if (!pellet) continue;
        pellet->FollowObject();
        pellet->EnableCollision();
        if (EventRoamingPelletController* roaming = RoamingControllerOf(*pellet)) roaming->StartEscaping();
    }
    _inFlight.clear();
}

}  // namespace game
