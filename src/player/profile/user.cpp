/*
 * Combines two copies of a player's record, this one and another such as a cloud save. Merge
 * settles each field by a rule that suits it: the larger value, either flag, the union of lists,
 * or the other copy's value unless a flag says that it was changed here. Override starts from the
 * other copy's stored fields and puts back what must survive from this one. Both share the helpers
 * for lists, login trackers and the equipped skin, and both need the unlocked skins united before
 * the equipped one is chosen. The other copy must be a separate object, because lists are read
 * from it while this record's are being changed.
 */
#include "player/profile/user.h"

#include "engine/base/saturating.h"
#include "player/profile/lists.h"

namespace player {
namespace {

// For values where the larger one is the later or the further: dates, event ids, progress. An
// unset 0 gives way to any positive value.
template <class T>
void TakeLarger(T& local, T other) {
    local = std::max(local, other);
}

// For values that have no order to decide by. Without the flag the other copy wins even when its
// value is blank; with it the local value stands until ResetChangedFlags.
template <class T>
void TakeUnlessChanged(T& local, const T& other, app::BoolPref changed) {
    if (!changed.Val()) local = other;
}

/// An unset time takes the other's, two set times are settled by `choose`, and 0 stays.
template <class Choose>
void MergeQuestTime(std::int64_t& local, std::int64_t other, Choose choose) {
    // A negative time is unset and takes even a 0 from the other copy. With the smaller chosen, -1
    // and 500 give 500, 500 and 700 give 500, 500 and -1 stay 500, and 0 and 700 stay 0.
    if (local < 0) {
        local = other;
    } else if (local > 0 && other > 0) {
        local = choose(local, other);
    }
}

/// The latest `bound` ids of both lists, oldest first. The two copies' newest are taken by turns, so that neither
/// crowds out what only the other saw answered; no more than `bound` of either is looked at, whatever a damaged copy
/// holds.
std::vector<std::string> LatestOfBoth(const std::vector<std::string>& local, const std::vector<std::string>& other,
                                      std::size_t bound) {
    // With a bound of 3, local a, b, c and other x, c are taken as c, then b and x, and turned
    // round to x, b, c. An id in both lists takes one place.
    std::vector<std::string> newestFirst;
    const std::size_t rounds = std::min(bound, std::max(local.size(), other.size()));
    for (std::size_t back = 0; back < rounds && newestFirst.size() < bound; ++back) {
        // The local list comes first in each round, so it gets the last free place.
        for (const auto* list : {&local, &other}) {
            if (back < list->size() && newestFirst.size() < bound)
                AppendIfAbsent(newestFirst, (*list)[list->size() - 1 - back]);
        }
    }
    std::ranges::reverse(newestFirst);
    return newestFirst;
}

/// Takes the answered submissions off `pending`; what is left of `unsent`, the points not yet sent, once theirs go.
int WithoutAnswered(std::vector<EventLeaderboardSubmission>& pending, int unsent,
                    const std::vector<std::string>& answered) {
    // The predicate also keeps the sum. It holds `unsent` by reference, so the points come off the
    // one total even if the algorithm copies the lambda. With 100 unsent and an answered
    // submission of 30, 70 remain.
    std::erase_if(pending, [&](const EventLeaderboardSubmission& submission) {
        if (!Holds(answered, submission.Id)) return false;
        unsent = std::max(0, engine::SaturatingSubtract(unsent, submission.Points));
        return true;
    });
    return unsent;
}

}  // namespace

// The flags belong to the class and not to one record, so this clears them for whichever record is
// current. Merge leaves them as they are.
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
    // Comes after UniteLists, since a skin that only the other copy had unlocked may be equipped
    // from here on.
    ChooseEquippedSkin(other);

    HasClaimedFreeBoost |= other.HasClaimedFreeBoost;
    IsBeginner |= other.IsBeginner;
    // The scores are one series, so they are taken whole from the copy with the larger sum and
    // never mixed. 10, 20 here and 40 there leave just 40; equal sums keep the local series.
    if (Sum(BeginnerScores) < Sum(other.BeginnerScores)) BeginnerScores = other.BeginnerScores;
}

