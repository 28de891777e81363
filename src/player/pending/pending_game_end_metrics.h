#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset_object.h"
#include "player/pending/pending_metric_update.h"

namespace player {

/// The results that one profile has earned and not yet had booked.
struct PendingResults {
    std::string HalvaneProfileId;
    std::vector<std::shared_ptr<IPendingMetricUpdate>> PendingMetricUpdates;
};

/// The pending results of this run. The match, the results screen and the menu share the one in
/// assets/objects/pending_game_end_metrics.xml.
class PendingGameEndMetricList : public engine::AssetObject, public PendingResults {
public:
    /// The update belongs to whoever is signed in now.
    void Add(std::shared_ptr<IPendingMetricUpdate> update);
    /// Drops what was added in this run, because the ordinary end of a game is booking it.
    void ClearNewlyAdded();
    void Overwrite(const PendingResults& other) { static_cast<PendingResults&>(*this) = other; }

    /// Puts another profile's results away until it returns, and takes out the signed-in one's.
    void TurnToSignedInProfile();

private:
    std::vector<std::shared_ptr<IPendingMetricUpdate>> _newlyAdded;

    DESCRIBE(PendingGameEndMetricList, (AssetObject))
};

/// Keeps a death's results in the preferences until the player leaves the results screen, so that closing the game
/// there, or a crash, loses nothing.
class PendingGameEndMetrics {
public:
    static constexpr std::string_view PENDING_GAME_END_METRICS_KEY = "coil.run_pending_game_metrics";

    /// Adds the results of the life that has just ended, the board's points among them, and saves.
    static void RecordDeath(PendingGameEndMetricList& list, game::GameType gameType, int score);
    /// On the disk when this returns.
    static void Save(PendingGameEndMetricList& list);
    /// Whether there was a stored list. A garbled one is empty.
    static bool TryLoadSavedList(PendingResults& list);
    static bool CanApplyOnAppLaunch(const PendingResults& list);
    /// Books the signed-in profile's results, as far as they can be booked yet.
    static void ApplyPendingMetricUpdates(PendingGameEndMetricList& list);
};

}  // namespace player
