/*
 * Runs the player's snake through a life, on top of the shared snake behaviour. Setup clears the
 * last life, takes an id, finds a spawn point, settles the starting length, spawns the body and
 * applies the held boosts. While alive, each update moves the snake and then lets it eat, and
 * changes of length are mirrored in the Score metric and the display. Death is spread over two
 * frames before Die reports the life and hands over to the match; Despawn ends a life without
 * those reports. The kind of restart and the last length, kept in shared controllers, carry a
 * revive from one life to the next.
 */
#include "game/snake/player_snake_controller.h"

#include <chrono>

#include "analytics/log_manager.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "devtools/harness/spawn_test_controller.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/saturating.h"
#include "game/ai/snake_ai_controller.h"
#include "game/boosts/boost_type_controller.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/hud/in_game_ui.h"
#include "game/match/core_game_controller.h"
#include "game/match/revive.h"
#include "game/names/name_script.h"
#include "game/names/player_name_text_controller.h"
#include "game/pellets/pellet_trackers.h"
#include "game/spawning/player_spawn_manager.h"
#include "game/spawning/safe_spawn_calculator.h"
#include "game/view/camera_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/shell/global_game_controller.h"
#include "ui/sound_manager.h"

namespace game {
namespace {

using app::SharedAppConfig;
using devtools::NewCheatManager;
using player::MetricType;
using skins::UnlockConditionTracker;
using ui::SoundManager;

player::GlobalGameMetricManager& Metrics() {
    return *player::GlobalGameMetricManager::Instance;
}

BoostTypeController& HeldBoosts() {
    return *CoreGameController::current->boostTypeController;
}

// Calls the given member function on the current sound manager, or does nothing when there is
// none.
void Sound(void (SoundManager::*action)()) {
    if (SoundManager* sound = SoundManager::Current) (sound->*action)();
}

// The themed sound needs a live event with its own sounds, an event match and a boss as killer. If
// one is lacking, the usual death sound plays.
void PlayDeathSound(int killerID) {
    const liveevents::SnakeLiveEventSounds* themed = liveevents::LiveEventManager::Sounds();
    if (themed && CoreGameController::current->GameType() == GameType::Event && IsKilledByBoss(killerID)) {
        return themed->PlayKilledByBossSnakeSfx();
    }
    Sound(&SoundManager::PlayPlayerDeathSfx);
}

bool IsInSpectatorMode() {
    return NewCheatManager::Current && NewCheatManager::Current->IsInSpectatorMode();
}

}  // namespace

void PlayerSnakeController::CacheComponents() {
    SnakeController::CacheComponents();
    _ai = Owner().GetComponent<snakeAiController>();
    // These handlers are added once per snake object and stay for all its lives. Adding them at
    // each Setup would play the sounds several times over.
    Boost->OnSpeedBoostStartHandler.Add([] { Sound(&SoundManager::PlaySpeedBoostSfx); });
    Boost->OnSpeedBoostEndHandler.Add([] {
        if (InGameUi* display = InGameUi::current) display->HideSpeedBurstProgressBar();
        Sound(&SoundManager::StopSpeedBoostSfx);
    });
}

void PlayerSnakeController::Reset() {
    SnakeController::Reset();
    // Clears the revive flag, start mass, spawn time and position, so nothing of the last life
    // reaches the next report. The accumulated score is overwritten later, in SetupStartCondition.
    _life = {};
}

void PlayerSnakeController::SetupConfig() {
    SnakeController::SetupConfig();
    _deathPelletType = EatableObjectType::Death;
    _bodyPartDisappearanceDelay = SharedAppConfig::Tuning().BodyPartDisappearanceDelay;
}

void PlayerSnakeController::Setup(int /*initialLength*/) {
    Reset();
    // Taken after Reset, which gives back an id still held from a life cut short. The spawn search
    // and the path both need the new one.
    SnakeID = PlayerSpawnManager::Current->UniqueIDForSnake();
    devtools::TestController* test = devtools::TestController::Running();
    // A revive is not measured as a spawn test. This must be read here, because
    // SetupStartCondition sets RestartType back to normal.
    if (test && CoreGameController::current->RestartType == RestartType::fromLastLength) test = nullptr;
    if (test) test->StartTest();
    // The clock brackets only the search for a point, so the logged execution time leaves out the
    // rest of the set-up.
    const auto searchStart = std::chrono::steady_clock::now();
    _life.spawnPosition = GetSpawnPoint();
    if (test && test->CurrentLogData) {
        *test->CurrentLogData = {
            .Algorithm = SafeSpawnCalculator::ActiveAlgorithm(),
            .ExecutionTime = std::chrono::duration<float>(std::chrono::steady_clock::now() - searchStart).count(),
            .SpawnPosition = Vec3(_life.spawnPosition, 0),
            .DidFallback = SafeSpawnCalculator::LastSearchFellBack()};
    }
    if (SoundManager* sound = SoundManager::Current) sound->PlaySnakeSpawnSfx();
    PlayerNameText->Owner().SetActive(true);
    PlayerNameText->setName(nameScript::Current->GetName(true, false));

    // Sets the length before Spawn, which derives the number of body parts from it.
    SetupStartCondition();
    // Comes before Spawn, because Spawn asks IsInProtectionMode when it lays the first point of
    // the path.
    if (ShouldEnableSpawnProtection()) _spawnProtection.StartProtection();
    Spawn(_life.spawnPosition);
    ShowScore();
    ApplyHeldBoosts();
    // Lifetimes are counted from here, on the real clock, both in the end report and in the spawn
    // test's AliveTime.
    _life.spawnTime = engine::Time::RealNow();
    CoreGameController::current->DisableUserControl = false;
}

// A revive that shows who killed the player searches a grid around that killer's head, within
// RevengeSpawnSearchRange. If the popup does not apply, or the killer is gone or inactive, the
// general search is used.
Vec2 PlayerSnakeController::GetSpawnPoint() {
    SafeSpawnCalculator& calculator = *SafeSpawnCalculator::Current;
    const SnakeController* killer = PlayerSpawnManager::Current->GetPlayerWithID(ReviveUIHandler::PlayerKillerSnakeId);
    if (!ReviveUIHandler::ShouldShowWhoKilledYouRevivePopup() || !killer || !killer->IsActiveAndEnabled()) {
        return calculator.GetSafeSpawnPoint(SnakeID);
    }
    return calculator.GetSafestSpawnPointInGrid(SnakeID, killer->HeadPosition(),
                                                SharedAppConfig::Tuning().RevengeSpawnSearchRange);
}

void PlayerSnakeController::SetupStartCondition() {
    CoreGameController& match = *CoreGameController::current;
    cameraController::current->followObject = HeadTransform;
    match.player = this;

    // Must be set before TakeStartLength, which branches on it.
    _life.isRevived = match.RestartType == RestartType::fromLastLength;
    _life.bonusMass = _accumulatedScoreSinceSpawn = TakeStartLength();
    SetLength(_life.bonusMass);
    if (!_life.isRevived) ReportNewGame();
    // The revive is used up here, so the next Setup counts as a new game unless something asks for
    // a revive again.
    match.RestartType = RestartType::normal;
    ReportLifeStart(_life, EquippedSkinID);
}

// A revive resumes at the stored last length and sets the Score metric to it. A new game starts at
// 0, or at a random length from the tuned range if the MoreMass boost is held. The caller stores
// the result both as bonus mass and as the first value of the accumulated score.
int PlayerSnakeController::TakeStartLength() {
    if (_life.isRevived) {
        const int length = ui::GlobalGameController::current->lastLengthMultiplied;
        Metrics().UpdateMetric(MetricType::Score, length, true);
        return length;
    }

    // A loaded save, or the cloud's, may have brought the score of an earlier match along.
    Metrics().ResetMetric(MetricType::Score);
    if (!HeldBoosts().isBoostActive(BoostType::MoreMass)) return 0;
    const app::GameConfig& tuning = SharedAppConfig::Tuning();
    const int length = engine::Random::Range(tuning.MoreMassPowerupMin, tuning.MoreMassPowerupMax);
    // The boost is spent by this one start. The length it gave is added to the metric that was
    // just reset, so score and length begin equal.
    HeldBoosts().SetBoostActive(BoostType::MoreMass, false);
    Metrics().IncreaseMetricValue(MetricType::Score, length, player::ThisMatchOnly);
    UnlockConditionTracker::OnUseMoreLenghtBoost();
    return length;
}

// Held invincibility takes the place of spawn protection, so the two do not run together at the
// start.
bool PlayerSnakeController::ShouldEnableSpawnProtection() {
    return !HeldBoosts().isBoostActive(BoostType::Invincibility) &&
           SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::SpawnProtection);
}