void User::Override(const User& other) {
    // Taken before the copy below overwrites the fields; everything put back later is read from
    // this snapshot.
    const User local = *this;
    CopyStoredFields(other);

    // What only this device knows stays.
    LastShownLastChanceAllSkinsUnlockedEventID = local.LastShownLastChanceAllSkinsUnlockedEventID;
    LastShownAllSkinsUnlockedEventID = local.LastShownAllSkinsUnlockedEventID;
    GameMetricsJson = local.GameMetricsJson;
    EventLeaderboardLastRecordedRank = local.EventLeaderboardLastRecordedRank;
    EventLeaderboardLastChanceTarget = local.EventLeaderboardLastChanceTarget;
    EventLeaderboardPreviousUserDetails = local.EventLeaderboardPreviousUserDetails;
    const auto& mine = local.EventLeaderboardAnsweredSubmissionIds;
    const auto& theirs = other.EventLeaderboardAnsweredSubmissionIds;
    // Whatever either copy saw answered leaves the waiting list along with its points. Twice the
    // bound takes in both full lists of ids, 256 and 256, where the plain bound would pass over
    // the older half.
    EventLeaderboardFailedToSubmitScore =
        WithoutAnswered(EventLeaderboardPendingSubmissions, EventLeaderboardFailedToSubmitScore,
                        LatestOfBoth(mine, theirs, 2 * MaxAnsweredEventLeaderboardSubmissions));
    EventLeaderboardAnsweredSubmissionIds = LatestOfBoth(mine, theirs, MaxAnsweredEventLeaderboardSubmissions);
    EventLeaderboardSettledResultKeys =
        LatestOfBoth(local.EventLeaderboardSettledResultKeys, other.EventLeaderboardSettledResultKeys,
                     MaxSettledEventLeaderboardResults);
    // Even an override does not lower a login count or move a last login day back.
    MergeLoginTrackers(local);

    // Skins known only here stay in the list, but with their progress blanked. Progress of 5 on
    // skin 1 and 7 on skin 2, overridden by 3 on skin 2, leaves 0 and 3.
    Skins = local.Skins;
    ResetSkinsUserInfo();
    for (const SkinUserInfo& info : other.Skins) OverrideSkinUserInfo(info);

    // Filled one by one, so that duplicates in the other copy collapse.
    UnlockedSkins = NewlyUnlockedSkins = PlayedLiveEventIDs = ShownLastChanceEventIDs = {};
    EventLeaderboardRegistrationKeys = EventLeaderboardShowFailedPopupEventKeys = {};
    UniteLists(other);
    // Merge asks the changed flag before this step; an override takes the other copy's list
    // regardless.
    Unite(NewlyUnlockedSkins, other.NewlyUnlockedSkins);

    // The local choice is tried first and stays if the other copy has that skin unlocked too.
    // UnlockedSkins must hold the other copy's skins by now.
    EquippedSkinID = local.EquippedSkinID;
    ChooseEquippedSkin(other);
}

// Progress only grows here: 4 on one side and 7 on the other give 7, and a condition once unlocked
// stays so. The result goes through OverrideSkinUserInfo, which finds or appends the skin and
// announces the change.
void User::MergeAddSkinUserInfo(const SkinUserInfo& info) {
    SkinUserInfo merged = info;
    if (const auto known = std::ranges::find(Skins, info); known != Skins.end()) {
        TakeLarger(merged.UnlockConditionUserInfo.CurrentValue, known->UnlockConditionUserInfo.CurrentValue);
        merged.UnlockConditionUserInfo.HasUnlockedBefore |= known->UnlockConditionUserInfo.HasUnlockedBefore;
    }
    OverrideSkinUserInfo(merged);
}

// Skins match by their ID alone. A known skin keeps the ID of its unlock condition and takes just
// the progress and the unlocked mark.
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
    // The entries and the IDs of their conditions stay; only progress and the unlocked mark are
    // cleared. Nothing is announced.
    for (SkinUserInfo& info : Skins) info.UnlockConditionUserInfo.ResetUnlockCondition();
}

void User::AddUnlockedSkin(int id) {
    // Taking the id out first prevents duplicates and moves a known skin to the end: adding 1 to
    // 1, 2, 3 gives 2, 3, 1.
    std::erase(UnlockedSkins, id);
    UnlockedSkins.push_back(id);
    OnPropertyChanged("Skins");
}

bool User::IsSkinUnlocked(int id) const {
    return Holds(UnlockedSkins, id);
}

// Each field has its own flag, so a name changed here stands while the rest still comes from the
// other copy.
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

    // A step taken on either copy counts as taken, and no merge undoes it.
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
    TakeLarger(EventLeaderboardScoreTotal, other.EventLeaderboardScoreTotal);
    MergeEventLeaderboardSubmissions(other);
    EventLeaderboardSettledResultKeys = LatestOfBoth(
        EventLeaderboardSettledResultKeys, other.EventLeaderboardSettledResultKeys, MaxSettledEventLeaderboardResults);
}

