#pragma once

#include <map>
#include <vector>

#include "app/config/player_rows.h"

namespace player {

class PlayerToggleSettings;

/// Keeps the configuration's rows about toggleable features, and keeps the current player's toggles in line with them
/// whenever the rows or the settings change.
class PlayerToggleableFeatureManager {
public:
    using Config = app::PlayerToggleableFeatureConfig;

    bool IsInitialized = false;
    bool AreAllTogglesDisabled = false;

    PlayerToggleableFeatureManager() = default;
    PlayerToggleableFeatureManager(const PlayerToggleableFeatureManager&) = delete;
    ~PlayerToggleableFeatureManager();

    /// Waits for the player's record, since a row may depend on the date of installation.
    void Initialize(std::vector<Config> configs);
    /// A row that now offers, or no longer offers, its feature drops the player's choice.
    void UpdateFlightConfigs(const std::vector<Config>& configs);
    /// Applies the rows that it already has.
    void UpdateUsingBinaryConfig();

private:
    /// Null until the settings are loaded.
    static PlayerToggleSettings* GetProfileToggleSettings();
    static bool ShouldMarkDirty(app::PlayerToggleState current, app::PlayerToggleState next);

    void FinishInitializing();
    void ListenToGlobalSettingsUpdate();
    void CheckIfDirty(const Config& existing, const Config& fetched);
    void ResetDirtyPlayerToggleCache();
    void TryToInitializePlayerToggleCache();
    void CheckAreAllTogglesDisabled();

    std::map<int, Config> _toggleableFeatureConfigs;
    std::vector<Config> _initialConfigs;
    std::vector<int> _dirtyFeatures;
    bool _isListening = false;
};

}  // namespace player
