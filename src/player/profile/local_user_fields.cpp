#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "player/profile/lists.h"
#include "player/profile/local_user.h"

namespace player {
namespace {

using engine::SaturatingAdd;
using engine::SaturatingSubtract;

template <class T>
void SetAndFlag(T& field, const T& value, app::BoolPref changed) {
    field = value;
    changed.Yes();
}

template <class T>
void FlagIfDifferent(T& field, const T& value, app::BoolPref changed) {
    if (field != value) SetAndFlag(field, value, changed);
}

template <class Entry>
Entry* FindEvent(std::vector<Entry>& entries, const std::string& eventId) {
    const auto found = std::ranges::find(entries, eventId, &Entry::EventId);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
Entry& FindOrAppend(std::vector<Entry>& entries, const Entry& fresh) {
    Entry* found = FindEvent(entries, fresh.EventId);
    return found ? *found : entries.emplace_back(fresh);
}

}  // namespace

void LocalUser::SetUserID(const std::string& value) {
    SetAndFlag(Record().UserID, value, User::ChangedUserID);
    Record().OnPropertyChanged("UserID");
}

void LocalUser::SetPlayerName(const std::string& value) {
    SetAndFlag(Record().PlayerName, value, User::ChangedPlayerName);
}
void LocalUser::SetPlayerNumber(int value) {
    SetAndFlag(Record().PlayerNumber, value, User::ChangedPlayerNumber);
}
void LocalUser::SetPlayerNameChanged(bool value) {
    SetAndFlag(Record().PlayerNameChanged, value, User::ChangedPlayerNameChanged);
}
void LocalUser::SetIsUpdatedVersion(bool value) {
    FlagIfDifferent(Record().IsUpdatedVersion, value, User::ChangedIsUpdatedVersion);
}

void LocalUser::SetLastFlightVersionRequested(const std::string& value) {
    FlagIfDifferent(Record().LastFlightVersionRequested, value, User::ChangedLastFlightVersionRequested);
}

void LocalUser::SetConsecutiveDailyLoginTracker(const DailyLoginTracker& value) {
    Record().ConsecutiveDailyLoginTracker = value;
    Record().OnPropertyChanged("ConsecutiveDailyLoginTracker");
}

void LocalUser::SetLoginTracker(const DailyLoginTracker& value) {
    Record().LoginTracker = value;
    Record().OnPropertyChanged("LoginTracker");
}

void LocalUser::SetDeviceLoginTracker(const DailyLoginTracker& value) {
    Record().DeviceLoginTracker = value;
    Record().OnPropertyChanged("DeviceLoginTracker");
}

std::optional<SkinUserInfo> LocalUser::GetSkinUserInfo(int id) {
    const auto found = std::ranges::find(Skins(), id, &SkinUserInfo::ID);
    return found == Skins().end() ? std::nullopt : std::optional(*found);
}

void LocalUser::EquipSkin(int id) {
    SetAndFlag(Record().EquippedSkinID, id, User::ChangedSelectedSkin);
}

void LocalUser::ClearSkinProgress() {
    Record().UnlockedSkins.clear();
    Record().Skins.clear();
    Record().EquippedSkinID = User::FallbackSkinID;
}

void LocalUser::AddNewlyUnlockedSkin(int id) {
    AppendIfAbsent(Record().NewlyUnlockedSkins, id);
}
void LocalUser::ClearNewlyUnlockedSkins() {
    SetAndFlag(Record().NewlyUnlockedSkins, {}, User::ChangedNewlyUnlockedSkins);
}

int LocalUser::AverageBeginnerScore() {
    const std::vector<int>& scores = Record().BeginnerScores;
    return scores.empty() ? 0 : static_cast<int>(Sum(scores) / std::ssize(scores));
}

void LocalUser::AddBeginnerScore(int score, int limit) {
    std::vector<int>& scores = Record().BeginnerScores;
    if (!scores.empty() && std::ssize(scores) >= limit) scores.erase(scores.begin());
    scores.push_back(score);
}

void LocalUser::OnUseStartBig(int resetCounter) {
    Record().StartBigCountdown = resetCounter;
    Record().StartBigUseTime = app::GameTime::ServerTimeStamp();
}

void LocalUser::DecrementStartBigAvailabilityCountdown() {
    if (int& countdown = Record().StartBigCountdown; countdown != 0) countdown = SaturatingSubtract(countdown, 1);
}

int LocalUser::StartBigAvailabilityProgress(int resetCounter) {
    const int countdown = Record().StartBigCountdown;
    Record().StartBigCountdown = std::min(countdown, resetCounter);
    return SaturatingSubtract(resetCounter, countdown);
}

void LocalUser::IncrementDailyChallengeProgress() {
    SetDailyChallengeProgress(SaturatingAdd(DailyChallengeProgress(), 1));
}
void LocalUser::IncrementDailyChallengeScore(int score) {
    SetDailyChallengeScore(SaturatingAdd(DailyChallengeScore(), score));
}
void LocalUser::ResetDailyChallengeScoreDueToCompletion() {
    SetAndFlag(Record().DailyChallengeScore, 0, User::ResetDailyChallengeScore);
}
void LocalUser::IncrementDailyChallengeAttempts() {
    Record().DailyChallengeAttempts = SaturatingAdd(DailyChallengeAttempts(), 1);
}

void LocalUser::SetLastPreEventTrigger(const std::string& value) {
    SetAndFlag(Record().LastPreEventTrigger, value, User::ChangedLastPreEventTrigger);
}
void LocalUser::AddShownLastChanceEventID(int id) {
    AppendIfAbsent(Record().ShownLastChanceEventIDs, id);
}
void LocalUser::AddPlayedLiveEventID(int id) {
    AppendIfAbsent(Record().PlayedLiveEventIDs, id);
}
void LocalUser::RemovePlayedLiveEventID(int id) {
    std::erase(Record().PlayedLiveEventIDs, id);
}

void LocalUser::SetLastRegisteredEventKey(const std::string& value) {
    FlagIfDifferent(Record().LastRegisteredEventKey, value, User::ChangedLastRegisteredEventKey);
}

void LocalUser::AddEventLeaderboardRegistrationKey(const std::string& key) {
    AppendIfAbsent(Record().EventLeaderboardRegistrationKeys, key);
}
bool LocalUser::HasRegisteredToEventLeaderboard(const std::string& key) {
    return Holds(EventLeaderboardRegistrationKeys(), key);
}
void LocalUser::AddEventLeaderboardShowFailedPopupEventKey(const std::string& key) {
    AppendIfAbsent(Record().EventLeaderboardShowFailedPopupEventKeys, key);
}
bool LocalUser::HasEventLeaderboardShowFailedPopupEventKey(const std::string& key) {
    return Holds(EventLeaderboardShowFailedPopupEventKeys(), key);
}

int LocalUser::GetEventLeaderboardLastRecordedRank(const std::string& eventId) {
    const auto* entry = FindEvent(Record().EventLeaderboardLastRecordedRank, eventId);
    return entry ? entry->Rank : std::numeric_limits<int>::max();
}

void LocalUser::RecordEventLeaderboardCurrentRank(const std::string& eventId, int rank) {
    FindOrAppend(Record().EventLeaderboardLastRecordedRank, {eventId}).Rank = rank;
}

int LocalUser::GetEventLeaderboardLastRecordedScore(const std::string& eventId) {
    const auto* entry = FindEvent(Record().EventLeaderboardPreviousUserDetails, eventId);
    return entry ? engine::ParseNumber<int>(entry->Score).value_or(0) : -1;
}

void LocalUser::RecordEventLeaderboardUserDetails(const std::string& eventId, const std::string& score) {
    FindOrAppend(Record().EventLeaderboardPreviousUserDetails, {eventId, PlayerName()}).Score = score;
}

void LocalUser::RecordEventLastChanceTarget(const std::string& eventId, const std::string& name,
                                            const std::string& score) {
    FindOrAppend(Record().EventLeaderboardLastChanceTarget, {eventId}) = {eventId, name, score};
}

bool LocalUser::TryGetLastChanceTarget(const std::string& eventId, EventLeaderboardScoreTarget& record) {
    const auto* entry = FindEvent(Record().EventLeaderboardLastChanceTarget, eventId);
    record = entry ? *entry : EventLeaderboardScoreTarget();
    return entry != nullptr;
}

}  // namespace player
