/*
 * Syncs the player's data with the cloud in one chain: LoadCloudSaveData asks for the account's
 * copy, OnCloudSaveDataDownloaded applies it through ApplyCloudObject and Resolve, and an upload
 * of the outcome follows. The end menu, a change of focus and a pause can start a sync or an
 * upload too. The static _isSyncing keeps runs apart, and _isUploadDue remembers a change that
 * came meanwhile. Ordinary uploads also need _downloadedAccount to match the current login, so a
 * download must come first; _cachedHashString tells whether the data differs from the last
 * successful upload.
 */
#include "player/cloud/cloud_save_manager.h"

#include "analytics/log_manager.h"
#include "app/auth/access_token.h"
#include "app/auth/authentication_manager.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/prefs/prefs_manager.h"
#include "core/foundation/hashing.h"
#include "engine/base/clock.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "player/cloud/cloud_save_requests.h"
#include "player/cloud/conflict_resolver.h"
#include "player/cloud/ov_cloudsave.h"
#include "player/profile/local_user.h"
#include "player/profile/user_install_date.h"
#include "player/settings/global_game_settings.h"
#include "player/settings/per_profile_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "sdk/identity/halvane_sdk_center.h"

namespace player {
namespace {

using app::SharedAppConfig;
using engine::LogInfo;
using engine::LogWarning;

constexpr float RetrySeconds = 1;
constexpr char CloudObjectKey[] = "userDataS3";
constexpr char ProfileKey[] = "user_data";
constexpr char MetricsKey[] = "metrics_data";
constexpr char SettingsKey[] = "game_settings";

bool IsWaitingAtLogin() {
    return ConflictResolver::ShouldAllowCloudSaveToOverride();
}

// Signed out gives an empty string, which also equals a cleared _downloadedAccount, so a match
// alone does not prove that anyone is logged in.
std::string LoggedInAccount() {
    const auto token = app::AccessToken::CurrentAccessToken();
    return token ? token->UserId : "";
}

/// All three parts are read before any is applied, so that a bad one changes nothing.
bool Resolve(const core::JsonMap& payload) {
    const std::unique_ptr<IConflictResolver> resolver = ConflictResolver::Create(payload[ProfileKey].AsText());

    const core::Json& metrics = payload[MetricsKey];
    const bool areMetricsSound =
        (metrics.IsMap() || metrics.IsNull()) && GlobalGameMetricManager::Instance->CanImport(metrics.AsMap());

    const core::Json& settingsText = payload[SettingsKey];
    const auto settings = GameSettingsDeserializer::DecryptAndDeserialize(settingsText.AsText());
    // Settings that are absent, as null or empty text, are accepted and handed on as a null
    // pointer; text that is there but cannot be decoded rejects the whole payload.
    const bool areSettingsSound = settings || settingsText.IsNull() || settingsText == core::Json("");

    if (!resolver || !areMetricsSound || !areSettingsSound) return false;
    resolver->ResolveConflict(metrics.AsMap(), settings ? &*settings : nullptr);
    return true;
}

}  // namespace

bool CloudSaveManager::IsEnabled() {
    return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::CloudSaveEnabled);
}

core::JsonMap CloudSaveManager::GetUserData() {
    return {{ProfileKey, LocalUser::GetUserSaveData()},
            {MetricsKey, GlobalGameMetricManager::Instance->ExportGlobalGameMetrics()},
            {SettingsKey, GlobalGameSettings::Instance->ExportSettings()}};
}

// Hashes the same data that an upload sends, so a value in GetUserData that changed by itself
// would count as a change and cause uploads.
std::string CloudSaveManager::GenerateHash() {
    return core::Hashing::MD5(core::Json(GetUserData()).Dump());
}

void CloudSaveManager::Awake() {
    // These are static and outlive the component. A reply that arrives after the component has
    // gone returns without clearing _isSyncing, so a new component that did not reset it would
    // refuse to sync.
    _isSyncing = false;
    _isUploadDue = false;
    _cachedHashString.reset();
    _downloadedAccount.clear();
    if (const std::string& endpoint = SharedAppConfig::Tuning().CloudSaveEndpoint; !endpoint.empty()) {
        CloudSaveServices->UpdateUserShareDataLargeService->Config.RootUrl = endpoint;
    }
    CloudSaveRequests::InitializeWithServices(*CloudSaveServices);
    ConflictResolver::DataResetOnAnotherDevicePopup = _dataResetOnAnotherDevicePopup;
}

