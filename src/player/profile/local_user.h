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

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;

// How each entry of the field list becomes the facade's accessors.
#define PLAYER_LOCAL_USER_ACCESSORS(Access, Type, Field, Default, Flag, ...) \
    PLAYER_LOCAL_USER_##Access(Type, Field, PLAYER_LOCAL_USER_NAME(__VA_ARGS__ __VA_OPT__(, ) Field), Flag)
#define PLAYER_LOCAL_USER_NAME(Name, ...) Name
#define PLAYER_LOCAL_USER_CAT(A, B) PLAYER_LOCAL_USER_CAT_(A, B)
#define PLAYER_LOCAL_USER_CAT_(A, B) A##B
#define PLAYER_LOCAL_USER_GETTER(Type, Field, Name) \
    static Read<Type> Name() {                      \
        return Current().Field;                     \
    }
#define PLAYER_LOCAL_USER_SETTER(Type, Name) static void PLAYER_LOCAL_USER_CAT(Set, Name)(const Type& value)
#define PLAYER_LOCAL_USER_FLAG(Flag) User::PLAYER_USER_FLAG_NAME_##Flag

#define PLAYER_LOCAL_USER_Keeps(Type, Field, Name, Flag)
#define PLAYER_LOCAL_USER_Reads(Type, Field, Name, Flag) PLAYER_LOCAL_USER_GETTER(Type, Field, Name)
#define PLAYER_LOCAL_USER_Stores(Type, Field, Name, Flag) \
    PLAYER_LOCAL_USER_GETTER(Type, Field, Name)           \
    PLAYER_LOCAL_USER_SETTER(Type, Name) {                \
        Editable().Field = value;                         \
    }
#define PLAYER_LOCAL_USER_Flags(Type, Field, Name, Flag) \
    PLAYER_LOCAL_USER_GETTER(Type, Field, Name)          \
    PLAYER_LOCAL_USER_SETTER(Type, Name) {               \
        Editable().Field = value;                        \
        PLAYER_LOCAL_USER_FLAG(Flag).Yes();              \
    }
#define PLAYER_LOCAL_USER_FlagsChange(Type, Field, Name, Flag) \
    PLAYER_LOCAL_USER_GETTER(Type, Field, Name)                \
    PLAYER_LOCAL_USER_SETTER(Type, Name) {                     \
        if (Current().Field == value) return;                  \
        Editable().Field = value;                              \
        PLAYER_LOCAL_USER_FLAG(Flag).Yes();                    \
    }
