#pragma once

#include <string>

#include "core/runtime/komponent_singleton.h"
#include "skins/catalogue/skin.h"

namespace game {
class InGameText;
class PlayerSnakeController;
}  // namespace game

namespace skins {

/// The running quest's line in the match display: how far its skin's goal is, counting this life, and the win the
/// moment the goal is met. It is set up afresh each time the display opens.
class SkinQuestInGameTaskTextController : public core::KomponentSingleton<SkinQuestInGameTaskTextController> {
public:
    bool IsQuestOngoing = false;

    /// The display calls these on every score change and every kill by the player.
    void UpdateScoreTaskTextIfNeeded();
    void UpdateKillTaskTextIfNeeded();
    bool ShouldUpdateTaskText() const { return IsQuestOngoing && skinToUnlock; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnQuestEnded() { hasQuestExpiredWhileInGame = true; }
    void Update(UnlockConditionType type);
    int CurrentValue();
    /// The player's snake once it has spawned in this match, or none before.
    const game::PlayerSnakeController* PlayerSnake();
    std::string ProgressText(int current) const;
    void StopTracking();

    Ref<game::InGameText> QuestTaskText;
    SkinPtr skinToUnlock;
    Ref<game::PlayerSnakeController> player;
    bool hasQuestExpiredWhileInGame = false;

    DESCRIBE(SkinQuestInGameTaskTextController, (KomponentSingleton), QuestTaskText)
};

}  // namespace skins