void PlayerSnakeController::ApplyHeldBoosts() {
    const BoostTypeController& held = HeldBoosts();
    // Effects left on are switched off first; doing this after the activations below would remove
    // the new ones.
    Boost->DisableBoostFX();
    if (held.isBoostActive(BoostType::Invincibility)) {
        Boost->ActivateInvincibility(held.GetBoostTotalDuration(BoostType::Invincibility), false);
        UnlockConditionTracker::OnUseInvicibilityBoost();
    }
    if (held.isBoostActive(BoostType::Speed)) {
        UnlockConditionTracker::OnUseSpeedBoost();
        Boost->ActiviteSpeedBoost(held.GetBoostTotalDuration(BoostType::Speed), false);
    }
}

std::string PlayerSnakeController::PlayerName() const {
    return PlayerNameText->NameText();
}

// One pool's width above the base offset for the same serial. With a pool of 30 and serial 2 this
// gives 90, where the base class gives 60.
int PlayerSnakeController::GetSpriteOrderOffset() const {
    return (Serial() + 1) * AIPoolMaxAmount();
}

// Under protection, the protection controller decides how far back the body can be hit.
int PlayerSnakeController::SolidTailIndex() const {
    return IsInProtectionMode() ? _spawnProtection.CurrentTailIndex() : SnakeController::SolidTailIndex();
}