/// Both copies' waiting submissions go, each once: the back end applies an id once, where points that only the larger
/// sum of those not yet sent knew of would go again under a new id. None that either copy saw answered comes back, nor
/// its points, since the back end would count it again once it has taken a few others since.
void User::MergeEventLeaderboardSubmissions(const User& other) {
    const auto& mine = EventLeaderboardAnsweredSubmissionIds;
    const auto& theirs = other.EventLeaderboardAnsweredSubmissionIds;
    // All that either copy keeps, though only the latest of both stay kept.
    const std::vector<std::string> answered = LatestOfBoth(mine, theirs, 2 * MaxAnsweredEventLeaderboardSubmissions);
    // A copy, since the answered submissions are taken out of it and `other` must stay as it is.
    std::vector<EventLeaderboardSubmission> waiting = other.EventLeaderboardPendingSubmissions;
    const int theirUnsent = WithoutAnswered(waiting, other.EventLeaderboardFailedToSubmitScore, answered);
    auto& pending = EventLeaderboardPendingSubmissions;
    // The larger remainder and not the sum, in which a submission held by both copies would count
    // twice. If this copy waits with a of 10 points, the other with a and b of 15 together, and a
    // was answered, 0 and 5 remain: the total is 5 and only b waits.
    EventLeaderboardFailedToSubmitScore =
        std::max(WithoutAnswered(pending, EventLeaderboardFailedToSubmitScore, answered), theirUnsent);

    for (const EventLeaderboardSubmission& submission : waiting) {
        const auto& id = submission.Id;
        // For an id that both copies hold, this copy's submission stands.
        if (std::ranges::find(pending, id, &EventLeaderboardSubmission::Id) == pending.end())
            pending.push_back(submission);
    }
    if (pending.size() > MaxPendingEventLeaderboardSubmissions) {
        // This copy's submissions come before those just appended, so its earliest go first: 200
        // here and 100 new ones from the other copy lose 44 of the 200.
        pending.erase(pending.begin(), pending.end() - MaxPendingEventLeaderboardSubmissions);
    }
    // `mine` refers to the very list assigned here. LatestOfBoth builds a new list first, so
    // nothing is read after it has been overwritten.
    EventLeaderboardAnsweredSubmissionIds = LatestOfBoth(mine, theirs, MaxAnsweredEventLeaderboardSubmissions);
}

void User::MergeChallenges(const User& other) {
    TakeLarger(DailyChallengeProgress, other.DailyChallengeProgress);
    // After a reset on completion the local score stands, even when the other copy still has a
    // larger one.
    if (!ResetDailyChallengeScore.Val()) TakeLarger(DailyChallengeScore, other.DailyChallengeScore);
    TakeLarger(DailyChallengeLastDateCompleted, other.DailyChallengeLastDateCompleted);
    TakeLarger(DailyChallengeAttempts, other.DailyChallengeAttempts);
    TakeLarger(LastDailyChallengeAttemptTime, other.LastDailyChallengeAttemptTime);
    DailyChallengeCompleted |= other.DailyChallengeCompleted;

    // A quest begun here since the last upload stands: an older copy would have its progress reset at the next start.
    TakeUnlessChanged(LastQuestSkinID, other.LastQuestSkinID, ChangedLastQuestSkinID);
    // A choice made here stands: joining the flags would sign a player who said no up again at every download.
    if (!HasSubscribedToQuestNotifBefore) IsSubscribedToQuestNotif |= other.IsSubscribedToQuestNotif;
    // Joined only after the line above, which must still see whether the choice was made on this
    // copy.
    HasSubscribedToQuestNotifBefore |= other.HasSubscribedToQuestNotifBefore;
    // The earlier origin and the longer wait win, whichever copy each comes from.
    MergeQuestTime(LimitedQuestOriginTime, other.LimitedQuestOriginTime, std::ranges::min);
    MergeQuestTime(LimitedQuestWaitTime, other.LimitedQuestWaitTime, std::ranges::max);
}

void User::MergeStartBig(const User& other) {
    // While both copies count down, the one nearer to its end wins: 4 and 2 give 2. Once either
    // has reached 0, the later use decides: 0 with a use at 100 and 3 with a use at 200 give 3, so
    // a use on the other copy is not forgotten. Equal times keep the local countdown.
    if (StartBigCountdown >= 1 && other.StartBigCountdown >= 1) {
        StartBigCountdown = std::min(StartBigCountdown, other.StartBigCountdown);
    } else if (StartBigUseTime < other.StartBigUseTime) {
        StartBigCountdown = other.StartBigCountdown;
    }
    // Must follow the comparison above, which needs this copy's own time of use.
    TakeLarger(StartBigUseTime, other.StartBigUseTime);
}

// Gives the same result whichever copy is `other`, which lets Override pass its snapshot of the
// local record.
void User::MergeLoginTrackers(const User& other) {
    ConsecutiveDailyLoginTracker.Merge(other.ConsecutiveDailyLoginTracker);
    LoginTracker.Merge(other.LoginTracker);
    DeviceLoginTracker.Merge(other.DeviceLoginTracker);
}

// NewlyUnlockedSkins is left to the callers, as they differ on it. Skins that both copies have
// move behind the local ones, in the other's order: 1, 2, 3 with 2, 5 gives 1, 3, 2, 5.
void User::UniteLists(const User& other) {
    for (const int id : other.UnlockedSkins) AddUnlockedSkin(id);
    Unite(EventLeaderboardRegistrationKeys, other.EventLeaderboardRegistrationKeys);
    Unite(PlayedLiveEventIDs, other.PlayedLiveEventIDs);
    Unite(ShownLastChanceEventIDs, other.ShownLastChanceEventIDs);
    Unite(EventLeaderboardShowFailedPopupEventKeys, other.EventLeaderboardShowFailedPopupEventKeys);
}

void User::ChooseEquippedSkin(const User& other) {
    if (IsSkinUnlocked(EquippedSkinID)) return;
    // The other copy's choice is checked against this record's unlocked skins, so it counts only
    // once the lists are united. The fallback is taken without a check.
    EquippedSkinID = IsSkinUnlocked(other.EquippedSkinID) ? other.EquippedSkinID : FallbackSkinID;
}

}  // namespace player
