#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/config/ai_rows.h"
#include "app/config/app_config.h"
#include "app/config/feature_keys.h"
#include "app/config/feature_switches.h"
#include "app/config/game_config.h"
#include "app/config/rows.h"

namespace player {
class PlayerToggleableFeatureManager;
}

namespace app {

// skin_rows.h
struct QuestRotationConfig;
struct SkinCategoryConfig;
struct SkinChallengeRotationConfig;
struct SkinConfig;
struct SkinPackConfig;
struct UnlockConditionConfig;
// live_event_rows.h
struct LiveEventAssetsConfigSet;
struct LiveEventConfig;
struct ServerEventConfig;
// live_event_ui_row.h
struct LiveEventUIConfigSet;
// player_rows.h
struct AchievementsConfig;
struct ForbiddenWordsConfig;
struct LeetConfig;
struct LocalNotificationConfig;
struct PlayerToggleableFeatureConfig;
struct WhatsNewConfig;

/// Every table and tunable of the game; each is a file of assets/config/main/. One object is filled at launch and
/// overwritten in place by each remote configuration, so read values when they are needed. Main thread only.
class SharedAppConfig : public AppConfig {
public:
    int FlightVersion = 0;
    app::GameConfig GameConfig;
    Rows<FeatureConfig> FeaturesConfig;
    Rows<GameUIFeatureConfig> GameUIFeaturesConfig;
    Rows<SkinConfig> Skins;
    Rows<SkinPackConfig> SkinPacks;
    Rows<UnlockConditionConfig> UnlockConditions;
    Rows<SkinChallengeRotationConfig> SkinChallengeRotation;
    Rows<LiveEventConfig> LiveEvents;
    Rows<ForbiddenWordsConfig> ForbiddenWords;
    Rows<LeetConfig> LeetSymbols;
    Rows<LiveEventUIConfigSet> LiveEventUIConfig;
    Rows<AIProfileConfig> AIProfiles;
    Rows<WhatsNewConfig> WhatsNew;
    app::BossConfig BossConfig;
    Rows<LiveEventAssetsConfigSet> LiveEventAssetsConfig;
    Rows<SkinCategoryConfig> SkinCategories;
    Rows<ServerEventConfig> ServerEvent;
    Rows<app::LocalNotificationConfig> LocalNotificationConfig;
    Rows<QuestRotationConfig> LimitedQuestRotation;
    Rows<QuestRotationConfig> NormalQuestRotation;
    /// Holds only the enabled rows.
    Rows<app::AchievementsConfig> AchievementsConfig;
    Rows<PlayerToggleableFeatureConfig> PlayerToggleableFeaturesConfig;
    app::BeginnerAIConfig BeginnerAIConfig;

    GeoEnabledFeatureManager FeaturesConfigManager;
    GeoEnabledFeatureManager GameUIFeaturesConfigManager;
    const std::unique_ptr<player::PlayerToggleableFeatureManager> PlayerTogglesFeatureManager;

    SharedAppConfig();
    ~SharedAppConfig() override;

    /// Null until the configuration has been loaded.
    static SharedAppConfig* LocalConfig() { return app::LocalConfig::GetAppConfig<SharedAppConfig>(); }

    /// `getter` applied to the local configuration, or the default while there is none.
    template <class T, class Getter>
    static T TryGetValue(Getter getter, T defaultValue) {
        const SharedAppConfig* config = LocalConfig();
        return config ? std::invoke(getter, *config) : defaultValue;
    }

    /// The local configuration's GameConfig, or the defaults while there is none.
    static const app::GameConfig& Tuning();
    /// Asks the local configuration for one of EnableFeatureConstants. False while there is none.
    static bool IsFeatureOn(std::string_view key);
    /// The same for GameUIEnableFeatureConstants.
    static bool IsGameUIFeatureOn(std::string_view key);

    /// 0 while the built-in configuration is in use.
    int SyncedFlightVersion() const;

    // Build the managers once the tables are loaded.
    void InitializeFeaturesConfig();
    void InitializeGameUIFeaturesConfig();
    void InitializePlayerToggleableFeatureManager();

    // Feed the managers again after the tables were overwritten.
    void UpdateFeaturesConfig();
    void UpdateGameUIFeaturesConfig();
    void UpdatePlayerToggleableConfig();

    // The live-event tables in effect: with "LiveEventSpecificFlights" on, the rows of the separately fetched
    // configuration replace those of the same event. Merged once, until ResetConfigCaches.
    const Rows<LiveEventConfig>& LiveEventConfigs();
    const Rows<LiveEventUIConfigSet>& LiveEventUIConfigs();
    const Rows<LiveEventAssetsConfigSet>& LiveEventAssetsConfigs();
    void ResetConfigCaches();

    /// Runs after every Overwrite.
    void OnAfterDeserialize();

private:
    Rows<LiveEventConfig> _liveEventConfigCache;
    Rows<LiveEventUIConfigSet> _liveEventUIConfigCache;
    Rows<LiveEventAssetsConfigSet> _liveEventAssetsConfigCache;

    DESCRIBE(SharedAppConfig, (AppConfig), FlightVersion, GameConfig, FeaturesConfig, GameUIFeaturesConfig, Skins,
             SkinPacks, UnlockConditions, SkinChallengeRotation, LiveEvents, ForbiddenWords, LeetSymbols,
             LiveEventUIConfig, AIProfiles, WhatsNew, BossConfig, LiveEventAssetsConfig, SkinCategories, ServerEvent,
             LocalNotificationConfig, LimitedQuestRotation, NormalQuestRotation, AchievementsConfig,
             PlayerToggleableFeaturesConfig, BeginnerAIConfig)
};

}  // namespace app