void PlayerSnakeController::OnUpdate(float deltaTime) {
    SnakeController::OnUpdate(deltaTime);
    // The base update includes the hit check, which can start the death. A snake that died in this
    // very frame must not go on to eat.
    if (IsDying()) return;
    _eat.EatableObjectRadar();
    _eat.EatableCheck(deltaTime);
    _spawnProtection.OnUpdate(deltaTime);
    MoveNameToHead();
}

// A pellet's value goes to the length, the accumulated score and the Score metric alike, while the
// tracker counts pellets by type. AddLength leaves the metric alone, so callers that want it
// raised must do so themselves.
void PlayerSnakeController::Digest(int pelletValue, EatableObjectType type) {
    if (type == EatableObjectType::EventRoaming) Boost->ActivateEventRoamingPelletBoosts();
    Sound(IsSuperPellet(type) ? &SoundManager::PlaySuperPelletEatSfx : &SoundManager::PlayPelletEatSfx);
    AddLength(pelletValue);
    Metrics().IncreaseMetricValue(MetricType::Score, pelletValue, player::ThisMatchOnly);
    PelletTracker::UpdatePelletCount(type);
}

void PlayerSnakeController::AddLength(int value) {
    SnakeController::AddLength(value);
    // Saturating, so a huge gain stops at the limit of int instead of overflowing.
    _accumulatedScoreSinceSpawn = engine::SaturatingAdd(_accumulatedScoreSinceSpawn, value);
    ShowScore();
}

void PlayerSnakeController::RemoveLength(int value) {
    SnakeController::RemoveLength(value);
    // Set to the length that is left, not lowered by `value`, so it must come after the base call
    // has changed the length.
    Metrics().UpdateMetric(MetricType::Score, Length(), true);
    _accumulatedScoreSinceSpawn = engine::SaturatingSubtract(_accumulatedScoreSinceSpawn, value);
    ShowScore();
}

void PlayerSnakeController::ActivateSpeedBurst(bool active) {
    SnakeController::ActivateSpeedBurst(active);
    // A speed boost shares this sound, so releasing the burst must not silence a boost that is
    // still running.
    if (!active && !HasSpeedBoost()) Sound(&SoundManager::StopSpeedBoostSfx);
}

void PlayerSnakeController::EjectMass(float deltaTime) {
    // While a speed boost runs, bursting costs no length.
    if (HasSpeedBoost() || !IsAlive()) return;
    // A length equal to the minimum is already too short: with a minimum of 10, a snake of 11
    // still ejects and one of 10 does not. Sound and effects then stop, though the burst flag
    // itself stays as it was.
    if (Length() <= _minimumBoostLength) {
        Sound(&SoundManager::StopSpeedBoostSfx);
        return Boost->DisableBoostFX();
    }
    SnakeController::EjectMass(deltaTime);
    Sound(&SoundManager::PlaySpeedBoostSfx);
}

