#pragma once

#include "core/runtime/komponent_singleton.h"

namespace devtools {

/// The developers' cheat switches, all fixed at their honest values. A missing manager means the same.
class NewCheatManager : public core::KomponentSingleton<NewCheatManager> {
public:
    bool IsInvincible() const { return false; }
    bool IsImmuneToWall() const { return false; }
    bool IsNameVisible() const { return true; }
    bool IsInSpectatorMode() const { return false; }
    bool IsUIVisible() const { return true; }
    bool IsForcedNotification() const { return false; }

private:
    DESCRIBE(NewCheatManager, (KomponentSingleton))
};

}  // namespace devtools
