/*
 * Spawning begins once the skins are loaded: the ids are queued, the pool is prepared, and a
 * routine brings in the first wave over several frames. After that, enemyCount is held against the
 * game's target, and an AI snake that dies lowers the count and lets a refill routine make up the
 * shortage. The snakes in play stand in playerList, which the ranking, the id lookup, the skin
 * rules and the changes to all AI snakes read. Update re-sorts that list at a fixed interval and
 * tells observers when another snake has come out on top.
 */
#include "game/spawning/player_spawn_manager.h"

#include "app/util/list_extensions.h"
#include "core/foundation/primes.h"
#include "devtools/cheats/ai_spawning_statistics.h"
#include "engine/base/clock.h"
#include "game/ai/ai_snake_controller.h"
#include "game/ai/profiles/ai_profile_feature.h"
#include "game/board/collision_system.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "game/names/name_script.h"
#include "game/snake/player_snake_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace game {
namespace {

using app::GlobalObserver;
using liveevents::AIUsableSkinsGroup;
using liveevents::LiveEventManager;
using skins::SkinController;

constexpr int FirstSnakeID = 499;
constexpr int LastSnakeID = 4817;
/// A cell of the board holds an id times its stamps, so even a spare id must be small.
constexpr int SpareIDLimit = 100000;

constexpr int SkinRedraws = 101;
constexpr int WearersPerSkin = 2;

}  // namespace

void PlayerSpawnManager::OnEnable() {
    GlobalObserver::AddObserver<skins::OnFinishLoadingSkinEvent>(this, &PlayerSpawnManager::OnSkinsLoaded);
}

void PlayerSpawnManager::OnDisable() {
    GlobalObserver::RemoveObserver<skins::OnFinishLoadingSkinEvent>(this, &PlayerSpawnManager::OnSkinsLoaded);
}

void PlayerSpawnManager::OnSkinsLoaded(const skins::OnFinishLoadingSkinEvent&) {
    SkinsDoneLoading = true;
    Initialize();
}

void PlayerSpawnManager::Initialize() {
    // A second run would queue every id twice, and two snakes could then share one; later calls
    // therefore return at once.
    if (std::exchange(_isInitialized, true)) return;
    // The ids are queued before the pool and the first wave, so a snake that asks for one during
    // either finds the queue filled.
    ResetIDs();
    playerPool->Init();
    StartRoutine(SpawnInitialEnemies());
}

void PlayerSpawnManager::Update() {
    if (!_isInitialized) return;
    _playerListUpdateCooldown -= engine::Time::DeltaTime();
    // A cooldown of 0, which SpawnPlayer sets, runs out at the next frame in which time passes.
    if (_playerListUpdateCooldown < 0) {
        _playerListUpdateCooldown = PlayerListUpdateRefreshTime;
        SortSnakeList();
        GivePlayersSkinBack();
    }
    UpdateTimedResume(engine::Time::DeltaTime());
}

void PlayerSpawnManager::Reset() {
    // The loop walks a copy, because the handlers of a death erase the snake from playerList.
    for (SnakeController* snake : std::vector(playerList)) snake->StartDeathProcess(0, false);
    // Those that were dissolving already are still to be handed back.
    enemyCount = static_cast<int>(AISnakes().size());
}

void PlayerSpawnManager::ResetIDs() {
    // Both ends are included. The ids enter an empty queue in rising order, so 499 goes out first.
    for (int id = FirstSnakeID; id <= LastSnakeID; ++id) {
        if (core::Primes::IsPrime(id)) FreeID(id);
    }
}

int PlayerSpawnManager::UniqueIDForSnake() {
    if (!availableSnakeIDs.empty()) {
        const int id = availableSnakeIDs.front();
        availableSnakeIDs.pop_front();
        return id;
    }
    engine::LogWarning("PlayerSpawnManager Erorr: Ran out of IDs, was previous IDs properly freed?");
    while (true) {
        // A spare id is drawn from above the regular range, so it cannot equal a regular one that
        // is in use; the lookup keeps it apart from the other spares in the list.
        const int id = core::Primes::GetRandom(LastSnakeID + 1, SpareIDLimit);
        if (id > LastSnakeID && !GetPlayerWithID(id)) return id;
    }
}