void CloudSaveManager::OnEnable() {
    app::GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(this, &CloudSaveManager::OnGameStateChanged);
}

void CloudSaveManager::OnDisable() {
    app::GlobalObserver::RemoveObserver<game::OnGameStateChangedEvent>(this, &CloudSaveManager::OnGameStateChanged);
}

void CloudSaveManager::OnGameStateChanged(const game::OnGameStateChangedEvent& event) {
    const app::GameConfig& tuning = SharedAppConfig::Tuning();
    if (event.currentGameState != game::gameState::onEndMenu || !tuning.SyncOnMainMenuEnabled) return;
    // With a last sync at 100 and a cooldown of 60, an end menu at 150 does nothing and one at 160
    // syncs. A failed download does not move _lastSyncTime.
    if (engine::Time::UnscaledNow() - _lastSyncTime >= static_cast<float>(tuning.SyncOnMainMenuCooldown))
        LoadCloudSaveData();
}

void CloudSaveManager::OnApplicationFocus(bool hasFocus) {
    if (!ShouldUpdateCloudSaveDataOnMultitask()) return;
    if (hasFocus) {
        // With no hash, HasChangesSinceUpload answers false, so further focus changes start
        // nothing until an upload has succeeded.
        _cachedHashString.reset();
        LoadCloudSaveData();
    } else {
        UploadCloudsaveData();
    }
}

void CloudSaveManager::OnApplicationPause(bool isPaused) {
    if (isPaused) UploadChanges();
}

void CloudSaveManager::UploadChanges() {
    // Whether anything changed is not asked yet, since the sync may still alter the data; when its
    // upload ends, this method is called again and checks then.
    if (_isSyncing) {
        _isUploadDue = true;
    } else if (HasChangesSinceUpload()) {
        UploadEncryptedUserStringData({});
    }
}

bool CloudSaveManager::HasChangesSinceUpload() {
    // Without a hash there is no upload to compare with, and the answer is false. GenerateHash
    // comes last because it serialises all the data.
    return _cachedHashString &&
           game::CoreGameController::current->state() != game::gameState::onHalvaneProfileSwitching &&
           sdk::HalvaneHelper::IsCorrectSaveFileLoaded() && *_cachedHashString != GenerateHash();
}

void CloudSaveManager::LoadCloudSaveData(Completion completion) {
    if (_isSyncing) {
        LogWarning("[LoginFlow] Cloudsave: Cannot begin download - sync is already in progress");
        return RetryWhileWaiting(std::move(completion));
    }
    const auto token = app::AccessToken::CurrentAccessToken();
    if (!token) return LogWarning("[LoginFlow] Cloudsave: Cannot begin download - AccessToken is null");

    _isSyncing = true;
    OnCloudSaveDownloadStarted.InvokeGuarded("a cloud save listener");
    // The account and profile are noted now and compared when the reply comes, so that data asked
    // for by one player is not applied to another who has logged in meanwhile.
    const auto onReply = [self = Ref(this), completion, account = token->UserId,
                          profileId = LocalUser::GetHalvaneProfileId()](const core::JsonMap* reply) {
        if (!self) return;
        const bool isSamePlayer = account == LoggedInAccount() && profileId == LocalUser::GetHalvaneProfileId();
        if (isSamePlayer && !reply) return self->OnDownloadFailed(completion);
        if (isSamePlayer && !app::AuthenticationManager::ShouldReLogin()) {
            self->StartRoutine(self->OnCloudSaveDataDownloaded(*reply, completion));
            return;
        }
        // Whoever asked has signed out or been switched. The next login brings its own copy.
        _isSyncing = false;
        if (completion) completion();
    };
    OVCloudsave::GetUserShareData(token->UserId, token->TokenString, onReply);
}

