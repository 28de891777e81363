#pragma once

#include <cstdint>
#include <memory>

#include "core/json/json.h"
#include "engine/describe/describe.h"

namespace engine {
struct Type;
}
namespace game {
enum class GameType;
}

namespace player {

/// The score of a life that has ended but whose results the player has not yet left, with what it counts towards.
class PendingScore {
public:
    int Score = 0;

    virtual ~PendingScore() = default;

    /// False keeps it waiting, because what it counts towards is not loaded yet.
    virtual bool ShouldApplyUpdate() const = 0;
    /// Does nothing when what it counted towards is over.
    virtual void ApplyScoreUpdate() const = 0;

    core::Json ToJson() const;
    /// Null for a kind that this version does not know.
    static std::shared_ptr<PendingScore> FromJson(const core::Json& json);

private:
    virtual const engine::Type& Description() const = 0;

    DESCRIBE(PendingScore, (), Score)
};

class NormalGamePendingScore final : public PendingScore {
public:
    bool ShouldApplyUpdate() const override { return true; }
    void ApplyScoreUpdate() const override {}

private:
    const engine::Type& Description() const override;

    DESCRIBE(NormalGamePendingScore, (PendingScore))
};

class PendingDailyChallengeScore final : public PendingScore {
public:
    int ActiveDcSkinId = 0;
    /// When that skin's offer ends, in Unix seconds of the server's clock shifted to the device's zone. Only kept: the
    /// score counts after it too.
    std::int64_t CurrentDcEndTime = 0;

    bool ShouldApplyUpdate() const override;
    void ApplyScoreUpdate() const override;

private:
    const engine::Type& Description() const override;

    DESCRIBE(PendingDailyChallengeScore, (PendingScore), ActiveDcSkinId, CurrentDcEndTime)
};

class PendingLiveEventScore final : public PendingScore {
public:
    int ActiveLESkinId = 0;

    bool ShouldApplyUpdate() const override;
    void ApplyScoreUpdate() const override;

private:
    const engine::Type& Description() const override;

    DESCRIBE(PendingLiveEventScore, (PendingScore), ActiveLESkinId)
};

class PendingSkinQuestScore final : public PendingScore {
public:
    int SkinQuestSkinId = 0;

    bool ShouldApplyUpdate() const override;
    void ApplyScoreUpdate() const override;

private:
    const engine::Type& Description() const override;

    DESCRIBE(PendingSkinQuestScore, (PendingScore), SkinQuestSkinId)
};

/// Picks the kind of pending score at the moment of death.
class PendingScoreFactory {
public:
    static std::shared_ptr<PendingScore> Create(game::GameType gameType, int score);
    static std::shared_ptr<PendingScore> CreateForGameTypeDaily(int score);
    static std::shared_ptr<PendingScore> CreateForGameTypeEvent(int score);
    /// These two give null when nothing of their kind is being played for.
    static std::shared_ptr<PendingLiveEventScore> TryCreatePendingLiveEventScore(int score);
    static std::shared_ptr<PendingSkinQuestScore> TryCreateForSkinQuest(int score);
};

}  // namespace player
