#pragma once

#include <string>
#include <vector>

#include "app/config/player_rows.h"

namespace player {

using app::PlayerToggleState;

/// The features that a player may be allowed to switch off.
enum class PlayerToggleId { Unknown, InGameTracker, SkinQuestSystem, LastChanceEventGame, BossSnake };
DESCRIBE_ENUM(PlayerToggleId, Unknown, InGameTracker, SkinQuestSystem, LastChanceEventGame, BossSnake)

/// Not offered to the player.
constexpr bool IsDisabled(PlayerToggleState state) {
    return state == PlayerToggleState::Disabled;
}
/// Not running, whoever decided so.
constexpr bool IsHidden(PlayerToggleState state) {
    return state != PlayerToggleState::EnabledAndShown;
}

struct PlayerToggleData {
    PlayerToggleId Id = PlayerToggleId::Unknown;
    PlayerToggleState State = PlayerToggleState::Disabled;

    bool operator==(const PlayerToggleData&) const = default;

    DESCRIBE(PlayerToggleData, (), Id, State)
};

/// Stands in for a toggle that is not there.
inline constexpr PlayerToggleData NullPlayerToggleData;

/// One player's state of each toggleable feature. An absent one is disabled, and changing it does nothing.
class PlayerToggleSettings {
public:
    const std::vector<PlayerToggleData>& PlayerToggles() const { return _playerToggles; }
    PlayerToggleState GetState(PlayerToggleId id) const;
    bool TryGetToggleData(PlayerToggleId id, PlayerToggleData& data) const;
    bool TryGetIndexOfToggle(PlayerToggleId id, int& index) const;

    /// Follows the row in whether the feature is offered; within that, the player's choice stands.
    void UpdateToggleData(const app::PlayerToggleableFeatureConfig& config);
    /// Switches an offered feature on or off.
    void Toggle(PlayerToggleId id);
    void SetState(const PlayerToggleData& data, PlayerToggleState newState);
    void RemoveToggle(PlayerToggleId id);

    void OnAfterDeserialize();
    bool operator==(const PlayerToggleSettings&) const = default;

private:
    std::vector<PlayerToggleData> _playerToggles;

    DESCRIBE(PlayerToggleSettings, (), _playerToggles)
};

/// The current player's toggles; none before the settings are loaded.
class PlayerToggleSettingsHelper {
public:
    static const PlayerToggleSettings& GetPlayerSettings();
    static PlayerToggleState GetState(PlayerToggleId id) { return GetPlayerSettings().GetState(id); }
    static std::vector<PlayerToggleData> GetPlayerToggleDataList() { return GetPlayerSettings().PlayerToggles(); }
};

class PlayerToggleableFeatureConfigExtension {
public:
    /// The state that the row gives this player, who may have installed the game before or after its release date.
    static PlayerToggleState GetState(const app::PlayerToggleableFeatureConfig& config);
};

/// What a toggle is called on screen and in analytics.
class PlayerToggleIdExtensions {
public:
    static std::string DefaultLocalizedString(PlayerToggleId id);
    static std::string LocalizedKey(PlayerToggleId id);
    static std::string LocalizedString(PlayerToggleId id);
    static std::string EnabledLoggingString(PlayerToggleId id);
    static std::string DisabledLoggingString(PlayerToggleId id);
    static std::string ToLoggingString(PlayerToggleId id, bool isOn) {
        return isOn ? EnabledLoggingString(id) : DisabledLoggingString(id);
    }
};

}  // namespace player
