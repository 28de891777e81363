/*
 * Keeps results that are not yet booked in encoded preferences, with a separate list for each
 * profile. The current list lies under the main key and the others under keys that end in their
 * profile's id. TurnToSignedInProfile swaps them, and both adding and saving go through it first,
 * so that a result is filed under the profile that is signed in. Applying runs each update, drops
 * those that succeeded, and writes the profile before the shortened list.
 */
#include "player/pending/pending_game_end_metrics.h"

#include "app/storage/xor_encryption.h"
#include "engine/storage/preferences.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "player/profile/lists.h"
#include "player/profile/local_user.h"

namespace player {
namespace {

using engine::Preferences;

constexpr std::string_view Key = PendingGameEndMetrics::PENDING_GAME_END_METRICS_KEY;

/// Where a profile's results wait while another is signed in.
std::string KeyWhileAway(const std::string& profileId) {
    // For a profile "p7" this gives "coil.run_pending_game_metrics.p7".
    return fmt::format("{}.{}", Key, profileId);
}

// Sets the preference only; a caller that needs it on the disk at once has to follow with
// Preferences::Save.
void Store(std::string_view key, const PendingResults& list) {
    core::JsonList updates;
    for (const auto& update : list.PendingMetricUpdates) updates.push_back(update->ToJson());
    const core::Json json =
        core::JsonMap{{"HalvaneProfileId", list.HalvaneProfileId}, {"PendingMetricUpdates", updates}};
    Preferences::SetString(key, app::XorEncryption::Default().Encode(json.Dump()));
}

PendingResults LoadStored(std::string_view key) {
    // Text that cannot be decoded is parsed as an empty string, which ends in a list without a
    // profile or updates.
    const auto json =
        core::Json::Parse(app::XorEncryption::Default().TryDecode(Preferences::GetString(key)).value_or(""));
    PendingResults list{json["HalvaneProfileId"].AsText()};
    for (const core::Json& item : json["PendingMetricUpdates"].AsList()) {
        if (auto update = IPendingMetricUpdate::FromJson(item)) list.PendingMetricUpdates.push_back(std::move(update));
    }
    return list;
}

}  // namespace

void PendingGameEndMetricList::Add(std::shared_ptr<IPendingMetricUpdate> update) {
    TurnToSignedInProfile();
    PendingMetricUpdates.push_back(update);
    // Both lists share the same object, which is how ClearNewlyAdded finds it again among results
    // loaded from an earlier run.
    _newlyAdded.push_back(std::move(update));
}

// Changes memory only; the stored copy keeps these results until the list is saved.
void PendingGameEndMetricList::ClearNewlyAdded() {
    std::erase_if(PendingMetricUpdates, [this](const auto& update) { return Holds(_newlyAdded, update); });
    _newlyAdded.clear();
}

void PendingGameEndMetricList::TurnToSignedInProfile() {
    const std::string profileId = LocalUser::GetHalvaneProfileId();
    if (profileId == HalvaneProfileId) return;
    // Has to come before Overwrite, which replaces these results. If A has two of them when B
    // signs in, they move to A's key, B's own come back from B's key, and that key is deleted.
    if (!PendingMetricUpdates.empty()) Store(KeyWhileAway(HalvaneProfileId), *this);
    // The id is passed in separately, because a profile with nothing put away loads as a list with
    // an empty id.
    Overwrite({profileId, LoadStored(KeyWhileAway(profileId)).PendingMetricUpdates});
    // These entries belonged to the list just put away, so the end of a game must no longer clear
    // them.
    _newlyAdded.clear();
    Preferences::DeleteKey(KeyWhileAway(profileId));
    Store(Key, *this);
}

void PendingGameEndMetrics::RecordDeath(PendingGameEndMetricList& list, game::GameType gameType, int score) {
    list.Add(std::make_shared<PendingScoreUpdate>(PendingScoreFactory::Create(gameType, score)));
    if (auto questScore = PendingScoreFactory::TryCreateForSkinQuest(score)) {
        list.Add(std::make_shared<PendingSkinQuestScoreUpdate>(std::move(questScore)));
    }
    // The board's points go into the profile at once, to be sent as soon as the back end can take them.
    leaderboards::EventLeaderboardManager::BookPointsOfDeath(score);
    Save(list);
}

void PendingGameEndMetrics::Save(PendingGameEndMetricList& list) {
    list.TurnToSignedInProfile();
    Store(Key, list);
    Preferences::Save();
}

bool PendingGameEndMetrics::TryLoadSavedList(PendingResults& list) {
    // Loads even when the key is missing, which gives an empty list; the return value tells that
    // apart from a stored empty one.
    list = LoadStored(Key);
    return Preferences::HasKey(Key);
}

bool PendingGameEndMetrics::CanApplyOnAppLaunch(const PendingResults& list) {
    // A matching id is not enough, since the profile's own data may not be loaded yet.
    return list.HalvaneProfileId == LocalUser::GetHalvaneProfileId() && LocalUser::IsSignedInProfileLoaded();
}

void PendingGameEndMetrics::ApplyPendingMetricUpdates(PendingGameEndMetricList& list) {
    // Without a list put away for this profile no switch is made, and results that belong to
    // another one are refused by the next check.
    if (Preferences::HasKey(KeyWhileAway(LocalUser::GetHalvaneProfileId()))) list.TurnToSignedInProfile();
    if (!CanApplyOnAppLaunch(list) || list.PendingMetricUpdates.empty()) return;

    // Walks a copy, so an update that changes the list while it is being applied cannot upset the
    // loop.
    for (const auto& update : std::vector(list.PendingMetricUpdates)) update->TryApplyUpdate();
    if (std::erase_if(list.PendingMetricUpdates, [](const auto& update) { return update->IsApplied(); }) == 0) return;

    // The profile first: should the game die in between, a result is booked twice rather than never.
    LocalUser::Save();
    LocalUser::FlushSave();
    Save(list);
}

}  // namespace player