void PlayerSpawnManager::SpawnPlayer() {
    PlayerSnake->TryToRushDramaticSnakeDeath();
    if (BossSpawnManager::Current) BossSpawnManager::Current->BossSnake->TryToRushDramaticSnakeDeath();
    PlayerSnake->Owner().SetActive(true);
    PlayerSnake->SetSkin(GetSkinIDForPlayer(), false);
    PlayerSnake->Setup(0);
    AddPlayer(*PlayerSnake);
    // A player who starts long is ranked before the top list first shows.
    _playerListUpdateCooldown = 0;
}

int PlayerSpawnManager::GetSkinIDForPlayer() {
    const skins::DailySkinChallengeManager* challenge = skins::DailySkinChallengeManager::Current;
    // The challenge's skin needs the manager, its task and the feature switch together. The skin
    // rules for AI snakes ask this method too, so they avoid whichever skin the player wears at
    // the time.
    if (challenge && challenge->taskEnabled &&
        app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::ShouldUseDCSkinOnDCGame)) {
        return challenge->SkinID();
    }
    return SkinController::Current->EquippedSkinID;
}

void PlayerSpawnManager::OnPlayerDie(SnakeController& snake) {
    RemovePlayer(&snake);
    if (BossSpawnManager::Current) BossSpawnManager::Current->OnPlayerDie();
}

void PlayerSpawnManager::OnPlayerDespawn() {
    RemovePlayer(PlayerSnake);
    if (BossSpawnManager::Current) BossSpawnManager::Current->OnPlayerDespawn();
}

int PlayerSpawnManager::EnemiesToSpawn() const {
    // With a target of 20 and 25 snakes out this is 0, so nothing is spawned until the count has
    // dropped below the target.
    return std::max(0, metaManager::enemyInGameCount - enemyCount);
}

int PlayerSpawnManager::AIPoolMaxAmount() const {
    return playerPool->MaxAmount();
}

Routine PlayerSpawnManager::SpawnInitialEnemies() {
    // While the flag is set, SpawnEnemyContinuous starts no refill, so a snake that dies during
    // the wave is not replaced yet. The default counts make 3 + 5 + 5 = 13 snakes if the target
    // allows them, and the call at the end fills whatever is still missing.
    IsSpawningInitialEnemies = true;
    co_await engine::NextFrame();
    SpawnGroup(initialLargeEnemiesCount, LargeEnemyLength);
    co_await engine::EndOfFrame();
    SpawnGroup(initialMediumEnemiesCount, MediumEnemyLength);
    co_await engine::EndOfFrame();
    SpawnGroup(initialShortEnemiesCount, ShortEnemyLenght);
    co_await engine::EndOfFrame();
    IsSpawningInitialEnemies = false;
    SpawnEnemyContinuous();
}

void PlayerSpawnManager::SpawnGroup(int count, Vec2i lengths) {
    // The second number is a spread and not an upper bound: {100, 150} draws lengths between 100
    // and 250.
    for (int i = 0; i < count; ++i) SpawnEnemy(engine::Random::Range(lengths[0], lengths[0] + lengths[1]));
}

void PlayerSpawnManager::SpawnEnemyContinuous() {
    // One refill serves any number of deaths, since it works out the shortage anew before each
    // snake. A second one beside it would double the pace.
    if (CanSpawnEnemy() && !IsSpawningInitialEnemies && !_refill) _refill = StartRoutine(Refill());
}

// One snake a frame, with a frame's rest after about half of those that are missing.
Routine PlayerSpawnManager::Refill() {
    while (CanSpawnEnemy()) {
        co_await engine::EndOfFrame();
        // The shortage falls while the counter climbs, so they meet halfway: with 10 missing, the
        // loop stops after 5 snakes with 5 still to come. If the pool has no snake to give, the
        // counter still climbs and the loop still ends, with a frame between attempts.
        for (int spawned = 0; spawned < EnemiesToSpawn(); ++spawned) {
            SpawnEnemy(0);
            co_await engine::EndOfFrame();
        }
    }
}

