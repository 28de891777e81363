/*
 * Drives the line of text in a match that shows progress towards the active event skin or the last
 * chance boss. TaskStart picks the first numbers and shows the line, UpdateTaskText rewrites it as
 * values change, and TaskComplete either shows the won text or moves on to the next skin. They
 * share the current text, the showing flag and the completion flag, and updates are ignored unless
 * the line is showing and not complete. A last chance boss game branches off in several of the
 * methods, because its goal is a boss rather than the ladder's active skin.
 */
#include "liveevents/popups/live_event_in_game_task.h"

#include "app/config/live_event_ui_row.h"
#include "app/config/shared_app_config.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "game/hud/in_game_text.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/unlocks/unlock_condition_type.h"
#include "ui/localization/localization_manager.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {
namespace {

using game::GameType;
using skins::SkinPtr;
using skins::UnlockConditionType;

// GetCurrentProgressString fills in the current value, the required value and the boss's name, in
// that order: 120 and 500 give "Score 120/500 total to unlock" and the name.
constexpr std::string_view LastChanceFallback = "Score {0}/{1} total to unlock {2}!";

std::string Text(std::string_view key, std::string_view fallback = "") {
    return ui::LocalizationManager::Instance().GetLocalizedText(key, fallback);
}

std::string WonText() {
    return Text("LiveEventInGameSkinUnlockedText");
}

const LiveEventManager* Events() {
    return LiveEventManager::Current;
}

bool IsLastChanceBossGame() {
    return Events() && Events()->IsLastChanceBossGame();
}

SkinPtr ActiveSkin() {
    return Events() ? Events()->ActiveSkin() : nullptr;
}

// A missing skin, or one without a condition, counts as not completed.
bool IsCompleted(const SkinPtr& skin) {
    return skin && skin->UnlockCondition() && skin->UnlockCondition()->Completed();
}

/// The developers' switch that hides the match's interface; without a cheat manager the line shows.
bool IsCheatUIHidden() {
    const auto& cheats = devtools::NewCheatManager::Current;
    return cheats && !cheats->IsUIVisible();
}

/// The player's length now, which is the score of the match.
int PlayerScore() {
    const auto& match = game::CoreGameController::current;
    return match && match->player ? match->player->GetScore() : 0;
}

}  // namespace

void LiveEventInGameTask::OnDestroy() {
    if (Current == this) Current = nullptr;
}

SnakeLiveEvent* LiveEventInGameTask::CurrentEvent() {
    const LiveEventManager* events = Events();
    const auto& match = game::CoreGameController::current;
    if (!events || !match) return nullptr;
    const GameType type = match->GameType();
    // A leaderboard match that does not progress event tasks falls through to the last return and
    // gets null, as does any type but Event. Null keeps the line from being started or coloured.
    if (type == GameType::Leaderboard && events->ShouldProgressEventTasksWithGameType(type)) {
        return events->ActiveLeaderboardEvent();
    }
    return type == GameType::Event ? events->ActiveLiveEvent() : nullptr;
}

void LiveEventInGameTask::TaskStart() {
    IsTaskComplete = false;
    if (IsLastChanceBossGame()) return StartAnimatingInGameTaskText(PlayerScore(), Events()->LastChanceScoreToBeat());
    if (CurrentEvent()) SetColors(false);
    const SkinPtr skin = ActiveSkin();
    if (skin && skin->UnlockCondition() && skin->UnlockType() == UnlockConditionType::EventScoreTotal) {
        // The total starts at the condition's value plus the player's length now: 300 and a length
        // of 10 open the line at 310.
        return StartAnimatingInGameTaskText(skin->UnlockConditionCurrentValue() + PlayerScore(),
                                            skin->UnlockConditionRequiredValue());
    }
    // Negative values ask for the numbers to be read from the skin itself.
    StartAnimatingInGameTaskText(-1, -1);
}

