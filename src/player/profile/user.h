#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/prefs/bool_pref.h"
#include "engine/base/event.h"
#include "player/profile/profile_records.h"

namespace player {

class User;

// The stored fields come in two halves only because one description holds 52. Their order is the file's.

struct UserHistory {
    /// UTC ticks, by the device's clock.
    std::int64_t InstallDate = 0;
    /// Ticks of the server's time in the device's zone.
    std::int64_t InstallDateServerTimestamp = 0;
    int LaunchCount = 0;
    /// The signed-in profile that this record belongs to.
    std::string UserID;
    std::string PlayerName;
    /// Of the default name; 0 until drawn.
    int PlayerNumber = 0;
    std::string Version = "1.0.0";
    /// Every write stamps it, so 0 marks a record that is not one.
    int VersionCode = 0;
    bool IsUpdatedVersion = false;
    std::vector<int> ShownLastChanceEventIDs;
    std::vector<int> PlayedLiveEventIDs;
    bool HasPlayedFirstGame = false;
    bool HasShownKillableReaperTutorial = false;
    bool HasShownTutorial = false;
    int TutorialState = 0;
    bool HasShownRoomTutorial = false;
    bool HasLoggedFirstTimeUserExperienceComplete = false;
    DailyLoginTracker ConsecutiveDailyLoginTracker;
    DailyLoginTracker LoginTracker;
    DailyLoginTracker DeviceLoginTracker;
    bool HasShownCurrentLiveEventTutorial = false;
    int LastTutorialEventId = 0;
    std::string LastPreEventTrigger;
    int LastPlayedGameEventID = 0;
    int LastShownForcePlayPopupEventID = 0;
    int LastShownLastChanceEventID = 0;
    int LastShownLastChanceAllSkinsUnlockedEventID = 0;
    int LastShownAllSkinsUnlockedEventID = 0;

    DESCRIBE(UserHistory, (), InstallDate, InstallDateServerTimestamp, LaunchCount, UserID, PlayerName, PlayerNumber,
             Version, VersionCode, IsUpdatedVersion, ShownLastChanceEventIDs, PlayedLiveEventIDs, HasPlayedFirstGame,
             HasShownKillableReaperTutorial, HasShownTutorial, TutorialState, HasShownRoomTutorial,
             HasLoggedFirstTimeUserExperienceComplete, ConsecutiveDailyLoginTracker, LoginTracker, DeviceLoginTracker,
             HasShownCurrentLiveEventTutorial, LastTutorialEventId, LastPreEventTrigger, LastPlayedGameEventID,
             LastShownForcePlayPopupEventID, LastShownLastChanceEventID, LastShownLastChanceAllSkinsUnlockedEventID,
             LastShownAllSkinsUnlockedEventID)
};

struct UserProgress {
    int DailyChallengeProgress = 0;
    int DailyChallengeScore = 0;
    std::int64_t DailyChallengeLastDateCompleted = 0;
    bool DailyChallengeCompleted = false;
    std::int64_t LastDailyChallengeAttemptTime = 0;
    int DailyChallengeAttempts = 0;
    int LastQuestSkinID = 0;
    bool IsSubscribedToQuestNotif = false;
    bool HasSubscribedToQuestNotifBefore = false;
    std::vector<SkinUserInfo> Skins;
    int EquippedSkinID = 0;
    /// In the order of unlocking.
    std::vector<int> UnlockedSkins;
    /// Not yet seen in the skin menu.
    std::vector<int> NewlyUnlockedSkins;
    bool HasClaimedFreeBoost = false;
    std::string LastFlightVersionRequested;
    bool PlayerNameChanged = false;
    /// Both are -1 while unset.
    std::int64_t LimitedQuestOriginTime = -1;
    std::int64_t LimitedQuestWaitTime = -1;
    int HighestFailedToSubmitScore = 0;
    /// Server time in Unix seconds; 0 for never.
    std::int64_t LastResetTimestamp = 0;
    int EventLeaderboardFailedToSubmitScore = 0;
    int EventLeaderboardScoreTotal = 0;
    std::string LastRegisteredEventKey;
    std::vector<std::string> EventLeaderboardRegistrationKeys;
    std::vector<std::string> EventLeaderboardShowFailedPopupEventKeys;
    std::vector<EventLeaderboardRankRecord> EventLeaderboardLastRecordedRank;
    std::vector<EventLeaderboardScoreTarget> EventLeaderboardLastChanceTarget;
    std::vector<EventLeaderboardScoreTarget> EventLeaderboardPreviousUserDetails;
    /// Games to play before a big start is offered again.
    int StartBigCountdown = 0;
    std::int64_t StartBigUseTime = 0;
    /// The statistics as they were at the last write.
    std::string GameMetricsJson;
    bool IsBeginner = true;
    /// Oldest first.
    std::vector<int> BeginnerScores;