void CloudSaveManager::RetryWhileWaiting(Completion completion) {
    if (!IsWaitingAtLogin()) return;
    Invoke(
        [this, completion] {
            // Asked again after the delay, since the wait at login may have ended in between.
            if (IsWaitingAtLogin()) LoadCloudSaveData(completion);
        },
        RetrySeconds);
}

void CloudSaveManager::OnDownloadFailed(const Completion& completion) {
    LogWarning("[LoginFlow] Cloudsave: Null userData downloaded");
    _isSyncing = false;
    if (IsWaitingAtLogin()) {
        // Failures 1 to 15 each schedule a retry and the 16th gives up. Failures outside the wait
        // at login are not counted.
        if (++_failedRequestCount > MAX_CLOUD_SAVE_RETRIES) {
            SkipToMainMenu();
        } else {
            LogWarning("[LoginFlow] Cloudsave: Data request failed or timed out. Retrying. count: {}",
                       _failedRequestCount);
            RetryWhileWaiting(completion);
        }
    }
    if (completion) completion();
}

// Takes the data by value, because the routine can be suspended while the reply it was copied from
// belongs to the caller.
Routine CloudSaveManager::OnCloudSaveDataDownloaded(core::JsonMap saveData, Completion completion) {
    _failedRequestCount = 0;
    const bool wasWaiting = IsWaitingAtLogin();
    // The time of the last upload is the device's, and says nothing about an account that has only just logged in.
    const bool mayBeOurs = std::exchange(_downloadedAccount, LoggedInAccount()) == LoggedInAccount() && !wasWaiting;
    // With the feature off, a copy is ignored and only a wait at login is ended. With it on and no
    // copy there, a first game decides: if none was played, a waiting login starts as a new user;
    // if one was, the local data is kept and goes up below.
    if (!IsEnabled() || saveData.Contains(CloudObjectKey)) {
        bool wasApplied = false;
        if (IsEnabled())
            engine::Guarded("a cloud save",
                            [&] { wasApplied = ApplyCloudObject(saveData[CloudObjectKey], mayBeOurs); });
        // A wait at login ends even when the copy was passed over or rejected.
        if (wasApplied || wasWaiting) FinishDownload();
    } else if (!LocalUser::HasPlayedFirstGame()) {
        LogWarning("[LoginFlow] Cloudsave: No existing user data");
        if (wasWaiting) {
            LogWarning("[LoginFlow] Cloudsave: Starting game as new user");
            // Awaited before the finish event, so that listeners find the new user and not the old
            // data.
            co_await ResetLocalDataForFTUEUser();
            _isSyncing = false;
            app::PrefsManager::SetHasDownloadedCloudSaveOnce(true);
            OnCloudSaveDownloadFinished.InvokeGuarded("a cloud save listener");
        }
    } else if (wasWaiting) {
        LogWarning("[LoginFlow] Cloudsave: Server returned empty but local has data");
        _isSyncing = false;
        OnCloudSaveDownloadFinished.InvokeGuarded("a cloud save listener");
    }

    // Must be false by here, since UploadCloudsaveData refuses to run during a sync and would drop
    // the completion.
    _isSyncing = false;
    UserInstallDate::SetKnownDates();
    UploadCloudsaveData(completion);
    if (SharedAppConfig::Tuning().SyncOnMainMenuEnabled) _lastSyncTime = engine::Time::UnscaledNow();
    LogInfo("[LoginFlow] Cloudsave: Completion handler called");
}

bool CloudSaveManager::ApplyCloudObject(const core::Json& text, bool mayBeOurs) {
    CloudSaveRequests::SaveLinkedOvUserId();
    const core::Json cloudObject = core::Json::Parse(text.AsText());
    const core::Json& timestamp = cloudObject[CloudSaveRequests::ServerPacketTimestampKey];
    // With a last upload at 1000, copies stamped 990 or 1000 hold nothing newer and are passed
    // over, while 1001 goes on to be resolved. The upload that follows the download then sends the
    // local data.
    if (mayBeOurs && timestamp.IsInt() && timestamp.AsInt() <= CloudSaveRequests::LoadSavedUploadTime()) {
        LogInfo("[LoginFlow] Cloudsave: Local is more updated than cloud");
        return false;
    }
    if (timestamp.IsInt() && Resolve(cloudObject[CloudSaveRequests::ServerPacketSaveDataKey].AsMap())) return true;
    LogWarning("[LoginFlow] Cloudsave: Failed to parse cloudObject into dictionary");
    return false;
}

