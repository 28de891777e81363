#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/json/json.h"
#include "engine/scene/component.h"

namespace game {
struct OnGameStateChangedEvent;
}
namespace ui {
class LocalizedNativePopup;
}

namespace player {

class CloudSaveServices;

/// Keeps the player's profile, statistics and settings in step with a copy on the back end. A sync is a download, its
/// resolution against the local data, and an upload of the outcome; only one runs at a time. While the app waits at
/// login, a sync always ends that wait, whatever the server does.
class CloudSaveManager : public engine::Component {
public:
    using Completion = std::function<void()>;

    static constexpr int MAX_CLOUD_SAVE_RETRIES = 15;

    static inline engine::Event<> OnCloudSaveDownloadStarted;
    /// After a copy has been applied, and whenever the wait at login ends.
    static inline engine::Event<> OnCloudSaveDownloadFinished;

    Ref<player::CloudSaveServices> CloudSaveServices;
    /// Set when the player's data may have changed under the screens; the skin menu clears it.
    bool NeedsUIUpdate = false;

    static bool IsEnabled();
    static bool IsLoading() { return _isSyncing; }
    /// What is uploaded, and its fingerprint.
    static core::JsonMap GetUserData();
    static std::string GenerateHash();

    /// Starts a sync. One that is refused, because another runs or nobody is logged in, does not call `completion`.
    void LoadCloudSaveData(Completion completion = {});
    /// Does nothing until the account's copy has been read in this run, since it would replace that unseen.
    void UploadCloudsaveData(Completion completion = {});
    /// Uploads even during a sync.
    void OverwriteCloudSaveData();
    /// Whether there is anything new since the last upload.
    bool ShouldUpdateCloudSaveDataOnMultitask() const { return HasChangesSinceUpload(); }
    /// Uploads what changed since the last upload, if anything did: at once, or when the sync under way has ended.
    static void UploadChanges();
    /// Gives up the wait at login and goes on with the local data.
    void SkipToMainMenu();
    /// Applies the copy that a download brought, the text under "userDataS3". False when nothing was applied. Only a
    /// copy that `mayBeOurs` is passed over for its age.
    static bool ApplyCloudObject(const core::Json& text, bool mayBeOurs);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnGameStateChanged(const game::OnGameStateChangedEvent& event);

    void RetryWhileWaiting(Completion completion);
    void OnDownloadFailed(const Completion& completion);
    Routine OnCloudSaveDataDownloaded(core::JsonMap saveData, Completion completion);
    static Routine ResetLocalDataForFTUEUser();
    void FinishDownload();

    static bool HasChangesSinceUpload();
    static bool CanUpload();
    static void UploadEncryptedUserStringData(Completion completion);
    static void SendUserData(Completion completion);

    static inline bool _isSyncing = false;
    /// Changes came while a sync was under way, and go up once it has ended.
    static inline bool _isUploadDue = false;
    /// Of the last successful upload.
    static inline std::optional<std::string> _cachedHashString;
    /// The account whose copy was last read.
    static inline std::string _downloadedAccount;

    Ref<ui::LocalizedNativePopup> _dataResetOnAnotherDevicePopup;
    int _failedRequestCount = 0;
    float _lastSyncTime = 0;

    DESCRIBE(CloudSaveManager, (Component), CloudSaveServices, _dataResetOnAnotherDevicePopup)
};

}  // namespace player
