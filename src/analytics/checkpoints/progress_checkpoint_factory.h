#pragma once

#include <string>

#include "sdk/base/result.h"
#include "sdk/telemetry/in_game_event.h"

namespace analytics {

/// A place in the match's top list that the player has reached.
struct RankProgressCheckpoint {
    /// Higher for a better place.
    double CheckpointNumber = 0;
    std::string CheckpointName;
    /// Seconds since the game began.
    double Timestamp = 0;
    std::string checkpointType;
    std::string checkpointDesc;
    /// Neither this checkpoint nor any after it is sent.
    bool Consumed = false;

    void Consume() { Consumed = true; }
    sdk::ProgressCheckpointComplete ToTelemetry() const {
        return {CheckpointNumber, CheckpointName, checkpointType, checkpointDesc};
    }
};

/// Turns places in the top list into checkpoints, stamped by a clock that starts with the game.
class ProgressCheckpointFactory {
public:
    using Result = sdk::Result<RankProgressCheckpoint, std::string>;

    static constexpr char RANK_1[] = "rank1";
    static constexpr char RANK_2[] = "rank2";
    static constexpr char RANK_3[] = "rank3";
    static constexpr char RANK_5[] = "rank5";
    static constexpr char RANK_10[] = "rank10";
    static constexpr char RANK_20[] = "rank20";
    static constexpr char CHECKPOINT_TYPE[] = "RANK";
    static constexpr char INVALID_RANK[] = "Invalid Rank";

    /// Starts the clock.
    void Init();
    void Reset() { _gameStartTimestamp = 0; }
    bool IsStarted() const { return _gameStartTimestamp != 0; }

    /// `position` counts from 0, and is -1 when the player is not listed.
    Result TryCreate(int position) const;
    Result CreateRankProgressCheckpoint(double checkpointNumber, std::string checkpointName,
                                        std::string checkpointDesc) const;

private:
    /// Unix milliseconds.
    double _gameStartTimestamp = 0;
};

}  // namespace analytics
