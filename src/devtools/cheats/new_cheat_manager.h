#pragma once

#include "core/runtime/komponent_singleton.h"

namespace game {
struct OnGameStartEvent;
}

namespace devtools {

/// The developers' cheat switches, which the match and the screens consult. They start at their honest values and
/// change only through the developer menu; a missing manager means the honest values.
class NewCheatManager : public core::KomponentSingleton<NewCheatManager> {
public:
    bool IsInvincible() const { return _isInvincible; }
    bool IsImmuneToWall() const { return false; }
    bool IsNameVisible() const { return true; }
    bool IsInSpectatorMode() const { return _isInSpectatorMode; }
    bool IsUIVisible() const { return _isUIVisible; }
    bool IsForcedNotification() const { return false; }

    // The developer menu's switches; each does nothing without a manager.
    static void SetInvincible(bool on);
    static void SetSpectatorMode(bool on);
    static void SetHiddenUI(bool hidden);
    static bool Invincible() { return Current && Current->_isInvincible; }
    static bool SpectatorMode() { return Current && Current->_isInSpectatorMode; }
    static bool HiddenUI() { return Current && !Current->_isUIVisible; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStart(const game::OnGameStartEvent& event);

    bool _isInvincible = false;
    bool _isInSpectatorMode = false;
    bool _isUIVisible = true;

    DESCRIBE(NewCheatManager, (KomponentSingleton))
};

/// Hands the player's snake to a computer profile during a match.
class AutoControlCheats {
public:
    enum class AiProfileId { None = -1, Default = 0, Easy = 1, Normal = 2, Coward = 3, Boss = 4, Challenger = 5 };

    /// Nothing outside a match; None hands the snake back.
    static void SetAiProfileForPlayer(AiProfileId profileId);
};

}  // namespace devtools
