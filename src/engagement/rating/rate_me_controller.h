#pragma once

#include "engine/scene/component.h"

namespace engagement {

/// Asks the player to rate the game. There is no such prompt yet, and this is in no scene.
class RateMeController : public engine::Component {
public:
    static inline Ref<RateMeController> Current;

    static void OnGameEnd() {}
    /// Whether a prompt was shown.
    static bool TryToShowRateMe() { return false; }
    static void OnRateMeAccept() { engine::LogWarning("There is no store page to rate the game on"); }
};

}  // namespace engagement