void LiveEventInGameTask::StartAnimatingInGameTaskText(int currentValue, int requiredValue) {
    if (IsCheatUIHidden()) return;
    SnakeLiveEvent* event = CurrentEvent();
    if (!event || !TaskText) return;
    if (IsLastChanceBossGame()) {
        currentTaskString = GetCurrentProgressString(currentValue, requiredValue);
        const SkinPtr boss = Events()->LastChanceBossSkin();
        ShowTaskUI(true);
        TaskText->SetupInGameText(currentTaskString, boss ? boss->ID : 0, event->UI.ShouldRotateBossSnakeIconIngame());
        return;
    }
    const SkinPtr skin = ActiveSkin();
    // Tested before completion, so that a ladder already won hides the line instead of showing the
    // won text.
    if (!skin || event->AllEventSkinsUnlocked()) return Hide();
    // TaskComplete may call back into this method, but only after the ladder has moved to a skin
    // that is not completed, so the two do not go round endlessly.
    if (IsCompleted(skin)) return TaskComplete();
    // One negative value is enough to replace both, so -1 and 500 take the current and the
    // required value from the skin.
    if (currentValue < 0 || requiredValue < 0) {
        currentValue = skin->ProgressCurrentValue();
        requiredValue = skin->ProgressRequiredValue();
    }
    currentTaskString = GetLocalizedTaskFor(currentValue, requiredValue, skin->UnlockConditionTypeTextFormat());
    ShowTaskUI(true);
    TaskText->SetupInGameText(currentTaskString, skin->ID, false);
}

void LiveEventInGameTask::TaskComplete() {
    // Set ahead of the early return, so UpdateTaskText stays quiet even when there is no current
    // event.
    IsTaskComplete = true;
    SnakeLiveEvent* event = CurrentEvent();
    if (!event || !TaskText) return;
    SetColors(true);
    const bool isBossGame = IsLastChanceBossGame();
    // With the feature on, the ladder is not advanced here and the won text stays up.
    const bool advancesNow =
        !app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::LiveEventNextSkinTriggerOnGameEnd);
    if (advancesNow && !isBossGame) {
        const SkinPtr before = ActiveSkin();
        LiveEventManager::Current->RefreshActiveSkin(true);
        // A ladder that cannot move on (its last skin won, with no board) keeps the won text rather than going round.
        if (ActiveSkin() && ActiveSkin() != before && !IsCompleted(ActiveSkin())) {
            TaskText->HideText(true);
            // UpdateTaskText ignores a completed task, so the flag has to be lowered before the
            // next skin's line starts.
            IsTaskComplete = false;
            SetColors(false);
            return StartAnimatingInGameTaskText(-1, -1);
        }
    }
    const SkinPtr shown = isBossGame ? Events()->LastChanceBossSkin() : ActiveSkin();
    currentTaskString = WonText();
    ShowTaskUI(true);
    TaskText->SetupInGameText(currentTaskString, shown ? shown->ID : 0, event->UI.ShouldRotateBossSnakeIconIngame());
}

void LiveEventInGameTask::UpdateTaskText(int currentValue, int requiredValue) {
    if (IsTaskComplete || !TaskText || !_isShowing) return;
    std::string text = GetCurrentProgressString(currentValue, requiredValue);
    if (!IsLastChanceBossGame()) {
        const SkinPtr skin = ActiveSkin();
        if (!skin || !skin->UnlockCondition()) return;
        if (IsCompleted(skin)) {
            // Only the wording changes here; the completion flag and the ladder's advance are left
            // to TaskComplete.
            currentTaskString = WonText();
            return TaskText->ChangeText(currentTaskString);
        }
        const UnlockConditionType type = skin->UnlockType();
        if (type == UnlockConditionType::EventScoreTotal || type == UnlockConditionType::EventKillsTotal) {
            // Here each negative value is replaced on its own, unlike in
            // StartAnimatingInGameTaskText. Against a required 1000, a current value of 999 still
            // shows progress and 1000 shows the won text, even if the condition does not report
            // completion yet.
            if (currentValue < 0) currentValue = skin->ProgressCurrentValue();
            if (requiredValue < 0) requiredValue = skin->ProgressRequiredValue();
            text = currentValue < requiredValue
                       ? GetLocalizedTaskFor(currentValue, requiredValue, skin->UnlockConditionTypeTextFormat())
                       : WonText();
        } else {
            text = engine::Format(currentTaskString, text);
        }
    }
    currentTaskString = text;
    TaskText->ChangeText(text);
}

