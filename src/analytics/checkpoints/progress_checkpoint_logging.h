#pragma once

#include <cstddef>
#include <vector>

#include "analytics/checkpoints/progress_checkpoint_factory.h"

namespace analytics {

/// Collects the checkpoints of one game, each as it is first reached, and reports them when the player dies. The
/// match's top list owns one.
class ProgressCheckpointLogging {
public:
    ProgressCheckpointLogging();

    /// Starts the clock. Checkpoints always go to the games SDK and to attribution; the flag adds our own analytics.
    void Init(bool shouldLogProgressToAWX);
    /// For a fresh game: forgets the checkpoints and restarts the clock. The flag stays.
    void Reset();

    /// `position` counts from 0, and is -1 when the player is not listed.
    void CacheProgressCheckpoint(int position);
    /// Sends those that have not been sent yet.
    void LogProgressCheckpointsReached();

private:
    ProgressCheckpointFactory _factory;
    std::vector<RankProgressCheckpoint> _checkpoints;
    bool _shouldLogProgressToAWX = false;
    std::size_t _nextCheckpointToLog = 0;
};

}  // namespace analytics
