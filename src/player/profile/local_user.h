#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/scene/routine.h"
#include "player/profile/user.h"

namespace player {

struct UserUpdatedEvent : app::Observable {
    /// The names of the properties that changed since the last update.
    std::vector<std::string> Properties;
};

/// The way to the current player's record. Setters change memory only: Update or Save brings the changes to the disk,
/// once, at the end of the frame. The record is replaced at every login, so copy what you read and keep no reference.
/// Before the first record is there, getters answer as for a new player.
class LocalUser {
public:
    static constexpr std::string_view LOG_TAG = "LocalUser";

    /// Runs `action`, which may be empty, then asks for a save and publishes UserUpdatedEvent as told.
    static void Update(const std::function<void()>& action, bool shouldBackup = true, bool notifyObservers = true,
                       bool save = true);
    static void Save(bool shouldBackup = true);
    /// Writes a save that is waiting for the end of the frame, now.
    static void FlushSave();
    static void NotifyObservers();
    static void AddUpdateListener(auto* listener, auto callback) {
        app::GlobalObserver::AddObserver<UserUpdatedEvent>(listener, callback);
    }
    static void RemoveUpdateListener(auto* listener, auto callback) {
        app::GlobalObserver::RemoveObserver<UserUpdatedEvent>(listener, callback);
    }