void PlayerSpawnManager::SpawnEnemy(int length) {
    // This is asked for each snake, because an earlier one of the same group may have filled the
    // target, or a pause may have begun. Nothing is counted when the pool gives none.
    AISnakeController* snake = CanSpawnEnemy() ? GetAiSnake() : nullptr;
    if (!snake) return;
    // The snake is not in playerList yet, so the limit on wearers counts only the others.
    snake->SetSkin(GetRandomSkinIDForAI(), false);
    AIProfile* profile = AIProfileController::Current->GetRandomAIProfile();
    snake->SetAIProfile(profile);
    if (devtools::AiSpawningStatistics* statistics = devtools::AiSpawningStatistics::Active(); statistics && profile) {
        statistics->OnAiSnakeSpawned(*profile);
    }
    snake->Setup(length);
    AddPlayer(*snake);
    // OnEnemyDespawn takes this back, and each spawned snake must pass through it once or the
    // count drifts from the truth.
    ++enemyCount;
}

AISnakeController* PlayerSpawnManager::GetAiSnake() const {
    AISnakeController* snake = playerPool ? playerPool->Get() : nullptr;
    if (snake) snake->Owner().SetActive(true);
    return snake;
}

void PlayerSpawnManager::OnEnemyDie(AISnakeController& snake) {
    // The snake is handed back first, because the shortage only shows once enemyCount has fallen.
    OnEnemyDespawn(snake);
    SpawnEnemyContinuous();
}

void PlayerSpawnManager::OnEnemyDespawn(AISnakeController& snake) {
    if (devtools::AiSpawningStatistics* statistics = devtools::AiSpawningStatistics::Active()) {
        if (const AIProfile* profile = snake.OriginalProfile()) statistics->OnAiSnakeDied(*profile);
    }
    --enemyCount;
    // Listeners run after the count has dropped but before the snake leaves the list, so they can
    // still find it there.
    snake.onRemove.Invoke();
    RemovePlayer(&snake);
}

void PlayerSpawnManager::PauseAISpawning() {
    IsAISpawningPaused = true;
    // Resuming starts a fresh refill from the shortage of that moment.
    _refill.Stop();
}

void PlayerSpawnManager::ResumeAISpawning() {
    IsAISpawningPaused = false;
    SpawnEnemyContinuous();
}

void PlayerSpawnManager::ResumeAISpawningAfter(float delay) {
    // This pauses nothing by itself. The wait starts from zero, even if another was under way, and
    // time counts only while spawning is paused.
    ResumeAISpawningDelay = delay;
    ResumeAISpawningDelayElapsedTime = 0;
}

void PlayerSpawnManager::UpdateTimedResume(float deltaTime) {
    if (!IsAISpawningPaused || ResumeAISpawningDelay <= 0) return;
    ResumeAISpawningDelayElapsedTime += deltaTime;
    if (ResumeAISpawningDelayElapsedTime > ResumeAISpawningDelay) ResumeAISpawning();
}

void PlayerSpawnManager::DespawnAllAIPlayers() {
    // Pausing comes first, so that no refill replaces the snakes that are being sent away.
    // AISnakes returns a list of its own, which stays whole when playerList shrinks.
    PauseAISpawning();
    for (AISnakeController* snake : AISnakes()) snake->StartDespawnProcess();
}

std::vector<AISnakeController*> PlayerSpawnManager::AISnakes() const {
    std::vector<AISnakeController*> snakes;
    for (SnakeController* snake : playerList) {
        if (auto* aiSnake = dynamic_cast<AISnakeController*>(snake)) snakes.push_back(aiSnake);
    }
    return snakes;
}

void PlayerSpawnManager::AddPlayer(SnakeController& player) {
    app::ListExtensions::AddOnce(playerList, &player);
}

void PlayerSpawnManager::RemovePlayer(const SnakeController* snake) {
    std::erase(playerList, snake);
}

