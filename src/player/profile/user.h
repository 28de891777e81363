#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/prefs/bool_pref.h"
#include "core/json/json.h"
#include "engine/base/event.h"
#include "player/profile/profile_records.h"

namespace player {

class User;

/// Every stored field of the profile, once, in the file's order: how LocalUser offers it, its type, name and default,
/// and the device-wide flag that lets this device's value win a merge (`Flag(Name)`, or `NoFlag`). LocalUser offers a
/// field in one of these ways:
///   Stores             a getter and a setter
///   Flags              a getter and a setter that raises the flag at every call
///   FlagsChange        a getter and a setter that raises the flag when the value differs
///   Announces          a getter and a setter that adds the field's name to the properties that changed
///   FlagsAndAnnounces  both of the last two
///   Reads              a getter; the facade's own operations change the field
///   Keeps              nothing; the record's own code and the facade's operations use it
/// A last argument names the accessors where the facade's name is not the field's. To add a property, add its line.
#define PLAYER_USER_FIELDS(X)                                                                                   \
    X(Stores, std::int64_t, InstallDate, 0, NoFlag)                /* UTC ticks, by the device's clock */       \
    X(Stores, std::int64_t, InstallDateServerTimestamp, 0, NoFlag) /* ticks of the server's time in the zone */ \
    X(Stores, int, LaunchCount, 0, NoFlag)                                                                      \
    X(FlagsAndAnnounces, std::string, UserID, {}, Flag(ChangedUserID)) /* the profile this record belongs to */ \
    X(Flags, std::string, PlayerName, {}, Flag(ChangedPlayerName))                                              \
    X(Flags, int, PlayerNumber, 0, Flag(ChangedPlayerNumber)) /* of the default name; 0 until drawn */          \
    X(Keeps, std::string, Version, "1.0.0", Flag(ChangedVersion))                                               \
    X(Reads, int, VersionCode, 0, Flag(ChangedVersionCode)) /* every write stamps it: 0 is no record */         \
    X(FlagsChange, bool, IsUpdatedVersion, false, Flag(ChangedIsUpdatedVersion))                                \
    X(Reads, std::vector<int>, ShownLastChanceEventIDs, {}, NoFlag)                                             \
    X(Reads, std::vector<int>, PlayedLiveEventIDs, {}, NoFlag)                                                  \
    X(Stores, bool, HasPlayedFirstGame, false, NoFlag)                                                          \
    X(Stores, bool, HasShownKillableReaperTutorial, false, NoFlag)                                              \
    X(Stores, bool, HasShownTutorial, false, NoFlag, HasCompletedTutorial)                                      \
    X(Stores, int, TutorialState, 0, NoFlag)                                                                    \
    X(Stores, bool, HasShownRoomTutorial, false, NoFlag)                                                        \
    X(Stores, bool, HasLoggedFirstTimeUserExperienceComplete, false, NoFlag)                                    \
    X(Announces, DailyLoginTracker, ConsecutiveDailyLoginTracker, {}, NoFlag)                                   \
    X(Announces, DailyLoginTracker, LoginTracker, {}, NoFlag)                                                   \
    X(Announces, DailyLoginTracker, DeviceLoginTracker, {}, NoFlag)                                             \
    X(Stores, bool, HasShownCurrentLiveEventTutorial, false, NoFlag)                                            \
    X(Stores, int, LastTutorialEventId, 0, NoFlag)                                                              \
    X(Flags, std::string, LastPreEventTrigger, {}, Flag(ChangedLastPreEventTrigger))                            \
    X(Stores, int, LastPlayedGameEventID, 0, NoFlag)                                                            \
    X(Stores, int, LastShownForcePlayPopupEventID, 0, NoFlag)                                                   \
    X(Stores, int, LastShownLastChanceEventID, 0, NoFlag)                                                       \
    X(Stores, int, LastShownLastChanceAllSkinsUnlockedEventID, 0, NoFlag,                                       \
      LastShownLastChancAllSkinsUnlockedPopupEventID)                                                           \
    X(Stores, int, LastShownAllSkinsUnlockedEventID, 0, NoFlag)                                                 \
    X(Stores, int, DailyChallengeProgress, 0, NoFlag)                                                           \
    X(Stores, int, DailyChallengeScore, 0, Flag(ResetDailyChallengeScore))                                      \
    X(Stores, std::int64_t, DailyChallengeLastDateCompleted, 0, NoFlag)                                         \
    X(Stores, bool, DailyChallengeCompleted, false, NoFlag)                                                     \
    X(Stores, std::int64_t, LastDailyChallengeAttemptTime, 0, NoFlag)                                           \
    X(Reads, int, DailyChallengeAttempts, 0, NoFlag)                                                            \
    X(FlagsChange, int, LastQuestSkinID, 0, Flag(ChangedLastQuestSkinID))                                       \
    X(Stores, bool, IsSubscribedToQuestNotif, false, NoFlag)                                                    \
    X(Stores, bool, HasSubscribedToQuestNotifBefore, false, NoFlag)                                             \
    X(Reads, std::vector<SkinUserInfo>, Skins, {}, NoFlag)                                                      \
    X(Reads, int, EquippedSkinID, 0, Flag(ChangedSelectedSkin), EquippedSkin)                                   \
    X(Reads, std::vector<int>, UnlockedSkins, {}, NoFlag) /* in the order of unlocking */                       \
    X(Reads, std::vector<int>, NewlyUnlockedSkins, {}, Flag(ChangedNewlyUnlockedSkins)) /* not yet seen */      \
    X(Stores, bool, HasClaimedFreeBoost, false, NoFlag)                                                         \
    X(FlagsChange, std::string, LastFlightVersionRequested, {}, Flag(ChangedLastFlightVersionRequested))        \
    X(Flags, bool, PlayerNameChanged, false, Flag(ChangedPlayerNameChanged))                                    \
    X(Stores, std::int64_t, LimitedQuestOriginTime, -1, NoFlag) /* -1 while unset */                            \
    X(Stores, std::int64_t, LimitedQuestWaitTime, -1, NoFlag)   /* -1 while unset */                            \
    X(Stores, int, HighestFailedToSubmitScore, 0, NoFlag)                                                       \
    X(Stores, std::int64_t, LastResetTimestamp, 0, NoFlag) /* server time in Unix seconds; 0 for never */       \
    X(Stores, int, EventLeaderboardFailedToSubmitScore, 0, NoFlag)                                              \
    X(Stores, int, EventLeaderboardScoreTotal, 0, NoFlag)                                                       \
    X(FlagsChange, std::string, LastRegisteredEventKey, {}, Flag(ChangedLastRegisteredEventKey))                \
    X(Reads, std::vector<std::string>, EventLeaderboardRegistrationKeys, {}, NoFlag)                            \
    X(Reads, std::vector<std::string>, EventLeaderboardShowFailedPopupEventKeys, {}, NoFlag)                    \
    X(Keeps, std::vector<EventLeaderboardSubmission>, EventLeaderboardPendingSubmissions, {}, NoFlag) /* oldest \
                                                                                                 first */       \
    X(Keeps, std::vector<std::string>, EventLeaderboardAnsweredSubmissionIds, {}, NoFlag) /* oldest first */    \
    X(Keeps, std::vector<std::string>, EventLeaderboardSettledResultKeys, {}, NoFlag)     /* oldest first */    \
    X(Keeps, std::vector<EventLeaderboardRankRecord>, EventLeaderboardLastRecordedRank, {}, NoFlag)             \
    X(Keeps, std::vector<EventLeaderboardScoreTarget>, EventLeaderboardLastChanceTarget, {}, NoFlag)            \
    X(Keeps, std::vector<EventLeaderboardScoreTarget>, EventLeaderboardPreviousUserDetails, {}, NoFlag)         \
    X(Keeps, int, StartBigCountdown, 0, NoFlag) /* games to play before a big start is offered again */         \
    X(Keeps, std::int64_t, StartBigUseTime, 0, NoFlag)                                                          \
    X(Keeps, std::string, GameMetricsJson, {}, NoFlag) /* the statistics as they were at the last write */      \
    X(Stores, bool, IsBeginner, true, NoFlag)                                                                   \
    X(Keeps, std::vector<int>, BeginnerScores, {}, NoFlag) /* oldest first */

// The pieces that the list's entries expand to.
#define PLAYER_USER_FIELD(Access, Type, Field, Default, ...) Type Field = Default;
#define PLAYER_USER_DESCRIBED(Access, Type, Field, ...) DESCRIBED_FIELD(User, Field)
#define PLAYER_USER_FLAG(Access, Type, Field, Default, Flag, ...) PLAYER_USER_FLAG_##Flag
#define PLAYER_USER_FLAG_NoFlag
#define PLAYER_USER_FLAG_Flag(Name) static constexpr app::BoolPref Name{"User." #Name};
#define PLAYER_USER_FLAG_NAME_Flag(Name) Name
#define PLAYER_USER_RESET_FLAG(Access, Type, Field, Default, Flag, ...) PLAYER_USER_RESET_FLAG_##Flag
#define PLAYER_USER_RESET_FLAG_NoFlag
#define PLAYER_USER_RESET_FLAG_Flag(Name) Name.Reset();
#define PLAYER_USER_COPY(Access, Type, Field, ...) Field = other.Field;

/// Hears that a tool has changed a record's values behind the game's back.
class IPropertyValidated {
public:
    virtual ~IPropertyValidated() = default;
    virtual void OnPropertyValidated(User& sender) = 0;
};

/// Everything that one player has achieved, as it stands in the profile file and in the cloud. The game reaches the
/// current one through LocalUser.
class User {
public:
    PLAYER_USER_FIELDS(PLAYER_USER_FIELD)

    /// Worn when no equipped skin is known to be unlocked.
    static constexpr int FallbackSkinID = 4;

    // What was changed on this device since the last upload, and so must win over the cloud's value in a merge.
    PLAYER_USER_FIELDS(PLAYER_USER_FLAG)
    static void ResetChangedFlags();

    /// Members that a newer version of the game wrote and this one does not know, also those inside its records and
    /// lists of records. They go back into the file where they came from, so that the newer version finds them again.
    core::JsonMap UnknownMembers;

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
    void MergeEventLeaderboardSubmissions(const User& other);
    void MergeLoginTrackers(const User& other);
    void UniteLists(const User& other);
    void ChooseEquippedSkin(const User& other);

    /// Every stored field takes the other's value.
    void CopyStoredFields(const User& other);

    DESCRIBE_FIELDS(User, (), PLAYER_USER_FIELDS(PLAYER_USER_DESCRIBED))
};

}  // namespace player