    /// Queues work until the next save, merge or override, or the first record. A member function is queued only once.
    template <class Owner, class Action>
    static void TryAddPendingAction(Owner* owner, Action action) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            if (PendingActions().Contains(owner, action)) return;
        }
        PendingActions().Add(owner, std::move(action));
    }
    template <class Owner, class Action>
    static void TryRemovePendingAction(Owner* owner, Action action) {
        PendingActions().Remove(owner, action);
    }
    static void InvokePendingActions();

    // The record and its file.
    static bool IsLoaded() { return USER != nullptr; }
    /// False from a change of the signed-in profile until its record has been loaded.
    static bool IsSignedInProfileLoaded();
    /// Empty before anyone has signed in.
    static std::string GetHalvaneProfileId();
    static std::filesystem::path PathToProfile(const std::string& profileId);
    /// Loads the signed-in profile's file, or else its backup, and hands on its statistics. False changes nothing.
    static bool LoadUser();
    /// Installs `user`, which may be null, and loads the file over it. Without a usable file a new player begins.
    static void SetUser(std::shared_ptr<User> user);
    /// Saves what is waiting and forgets the record, as the game ends.
    static void Unload();
    static bool LoadUserFromFile(const std::filesystem::path& pathToFile, std::shared_ptr<User>& loadedUser);
    /// Stamps the record with the app's version and the statistics, writes it, and makes it the current one.
    static void WriteUserToFile(const std::shared_ptr<User>& user, const std::string& fileName, bool shouldBackup);
    /// Schedules that write. One that is already scheduled stands, unless this is `forced`.
    static void OverrideUser(std::shared_ptr<User> user, bool shouldBackup, const std::string& fileName, bool forced);
    static Routine OverrideUserWithCallback(std::shared_ptr<User> user, bool shouldBackup, std::string fileName,
                                            std::function<void()> onComplete);
    static void DeleteAllSaveFiles();

    // For the cloud save.
    static std::string GetUserSaveData();
    static std::optional<User> DecodeUser(std::string_view scrambled, std::string* error = nullptr);
    static void MergeWithUser(const User& other);
    static void OverrideWithUser(const User& other);
    static void ResetChangedFlags() { User::ResetChangedFlags(); }

    // Identity
    static std::string UserID() { return Record().UserID; }
    static void SetUserID(const std::string& value);
    static std::string PlayerName() { return Record().PlayerName; }
    static void SetPlayerName(const std::string& value);
    static int PlayerNumber() { return Record().PlayerNumber; }
    static void SetPlayerNumber(int value);
    static bool PlayerNameChanged() { return Record().PlayerNameChanged; }
    static void SetPlayerNameChanged(bool value);

    // Version and installation
    static int VersionCode() { return Record().VersionCode; }
    static bool IsUpdatedVersion() { return Record().IsUpdatedVersion; }
    static void SetIsUpdatedVersion(bool value);
    static int LaunchCount() { return Record().LaunchCount; }
    static void SetLaunchCount(int value) { Record().LaunchCount = value; }
    static std::int64_t InstallDate() { return Record().InstallDate; }
    static void SetInstallDate(std::int64_t value) { Record().InstallDate = value; }
    static std::int64_t InstallDateServerTimestamp() { return Record().InstallDateServerTimestamp; }
    static void SetInstallDateServerTimestamp(std::int64_t value) { Record().InstallDateServerTimestamp = value; }
    static std::int64_t LastResetTimestamp() { return Record().LastResetTimestamp; }
    static void SetLastResetTimestamp(std::int64_t value) { Record().LastResetTimestamp = value; }
    static std::string LastFlightVersionRequested() { return Record().LastFlightVersionRequested; }
    static void SetLastFlightVersionRequested(const std::string& value);

    // Tutorials
    static bool HasCompletedTutorial() { return Record().HasShownTutorial; }
    static void SetHasCompletedTutorial(bool value) { Record().HasShownTutorial = value; }
    static int TutorialState() { return Record().TutorialState; }
    static void SetTutorialState(int value) { Record().TutorialState = value; }
    static bool HasShownKillableReaperTutorial() { return Record().HasShownKillableReaperTutorial; }
    static void SetHasShownKillableReaperTutorial(bool value) { Record().HasShownKillableReaperTutorial = value; }
    static bool HasLoggedFirstTimeUserExperienceComplete() { return Record().HasLoggedFirstTimeUserExperienceComplete; }
    static void SetHasLoggedFirstTimeUserExperienceComplete(bool value) {
        Record().HasLoggedFirstTimeUserExperienceComplete = value;
    }
    static bool HasShownRoomTutorial() { return Record().HasShownRoomTutorial; }
    static void SetHasShownRoomTutorial(bool value) { Record().HasShownRoomTutorial = value; }
    static bool HasPlayedFirstGame() { return Record().HasPlayedFirstGame; }
    static void SetHasPlayedFirstGame(bool value) { Record().HasPlayedFirstGame = value; }

    // Login days
    static DailyLoginTracker ConsecutiveDailyLoginTracker() { return Record().ConsecutiveDailyLoginTracker; }
    static void SetConsecutiveDailyLoginTracker(const DailyLoginTracker& value);
    static DailyLoginTracker LoginTracker() { return Record().LoginTracker; }
    static void SetLoginTracker(const DailyLoginTracker& value);
    static DailyLoginTracker DeviceLoginTracker() { return Record().DeviceLoginTracker; }
    static void SetDeviceLoginTracker(const DailyLoginTracker& value);

    // Skins
    static const std::vector<SkinUserInfo>& Skins() { return Record().Skins; }
    static std::optional<SkinUserInfo> GetSkinUserInfo(int id);
    static void MergeAddSkinUserInfo(const SkinUserInfo& info) { Record().MergeAddSkinUserInfo(info); }
    static void OverrideSkinUserInfo(const SkinUserInfo& info) { Record().OverrideSkinUserInfo(info); }
    static void ResetSkinsUserInfo() { Record().ResetSkinsUserInfo(); }
    static int EquippedSkin() { return Record().EquippedSkinID; }
    static void EquipSkin(int id);
    static bool IsSkinUnlocked(int id) { return Record().IsSkinUnlocked(id); }
    static const std::vector<int>& UnlockedSkins() { return Record().UnlockedSkins; }
    static void AddUnlockedSkin(int id) { Record().AddUnlockedSkin(id); }
    static void ClearSkinProgress();
    static const std::vector<int>& NewlyUnlockedSkins() { return Record().NewlyUnlockedSkins; }
    static void AddNewlyUnlockedSkin(int id);
    static void ClearNewlyUnlockedSkins();

    // Beginners, big starts and boosts
    static bool IsBeginner() { return Record().IsBeginner; }
    static void SetIsBeginner(bool value) { Record().IsBeginner = value; }
    static bool HasClaimedFreeBoost() { return Record().HasClaimedFreeBoost; }
    static void SetHasClaimedFreeBoost(bool value) { Record().HasClaimedFreeBoost = value; }
    static int AverageBeginnerScore();
    /// The oldest score makes room when there are `limit` or more.
    static void AddBeginnerScore(int score, int limit);
    static bool IsStartBigAvailable() { return Record().StartBigCountdown <= 0; }
    static void OnUseStartBig(int resetCounter);
    static void DecrementStartBigAvailabilityCountdown();
    /// Games played of the `resetCounter` needed. A longer countdown is cut to that.
    static int StartBigAvailabilityProgress(int resetCounter);

    // The daily challenge
    static int DailyChallengeProgress() { return Record().DailyChallengeProgress; }
    static void SetDailyChallengeProgress(int value) { Record().DailyChallengeProgress = value; }
    static void IncrementDailyChallengeProgress();
    static void ResetDailyChallengeProgress() { SetDailyChallengeProgress(0); }
    static int DailyChallengeScore() { return Record().DailyChallengeScore; }
    static void SetDailyChallengeScore(int value) { Record().DailyChallengeScore = value; }
    static void IncrementDailyChallengeScore(int score);
    static void ResetDailyChallengeScore() { SetDailyChallengeScore(0); }
    /// Also keeps the next merge from bringing the old score back.
    static void ResetDailyChallengeScoreDueToCompletion();
    static std::int64_t DailyChallengeLastDateCompleted() { return Record().DailyChallengeLastDateCompleted; }
    static void SetDailyChallengeLastDateCompleted(std::int64_t value) {
        Record().DailyChallengeLastDateCompleted = value;
    }
    static std::int64_t LastDailyChallengeAttemptTime() { return Record().LastDailyChallengeAttemptTime; }
    static void SetLastDailyChallengeAttemptTime(std::int64_t value) { Record().LastDailyChallengeAttemptTime = value; }
    static bool DailyChallengeCompleted() { return Record().DailyChallengeCompleted; }
    static void SetDailyChallengeCompleted(bool value) { Record().DailyChallengeCompleted = value; }
    static int DailyChallengeAttempts() { return Record().DailyChallengeAttempts; }
    static void IncrementDailyChallengeAttempts();
    static void ResetDailyChallengeAttempts() { Record().DailyChallengeAttempts = 0; }

    // Quests
    static int LastQuestSkinID() { return Record().LastQuestSkinID; }
    static void SetLastQuestSkinID(int value) { Record().LastQuestSkinID = value; }
    static bool IsSubscribedToQuestNotif() { return Record().IsSubscribedToQuestNotif; }
    static void SetIsSubscribedToQuestNotif(bool value) { Record().IsSubscribedToQuestNotif = value; }
    static bool HasSubscribedToQuestNotifBefore() { return Record().HasSubscribedToQuestNotifBefore; }
    static void SetHasSubscribedToQuestNotifBefore(bool value) { Record().HasSubscribedToQuestNotifBefore = value; }
    static std::int64_t LimitedQuestOriginTime() { return Record().LimitedQuestOriginTime; }
    static void SetLimitedQuestOriginTime(std::int64_t value) { Record().LimitedQuestOriginTime = value; }
    static std::int64_t LimitedQuestWaitTime() { return Record().LimitedQuestWaitTime; }
    static void SetLimitedQuestWaitTime(std::int64_t value) { Record().LimitedQuestWaitTime = value; }

    // Live events
    static bool HasShownCurrentLiveEventTutorial() { return Record().HasShownCurrentLiveEventTutorial; }
    static void SetHasShownCurrentLiveEventTutorial(bool value) { Record().HasShownCurrentLiveEventTutorial = value; }
    static std::string LastPreEventTrigger() { return Record().LastPreEventTrigger; }
    static void SetLastPreEventTrigger(const std::string& value);
    static int LastTutorialEventId() { return Record().LastTutorialEventId; }
    static void SetLastTutorialEventId(int value) { Record().LastTutorialEventId = value; }
    static int LastPlayedGameEventID() { return Record().LastPlayedGameEventID; }
    static void SetLastPlayedGameEventID(int value) { Record().LastPlayedGameEventID = value; }
    static int LastShownLastChanceEventID() { return Record().LastShownLastChanceEventID; }
    static void SetLastShownLastChanceEventID(int value) { Record().LastShownLastChanceEventID = value; }
    static int LastShownAllSkinsUnlockedEventID() { return Record().LastShownAllSkinsUnlockedEventID; }
    static void SetLastShownAllSkinsUnlockedEventID(int value) { Record().LastShownAllSkinsUnlockedEventID = value; }
    static int LastShownForcePlayPopupEventID() { return Record().LastShownForcePlayPopupEventID; }
    static void SetLastShownForcePlayPopupEventID(int value) { Record().LastShownForcePlayPopupEventID = value; }
    static int LastShownLastChancAllSkinsUnlockedPopupEventID() {
        return Record().LastShownLastChanceAllSkinsUnlockedEventID;
    }
    static void SetLastShownLastChancAllSkinsUnlockedPopupEventID(int value) {
        Record().LastShownLastChanceAllSkinsUnlockedEventID = value;
    }
    static const std::vector<int>& ShownLastChanceEventIDs() { return Record().ShownLastChanceEventIDs; }
    static void AddShownLastChanceEventID(int id);
    static const std::vector<int>& PlayedLiveEventIDs() { return Record().PlayedLiveEventIDs; }
    static void AddPlayedLiveEventID(int id);
    static void RemovePlayedLiveEventID(int id);

    // Leaderboards
    static int HighestFailedToSubmitScore() { return Record().HighestFailedToSubmitScore; }
    static void SetHighestFailedToSubmitScore(int value) { Record().HighestFailedToSubmitScore = value; }
    static int EventLeaderboardFailedToSubmitScore() { return Record().EventLeaderboardFailedToSubmitScore; }
    static void SetEventLeaderboardFailedToSubmitScore(int value) {
        Record().EventLeaderboardFailedToSubmitScore = value;
    }
    static int EventLeaderboardScoreTotal() { return Record().EventLeaderboardScoreTotal; }
    static void SetEventLeaderboardScoreTotal(int value) { Record().EventLeaderboardScoreTotal = value; }
    static void ResetEventLeaderboardFailedToSubmitScore() { SetEventLeaderboardFailedToSubmitScore(0); }
    static void ResetEventLeaderboardScoreTotal() { SetEventLeaderboardScoreTotal(0); }
    static std::string LastRegisteredEventKey() { return Record().LastRegisteredEventKey; }
    static void SetLastRegisteredEventKey(const std::string& value);
    static const std::vector<std::string>& EventLeaderboardRegistrationKeys() {
        return Record().EventLeaderboardRegistrationKeys;
    }
    static void AddEventLeaderboardRegistrationKey(const std::string& key);
    static bool HasRegisteredToEventLeaderboard(const std::string& key);
    static const std::vector<std::string>& EventLeaderboardShowFailedPopupEventKeys() {
        return Record().EventLeaderboardShowFailedPopupEventKeys;
    }
    static void AddEventLeaderboardShowFailedPopupEventKey(const std::string& key);
    static bool HasEventLeaderboardShowFailedPopupEventKey(const std::string& key);
    /// The largest integer for an unknown event.
    static int GetEventLeaderboardLastRecordedRank(const std::string& eventId);
    static void RecordEventLeaderboardCurrentRank(const std::string& eventId, int rank);
    /// -1 for an unknown event.
    static int GetEventLeaderboardLastRecordedScore(const std::string& eventId);
    static void RecordEventLeaderboardUserDetails(const std::string& eventId, const std::string& score);
    static void RecordEventLastChanceTarget(const std::string& eventId, const std::string& name,
                                            const std::string& score);
    static bool TryGetLastChanceTarget(const std::string& eventId, EventLeaderboardScoreTarget& record);

private:
    /// The current record, or a blank one that is never saved.
    static User& Record();
    static engine::Event<>& PendingActions();
    static void Install(std::shared_ptr<User> user);
    static void TurnTo(const std::string& profileId);
    static void Migrate();
    static Routine SaveAtEndOfFrame();

    static inline std::shared_ptr<User> USER;
    static inline std::vector<std::string> ChangedProperties;
};

}  // namespace player
