#pragma once

#include <algorithm>

#include "game/pellets/eatable_object_type.h"

namespace game {

/// Counts what the player eats in one game, across its revives.
class PelletTracker {
public:
    static inline int NormalPelletCount = 0;
    static inline int SuperPelletCount = 0;
    static inline int EventPelletCount = 0;
    static inline int EventRoamingPelletCount = 0;

    /// A roaming pellet also advances the live event's tasks.
    static void UpdatePelletCount(EatableObjectType type);
    static void Reset();
};

/// Limits how many AI snakes hold the boosts of a roaming pellet at once.
class EventRoamingPelletTracker {
public:
    static int EventRoamingPelletForAICount() { return _count; }
    static bool IsEventRoamingPelletAvailableForAI();
    static void IncreaseEventRoamingPelletForAICount() { ++_count; }
    static void DecreaseEventRoamingPelletForAICount() { _count = std::max(0, _count - 1); }
    static void ResetEventRoamingPelletTracker() { _count = 0; }

private:
    static inline int _count = 0;
};

}  // namespace game