std::string LiveEventInGameTask::GetCurrentProgressString(int currentValue, int requiredValue) const {
    const std::string format = GetUnlockConditionCurrentProgressString();
    if (IsLastChanceBossGame())
        return engine::Format(format, currentValue, requiredValue, Events()->LastChanceBossName());
    // The format is already finished text outside a boss game, made from the skin's own progress,
    // so it can be returned as it is.
    if (currentValue < 0 || requiredValue < 0) return format;
    return engine::Format("{0} / {1}", currentValue, requiredValue);
}

// In a boss game this returns a pattern with its placeholders still open; otherwise it returns
// filled text such as "3 / 10", or nothing without an event or an active skin.
std::string LiveEventInGameTask::GetUnlockConditionCurrentProgressString() const {
    if (IsLastChanceBossGame()) {
        const std::string text = Text("LastChanceTaskStringText");
        // A translation made only of blanks counts as missing.
        return engine::Trim(text).empty() ? std::string(LastChanceFallback) : text;
    }
    const SkinPtr skin = ActiveSkin();
    if (!CurrentEvent() || !skin) return "";
    return engine::Format("{0} / {1}", skin->ProgressCurrentValue(), skin->ProgressRequiredValue());
}

// The type text matters only for conditions other than the two totals, where it completes the
// localization key.
std::string LiveEventInGameTask::GetLocalizedTaskFor(int currentValue, int requiredValue,
                                                     const std::string& typeText) const {
    const SkinPtr skin = ActiveSkin();
    const UnlockConditionType type = skin && skin->UnlockCondition() ? skin->UnlockType() : UnlockConditionType::None;
    if (type == UnlockConditionType::EventScoreTotal)
        // Not the quest line's "Total score", which may show beside it.
        return engine::Format(Text("EventScoreTotalText"), currentValue, requiredValue);
    if (type == UnlockConditionType::EventKillsTotal)
        return engine::Format(Text("KillTotalText"), currentValue, requiredValue);
    std::string pattern = Text("UnlockCondition" + typeText);
    // These texts mark their placeholder with square brackets, while Format expects braces: "Reach
    // [0]" becomes "Reach {0}", and with 3 of 10 it reads "Reach 3 / 10".
    std::ranges::replace(pattern, '[', '{');
    std::ranges::replace(pattern, ']', '}');
    return engine::Format(pattern, GetCurrentProgressString(currentValue, requiredValue));
}

void LiveEventInGameTask::SetColors(bool isCompleted) {
    const SnakeLiveEvent* event = CurrentEvent();
    if (!event || !TaskText) return;
    const std::string text =
        isCompleted ? event->UI.LiveEventTaskCompletedTextColor() : event->UI.LiveEventTaskStartTextColor();
    // An event that names no colour gets white.
    TaskText->ChangeTextColor(text.empty() ? SnakeLiveEventUI::STRING_COLOR_WHITE : text);
}

void LiveEventInGameTask::DisableInGameTaskText() {
    Hide();
}

void LiveEventInGameTask::Hide() {
    _isShowing = false;
    // With the text cleared and the flag lowered, GetGoalPanelItemCount gives 0 and UpdateTaskText
    // does nothing until the line is shown again.
    currentTaskString.clear();
    if (TaskText) TaskText->HideText(true);
}

void LiveEventInGameTask::ShowTaskUI(bool show) {
    // Under the cheat neither the flag nor the object changes, so a line that was not showing
    // stays that way.
    if (IsCheatUIHidden()) return;
    _isShowing = show;
    if (TaskTextObject) TaskTextObject->SetActive(show);
}

int LiveEventInGameTask::GetGoalPanelItemCount() const {
    // A line that is showing with an empty text, as when a translation is empty, takes no place in
    // the panel.
    return _isShowing && !currentTaskString.empty() ? 1 : 0;
}

void LiveEventInGameTask::OnTopListOrientationChanged(game::DeviceOrientation orientation) {
    if (!TaskText) return;
    // The orientation is set before the move, so the text goes to its end position with the new
    // orientation already in force.
    TaskText->SetOrientation(orientation);
    TaskText->MoveToEndPosition();
}

}  // namespace liveevents
