/*
 * Takes a computer snake from its spawn to its removal. Setup clears the old state, turns the
 * brain on, places the snake and may grant boosts; each update then eats and carries the name
 * along. Death and despawning both end in Retire, which undoes what Setup hooked up and leads to
 * Remove, at once or after a dramatic death has dissolved. The brain is a component of its own,
 * which gets its profile from here and turns aggressive while the snake is invincible.
 */
#include "game/ai/ai_snake_controller.h"

#include "app/context/global_context.h"
#include "engine/base/random.h"
#include "game/ai/profiles/ai_profile.h"
#include "game/ai/snake_ai_controller.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "game/names/name_script.h"
#include "game/names/player_name_text_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "game/view/camera_controller.h"
#include "ui/sound_manager.h"

namespace game {
namespace {

using app::SharedAppConfig;
using engine::Random;
using ui::SoundManager;

constexpr float LeastDistanceFromCamera = 300;

}  // namespace

void AISnakeController::CacheComponents() {
    SnakeController::CacheComponents();
    _ai = Owner().GetComponent<snakeAiController>();
}

void AISnakeController::Reset() {
    SnakeController::Reset();
    // Holds only until Setup draws a unique one.
    SnakeID = 1;
}

void AISnakeController::SetupConfig() {
    SnakeController::SetupConfig();
    // Set after the base's own setup, so that these values are the ones that stay.
    _deathPelletType = EatableObjectType::Death;
    _bodyPartDisappearanceDelay = SharedAppConfig::Tuning().BodyPartDisappearanceDelay;
}

void AISnakeController::Setup(int initialLength) {
    Reset();
    // Added before SetupBoosts, which may start the invincibility at once. Retire removes both, so
    // a snake that is set up again doesn't listen twice.
    Boost->OnInvincibilityStartHandler.Add(this, &AISnakeController::OnInvincibilityStart);
    Boost->OnInvincibilityEndHandler.Add(this, &AISnakeController::OnInvincibilityEnd);
    _ai->EnableDecisionMaking();
    SnakeID = PlayerSpawnManager::Current->UniqueIDForSnake();

    const Vec2 position = GetSpawnPoint();
    if (SoundManager::Current) SoundManager::Current->PlaySnakeSpawnSfx({position, 0});
    SetupPlayerName();
    SetLength(initialLength);
    Spawn(position);
    SetupBoosts();
}

Vec2 AISnakeController::GetSpawnPoint() {
    const Vec2 camera(cameraController::current->Owner().Position());
    // This ends wherever the camera is: even from the middle of the square, at 500, the corners
    // are about 600 away, twice the least distance.
    while (true) {
        const Vec2 point{Random::Range(MinStartVector, MaxStartVector), Random::Range(MinStartVector, MaxStartVector)};
        const bool isInSight = glm::distance(point, camera) < LeastDistanceFromCamera;
        if (!isInSight) return point;
    }
}

void AISnakeController::SetupPlayerName() {
    PlayerNameText->Owner().SetActive(true);
    ChangePlayerNameTo(nameScript::Current->GetName(false, false));
}

void AISnakeController::ChangePlayerNameTo(const std::string& newName) {
    PlayerNameText->setName(newName);
}

std::string AISnakeController::PlayerName() const {
    return PlayerNameText->NameText();
}

void AISnakeController::SetupBoosts() {
    Boost->DisableBoostFX();
    if (CoreGameController::current->GameType() != GameType::Normal) return;
    const app::GameConfig& tuning = SharedAppConfig::Tuning();
    // With a chance of 20, a roll of 20 still brings the boosts and 21 doesn't. A chance of 0
    // rules them out, since no roll is below 1.
    if (Random::Range(1, 100) > tuning.EnemyInvincibilityChance) return;

    // Takes the place of the length that Setup was given.
    SetLength(Random::Range(tuning.MoreMassPowerupMin, tuning.MoreMassPowerupMax));
    Boost->ActivateInvincibility(static_cast<float>(tuning.InvincibilityDuration), false);
    Boost->ActiviteSpeedBoost(static_cast<float>(tuning.SpeedDuration), false);
}

void AISnakeController::OnInvincibilityStart() {
    _ai->StartAggression();
}

void AISnakeController::OnInvincibilityEnd() {
    _ai->StopAggression();
}

void AISnakeController::SetAIProfile(AIProfile* profile) {
    // Kept apart from the profile in use, so that ResetAIProfile can undo a later switch.
    // SwitchAIProfile alone leaves it as it is.
    _originalProfile = profile;
    SwitchAIProfile(profile);
}

void AISnakeController::SwitchAIProfile(AIProfile* toProfile) {
    _ai->SetProfile(toProfile);
}

void AISnakeController::SetLengthTo(int targetLength) {
    // From 30 to 45 it adds 15, from 45 to 30 it removes 15.
    const int gain = targetLength - Length();
    if (gain > 0) {
        AddLength(gain);
    } else {
        RemoveLength(-gain);
    }
}

void AISnakeController::AdaptLenghtToRoom() {
    // Parts up to the minimum earn nothing. With a minimum of 10 and a factor of 5, 14 parts stand
    // for SignificantLengthStart + 20.
    const int earnedParts = BodyPartCount() - metaManager::SnakeMinBodyCount();
    SetLengthTo(SignificantLengthStart + earnedParts * metaManager::SnakeBodyCountFactor());
    ForceUpdateSnakeSize();
}

void AISnakeController::OnUpdate(float deltaTime) {
    SnakeController::OnUpdate(deltaTime);
    // Asked after the base update, so a death during that update also keeps the snake from eating.
    if (IsDying()) return;
    _eat.EatableObjectRadar();
    _eat.EatableCheck(deltaTime);
    MoveNameToHead();
}

// The burst itself goes on until a decision ends it.
void AISnakeController::EjectMass(float deltaTime) {
    if (Boost->SpeedBoostEnabled()) return;
    // A snake of just the minimum length counts as too short: it loses no mass, and only the
    // effects stop.
    if (Length() <= _minimumBoostLength) return Boost->DisableBoostFX();
    SnakeController::EjectMass(deltaTime);
}

void AISnakeController::Digest(int pelletValue, EatableObjectType type) {
    if (type == EatableObjectType::EventRoaming) Boost->ActivateEventRoamingPelletBoosts();
    AddLength(pelletValue);
    // Only the snake that is being watched is heard eating.
    if (IsSpectateFocus && SoundManager::Current) {
        if (IsSuperPellet(type)) {
            SoundManager::Current->PlaySuperPelletEatSfx();
        } else {
            SoundManager::Current->PlayPelletEatSfx();
        }
    }
    TryToUpdateScoreUI();
}

void AISnakeController::StartDeathProcess(int killerID, bool isDramatic) {
    // A second hit on a snake that is already on its way out would retire it twice.
    if (IsDying() || IsDespawning()) return;
    SnakeController::StartDeathProcess(killerID, false);
    if (SoundManager::Current && CoreGameController::current->state() == gameState::inGame) {
        SoundManager::Current->PlayEnemyDeathSfx({HeadPosition(), 0});
    }
    Die(killerID, isDramatic, false);
}

void AISnakeController::Die(int killerID, bool isDramatic, bool corpseCollision) {
    // The base goes first, as Retire asks for the state it leaves: whether a dramatic death is
    // going on decides when the snake is removed.
    SnakeController::Die(killerID, isDramatic, corpseCollision);
    Retire();
}

void AISnakeController::Despawn() {
    SnakeController::Despawn();
    Retire();
}

void AISnakeController::Retire() {
    _eat.Reset();
    _ai->DisableDecisionMaking();
    Boost->OnInvincibilityStartHandler.RemoveAll(this);
    Boost->OnInvincibilityEndHandler.RemoveAll(this);

    // With no dissolving to wait for, the snake is removed within the same call.
    if (!IsDramaticDeathOnGoing()) return Remove();
    if (app::IContext* host = app::GlobalContext::Get()) host->StartRoutine(RemoveWhenDissolved(this));
}

// It runs on the application's host, since the end of the dissolving deactivates the snake's own object.
Routine AISnakeController::RemoveWhenDissolved(Ref<AISnakeController> snake) {
    while (snake && snake->IsDramaticDeathOnGoing()) co_await engine::NextFrame();
    // The snake may have gone while the routine waited, so the reference is tested again.
    if (snake) snake->Remove();
}

void AISnakeController::Remove() {
    if (PlayerSpawnManager::Current) PlayerSpawnManager::Current->OnEnemyDie(*this);
    if (nameScript::Current) nameScript::Current->OnEnemyDie(*this);
}

}  // namespace game