    DESCRIBE(UserProgress, (), DailyChallengeProgress, DailyChallengeScore, DailyChallengeLastDateCompleted,
             DailyChallengeCompleted, LastDailyChallengeAttemptTime, DailyChallengeAttempts, LastQuestSkinID,
             IsSubscribedToQuestNotif, HasSubscribedToQuestNotifBefore, Skins, EquippedSkinID, UnlockedSkins,
             NewlyUnlockedSkins, HasClaimedFreeBoost, LastFlightVersionRequested, PlayerNameChanged,
             LimitedQuestOriginTime, LimitedQuestWaitTime, HighestFailedToSubmitScore, LastResetTimestamp,
             EventLeaderboardFailedToSubmitScore, EventLeaderboardScoreTotal, LastRegisteredEventKey,
             EventLeaderboardRegistrationKeys, EventLeaderboardShowFailedPopupEventKeys,
             EventLeaderboardLastRecordedRank, EventLeaderboardLastChanceTarget, EventLeaderboardPreviousUserDetails,
             StartBigCountdown, StartBigUseTime, GameMetricsJson, IsBeginner, BeginnerScores)
};

/// Hears that a tool has changed a record's values behind the game's back.
class IPropertyValidated {
public:
    virtual ~IPropertyValidated() = default;
    virtual void OnPropertyValidated(User& sender) = 0;
};

/// Everything that one player has achieved, as it stands in the profile file and in the cloud. The game reaches the
/// current one through LocalUser.
class User : public UserHistory, public UserProgress {
public:
    /// Worn when no equipped skin is known to be unlocked.
    static constexpr int FallbackSkinID = 4;

    // What was changed on this device since the last upload, and so must win over the cloud's value in a merge.
    static constexpr app::BoolPref ChangedUserID{"User.ChangedUserID"};
    static constexpr app::BoolPref ChangedPlayerName{"User.ChangedPlayerName"};
    static constexpr app::BoolPref ChangedPlayerNumber{"User.ChangedPlayerNumber"};
    static constexpr app::BoolPref ChangedVersion{"User.ChangedVersion"};
    static constexpr app::BoolPref ChangedVersionCode{"User.ChangedVersionCode"};
    static constexpr app::BoolPref ChangedIsUpdatedVersion{"User.ChangedIsUpdatedVersion"};
    static constexpr app::BoolPref ChangedLastPreEventTrigger{"User.ChangedLastPreEventTrigger"};
    static constexpr app::BoolPref ChangedSelectedSkin{"User.ChangedSelectedSkin"};
    static constexpr app::BoolPref ChangedNewlyUnlockedSkins{"User.ChangedNewlyUnlockedSkins"};
    static constexpr app::BoolPref ChangedLastFlightVersionRequested{"User.ChangedLastFlightVersionRequested"};
    static constexpr app::BoolPref ChangedPlayerNameChanged{"User.ChangedPlayerNameChanged"};
    static constexpr app::BoolPref ChangedLastRegisteredEventKey{"User.ChangedLastRegisteredEventKey"};
    static constexpr app::BoolPref ResetDailyChallengeScore{"User.ResetDailyChallengeScore"};
    static void ResetChangedFlags();

    Ref<IPropertyValidated> Validated;
    engine::Event<std::string_view> PropertyChanged;
    void OnPropertyChanged(std::string_view name) const { PropertyChanged.Invoke(name); }

    /// Takes in another device's copy so that neither side loses progress. Statistics are merged apart.
    void Merge(const User& other);
    /// Takes another device's copy in place of this one, after the game was reset there.
    void Override(const User& other);

    /// Keeps the further of the two progresses.
    void MergeAddSkinUserInfo(const SkinUserInfo& info);
    void OverrideSkinUserInfo(const SkinUserInfo& info);
    void ResetSkinsUserInfo();
    /// A skin that is unlocked again moves to the end.
    void AddUnlockedSkin(int id);
    bool IsSkinUnlocked(int id) const;

private:
    void MergeIdentity(const User& other);
    void MergeHistory(const User& other);
    void MergeChallenges(const User& other);
    void MergeStartBig(const User& other);
    void MergeLoginTrackers(const User& other);
    void UniteLists(const User& other);
    void ChooseEquippedSkin(const User& other);

    DESCRIBE(User, (UserHistory, UserProgress))
};

}  // namespace player
