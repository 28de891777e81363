#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/runtime/komponent_singleton.h"
#include "engine/base/object_pool.h"
#include "game/pellets/pellet.h"

namespace game {

class EventRoamingPelletController;
struct OnRandomPelletUpdatedEvent;

struct SpawnData {
    EatableObjectType Type = EatableObjectType::Normal;
    Vec2 SpawnPosition{0};
    engine::SpritePtr Sprite;
};

/// Keeps the arena stocked with food. Ten times a second it places some of what snakes have dropped, tops the ordinary
/// pellets up, and in an event game sends out the roaming ones.
class PelletManager : public core::KomponentSingleton<PelletManager> {
public:
    /// Seconds between two spawning passes.
    static constexpr float SPAWN_DURATION = 0.1f;

    /// Invoked every frame.
    engine::Event<> PelletUpdate;

    Pellet& SpawnPellet(Vec2 position, engine::SpritePtr sprite, EatableObjectType type);
    Pellet& SpawnPellet(const SpawnData& data) { return SpawnPellet(data.SpawnPosition, data.Sprite, data.Type); }
    /// For a later pass: the next one with priority, else when its turn comes.
    void EnqueuePellet(SpawnData data, bool isPriority);
    /// Harmless for one that has been released already.
    void ReleasePellet(Pellet& pellet);
    void ClearEatablesAroundArea(const engine::Box3& area);

    /// Those in the arena, in no order. Good until the next one comes or goes.
    std::span<const Ref<Pellet>> AllPellets() const { return _allPellets; }
    int QueuedCount() const { return static_cast<int>(_queue.size() + _priorityQueue.size()); }
    /// Null unless a roaming pellet with that id is in the arena.
    EventRoamingPelletController* TryGetRoamingPellet(int pelletId) const;
    Vec2 RandomSpawnPosition() const;

private:
    using Pool = engine::ObjectPool<Ref<Pellet>>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { PelletUpdate.InvokeGuarded("a pellet's update"); }
    void FixedUpdate() override;
    void OnRandomPelletUpdated(const OnRandomPelletUpdatedEvent& event);

    Pool MakePool(Ref<Pellet> original, int capacity, int maxSize);
    Pool& PoolOf(EatableObjectType type);
    Routine CheckPopulation();
    Routine CheckRoamingPopulation();
    Routine KeepSpawning();
    void DoSpawning();
    /// Brings the arena to its usual number of pellets at once, so that the menu's arena and a match begun straight
    /// away are not bare while the population checks catch up.
    void StrewArena();
    void SpawnQueued(std::vector<SpawnData>& queue, int count);
    void SpawnRoamingPellets();

    Ref<Pellet> pelletTemplate;
    Ref<Pellet> roamingPelletTemplate;
    /// Seconds between two counts of the ordinary pellets.
    float spawnInterval = 1;
    Vec2 spawnAreaMin{0};
    Vec2 spawnAreaMax{0};

    std::vector<Ref<Pellet>> _allPellets;
    std::map<int, Ref<EventRoamingPelletController>> _allRoamingPellets;
    Pool _normalPool;
    Pool _ejectedPool;
    Pool _roamingPool;
    std::vector<SpawnData> _queue;
    std::vector<SpawnData> _priorityQueue;
    bool _shouldCreatePellet = false;
    bool _shouldCreateRoamingPellet = false;
    bool _isStrewn = false;

    DESCRIBE(PelletManager, (KomponentSingleton), pelletTemplate, roamingPelletTemplate, spawnInterval, spawnAreaMin,
             spawnAreaMax)
};

class PelletSpawnHelper {
public:
    /// Moved in from the wall, to where it can be eaten safely.
    static Vec2 AdjustedPelletPosition(Vec2 initialPosition) { return glm::clamp(initialPosition, 15.f, 985.f); }
};

}  // namespace game
