/*
 * Holds the feature rows by id and pushes them into the player's toggle settings. Initialize
 * stores the first rows and waits for the local user before FinishInitializing indexes them;
 * UpdateFlightConfigs merges fetched rows and marks those whose offer changed. These paths
 * recompute AreAllTogglesDisabled and call TryToInitializePlayerToggleCache, which passes no rows
 * on until the settings are loaded and is run again by their update event.
 */
#include "player/toggles/player_toggleable_feature_manager.h"

#include "app/context/log.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"

namespace player {

using Manager = PlayerToggleableFeatureManager;

PlayerToggleableFeatureManager::~PlayerToggleableFeatureManager() {
    // Rows in _initialConfigs mean that Initialize may have queued a callback to this object,
    // which must not outlive it.
    if (!_initialConfigs.empty()) LocalUser::TryRemovePendingAction(this, &Manager::FinishInitializing);
    if (_isListening) GlobalGameSettings::OnSettingsUpdated.RemoveAll(this);
}

void PlayerToggleableFeatureManager::Initialize(std::vector<Config> configs) {
    IsInitialized = false;
    if (configs.empty()) return app::Log::Error("PlayerToggleableFeatureManager", "Empty Feature Configs");
    _initialConfigs = std::move(configs);
    if (LocalUser::IsLoaded()) {
        FinishInitializing();
    } else {
        LocalUser::TryAddPendingAction(this, &Manager::FinishInitializing);
    }
}

void PlayerToggleableFeatureManager::FinishInitializing() {
    _toggleableFeatureConfigs.clear();
    for (const Config& config : _initialConfigs) _toggleableFeatureConfigs[config.ID] = config;
    IsInitialized = true;
    TryToInitializePlayerToggleCache();
    CheckAreAllTogglesDisabled();
}

void PlayerToggleableFeatureManager::UpdateFlightConfigs(const std::vector<Config>& configs) {
    if (configs.empty()) return app::Log::Error("PlayerToggleableFeatureConfig", "Empty Feature Configs");
    // Before initialization a fetch replaces the rows; afterwards it merges, so a row that the
    // fetch lacks stays.
    if (!IsInitialized) _toggleableFeatureConfigs.clear();
    for (const Config& fetched : configs) {
        Config& stored = _toggleableFeatureConfigs.try_emplace(fetched.ID, fetched).first->second;
        // The comparison needs the old row, so it comes before UpdateConfig. A new id was just
        // inserted as a copy of the fetched row and is therefore not dirty.
        CheckIfDirty(stored, fetched);
        stored.UpdateConfig(fetched);
    }
    CheckAreAllTogglesDisabled();
    // The dirty toggles are removed before the rows are applied, so that UpdateToggleData adds
    // them again with the row's state instead of keeping the player's choice.
    ResetDirtyPlayerToggleCache();
    TryToInitializePlayerToggleCache();
}

void PlayerToggleableFeatureManager::UpdateUsingBinaryConfig() {
    CheckAreAllTogglesDisabled();
    TryToInitializePlayerToggleCache();
}

PlayerToggleSettings* PlayerToggleableFeatureManager::GetProfileToggleSettings() {
    GlobalGameSettings* settings = GlobalGameSettings::Instance;
    return settings && settings->IsLoaded() ? &settings->UnstampedPlayerToggle() : nullptr;
}

bool PlayerToggleableFeatureManager::ShouldMarkDirty(PlayerToggleState current, PlayerToggleState next) {
    // EnabledAndShown to EnabledButHidden is not a change of offer and keeps the choice;
    // EnabledAndShown to Disabled is one.
    return IsDisabled(current) != IsDisabled(next);
}

// For good: a switch of profile, a merge or an override may each bring a list that lacks the rows.
void PlayerToggleableFeatureManager::ListenToGlobalSettingsUpdate() {
    if (std::exchange(_isListening, true)) return;
    GlobalGameSettings::OnSettingsUpdated.Add(this, &Manager::TryToInitializePlayerToggleCache);
}

void PlayerToggleableFeatureManager::CheckIfDirty(const Config& existing, const Config& fetched) {
    if (ShouldMarkDirty(existing.ToggleState, fetched.ToggleState) ||
        existing.UseReleaseDate != fetched.UseReleaseDate || existing.ReleaseDate != fetched.ReleaseDate ||
        ShouldMarkDirty(existing.ToggleStateBeforeReleaseDate, fetched.ToggleStateBeforeReleaseDate) ||
        ShouldMarkDirty(existing.ToggleStateAfterReleaseDate, fetched.ToggleStateAfterReleaseDate)) {
        _dirtyFeatures.push_back(existing.ID);
    }
}

void PlayerToggleableFeatureManager::ResetDirtyPlayerToggleCache() {
    PlayerToggleSettings* toggles = GetProfileToggleSettings();
    for (const int id : std::exchange(_dirtyFeatures, {})) {
        if (toggles) toggles->RemoveToggle(static_cast<PlayerToggleId>(id));
    }
}

void PlayerToggleableFeatureManager::TryToInitializePlayerToggleCache() {
    // Registered before the null check, so that a settings update can bring the rows in later.
    ListenToGlobalSettingsUpdate();
    PlayerToggleSettings* toggles = GetProfileToggleSettings();
    if (!toggles) return;
    for (const auto& [id, config] : _toggleableFeatureConfigs) toggles->UpdateToggleData(config);
}

void PlayerToggleableFeatureManager::CheckAreAllTogglesDisabled() {
    // An empty map also gives true.
    AreAllTogglesDisabled = std::ranges::all_of(_toggleableFeatureConfigs, [](const auto& row) {
        return IsDisabled(PlayerToggleableFeatureConfigExtension::GetState(row.second));
    });
}

}  // namespace player