void PlayerSpawnManager::SortSnakeList() {
    if (playerList.empty()) return;
    // Before any leader is known, the front of the unsorted list stands in for one, so observers
    // hear of a change only if the sort puts another snake there. A leader that has left the list
    // also gives way here.
    if (!_currentLeader) _currentLeader = Leader();
    SnakeListManager::SortSnakeList(playerList);
    if (Leader() == _currentLeader) return;
    _currentLeader = Leader();
    GlobalObserver::NotifyObservers(OnLeaderSnakeChanged{.LeaderSnake = _currentLeader});
}

SnakeController* PlayerSpawnManager::Leader() const {
    return playerList.empty() ? nullptr : playerList.front().Get();
}

float PlayerSpawnManager::GetLeaderSnakeSize() const {
    return Leader() ? Leader()->Size() : 1;
}

int PlayerSpawnManager::GetLeaderSnakeLength() const {
    return Leader() ? Leader()->Length() : 0;
}

SnakeController* PlayerSpawnManager::GetPlayerWithID(int id) const {
    for (SnakeController* snake : playerList) {
        // The id may be the value of a board cell, where it is multiplied by stamps, so a plain
        // comparison would miss it.
        if (collisionSystem::IDEquals(id, snake->SnakeID)) return snake;
    }
    return nullptr;
}

int PlayerSpawnManager::GetRandomSkinIDForAI() const {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (CoreGameController::current->GameType() != GameType::Normal && event && !event->EventSkins.empty() &&
        event->AIUsableSkinsGroup == AIUsableSkinsGroup::OnlyCurrentEventSkins) {
        // These skins skip AICanUseSkin, so several snakes, and the player, may wear the same one.
        // An event without skins falls through to the general draw.
        return LiveEventManager::Current->GetRandomCurrentEventSkinID();
    }
    return GetRandomSkinIDFromAllSkins();
}

int PlayerSpawnManager::GetRandomSkinIDFromAllSkins() const {
    int skinID = SkinController::Current->GetRandomSkinIDForAI();
    // After the first draw and 101 redraws the last skin is taken even if it is refused, so the
    // loop ends when too few skins qualify.
    for (int redraw = 0; redraw < SkinRedraws && !AICanUseSkin(skinID); ++redraw) {
        skinID = SkinController::Current->GetRandomSkinIDForAI();
    }
    return skinID;
}

bool PlayerSpawnManager::AICanUseSkin(int skinID) const {
    const skins::SkinPtr skin = SkinController::Current->GetSkin(skinID);
    if (!skin || skinID == GetSkinIDForPlayer()) return false;
    if (ShouldUseEventSkin() && !skin->IsEventSkin()) return false;
    // The player's snake counts as well. One present wearer passes, since 1 is below 2; with two,
    // a further snake is refused.
    return std::ranges::count(playerList, skinID, &SnakeController::EquippedSkinID) < WearersPerSkin;
}

bool PlayerSpawnManager::ShouldUseEventSkin() {
    const liveevents::SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    return CoreGameController::IsCurrentGameTypeLiveEvent() && event &&
           event->AIUsableSkinsGroup == AIUsableSkinsGroup::AllEventSkins;
}

void PlayerSpawnManager::ModifyAllAISkins() {
    for (AISnakeController* snake : AISnakes()) snake->SetSkin(GetRandomSkinIDForAI(), true);
}

void PlayerSpawnManager::GivePlayersSkinBack() {
    // An event game may dress its snakes from a few event skins, the player's among them.
    if (CoreGameController::IsCurrentGameTypeLiveEvent()) return;
    const int playersSkin = GetSkinIDForPlayer();
    for (AISnakeController* snake : AISnakes()) {
        if (snake->EquippedSkinID != playersSkin) continue;
        // The draw can still end on the player's skin when its redraws run out. The snake then
        // keeps what it wears and is tried again at the next interval.
        if (const int skin = GetRandomSkinIDForAI(); skin != playersSkin) snake->SetSkin(skin, true);
    }
}

void PlayerSpawnManager::ChangeAINames() {
    for (AISnakeController* snake : AISnakes()) {
        const std::string oldName = snake->PlayerName();
        // The new name is taken before the old one is released, so the old one is not yet free
        // during the draw.
        snake->ChangePlayerNameTo(nameScript::Current->GetName(false, false));
        nameScript::Current->ReleaseName(oldName);
    }
}

}  // namespace game
