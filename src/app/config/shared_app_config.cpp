/*
 * Cleans the loaded tables, hands copies of the feature tables to their managers and merges the
 * live-event tables with the separately fetched ones. OnAfterDeserialize has to come first, since
 * the copying and merging code dereferences rows without a check. The merged lists are kept in
 * caches until ResetConfigCaches empties them.
 */
#include "app/config/shared_app_config.h"

#include "app/config/live_event_rows.h"
#include "app/config/live_event_ui_row.h"
#include "app/config/player_rows.h"
#include "app/config/skin_rows.h"
#include "liveevents/flights/live_event_flights_manager.h"
#include "player/toggles/player_toggleable_feature_manager.h"

namespace app {
namespace {

// Copy may differ from Row: GameUIFeatureConfig rows come out as FeatureConfig. The managers get
// values, so later changes to a table reach them only through the Update methods.
template <class Copy, class Row>
std::vector<Copy> CopiesOf(const Rows<Row>& rows) {
    std::vector<Copy> copies;
    for (const auto& row : rows) copies.push_back(*row);
    return copies;
}

template <class... Row>
void DropNullRows(Rows<Row>&... tables) {
    (std::erase(tables, nullptr), ...);
}

bool UsesLiveEventFlight() {
    return SharedAppConfig::IsFeatureOn(EnableFeatureConstants::LiveEventSpecificFlights);
}

/// A table of the separately fetched live-event configuration; empty while there is none.
template <class Row>
Rows<Row> FlightRows(Rows<Row> SharedAppConfig::*table) {
    // Both the manager and its configuration may be missing; either case gives an empty list, and
    // Merge then returns the own rows unchanged.
    const auto& manager = liveevents::LiveEventFlightsManager::Current;
    const SharedAppConfig* flight = manager ? manager->LiveEventConfig() : nullptr;
    return flight ? flight->*table : Rows<Row>();
}

enum class FlightRowsGo { First, Last };

// With own ids 1, 2, 3 and flight ids 2, 4, Last gives 1, 3, 2, 4 and First gives 2, 4, 1, 3. Only
// pointers are copied, so the merged list shares its rows with the source tables.
template <class Row>
Rows<Row> Merge(const Rows<Row>& own, const Rows<Row>& flight, int Row::*id, FlightRowsGo place) {
    Rows<Row> merged = own;
    std::erase_if(merged, [&](const auto& row) { return std::ranges::count(flight, (*row).*id, id) > 0; });
    merged.insert(place == FlightRowsGo::First ? merged.begin() : merged.end(), flight.begin(), flight.end());
    return merged;
}

}  // namespace

// Defined here, like the destructor, because the header only declares
// PlayerToggleableFeatureManager and unique_ptr needs the complete type to delete it.
SharedAppConfig::SharedAppConfig()
    : PlayerTogglesFeatureManager(std::make_unique<player::PlayerToggleableFeatureManager>()) {}

SharedAppConfig::~SharedAppConfig() = default;

const GameConfig& SharedAppConfig::Tuning() {
    // Static, so the returned reference stays valid. The app:: is needed because GameConfig alone
    // means the data member inside this class.
    static const app::GameConfig defaults;
    const SharedAppConfig* config = LocalConfig();
    return config ? config->GameConfig : defaults;
}

bool SharedAppConfig::IsFeatureOn(std::string_view key) {
    const SharedAppConfig* config = LocalConfig();
    return config && config->FeaturesConfigManager.IsFeatureEnabled(key);
}

bool SharedAppConfig::IsGameUIFeatureOn(std::string_view key) {
    const SharedAppConfig* config = LocalConfig();
    return config && config->GameUIFeaturesConfigManager.IsFeatureEnabled(key);
}

int SharedAppConfig::SyncedFlightVersion() const {
    return IsUsingBinaryConfig() ? 0 : FlightVersion;
}

void SharedAppConfig::InitializeFeaturesConfig() {
    FeaturesConfigManager.Initialize(CopiesOf<FeatureConfig>(FeaturesConfig));
}

void SharedAppConfig::InitializeGameUIFeaturesConfig() {
    GameUIFeaturesConfigManager.Initialize(CopiesOf<FeatureConfig>(GameUIFeaturesConfig));
}

void SharedAppConfig::InitializePlayerToggleableFeatureManager() {
    PlayerTogglesFeatureManager->Initialize(CopiesOf<PlayerToggleableFeatureConfig>(PlayerToggleableFeaturesConfig));
}

void SharedAppConfig::UpdateFeaturesConfig() {
    FeaturesConfigManager.UpdateInfos(CopiesOf<FeatureConfig>(FeaturesConfig));
}

void SharedAppConfig::UpdateGameUIFeaturesConfig() {
    GameUIFeaturesConfigManager.UpdateInfos(CopiesOf<FeatureConfig>(GameUIFeaturesConfig));
}

void SharedAppConfig::UpdatePlayerToggleableConfig() {
    PlayerTogglesFeatureManager->UpdateFlightConfigs(
        CopiesOf<PlayerToggleableFeatureConfig>(PlayerToggleableFeaturesConfig));
}

const Rows<LiveEventConfig>& SharedAppConfig::LiveEventConfigs() {
    if (!UsesLiveEventFlight()) return LiveEvents;
    // An empty cache means "not merged yet". A filled one is returned as it is, even if the switch
    // went off and on or the fetched rows changed in between.
    if (_liveEventConfigCache.empty()) {
        _liveEventConfigCache =
            Merge(LiveEvents, FlightRows(&SharedAppConfig::LiveEvents), &LiveEventConfig::ID, FlightRowsGo::Last);
    }
    return _liveEventConfigCache;
}

const Rows<LiveEventUIConfigSet>& SharedAppConfig::LiveEventUIConfigs() {
    if (!UsesLiveEventFlight()) return LiveEventUIConfig;
    if (_liveEventUIConfigCache.empty()) {
        _liveEventUIConfigCache = Merge(LiveEventUIConfig, FlightRows(&SharedAppConfig::LiveEventUIConfig),
                                        &LiveEventUIConfigSet::LiveEventID, FlightRowsGo::First);
    }
    return _liveEventUIConfigCache;
}

const Rows<LiveEventAssetsConfigSet>& SharedAppConfig::LiveEventAssetsConfigs() {
    if (!UsesLiveEventFlight()) return LiveEventAssetsConfig;
    if (_liveEventAssetsConfigCache.empty()) {
        _liveEventAssetsConfigCache = Merge(LiveEventAssetsConfig, FlightRows(&SharedAppConfig::LiveEventAssetsConfig),
                                            &LiveEventAssetsConfigSet::LiveEventID, FlightRowsGo::First);
    }
    return _liveEventAssetsConfigCache;
}

// Needed after either source of the merge has changed. It also empties the lists behind references
// handed out earlier, so fetch those again.
void SharedAppConfig::ResetConfigCaches() {
    _liveEventConfigCache.clear();
    _liveEventUIConfigCache.clear();
    _liveEventAssetsConfigCache.clear();
}

void SharedAppConfig::OnAfterDeserialize() {
    // Must precede the filter below, which reads through each pointer.
    DropNullRows(FeaturesConfig, GameUIFeaturesConfig, Skins, SkinPacks, UnlockConditions, SkinChallengeRotation,
                 LiveEvents, ForbiddenWords, LeetSymbols, LiveEventUIConfig, AIProfiles, WhatsNew,
                 LiveEventAssetsConfig, SkinCategories, ServerEvent, LocalNotificationConfig, LimitedQuestRotation,
                 NormalQuestRotation, AchievementsConfig, PlayerToggleableFeaturesConfig);
    std::erase_if(AchievementsConfig, [](const auto& row) { return !row->Enabled; });
}

}  // namespace app
