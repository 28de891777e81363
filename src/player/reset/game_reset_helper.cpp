#include "player/reset/game_reset_helper.h"

#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/context/global_context.h"
#include "app/flights/local_config_feature.h"
#include "app/flights/local_config_hash.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/game_time.h"
#include "engagement/notifications/notification_controller.h"
#include "game/match/core_game_controller.h"
#include "game/names/name_script.h"
#include "game/pellets/eatable_object_sprite_manager.h"
#include "game/view/stage_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/pending/pending_game_end_metrics.h"
#include "player/profile/local_user.h"
#include "player/profile/user_install_date.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "player/toggles/player_toggleable_feature_manager.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/shell/game_manager.h"
#include "ui/shell/popups/popups_manager.h"

namespace player {
namespace {

using app::LocalConfigHash;
using engine::Preferences;
using liveevents::LiveEventManager;

/// All but what describes the device rather than the player: its cached configuration and how often it was asked for a
/// rating.
void WipePreferences() {
    constexpr std::string_view PromptsKey = "number_of_prompts_shown";
    const int promptsShown = Preferences::GetInt(PromptsKey);
    std::optional<LocalConfigHash> hashes[] = {
        LocalConfigHash::LoadLastSavedHash(app::MainFlightsLocalConfigHashKey()),
        LocalConfigHash::LoadLastSavedHash(app::LiveEventFlightsLocalConfigHashKey())};
    Preferences::DeleteAll();

    Preferences::SetInt(PromptsKey, promptsShown);
    for (std::optional<LocalConfigHash>& hash : hashes) {
        if (hash) hash->SaveComputedHash();
    }
    Preferences::SetString(app::LocalConfigFeature::AppVersionKey, app::ApplicationInfo::Version);
    app::PrefsUtil::SetBool(LiveEventManager::ShouldResetLiveEventSkinsKey, true);
    app::PrefsManager::SetHasDownloadedCloudSaveOnce(true);
}

void ResetSettings() {
    GlobalGameSettings& settings = *GlobalGameSettings::Instance;
    settings.ResetToDefault();
    ui::LocalizationManager::Instance().ReloadLocalization();
    settings.SetIsMusicEnabled(true);
    settings.SetIsSfxEnabled(true);
    engagement::NotificationController::Current->Reset();
    settings.SetIsSnakeNamesVisible(true);
}

void ResetProgress() {
    GlobalGameMetricManager::Instance->ResetCurrentMetrics();
    engine::AssetObject::Load<PendingGameEndMetricList>("objects/pending_game_end_metrics").Overwrite({});
    LocalUser::ClearSkinProgress();
    game::nameScript::Current->ResetPlayerName();
    skins::DailySkinChallengeManager::Current->ResetDailyChallenge();
    leaderboards::EventLeaderboardManager::current->playerScoreObject = nullptr;
}

void ResetLiveEventSkins() {
    const LiveEventManager* events = LiveEventManager::Current;
    liveevents::SnakeLiveEvent* event = events && events->IsEventActive() ? events->ActiveLiveEvent() : nullptr;
    if (!event) return;
    event->UnRegisterAllSkins();
    if (liveevents::SnakeLiveEvent* lastChance = events->LastChanceEvent()) lastChance->UnRegisterAllSkins();
    event->ResetActiveSkin();
}

}  // namespace

void GameResetHelper::ResetGame(std::function<void()> onGameFinishedResetting) {
    const auto user = std::make_shared<User>();
    user->UserID = LocalUser::GetHalvaneProfileId();
    // Stamped from its first write, so that a reset cut short is still known as one.
    user->LastResetTimestamp = app::GameTime::ServerTimeStamp();
    // Started first, so that it runs in the same moment just before the override writes.
    app::GlobalContext::Get()->StartRoutine(ForgetStatisticsBeforeTheNewRecord());
    app::GlobalContext::Get()->StartRoutine(LocalUser::OverrideUserWithCallback(
        user, true, user->UserID, std::bind_front(ResetGameInternal, std::move(onGameFinishedResetting))));
}

void GameResetHelper::ResetGameInternal(std::function<void()> onGameFinishedResetting) {
    WipePreferences();
    ResetSettings();
    ui::PopupsManager::Instance->ClearQueue();
    ResetProgress();
    app::GlobalContext::Get()->StartRoutine(GoToMainMenu(std::move(onGameFinishedResetting)));

    LocalUser::SetLastResetTimestamp(app::GameTime::ServerTimeStamp());
    LocalUser::Save();
    LocalUser::FlushSave();
    Preferences::Save();
    ui::GameManager::Current->CloudSaveManager->OverwriteCloudSaveData();
}

// The new record takes the statistics that are current when it is written. Were they still the old ones, a kill before
// the rest of the reset is saved would bring them back under the new record. A save of the old record that is still
// waiting goes out first, with its own statistics.
Routine GameResetHelper::ForgetStatisticsBeforeTheNewRecord() {
    co_await engine::EndOfFrame();
    LocalUser::FlushSave();
    GlobalGameMetricManager::Instance->ResetCurrentMetrics();
}

Routine GameResetHelper::GoToMainMenu(std::function<void()> onGameFinishedResetting) {
    using game::GameType;
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();

    game::StageManager::current->UpdateStageWithGameType(GameType::Normal);
    game::CoreGameController::current->SetGameType(GameType::Normal);
    game::eatableObjectSpriteManager::current->InitWithGameType(GameType::Normal, false);
    if (onGameFinishedResetting) onGameFinishedResetting();
    ResetLiveEventSkins();
    SuppressHalvaneButtonInLandingPage = true;
    game::CoreGameController::current->SetState(game::gameState::onEndMenu);
    ui::ClassicEndMenuUI::Current->EnableTutorialStart();
    co_await engine::NextFrame();

    UserInstallDate::SetKnownDates();
    app::SharedAppConfig::LocalConfig()->PlayerTogglesFeatureManager->UpdateUsingBinaryConfig();
}

}  // namespace player