#define PLAYER_LOCAL_USER_Announces(Type, Field, Name, Flag) \
    PLAYER_LOCAL_USER_GETTER(Type, Field, Name)              \
    PLAYER_LOCAL_USER_SETTER(Type, Name) {                   \
        Editable().Field = value;                            \
        Editable().OnPropertyChanged(#Field);                \
    }
#define PLAYER_LOCAL_USER_FlagsAndAnnounces(Type, Field, Name, Flag) \
    PLAYER_LOCAL_USER_GETTER(Type, Field, Name)                      \
    PLAYER_LOCAL_USER_SETTER(Type, Name) {                           \
        Editable().Field = value;                                    \
        PLAYER_LOCAL_USER_FLAG(Flag).Yes();                          \
        Editable().OnPropertyChanged(#Field);                        \
    }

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

    /// What Update does after its action: by default all of it.
    struct UpdateOptions {
        /// The save also refreshes the backup.
        bool shouldBackup = true;
        /// Publishes UserUpdatedEvent.
        bool notifyObservers = true;
        bool save = true;
    };
    /// Runs `action`, which may be empty, then saves and tells as the options say: `Update(action, {.save = false})`.
    static void Update(const std::function<void()>& action, UpdateOptions options);
    static void Update(const std::function<void()>& action) { Update(action, UpdateOptions()); }
    /// What changed in place: saved as the frame ends, with the backup, and told to the listeners.
    static void SaveChanges() { Update(nullptr); }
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
    /// True when a load in this run found the signed-in profile's files and could read neither, so that the player
    /// began afresh.
    static bool WasProfileUnreadable();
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

    /// Lists are read in place; everything else is copied.
    template <class T>
    using Read = std::conditional_t<IsList<T>, const T&, T>;

    // The getters and setters that the field list of User gives.
    PLAYER_USER_FIELDS(PLAYER_LOCAL_USER_ACCESSORS)

    // Skins
    static std::optional<SkinUserInfo> GetSkinUserInfo(int id);
    static void MergeAddSkinUserInfo(const SkinUserInfo& info) { Editable().MergeAddSkinUserInfo(info); }
    static void OverrideSkinUserInfo(const SkinUserInfo& info) { Editable().OverrideSkinUserInfo(info); }
    static void ResetSkinsUserInfo() { Editable().ResetSkinsUserInfo(); }
    static void EquipSkin(int id);
    static bool IsSkinUnlocked(int id) { return Current().IsSkinUnlocked(id); }
    static void AddUnlockedSkin(int id) { Editable().AddUnlockedSkin(id); }
    static void ClearSkinProgress();
    static void AddNewlyUnlockedSkin(int id);
    static void ClearNewlyUnlockedSkins();

    // Beginners and big starts
    static int AverageBeginnerScore();
    /// The oldest score makes room when there are `limit` or more.
    static void AddBeginnerScore(int score, int limit);
    static bool IsStartBigAvailable() { return Current().StartBigCountdown <= 0; }
    static void OnUseStartBig(int resetCounter);
    static void DecrementStartBigAvailabilityCountdown();
    /// Games played of the `resetCounter` needed. A longer countdown is cut to that.
    static int StartBigAvailabilityProgress(int resetCounter);

    // The daily challenge
    static void IncrementDailyChallengeProgress();
    static void ResetDailyChallengeProgress() { SetDailyChallengeProgress(0); }
    static void IncrementDailyChallengeScore(int score);
    static void ResetDailyChallengeScore() { SetDailyChallengeScore(0); }
    /// Also keeps the next merge from bringing the old score back.
    static void ResetDailyChallengeScoreDueToCompletion();
    static void IncrementDailyChallengeAttempts();
    static void ResetDailyChallengeAttempts() { Editable().DailyChallengeAttempts = 0; }

    // Live events
    static void AddShownLastChanceEventID(int id);
    static void AddPlayedLiveEventID(int id);
    static void RemovePlayedLiveEventID(int id);

    // Leaderboards
    static void ResetEventLeaderboardFailedToSubmitScore() { SetEventLeaderboardFailedToSubmitScore(0); }
    static void ResetEventLeaderboardScoreTotal() { SetEventLeaderboardScoreTotal(0); }
    static const std::vector<EventLeaderboardSubmission>& EventLeaderboardPendingSubmissions();
    /// Appends it and adds its points to those not yet sent. The oldest goes when too many wait.
    static void AddEventLeaderboardPendingSubmission(const EventLeaderboardSubmission& submission);
    /// Once it is answered: takes it off, and its points off those not yet sent, and remembers its id so that no merge
    /// brings it back; false when there is none of that id.
    static bool RemoveEventLeaderboardPendingSubmission(const std::string& id);
    static void AddEventLeaderboardRegistrationKey(const std::string& key);
    static bool HasRegisteredToEventLeaderboard(const std::string& key);
    static void AddEventLeaderboardShowFailedPopupEventKey(const std::string& key);
    static bool HasEventLeaderboardShowFailedPopupEventKey(const std::string& key);
    /// Remembers an ended board whose result is known and will never be told, so that no later start waits for it;
    /// only the latest few stay.
    static void AddEventLeaderboardSettledResultKey(const std::string& key);
    static bool HasEventLeaderboardSettledResultKey(const std::string& key);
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
    /// The current record, or else a new player's, which never changes.
    static const User& Current();
    /// The current record, or else a blank one that is never saved, and blank again at each call.
    static User& Editable();
    static engine::Event<>& PendingActions();
    static void Install(std::shared_ptr<User> user);
    static void TurnTo(const std::string& profileId);
    static void Migrate();
    static Routine SaveAtEndOfFrame();

    static inline std::shared_ptr<User> USER;
    static inline std::vector<std::string> ChangedProperties;
};

}  // namespace player
