/*
 * Maps a zero-based place to the smallest listed rank that contains it and stamps the result with
 * the seconds since Init. Init must come first, since the stamp is the distance from the start it
 * stores.
 */
#include "analytics/checkpoints/progress_checkpoint_factory.h"

#include "app/time/game_time.h"

namespace analytics {

using app::DateTimeUtil;

void ProgressCheckpointFactory::Init() {
    _gameStartTimestamp = DateTimeUtil::GetCurrentTimestampMilliseconds();
}

ProgressCheckpointFactory::Result ProgressCheckpointFactory::TryCreate(int position) const {
    constexpr int NotListed = -1;
    constexpr struct {
        int places;
        double number;
        const char* name;
    } Ranks[] = {{1, 5, RANK_1}, {2, 4, RANK_2}, {3, 3, RANK_3}, {5, 2, RANK_5}, {10, 1, RANK_10}, {20, 0, RANK_20}};

    // The first match wins, so the rows must stay in rising order of places. Position 3 fails 1, 2
    // and 3, then passes 5 and becomes "rank5" with number 2; position 20 passes none and fails.
    for (const auto& rank : Ranks) {
        if (position != NotListed && position < rank.places)
            return CreateRankProgressCheckpoint(rank.number, rank.name, "");
    }
    return Result::Fail(INVALID_RANK);
}

ProgressCheckpointFactory::Result ProgressCheckpointFactory::CreateRankProgressCheckpoint(
    double checkpointNumber, std::string checkpointName, std::string checkpointDesc) const {
    const double seconds = (DateTimeUtil::GetCurrentTimestampMilliseconds() - _gameStartTimestamp) / 1000;
    return Result::Success(
        {checkpointNumber, std::move(checkpointName), seconds, CHECKPOINT_TYPE, std::move(checkpointDesc)});
}

}  // namespace analytics