void PlayerSnakeController::StartDeathProcess(int killerID, bool isDramatic) {
    // A second hit on a snake that is already dying or despawning is ignored, so the death routine
    // is not started twice.
    if (!IsAlive()) return;
    SnakeController::StartDeathProcess(killerID, isDramatic);
    PlayDeathSound(killerID);
    if (!IsInSpectatorMode()) cameraController::current->followObject = nullptr;
    StartRoutine(DieAfterTwoFrames(killerID, isDramatic));
}

// The first frame moves the match to its death state, saves the user and stores the outcome; the
// second carries out the death. In spectator mode the first step is skipped, but Die still runs.
Routine PlayerSnakeController::DieAfterTwoFrames(int killerID, bool isDramatic) {
    co_await engine::NextFrame();
    if (!IsInSpectatorMode()) {
        CoreGameController::current->SetState(gameState::onDeath);
        player::LocalUser::SaveChanges();
        CoreGameController::current->StoreLifeOutcome(Length());
    }
    co_await engine::NextFrame();
    Die(killerID, isDramatic, false);
}

void PlayerSnakeController::Die(int killerID, bool isDramatic, bool corpseCollision) {
    _spawnProtection.StopProtection();
    SnakeController::Die(killerID, isDramatic, corpseCollision);
    // Ends eating, the boost sound and all held boosts before the match controller is told of the
    // death.
    EndLife();
    ReportLifeEnd(_life, killerID, HeadPosition());
    if (devtools::TestController* test = devtools::TestController::Running(); test && test->CurrentLogData) {
        test->CurrentLogData->AliveTime = static_cast<float>(engine::Time::RealNow() - _life.spawnTime);
        test->EndTest();
    }

    CoreGameController::current->onPlayerDie(Length(), killerID);
    CoreGameController::current->SetStartBigGame(false);
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) log->LogScoreAchievedInOneGame(Length());
    PlayerSpawnManager::Current->OnPlayerDie(*this);
    // TakeStartLength reads this back if the player revives.
    ui::GlobalGameController::current->lastLengthMultiplied = Length();
}

// Shares the clean-up with Die, but sends no life report and leaves the stored last length
// untouched.
void PlayerSnakeController::Despawn() {
    _spawnProtection.StopProtection();
    SnakeController::Despawn();
    cameraController::current->followObject = nullptr;
    EndLife();
    CoreGameController::current->SetStartBigGame(false);
}

void PlayerSnakeController::OnDespawnPositionReached() {
    StartDespawnProcess();
    PlayerSpawnManager::Current->OnPlayerDespawn();
}

// Held boosts last for one life: those still active are dropped here, whichever way it ended.
void PlayerSnakeController::EndLife() {
    _eat.Reset();
    Sound(&SoundManager::StopSpeedBoostSfx);
    HeldBoosts().DisableAllBoosts();
}

void PlayerSnakeController::SetAIProfile(int profileID) {
    snakeAiController* brain = &*_ai;
    const bool wasEnabled = IsAIEnabled();
    // Handing back control removes the handlers that tie aggression to invincibility, and is a
    // no-op if the AI was not driving.
    if (profileID < 0) {
        if (!wasEnabled) return;
        brain->StopAggression();
        brain->DisableDecisionMaking();
        Boost->OnInvincibilityStartHandler.RemoveAll(brain);
        Boost->OnInvincibilityEndHandler.RemoveAll(brain);
        return;
    }

    brain->UseProfile(profileID);
    // If the AI was already driving, only its profile changes. Going on would add the handlers a
    // second time.
    if (wasEnabled) return;
    brain->EnableDecisionMaking();
    // Under the invincibility cheat, aggression starts at once and is not tied to the boost's
    // start and end.
    if (NewCheatManager::Current && NewCheatManager::Current->IsInvincible()) return brain->StartAggression();
    Boost->OnInvincibilityStartHandler.Add(brain, &snakeAiController::StartAggression);
    Boost->OnInvincibilityEndHandler.Add(brain, &snakeAiController::StopAggression);
}

bool PlayerSnakeController::IsAIEnabled() const {
    return _ai && _ai->IsDeciding();
}

}  // namespace game
