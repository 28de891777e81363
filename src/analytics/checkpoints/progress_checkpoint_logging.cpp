/*
 * Gathers a game's checkpoints in the order they are reached and sends the unsent ones on request.
 * The index splits the list into sent and unsent; sent entries stay in it so that the duplicate
 * check covers the whole game. Reset therefore has to clear the list and the index together.
 */
#include "analytics/checkpoints/progress_checkpoint_logging.h"

#include <algorithm>

#include "analytics/log_manager.h"
#include "sdk/halvane_games_sdk.h"
#include "sdk/telemetry/telemetry_api.h"

namespace analytics {

ProgressCheckpointLogging::ProgressCheckpointLogging() {
    constexpr std::size_t KindsOfCheckpoint = 6;
    _checkpoints.reserve(KindsOfCheckpoint);
}

void ProgressCheckpointLogging::Init(bool shouldLogProgressToAWX) {
    _shouldLogProgressToAWX = shouldLogProgressToAWX;
    // The top list also comes back for a revive, which goes on with the same game and its clock. A fresh game
    // restarts the clock by its reset.
    if (!_factory.IsStarted()) _factory.Init();
}

void ProgressCheckpointLogging::Reset() {
    _checkpoints.clear();
    _nextCheckpointToLog = 0;
    // Init instead of the factory's own Reset leaves the clock running, so a later Init here won't
    // restart it.
    _factory.Init();
}

void ProgressCheckpointLogging::CacheProgressCheckpoint(int position) {
    _factory.TryCreate(position).OnSuccess([this](const RankProgressCheckpoint& reached) {
        // Position 4 gives "rank5" once, however often it recurs. A jump straight to position 0
        // adds only "rank1", not the ranks passed over.
        if (std::ranges::count(_checkpoints, reached.CheckpointNumber, &RankProgressCheckpoint::CheckpointNumber) ==
            0) {
            _checkpoints.push_back(reached);
        }
    });
}

void ProgressCheckpointLogging::LogProgressCheckpointsReached() {
    while (_nextCheckpointToLog < _checkpoints.size() && !_checkpoints[_nextCheckpointToLog].Consumed) {
        // The index moves on before delivery, so an entry counts as sent even when a receiver is
        // absent.
        const RankProgressCheckpoint checkpoint = _checkpoints[_nextCheckpointToLog++];
        const sdk::ProgressCheckpointComplete event = checkpoint.ToTelemetry();
        if (const auto& gamesSdk = sdk::HalvaneGamesSdk::Instance) gamesSdk->TelemetryApi().LogEvent(event);
        LogManager* log = LogManager::SharedInstance;
        if (!log) continue;
        log->LogAppsflyerEvent(event.name, event);
        if (_shouldLogProgressToAWX)
            log->LogHalvaneProgressCheckpointEvent(checkpoint.CheckpointName, checkpoint.Timestamp);
    }
}

}  // namespace analytics
