#include "player/profile/user.h"

#include "player/profile/lists.h"

namespace player {
namespace {

template <class T>
void TakeLarger(T& local, T other) {
    local = std::max(local, other);
}

template <class T>
void TakeUnlessChanged(T& local, const T& other, app::BoolPref changed) {
    if (!changed.Val()) local = other;
}

/// An unset time takes the other's, two set times are settled by `choose`, and 0 stays.
template <class Choose>
void MergeQuestTime(std::int64_t& local, std::int64_t other, Choose choose) {
    if (local < 0) {
        local = other;
    } else if (local > 0 && other > 0) {
        local = choose(local, other);
    }
}

}  // namespace

void User::ResetChangedFlags() {
    PLAYER_USER_FIELDS(PLAYER_USER_RESET_FLAG)
}

void User::CopyStoredFields(const User& other) {
    PLAYER_USER_FIELDS(PLAYER_USER_COPY)
}

void User::Merge(const User& other) {
    MergeIdentity(other);
    MergeHistory(other);
    MergeLoginTrackers(other);
    MergeChallenges(other);
    MergeStartBig(other);

    for (const SkinUserInfo& info : other.Skins) MergeAddSkinUserInfo(info);
    UniteLists(other);
    if (!ChangedNewlyUnlockedSkins.Val()) Unite(NewlyUnlockedSkins, other.NewlyUnlockedSkins);
    ChooseEquippedSkin(other);

    HasClaimedFreeBoost |= other.HasClaimedFreeBoost;
    IsBeginner |= other.IsBeginner;
    if (Sum(BeginnerScores) < Sum(other.BeginnerScores)) BeginnerScores = other.BeginnerScores;
}

void User::Override(const User& other) {
    const User local = *this;
    CopyStoredFields(other);

    // What only this device knows stays.
    LastShownLastChanceAllSkinsUnlockedEventID = local.LastShownLastChanceAllSkinsUnlockedEventID;
    LastShownAllSkinsUnlockedEventID = local.LastShownAllSkinsUnlockedEventID;
    GameMetricsJson = local.GameMetricsJson;
    EventLeaderboardLastRecordedRank = local.EventLeaderboardLastRecordedRank;
    EventLeaderboardLastChanceTarget = local.EventLeaderboardLastChanceTarget;
    EventLeaderboardPreviousUserDetails = local.EventLeaderboardPreviousUserDetails;
    MergeLoginTrackers(local);

    Skins = local.Skins;
    ResetSkinsUserInfo();
    for (const SkinUserInfo& info : other.Skins) OverrideSkinUserInfo(info);

    // Filled one by one, so that duplicates in the other copy collapse.
    UnlockedSkins = NewlyUnlockedSkins = PlayedLiveEventIDs = ShownLastChanceEventIDs = {};
    EventLeaderboardRegistrationKeys = EventLeaderboardShowFailedPopupEventKeys = {};
    UniteLists(other);
    Unite(NewlyUnlockedSkins, other.NewlyUnlockedSkins);

    EquippedSkinID = local.EquippedSkinID;
    ChooseEquippedSkin(other);
}

void User::MergeAddSkinUserInfo(const SkinUserInfo& info) {
    SkinUserInfo merged = info;
    if (const auto known = std::ranges::find(Skins, info); known != Skins.end()) {
        TakeLarger(merged.UnlockConditionUserInfo.CurrentValue, known->UnlockConditionUserInfo.CurrentValue);
        merged.UnlockConditionUserInfo.HasUnlockedBefore |= known->UnlockConditionUserInfo.HasUnlockedBefore;
    }
    OverrideSkinUserInfo(merged);
}

void User::OverrideSkinUserInfo(const SkinUserInfo& info) {
    if (const auto known = std::ranges::find(Skins, info); known != Skins.end()) {
        known->UnlockConditionUserInfo.CurrentValue = info.UnlockConditionUserInfo.CurrentValue;
        known->UnlockConditionUserInfo.HasUnlockedBefore = info.UnlockConditionUserInfo.HasUnlockedBefore;
    } else {
        Skins.push_back(info);
    }
    OnPropertyChanged("Skins");
}

void User::ResetSkinsUserInfo() {
    for (SkinUserInfo& info : Skins) info.UnlockConditionUserInfo.ResetUnlockCondition();
}

void User::AddUnlockedSkin(int id) {
    std::erase(UnlockedSkins, id);
    UnlockedSkins.push_back(id);
    OnPropertyChanged("Skins");
}

bool User::IsSkinUnlocked(int id) const {
    return Holds(UnlockedSkins, id);
}

void User::MergeIdentity(const User& other) {
    TakeUnlessChanged(UserID, other.UserID, ChangedUserID);
    TakeUnlessChanged(PlayerName, other.PlayerName, ChangedPlayerName);
    TakeUnlessChanged(PlayerNumber, other.PlayerNumber, ChangedPlayerNumber);
    TakeUnlessChanged(PlayerNameChanged, other.PlayerNameChanged, ChangedPlayerNameChanged);
    TakeUnlessChanged(Version, other.Version, ChangedVersion);
    TakeUnlessChanged(VersionCode, other.VersionCode, ChangedVersionCode);
    TakeUnlessChanged(IsUpdatedVersion, other.IsUpdatedVersion, ChangedIsUpdatedVersion);
    TakeUnlessChanged(LastPreEventTrigger, other.LastPreEventTrigger, ChangedLastPreEventTrigger);
    TakeUnlessChanged(LastFlightVersionRequested, other.LastFlightVersionRequested, ChangedLastFlightVersionRequested);
    TakeUnlessChanged(LastRegisteredEventKey, other.LastRegisteredEventKey, ChangedLastRegisteredEventKey);
}

void User::MergeHistory(const User& other) {
    TakeLarger(InstallDate, other.InstallDate);
    TakeLarger(InstallDateServerTimestamp, other.InstallDateServerTimestamp);
    LaunchCount = std::min(LaunchCount, other.LaunchCount);
    TakeLarger(LastResetTimestamp, other.LastResetTimestamp);

    HasPlayedFirstGame |= other.HasPlayedFirstGame;
    HasShownKillableReaperTutorial |= other.HasShownKillableReaperTutorial;
    HasShownTutorial |= other.HasShownTutorial;
    HasLoggedFirstTimeUserExperienceComplete |= other.HasLoggedFirstTimeUserExperienceComplete;
    HasShownRoomTutorial |= other.HasShownRoomTutorial;
    TakeLarger(TutorialState, other.TutorialState);

    HasShownCurrentLiveEventTutorial |= other.HasShownCurrentLiveEventTutorial;
    TakeLarger(LastTutorialEventId, other.LastTutorialEventId);
    TakeLarger(LastPlayedGameEventID, other.LastPlayedGameEventID);
    TakeLarger(LastShownForcePlayPopupEventID, other.LastShownForcePlayPopupEventID);
    TakeLarger(LastShownLastChanceEventID, other.LastShownLastChanceEventID);

    TakeLarger(HighestFailedToSubmitScore, other.HighestFailedToSubmitScore);
    TakeLarger(EventLeaderboardFailedToSubmitScore, other.EventLeaderboardFailedToSubmitScore);
    TakeLarger(EventLeaderboardScoreTotal, other.EventLeaderboardScoreTotal);
    // Both copies' waiting submissions go, each once: the back end applies an id once, where points that only the
    // larger sum above knew of would go again under a new id.
    auto& pending = EventLeaderboardPendingSubmissions;
    for (const EventLeaderboardSubmission& submission : other.EventLeaderboardPendingSubmissions) {
        const auto& id = submission.Id;
        if (std::ranges::find(pending, id, &EventLeaderboardSubmission::Id) == pending.end())
            pending.push_back(submission);
    }
    if (pending.size() > MaxPendingEventLeaderboardSubmissions) {
        pending.erase(pending.begin(), pending.end() - MaxPendingEventLeaderboardSubmissions);
    }
}

void User::MergeChallenges(const User& other) {
    TakeLarger(DailyChallengeProgress, other.DailyChallengeProgress);
    if (!ResetDailyChallengeScore.Val()) TakeLarger(DailyChallengeScore, other.DailyChallengeScore);
    TakeLarger(DailyChallengeLastDateCompleted, other.DailyChallengeLastDateCompleted);
    TakeLarger(DailyChallengeAttempts, other.DailyChallengeAttempts);
    TakeLarger(LastDailyChallengeAttemptTime, other.LastDailyChallengeAttemptTime);
    DailyChallengeCompleted |= other.DailyChallengeCompleted;

    // A quest begun here since the last upload stands: an older copy would have its progress reset at the next start.
    TakeUnlessChanged(LastQuestSkinID, other.LastQuestSkinID, ChangedLastQuestSkinID);
    // A choice made here stands: joining the flags would sign a player who said no up again at every download.
    if (!HasSubscribedToQuestNotifBefore) IsSubscribedToQuestNotif |= other.IsSubscribedToQuestNotif;
    HasSubscribedToQuestNotifBefore |= other.HasSubscribedToQuestNotifBefore;
    MergeQuestTime(LimitedQuestOriginTime, other.LimitedQuestOriginTime, std::ranges::min);
    MergeQuestTime(LimitedQuestWaitTime, other.LimitedQuestWaitTime, std::ranges::max);
}

void User::MergeStartBig(const User& other) {
    if (StartBigCountdown >= 1 && other.StartBigCountdown >= 1) {
        StartBigCountdown = std::min(StartBigCountdown, other.StartBigCountdown);
    } else if (StartBigUseTime < other.StartBigUseTime) {
        StartBigCountdown = other.StartBigCountdown;
    }
    TakeLarger(StartBigUseTime, other.StartBigUseTime);
}

void User::MergeLoginTrackers(const User& other) {
    ConsecutiveDailyLoginTracker.Merge(other.ConsecutiveDailyLoginTracker);
    LoginTracker.Merge(other.LoginTracker);
    DeviceLoginTracker.Merge(other.DeviceLoginTracker);
}

void User::UniteLists(const User& other) {
    for (const int id : other.UnlockedSkins) AddUnlockedSkin(id);
    Unite(EventLeaderboardRegistrationKeys, other.EventLeaderboardRegistrationKeys);
    Unite(PlayedLiveEventIDs, other.PlayedLiveEventIDs);
    Unite(ShownLastChanceEventIDs, other.ShownLastChanceEventIDs);
    Unite(EventLeaderboardShowFailedPopupEventKeys, other.EventLeaderboardShowFailedPopupEventKeys);
}

void User::ChooseEquippedSkin(const User& other) {
    if (IsSkinUnlocked(EquippedSkinID)) return;
    EquippedSkinID = IsSkinUnlocked(other.EquippedSkinID) ? other.EquippedSkinID : FallbackSkinID;
}

}  // namespace player