Routine CloudSaveManager::ResetLocalDataForFTUEUser() {
    const auto user = std::make_shared<User>();
    user->UserID = LocalUser::GetHalvaneProfileId();
    // Set here because this path does not go through FinishDownload, which adds one to the launch
    // count.
    user->LaunchCount = 1;
    Routine replacing = LocalUser::OverrideUserWithCallback(user, true, user->UserID, [] {
        if (analytics::LogManager* log = analytics::LogManager::SharedInstance) log->LogFirstAppLaunch();
        GlobalGameMetricManager::Instance->ResetCurrentMetrics();
    });
    co_await replacing;
}

void CloudSaveManager::SkipToMainMenu() {
    // Gives a later wait at login its full number of retries again.
    _failedRequestCount = 0;
    FinishDownload();
    LogInfo("[LoginFlow] Max CloudSave retries reached, skipped to MainMenu");
}

void CloudSaveManager::FinishDownload() {
    LocalUser::Update([] {
        LocalUser::SetLaunchCount(engine::SaturatingAdd(LocalUser::LaunchCount(), 1));
        LocalUser::SetUserID(LocalUser::GetHalvaneProfileId());
    });
    app::PrefsManager::SetHasDownloadedCloudSaveOnce(true);
    NeedsUIUpdate = true;
    OnCloudSaveDownloadFinished.InvokeGuarded("a cloud save listener");
}

void CloudSaveManager::UploadCloudsaveData(Completion completion) {
    LogInfo("[LoginFlow] Cloudsave: Beginning upload");
    // This refusal drops the completion, whereas a later one, such as for a missing token, still
    // calls it.
    if (_isSyncing) return LogWarning("[LoginFlow] Cloudsave: Cannot begin upload - sync is already in progress");
    UploadEncryptedUserStringData(std::move(completion));
}

// Skips the checks of _isSyncing and _downloadedAccount, so it can replace a cloud copy that has
// not been read.
void CloudSaveManager::OverwriteCloudSaveData() {
    if (CanUpload()) SendUserData({});
}

// With the switch off no download is applied, so an upload would wipe out what other devices have stored.
bool CloudSaveManager::CanUpload() {
    if (!app::AccessToken::CurrentAccessToken()) {
        LogWarning("[LoginFlow] Cloudsave: Cannot begin upload - AccessToken is null");
        return false;
    }
    return IsEnabled() && LocalUser::IsSignedInProfileLoaded();
}

void CloudSaveManager::UploadEncryptedUserStringData(Completion completion) {
    const auto finish = [completion] {
        _isSyncing = false;
        if (completion) completion();
        // _isSyncing has to be false by now, or UploadChanges would only mark the upload as due
        // again. The flag is cleared as it is read, so one deferred request leads to one more
        // upload at most.
        if (std::exchange(_isUploadDue, false)) UploadChanges();
    };
    // Runs finish even when nothing is sent, so that the caller hears back and a due upload gets
    // its turn.
    if (!CanUpload() || _downloadedAccount != LoggedInAccount()) return finish();
    _isSyncing = true;
    SendUserData([finish] {
        LogInfo("[LoginFlow] Cloudsave: Upload complete");
        finish();
    });
}

void CloudSaveManager::SendUserData(Completion completion) {
    core::JsonMap data = GetUserData();
    const std::string hash = GenerateHash();
    CloudSaveRequests::UploadEncryptedUserStringData(std::move(data), [completion, hash](bool succeeded) {
        if (succeeded) {
            // This is the hash of what was sent, not of the data as it is now, so a change made
            // during the upload still differs from it and goes up next time. After a failure the
            // earlier hash stays.
            _cachedHashString = hash;
            // A change made while the upload was under way has not reached the cloud, and must still win a merge.
            if (hash == GenerateHash()) LocalUser::ResetChangedFlags();
        }
        if (completion) completion();
    });
}

}  // namespace player
