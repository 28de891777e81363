/*
 * Drives one line of text in the match display from the running quest's skin. OnEnable picks the
 * skin and writes the first text; after that, score and kill calls refresh the line until the goal
 * is met or the quest has ended. The quest's end only sets a flag, so the text changes at the next
 * matching score or kill. The skin pointer decides whether anything is tracked.
 */
#include "skins/quests/skin_quest_in_game_task_text_controller.h"

#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "game/hud/in_game_text.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/quests/skin_quest_system.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "ui/localization/localization_manager.h"

namespace skins {
namespace {

std::string Localized(std::string_view key) {
    return ui::LocalizationManager::Instance().GetLocalizedText(key);
}

}  // namespace

void SkinQuestInGameTaskTextController::OnEnable() {
    KomponentSingleton::OnEnable();
    hasQuestExpiredWhileInGame = false;
    IsQuestOngoing = true;
    skinToUnlock = nullptr;
    const SkinQuestSystem* quests = SkinQuestSystem::Current;
    const SkinQuest* quest = quests ? quests->CurrentSkinQuest() : nullptr;
    // With no skin set, ShouldUpdateTaskText stays false, so later score and kill calls do nothing
    // even though IsQuestOngoing is true.
    if (!quest || !quest->SkinToUnlock || SkinHelper::IsSkinUnlocked(quest->SkinToUnlock)) {
        if (QuestTaskText) QuestTaskText->HideText(true);
        return;
    }
    if (player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::SkinQuestSystem))) return;
    SkinQuestSystem::OnSkinQuestEndedEvent.Add(this, &SkinQuestInGameTaskTextController::OnQuestEnded);
    // Forgets the snake of an earlier display, so that PlayerSnake looks for the living one again.
    player = nullptr;
    skinToUnlock = quest->SkinToUnlock;
    if (QuestTaskText) QuestTaskText->SetupInGameText(ProgressText(CurrentValue()), skinToUnlock->ID, false);
}

void SkinQuestInGameTaskTextController::OnDisable() {
    KomponentSingleton::OnDisable();
    IsQuestOngoing = false;
    SkinQuestSystem::OnSkinQuestEndedEvent.RemoveAll(this);
}

void SkinQuestInGameTaskTextController::UpdateScoreTaskTextIfNeeded() {
    if (ShouldUpdateTaskText()) Update(UnlockConditionType::Score);
}

void SkinQuestInGameTaskTextController::UpdateKillTaskTextIfNeeded() {
    if (ShouldUpdateTaskText()) Update(UnlockConditionType::Kill);
}

// A score goal adds what this life has earned to the stored value: 300 stored and 120 since the
// spawn give 420. Other goals use the stored value alone. The sum stops at the limit of int
// instead of wrapping.
int SkinQuestInGameTaskTextController::CurrentValue() {
    const int stored = skinToUnlock->UnlockConditionCurrentValue();
    if (skinToUnlock->UnlockType() != UnlockConditionType::Score) return stored;
    const game::PlayerSnakeController* snake = PlayerSnake();
    return snake ? engine::SaturatingAdd(stored, snake->AccumulatedScoreSinceSpawn()) : stored;
}

const game::PlayerSnakeController* SkinQuestInGameTaskTextController::PlayerSnake() {
    // The line is set up as the match opens, before the snake spawns: after a launch the match has no snake yet, and
    // later the one it has still holds the last life's score until the spawn.
    if (!player) {
        const auto& match = game::CoreGameController::current;
        if (match && match->player && match->player->IsAlive()) player = match->player.Get();
    }
    return player.Get();
}

std::string SkinQuestInGameTaskTextController::ProgressText(int current) const {
    const std::string& key = skinToUnlock->UnlockConditionTypeTextFormat();
    const int required = skinToUnlock->UnlockConditionRequiredValue();
    const std::string format = Localized(key + "TotalText");
    // Without a translation the line is still readable: a key of Score with 420 of 1000 gives
    // "Score 420/1000 total".
    if (format.empty()) return fmt::format("{} {}/{} total", key, current, required);
    return engine::Format(format, current, required);
}

void SkinQuestInGameTaskTextController::Update(UnlockConditionType type) {
    if (skinToUnlock->UnlockType() != type || !QuestTaskText) return;
    const int current = CurrentValue();
    // The goal is tested before the expiry flag, so reaching the required value, even exactly,
    // shows the win although the quest has ended meanwhile.
    if (current < skinToUnlock->UnlockConditionRequiredValue()) {
        if (!hasQuestExpiredWhileInGame) return QuestTaskText->ChangeText(ProgressText(current));
        QuestTaskText->ChangeText(Localized("QuestEndedText"));
        return StopTracking();
    }
    QuestTaskText->ChangeText(Localized("SkinUnlockedText"));
    if (UnlockConditionController* conditions = UnlockConditionController::Current) {
        // The required value is passed, not the current one, which may be higher. This must come
        // before StopTracking, which drops the skin that is read here.
        conditions->ForceUpdateUnlockedConditionValue(skinToUnlock->UnlockCondition(),
                                                      skinToUnlock->UnlockConditionRequiredValue());
    }
    StopTracking();
}

void SkinQuestInGameTaskTextController::StopTracking() {
    skinToUnlock = nullptr;
    IsQuestOngoing = false;
}

}  // namespace skins
