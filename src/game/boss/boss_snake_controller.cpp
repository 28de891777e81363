/*
 * Carries the boss snake through one visit, from its setup at the place the spawn manager chose to
 * the report of its end. Hits come in through TakeDamage, which either stuns and tints the snake
 * or starts its death. Death and plain despawning both end in Retire, which stops the AI and tells
 * BossSpawnManager who did it, with 0 for nobody. CacheComponents must have run before any other
 * method uses _ai.
 */
#include "game/boss/boss_snake_controller.h"

#include "engine/animation/tween.h"
#include "game/ai/snake_ai_controller.h"
#include "game/board/collision_system.h"
#include "game/boss/boss_rules.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "ui/sound_manager.h"

namespace game {
namespace {

using app::EnableFeatureConstants;
using app::SharedAppConfig;
using ui::SoundManager;

/// Null except in an event game whose sounds are loaded.
const liveevents::SnakeLiveEventSounds* EventSounds() {
    const bool isEventGame = CoreGameController::current->GameType() == GameType::Event;
    return isEventGame ? liveevents::LiveEventManager::Sounds() : nullptr;
}

}  // namespace

void BossSnakeController::CacheComponents() {
    SnakeController::CacheComponents();
    _ai = Owner().GetComponent<snakeAiController>();
}

void BossSnakeController::SetupConfig() {
    SnakeController::SetupConfig();
    _deathPelletType = EatableObjectType::BossDeath;
    _bodyPartDisappearanceDelay = BossRules::Config().BodyPartDisappearanceDelay;
}

void BossSnakeController::Setup(int initialLength) {
    Reset();
    _ai->EnableDecisionMaking();
    SnakeID = PlayerSpawnManager::Current->UniqueIDForSnake();

    const Vec2 position = GetSpawnPoint();
    PlaySpawnSfx(position);
    SetLength(initialLength);
    Spawn(position);

    _ai->StartAggression();
    CrownSetEnable(true);
    ResetColor();
}

Vec2 BossSnakeController::GetSpawnPoint() {
    return BossSpawnManager::Current->BossSnakeSpawnPosition();
}

void BossSnakeController::SetAIProfile(AIProfile* profile) {
    _ai->SetProfile(profile);
}

int BossSnakeController::MaxBodyPart() const {
    return BossRules::Config().BodyPartLimit;
}

int BossSnakeController::GetSpriteOrderOffset() const {
    // Moves up by AIPoolMaxAmount() with each serial. With a body maximum of 100, a pool of 20 and
    // serial 2 this is 100 + 20 * 6 = 220.
    return metaManager::SnakeMaxBodyCount() + AIPoolMaxAmount() * (Serial() + 4);
}

engine::SpritePtr BossSnakeController::HeadSprite() const {
    return CurrentSkin() ? CurrentSkin()->Head().Sprite : nullptr;
}

bool BossSnakeController::IsPlayersID(int attackerID) {
    const PlayerSnakeController* player = CoreGameController::current->player;
    return attackerID != 0 && player && collisionSystem::IDEquals(attackerID, player->SnakeID);
}

void BossSnakeController::TakeDamage(int attackerID) {
    // The last point skips the stun and the flash. With health 2, the first hit stuns and the
    // second kills.
    if (Health.DecreseHealth(1)) return StartDeathProcess(attackerID, true);
    TriggerStun();
    StartRoutine(FlashRed());
}

void BossSnakeController::TriggerStun() {
    _isStunned = true;
    Invoke(&BossSnakeController::RemoveStun, BossRules::Config().StunDuration);
}

Routine BossSnakeController::FlashRed() {
    // The two halves fill the stun exactly: for a stun of 1 second, 0.5 to red and 0.5 back to
    // white.
    const float half = BossRules::Config().StunDuration / 2;
    AnimateBodyColor({1, 0, 0, 1}, half);
    co_await engine::Seconds(half);
    AnimateBodyColor(Color::White, half);
}

void BossSnakeController::AnimateBodyColor(Color color, float duration) {
    // Only one fade at a time may write BodyColor; the new one starts from the tint the old one
    // had reached.
    engine::Tweens::Kill(this);
    engine::Tweens::Value(this, BodyColor, color, duration, [this](Color tint) { BodyColor = tint; });
}

void BossSnakeController::StartDeathProcess(int killerID, bool isDramatic) {
    // EndCycle calls this without asking whether a boss is there, so a dead one must stop here,
    // before the sound and the report.
    if (!IsAlive()) return;
    SnakeController::StartDeathProcess(killerID, false);
    PlayDeathSfx(killerID, HeadPosition());
    Die(killerID, isDramatic, true);
}

void BossSnakeController::Die(int killerID, bool isDramatic, bool corpseCollision) {
    // Each effect needs both the caller's wish and its own feature switch.
    SnakeController::Die(
        killerID, isDramatic && SharedAppConfig::IsFeatureOn(EnableFeatureConstants::BossSnakeDramaticDeath),
        corpseCollision && SharedAppConfig::IsFeatureOn(EnableFeatureConstants::BossSnakeCorpseCollision));
    Retire(killerID);
}

void BossSnakeController::Despawn() {
    SnakeController::Despawn();
    Retire(0);
}

void BossSnakeController::Retire(int killerID) {
    _ai->DisableDecisionMaking();
    BossSpawnManager::Current->OnBossSnakeDie(killerID);
}

void BossSnakeController::PlaySpawnSfx(Vec2 spawnPosition) {
    if (const auto* sounds = EventSounds()) return sounds->PlayBossSnakeSpawnSfx({spawnPosition, 0});
    if (SoundManager::Current) SoundManager::Current->PlaySnakeSpawnSfx({spawnPosition, 0});
}

void BossSnakeController::PlayDeathSfx(int killerID, Vec2 position) {
    const auto* sounds = EventSounds();
    // The event's own sound is for the player's kill; other deaths in an event game fall through
    // to the usual one.
    if (sounds && IsPlayersID(killerID)) return sounds->PlayDefeatedBossSnakeSfx({position, 0});
    if (SoundManager::Current) SoundManager::Current->PlayEnemyDeathSfx({position, 0});
}

}  // namespace game
