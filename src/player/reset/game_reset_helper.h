#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace player {

/// Wipes the signed-in player's progress, here and in the cloud, and returns to the menu as for a new player.
class GameResetHelper {
public:
    /// Set by a reset. The screen router leaves out the access button once, and clears it.
    static inline bool SuppressHalvaneButtonInLandingPage = false;

    /// The callback, which may be empty, comes just before the menu.
    static void ResetGame(std::function<void()> onGameFinishedResetting);

private:
    static void ResetGameInternal(std::function<void()> onGameFinishedResetting);
    static Routine ForgetStatisticsBeforeTheNewRecord();
    static Routine GoToMainMenu(std::function<void()> onGameFinishedResetting);
};

}  // namespace player
