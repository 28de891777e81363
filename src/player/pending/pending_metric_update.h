#pragma once

#include <memory>
#include <string>

#include "player/pending/pending_score.h"

namespace player {

/// A result that can be booked later, and in another run of the game.
class IPendingMetricUpdate {
public:
    virtual ~IPendingMetricUpdate() = default;

    virtual bool IsApplied() const = 0;
    virtual void TryApplyUpdate() = 0;

    virtual core::Json ToJson() const = 0;
    /// Null for a kind that this version does not know.
    static std::shared_ptr<IPendingMetricUpdate> FromJson(const core::Json& json);
};

/// Books a life's score in the statistics, as leaving the results screen would have.
class PendingScoreUpdate final : public IPendingMetricUpdate {
public:
    explicit PendingScoreUpdate(std::shared_ptr<const PendingScore> score) : ScoreData(std::move(score)) {}

    bool IsApplied() const override { return _isApplied; }
    void TryApplyUpdate() override;
    core::Json ToJson() const override;

private:
    std::shared_ptr<const PendingScore> ScoreData;
    bool _isApplied = false;
};

/// Books a life's score towards a skin quest, and leaves the statistics alone.
class PendingSkinQuestScoreUpdate final : public IPendingMetricUpdate {
public:
    explicit PendingSkinQuestScoreUpdate(std::shared_ptr<const PendingSkinQuestScore> score)
        : ScoreData(std::move(score)) {}

    bool IsApplied() const override { return _isApplied; }
    void TryApplyUpdate() override;
    core::Json ToJson() const override;

private:
    std::shared_ptr<const PendingSkinQuestScore> ScoreData;
    bool _isApplied = false;
};

/// Books a board game's points on the event board that was running at its end, which sends them from there.
class PendingEventBoardScoreUpdate final : public IPendingMetricUpdate {
public:
    PendingEventBoardScoreUpdate(std::string eventKey, int points) : EventKey(std::move(eventKey)), Score(points) {}

    bool IsApplied() const override { return _isApplied; }
    void TryApplyUpdate() override;
    core::Json ToJson() const override;

private:
    /// Empty when the board did not know its event yet.
    std::string EventKey;
    int Score;
    bool _isApplied = false;
};

}  // namespace player
