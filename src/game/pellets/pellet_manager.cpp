/*
 * Spawns and releases pellets and keeps the arena stocked. Three pools supply them, _allPellets
 * lists those in play, and _allRoamingPellets finds the roaming ones by id; SpawnPellet and
 * ReleasePellet keep all of these in step. Two routines count the population now and then and set
 * flags. A third reads the flags in DoSpawning, which also empties the queues at a limited rate.
 */
#include "game/pellets/pellet_manager.h"

#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "game/pellets/eatable_object_sprite_manager.h"
#include "game/pellets/event_roaming_pellet_controller.h"
#include "game/pellets/pellet_collision_system.h"
#include "liveevents/events/live_event_manager.h"

namespace game {
namespace {

constexpr float FirstCheckDelay = 3;
constexpr std::size_t QueueCapacity = 256;

const app::GameConfig& Tuning() {
    return app::SharedAppConfig::Tuning();
}

/// A pool keeps far more than its kind's usual count, for the feast that a giant leaves.
int RoomFor(int usualCount) {
    // Multiplying as a double lets a huge count be capped by the cast instead of overflowing an
    // int.
    return engine::SaturatingCast(usualCount * 10.0);
}

}  // namespace

void PelletManager::Awake() {
    const Vec2i min(spawnAreaMin);
    const Vec2i max(spawnAreaMax);
    // This replaces all buckets, so it has to come before the first pellet is filed. The two
    // corners are regrouped into one range for each axis.
    PelletCollisionSystem::Init({min.x, max.x}, {min.y, max.y});

    const app::GameConfig& tuning = Tuning();
    _normalPool = MakePool(pelletTemplate, tuning.NormalPelletMinCount, RoomFor(tuning.NormalPelletMaxCount));
    _ejectedPool = MakePool(pelletTemplate, tuning.EjectedPelletMinCount, RoomFor(tuning.EjectedPelletMaxCount));
    _roamingPool =
        MakePool(roamingPelletTemplate, tuning.EventRoamingPelletMinCount, tuning.EventRoamingPelletMaxCount);
    _queue.reserve(QueueCapacity);
    _priorityQueue.reserve(QueueCapacity);
}

// Copies are made as children of the manager's object. The pool's get and release go through the
// pellet's own, which keep its active flag and generation right. The create function holds this
// manager, so a pool must not be used after it is gone.
PelletManager::Pool PelletManager::MakePool(Ref<Pellet> original, int capacity, int maxSize) {
    return Pool({.create = [this, original] { return Ref(&engine::Instantiate(*original, &Owner())); },
                 .get = [](Ref<Pellet> pellet) { pellet->Get(); },
                 .release = [](Ref<Pellet> pellet) { pellet->Release(); },
                 .destroy = [](Ref<Pellet> pellet) { engine::Destroy(&pellet->Owner()); }},
                capacity, maxSize);
}

// Asked once when a pellet is spawned and again when it is released, so its type must not change
// in between, or it would go back to the wrong pool. Both kinds of death pellet share the normal
// pool.
PelletManager::Pool& PelletManager::PoolOf(EatableObjectType type) {
    if (type == EatableObjectType::EventRoaming) return _roamingPool;
    return type == EatableObjectType::Ejectable ? _ejectedPool : _normalPool;
}

// OnDisable stops the routines, so each enabling starts them again.
void PelletManager::OnEnable() {
    KomponentSingleton::OnEnable();
    app::GlobalObserver::AddObserver<OnRandomPelletUpdatedEvent>(this, &PelletManager::OnRandomPelletUpdated);
    StartRoutine(CheckPopulation());
    StartRoutine(CheckRoamingPopulation());
    StartRoutine(KeepSpawning());
}

void PelletManager::OnDisable() {
    KomponentSingleton::OnDisable();
    app::GlobalObserver::RemoveObserver<OnRandomPelletUpdatedEvent>(this, &PelletManager::OnRandomPelletUpdated);
    StopAllRoutines();
}

// The manager does these two on the pellets' behalf, so that a pellet at rest costs a frame nothing.
void PelletManager::FixedUpdate() {
    PelletCollisionSystem::ClearCaches();
    for (const auto& [id, roaming] : _allRoamingPellets) {
        if (roaming->GetPellet().updateCollision) roaming->GetPellet().FollowObject();
    }
}

void PelletManager::OnRandomPelletUpdated(const OnRandomPelletUpdatedEvent& /*event*/) {
    for (const Ref<Pellet>& pellet : _allPellets) {
        // Other kinds keep the sprite they were spawned with, except the roaming ones, whose
        // controllers observe the same event.
        if (pellet->Type() != EatableObjectType::Normal) continue;
        pellet->Renderer().sprite = eatableObjectSpriteManager::current->GetRandomPellet();
    }
}

Pellet& PelletManager::SpawnPellet(Vec2 position, engine::SpritePtr sprite, EatableObjectType type) {
    Pellet& pellet = *PoolOf(type).Get();
    pellet.Setup(position, type, std::move(sprite));
    // Taken before the append, so it is the slot the pellet is about to get. ReleasePellet relies
    // on it to find the pellet without a search.
    pellet._listIndex = _allPellets.size();
    _allPellets.emplace_back(&pellet);
    if (type == EatableObjectType::EventRoaming) {
        const Ref roaming = pellet.Owner().GetComponent<EventRoamingPelletController>();
        _allRoamingPellets[pellet.PelletID()] = roaming;
        // Comes after Setup has moved the object, so that clearing the trail also drops the jump
        // from its last place.
        roaming->OnSpawn();
    }
    return pellet;
}

void PelletManager::EnqueuePellet(SpawnData data, bool isPriority) {
    (isPriority ? _priorityQueue : _queue).push_back(std::move(data));
}

void PelletManager::ReleasePellet(Pellet& pellet) {
    // A second release would use an outdated index and drop some other pellet from the list.
    if (!pellet.Active()) return;
    // The last pellet fills the gap. If B is released from A, B, C, D, then D gets index 1 and the
    // list becomes A, D, C. A pellet that is itself the last is written over itself and then
    // popped.
    _allPellets.back()->_listIndex = pellet._listIndex;
    _allPellets[pellet._listIndex] = _allPellets.back();
    _allPellets.pop_back();
    _allRoamingPellets.erase(pellet.PelletID());
    PoolOf(pellet.Type()).Release(&pellet);
}

void PelletManager::ClearEatablesAroundArea(const engine::Box3& area) {
    // Goes through a copy, because ReleasePellet reorders and shortens the list.
    for (const Ref<Pellet>& pellet : std::vector(_allPellets)) {
        if (area.Contains(Vec3(pellet->Position(), 0))) ReleasePellet(*pellet);
    }
}

EventRoamingPelletController* PelletManager::TryGetRoamingPellet(int pelletId) const {
    const auto found = _allRoamingPellets.find(pelletId);
    return found == _allRoamingPellets.end() ? nullptr : found->second.Get();
}

Vec2 PelletManager::RandomSpawnPosition() const {
    return {engine::Random::Range(spawnAreaMin.x, spawnAreaMax.x),
            engine::Random::Range(spawnAreaMin.y, spawnAreaMax.y)};
}

Routine PelletManager::CheckPopulation() {
    co_await engine::Seconds(FirstCheckDelay);
    while (true) {
        // The flag stands until the next check, so spawning can run past the count in the
        // meantime.
        _shouldCreatePellet = _normalPool.CountActive() + _ejectedPool.CountActive() <= metaManager::eatableInGameCount;
        co_await engine::Seconds(spawnInterval);
    }
}

Routine PelletManager::CheckRoamingPopulation() {
    co_await engine::Seconds(FirstCheckDelay);
    const float interval = Tuning().EventRoamingPelletSpawnInterval;
    while (true) {
        _shouldCreateRoamingPellet = _roamingPool.CountActive() <= Tuning().EventRoamingPelletMaxCount;
        co_await engine::Seconds(interval);
    }
}

Routine PelletManager::KeepSpawning() {
    while (true) {
        engine::Guarded("spawning pellets", [this] { DoSpawning(); });
        co_await engine::Seconds(SPAWN_DURATION);
    }
}

void PelletManager::DoSpawning() {
    if (!CoreGameController::current) return;
    // Done on the first pass that finds a game controller; the exchange makes later passes skip
    // it.
    if (!std::exchange(_isStrewn, true)) StrewArena();
    // Urgent entries all go out at once but use up the rate. With a rate of 20 and 8 urgent ones,
    // 12 of the others follow; with 25 urgent ones the count is -5, which SpawnQueued treats as 0.
    const auto urgent = static_cast<int>(_priorityQueue.size());
    SpawnQueued(_priorityQueue, urgent);
    SpawnQueued(_queue, std::max(0, Tuning().MaxEatableSpawnRate) - urgent);

    for (int i = 0; _shouldCreatePellet && i < Tuning().EatableSpawnRate; ++i) {
        const Vec2 position = RandomSpawnPosition();
        SpawnPellet(position, eatableObjectSpriteManager::current->GetRandomPellet(), EatableObjectType::Normal);
    }

    const liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    // If there is no event manager, the game controller alone decides; otherwise an event must be
    // active too.
    if (CoreGameController::current->ShouldShowCustomPellets() && (!events || events->IsEventActive())) {
        SpawnRoamingPellets();
    }
}

// Fills the arena up to its count in one go, without regard to EatableSpawnRate.
void PelletManager::StrewArena() {
    while (_normalPool.CountActive() + _ejectedPool.CountActive() < metaManager::eatableInGameCount) {
        SpawnPellet(RandomSpawnPosition(), eatableObjectSpriteManager::current->GetRandomPellet(),
                    EatableObjectType::Normal);
    }
}

void PelletManager::SpawnQueued(std::vector<SpawnData>& queue, int count) {
    const auto end = queue.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(queue));
    // Nothing may be added to this queue during the loop, as growth would invalidate the
    // iterators. Erasing the whole stretch afterwards shifts the remaining entries only once.
    for (auto entry = queue.begin(); entry != end; ++entry) SpawnPellet(*entry);
    queue.erase(queue.begin(), end);
}

// With none in play, a whole group appears without waiting for the flag: an initial count of 5
// with a maximum of 3 gives 3. Otherwise one pellet appears for each time CheckRoamingPopulation
// raises the flag, which is lowered here as it is read.
void PelletManager::SpawnRoamingPellets() {
    int count = 1;
    if (_roamingPool.CountActive() == 0) {
        count = std::min(Tuning().EventRoamingPelletInitialCount, Tuning().EventRoamingPelletMaxCount);
    } else if (!std::exchange(_shouldCreateRoamingPellet, false)) {
        return;
    }
    // Fetched once, so that a group looks alike even when the sprite is a random ordinary one.
    const engine::SpritePtr sprite = eatableObjectSpriteManager::current->GetRoamingPelletSprite();
    for (int i = 0; i < count; ++i) SpawnPellet(RandomSpawnPosition(), sprite, EatableObjectType::EventRoaming);
}

}  // namespace game
