/*
 * Handles the changes to the player's record that a plain getter or setter cannot: bounded lists,
 * saturating counters, records kept per event, and changes that a later merge must respect. Reads
 * go through Current() and writes through Editable(), so both work before a record is installed,
 * though such a write leaves no trace. Nothing here writes to the disk; callers follow a change
 * with one of the saving calls. The waiting leaderboard submissions, the total of unsent points
 * and the answered ids belong together, and whoever adds or removes a submission must keep them in
 * step.
 */
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "player/profile/lists.h"
#include "player/profile/local_user.h"

namespace player {
namespace {

using engine::SaturatingAdd;
using engine::SaturatingSubtract;

// Raises the flag even when the value is the same as before, so a repeated choice still counts as
// a change made here.
template <class T>
void SetAndFlag(T& field, const T& value, app::BoolPref changed) {
    field = value;
    changed.Yes();
}

// Null when no entry has that event id. The pointer leads into the list itself, so use it before
// the list grows or the record is replaced.
template <class Entries>
auto* FindEvent(Entries& entries, const std::string& eventId) {
    const auto found = std::ranges::find(entries, eventId, &Entries::value_type::EventId);
    return found == entries.end() ? nullptr : &*found;
}

// `fresh` names the event to look for; its other fields count only when nothing is found. Use the
// reference before the next append, which may move the entries.
template <class Entry>
Entry& FindOrAppend(std::vector<Entry>& entries, const Entry& fresh) {
    Entry* found = FindEvent(entries, fresh.EventId);
    return found ? *found : entries.emplace_back(fresh);
}

}  // namespace

std::optional<SkinUserInfo> LocalUser::GetSkinUserInfo(int id) {
    // Skins() gives a reference, so both calls walk the same list and the iterators can be
    // compared.
    const auto found = std::ranges::find(Skins(), id, &SkinUserInfo::ID);
    return found == Skins().end() ? std::nullopt : std::optional(*found);
}

void LocalUser::EquipSkin(int id) {
    // The skin should be unlocked already: a merge replaces an equipped skin that neither copy has
    // unlocked.
    SetAndFlag(Editable().EquippedSkinID, id, User::ChangedSelectedSkin);
}

void LocalUser::ClearSkinProgress() {
    Editable().UnlockedSkins.clear();
    Editable().Skins.clear();
    Editable().EquippedSkinID = User::FallbackSkinID;
}

void LocalUser::AddNewlyUnlockedSkin(int id) {
    AppendIfAbsent(Editable().NewlyUnlockedSkins, id);
}
void LocalUser::ClearNewlyUnlockedSkins() {
    // While the flag is up, a merge skips the other copy's list, which would otherwise bring the
    // cleared skins back.
    SetAndFlag(Editable().NewlyUnlockedSkins, {}, User::ChangedNewlyUnlockedSkins);
}

int LocalUser::AverageBeginnerScore() {
    const std::vector<int>& scores = Current().BeginnerScores;
    // An empty list would divide by zero. The fraction is cut: 10, 15 and 16 give 41 / 3 = 13.
    return scores.empty() ? 0 : static_cast<int>(Sum(scores) / std::ssize(scores));
}

void LocalUser::AddBeginnerScore(int score, int limit) {
    std::vector<int>& scores = Editable().BeginnerScores;
    // With a limit of 3, adding 8 to 5, 7, 9 leaves 7, 9, 8. Only one score goes per call, so a
    // list already over the limit keeps its length. The check for an empty list matters when the
    // limit is 0 or less, as there is nothing to erase then.
    if (!scores.empty() && std::ssize(scores) >= limit) scores.erase(scores.begin());
    scores.push_back(score);
}

void LocalUser::OnUseStartBig(int resetCounter) {
    // Set the countdown and the time of use together: when either copy has no countdown running, a
    // merge goes by the later use to choose between them.
    Editable().StartBigCountdown = resetCounter;
    Editable().StartBigUseTime = app::GameTime::ServerTimeStamp();
}

void LocalUser::DecrementStartBigAvailabilityCountdown() {
    if (int& countdown = Editable().StartBigCountdown; countdown != 0) countdown = SaturatingSubtract(countdown, 1);
}

int LocalUser::StartBigAvailabilityProgress(int resetCounter) {
    const int countdown = Current().StartBigCountdown;
    Editable().StartBigCountdown = std::min(countdown, resetCounter);
    return SaturatingSubtract(resetCounter, countdown);
}

void LocalUser::IncrementDailyChallengeProgress() {
    SetDailyChallengeProgress(SaturatingAdd(DailyChallengeProgress(), 1));
}
void LocalUser::IncrementDailyChallengeScore(int score) {
    SetDailyChallengeScore(SaturatingAdd(DailyChallengeScore(), score));
}
void LocalUser::ResetDailyChallengeScoreDueToCompletion() {
    SetAndFlag(Editable().DailyChallengeScore, 0, User::ResetDailyChallengeScore);
}
void LocalUser::IncrementDailyChallengeAttempts() {
    Editable().DailyChallengeAttempts = SaturatingAdd(DailyChallengeAttempts(), 1);
}

void LocalUser::AddShownLastChanceEventID(int id) {
    AppendIfAbsent(Editable().ShownLastChanceEventIDs, id);
}
void LocalUser::AddPlayedLiveEventID(int id) {
    AppendIfAbsent(Editable().PlayedLiveEventIDs, id);
}
void LocalUser::RemovePlayedLiveEventID(int id) {
    std::erase(Editable().PlayedLiveEventIDs, id);
}

const std::vector<EventLeaderboardSubmission>& LocalUser::EventLeaderboardPendingSubmissions() {
    return Current().EventLeaderboardPendingSubmissions;
}

void LocalUser::AddEventLeaderboardPendingSubmission(const EventLeaderboardSubmission& submission) {
    User& user = Editable();
    auto& pending = user.EventLeaderboardPendingSubmissions;
    if (pending.size() >= MaxPendingEventLeaderboardSubmissions) {
        // Must come before the erase, while the oldest is still there to read. With a total of
        // 900, an oldest of 40 points and a new one of 25, the total goes to 860 and then 885. It
        // stops at 0 should it be smaller than the points taken off.
        user.EventLeaderboardFailedToSubmitScore =
            std::max(0, SaturatingSubtract(user.EventLeaderboardFailedToSubmitScore, pending.front().Points));
        pending.erase(pending.begin());
    }
    pending.push_back(submission);
    user.EventLeaderboardFailedToSubmitScore =
        SaturatingAdd(user.EventLeaderboardFailedToSubmitScore, submission.Points);
}

bool LocalUser::RemoveEventLeaderboardPendingSubmission(const std::string& id) {
    User& user = Editable();
    auto& pending = user.EventLeaderboardPendingSubmissions;
    const auto found = std::ranges::find(pending, id, &EventLeaderboardSubmission::Id);
    // An unknown id changes neither the total nor the answered ids, so a second answer to the same
    // submission does no harm to either.
    if (found == pending.end()) return false;
    user.EventLeaderboardFailedToSubmitScore =
        std::max(0, SaturatingSubtract(user.EventLeaderboardFailedToSubmitScore, found->Points));
    auto& answered = user.EventLeaderboardAnsweredSubmissionIds;
    // Makes room for one more: 256 ids lose the oldest, and an overlong list of 300 loses 45,
    // leaving 255 either way.
    if (answered.size() >= MaxAnsweredEventLeaderboardSubmissions)
        answered.erase(answered.begin(), answered.end() - (MaxAnsweredEventLeaderboardSubmissions - 1));
    // Copied before the erase below, since `id` may refer to the Id of the very submission that is
    // removed.
    answered.push_back(id);
    pending.erase(found);
    return true;
}

void LocalUser::AddEventLeaderboardRegistrationKey(const std::string& key) {
    AppendIfAbsent(Editable().EventLeaderboardRegistrationKeys, key);
}
bool LocalUser::HasRegisteredToEventLeaderboard(const std::string& key) {
    return Holds(EventLeaderboardRegistrationKeys(), key);
}
void LocalUser::AddEventLeaderboardShowFailedPopupEventKey(const std::string& key) {
    AppendIfAbsent(Editable().EventLeaderboardShowFailedPopupEventKeys, key);
}
bool LocalUser::HasEventLeaderboardShowFailedPopupEventKey(const std::string& key) {
    return Holds(EventLeaderboardShowFailedPopupEventKeys(), key);
}
void LocalUser::AddEventLeaderboardSettledResultKey(const std::string& key) {
    auto& settled = Editable().EventLeaderboardSettledResultKeys;
    // A known key keeps its place and does not become the latest again.
    if (Holds(settled, key)) return;
    if (settled.size() >= MaxSettledEventLeaderboardResults)
        settled.erase(settled.begin(), settled.end() - (MaxSettledEventLeaderboardResults - 1));
    settled.push_back(key);
}
bool LocalUser::HasEventLeaderboardSettledResultKey(const std::string& key) {
    return Holds(Current().EventLeaderboardSettledResultKeys, key);
}

int LocalUser::GetEventLeaderboardLastRecordedRank(const std::string& eventId) {
    const auto* entry = FindEvent(Current().EventLeaderboardLastRecordedRank, eventId);
    return entry ? entry->Rank : std::numeric_limits<int>::max();
}

void LocalUser::RecordEventLeaderboardCurrentRank(const std::string& eventId, int rank) {
    FindOrAppend(Editable().EventLeaderboardLastRecordedRank, {eventId}).Rank = rank;
}

int LocalUser::GetEventLeaderboardLastRecordedScore(const std::string& eventId) {
    const auto* entry = FindEvent(Current().EventLeaderboardPreviousUserDetails, eventId);
    // A known event whose text gives no number reads as 0, not as the -1 of an unknown event.
    return entry ? engine::ParseNumber<int>(entry->Score).value_or(0) : -1;
}

void LocalUser::RecordEventLeaderboardUserDetails(const std::string& eventId, const std::string& score) {
    // The player's name is stored only with a new entry; a known event keeps the name it has and
    // changes its score.
    FindOrAppend(Editable().EventLeaderboardPreviousUserDetails, {eventId, PlayerName()}).Score = score;
}

void LocalUser::RecordEventLastChanceTarget(const std::string& eventId, const std::string& name,
                                            const std::string& score) {
    FindOrAppend(Editable().EventLeaderboardLastChanceTarget, {eventId}) = {eventId, name, score};
}

bool LocalUser::TryGetLastChanceTarget(const std::string& eventId, EventLeaderboardScoreTarget& record) {
    const auto* entry = FindEvent(Current().EventLeaderboardLastChanceTarget, eventId);
    // Written in either case, so a caller that reuses `record` finds a blank target and not the
    // last one's values.
    record = entry ? *entry : EventLeaderboardScoreTarget();
    return entry != nullptr;
}

}  // namespace player
