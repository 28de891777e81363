// How a SnakeController's life ends.

#include <ranges>

#include "app/context/global_context.h"
#include "engine/base/random.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/pellets/pellet_manager.h"
#include "game/snake/body_part_manager.h"
#include "game/snake/death_visual_effect.h"
#include "game/spawning/player_spawn_manager.h"
#include "game/view/camera_controller.h"

namespace game {
namespace {

/// How far from its part a pellet may land.
constexpr float PelletScatter = 5;

}  // namespace

// Only marks the snake as dying and plays the effects; its body, path and ID stay as they are
// until Die runs. The flag goes up first, so a second call, or a later StartDespawnProcess,
// returns at once, and UpdateSize leaves the size alone from here on.
void SnakeController::StartDeathProcess(int /*killerID*/, bool /*isDramatic*/) {
    if (_isDying || _isDespawning) return;
    _isDying = true;
    if (Boost) Boost->OnDeath();

    const Vec3 head(HeadPosition(), 0);
    // No explosion for a snake without a body, nor for one that is neither marked visible nor has
    // its head inside the camera's bounds.
    if (BodyList.empty() || !(_isVisible || cameraController::current->bounds.Contains(head))) return;
    DeathVisualEffectManager::Instance->StartDeathExplosionEffect(HeadTransform->LocalScale(), head);
}

void SnakeController::Die(int killerID, bool isDramatic, bool corpseCollision) {
    if (_isDramaticDeathOnGoing) return;
    // Must come before DrawCorpse, because it empties the path that the corpse is then drawn into.
    LeaveBoard();
    _dissolvedUpTo = 0;
    if (isDramatic) {
        _isDramaticDeathOnGoing = true;
        if (corpseCollision) DrawCorpse();
        _dramaticDeath = app::GlobalContext::Get()->StartRoutine(DramaticDeath());
    } else {
        FinishDeath();
    }
    CoreGameController::current->onSnakeKilled(killerID);
    GiveBackID();
}

void SnakeController::LeaveBoard() {
    // The event is emptied before its handlers run, so a later LeaveBoard doesn't call them again.
    std::exchange(OnSnakeDeath, {}).Invoke();
    _currentPath.ResetPath(SnakeID);
}

void SnakeController::GiveBackID() {
    // Clearing the flag in the same step means that an ID is freed once at most, even if both Die
    // and Despawn get here.
    if (std::exchange(_holdsID, false)) PlayerSpawnManager::Current->FreeID(SnakeID);
}

// Lays the body down as a new path, tail first, because a path runs from oldest to newest. The
// head's end is then the one that DeleteHead eats away as the parts dissolve. Parts closer
// together than half the scale share a point, so the path can have fewer points than the body has
// parts.
void SnakeController::DrawCorpse() {
    for (const BodyPart& part : BodyList | std::views::reverse) {
        _currentPath.AddPointToHead(part.Position, _cachedScale, true);
    }
}

Routine SnakeController::DramaticDeath() {
    // The head is the first to go, and takes its crown, its collider and its name along.
    HeadTransform->SetActive(false);
    RefreshName();
    while (_dissolvedUpTo < BodyPartCount()) {
        // Counted before the skip and the wait, so that FinishDeath knows how far the dissolving
        // got if it is cut short.
        BodyPart& part = BodyList[_dissolvedUpTo++];
        // A part that hasn't left its spawn goes by without a delay or a pellet; FinishDeath drops
        // its pellet instead.
        if (!part.IsMovedFromSpawn(_refactorShowSnakeTail)) continue;
        part.Hide();
        DropDeathPellet(part);
        _currentPath.DeleteHead();
        co_await engine::Seconds(_bodyPartDisappearanceDelay);
    }
    co_await engine::NextFrame();
    FinishDeath();
}

void SnakeController::TryToRushDramaticSnakeDeath() {
    if (!_isDramaticDeathOnGoing) return;
    // Without this the routine would carry on and run FinishDeath again, on a body that has been
    // handed back.
    _dramaticDeath.Stop();
    FinishDeath();
}

void SnakeController::FinishDeath() {
    for (int i = 0; i < BodyPartCount(); ++i) {
        // Gives a pellet to the parts that got none while dissolving. If the death is rushed when
        // _dissolvedUpTo is 3 of 10, parts 3 to 9 drop one now, as does any of 0 to 2 that was
        // skipped. After a plain death the count is 0, so every part drops one.
        const bool hasDissolved = i < _dissolvedUpTo && BodyList[i].IsMovedFromSpawn(_refactorShowSnakeTail);
        if (!hasDissolved) DropDeathPellet(BodyList[i]);
    }
    _currentPath.ResetPath(SnakeID);
    BodyColor = Color::White;
    _isDramaticDeathOnGoing = false;
    // Comes after the pellets, which need the parts' positions and sprites.
    ReleaseBody();
    Owner().SetActive(false);
}

void SnakeController::DropDeathPellet(const BodyPart& part) const {
    const Vec2 scattered = part.Position + engine::Random::InsideUnitCircle() * PelletScatter;
    DropPellet(PelletSpawnHelper::AdjustedPelletPosition(scattered), _deathPelletType, part);
}

void SnakeController::ReleaseBody() {
    if (Boost) Boost->DisableInvincibilityGlow();
    BodyPartManager::Instance->TakeBodyBack(*this);
}

// Takes the snake away without pellets, explosion or a report of a kill. A snake that is already
// dying is left to its death.
void SnakeController::StartDespawnProcess() {
    if (_isDying || _isDespawning) return;
    _isDespawning = true;
    if (Boost) Boost->OnDeath();
    Despawn();
}

void SnakeController::Despawn() {
    LeaveBoard();
    DespawnBodyParts();
    GiveBackID();
}

void SnakeController::DespawnBodyParts() {
    ReleaseBody();
    Owner().SetActive(false);
}

}  // namespace game
