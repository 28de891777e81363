#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/hud/in_game_text.h"

namespace liveevents {

class SnakeLiveEvent;

/// The one line of an event game's task: how far the player is towards the ladder skin in play, or towards the score
/// to beat in the Last Chance boss game. The manager starts it with the match and the score total feeds it.
class LiveEventInGameTask : public engine::Component {
public:
    static inline Ref<LiveEventInGameTask> Current;

    Ref<game::InGameText> TaskText;
    Ref<engine::SceneObject> TaskTextObject;
    bool IsTaskComplete = false;

    void TaskStart();
    /// Values below 0 take the active skin's own progress.
    void UpdateTaskText(int currentValue = -1, int requiredValue = -1);
    void TaskComplete();
    void DisableInGameTaskText();
    void ShowTaskUI(bool show);
    /// 1 while the line shows a text.
    int GetGoalPanelItemCount() const;
    /// The line follows the top list to its side of the screen.
    void OnTopListOrientationChanged(game::DeviceOrientation orientation);
    /// The text on the line; empty when it is hidden.
    const std::string& CurrentTaskString() const { return currentTaskString; }

    /// The event and skin that the line is about, for the game type under way.
    static SnakeLiveEvent* CurrentEvent();

private:
    void Awake() override { Current = this; }
    void OnDestroy() override;

    void StartAnimatingInGameTaskText(int currentValue, int requiredValue);
    std::string GetCurrentProgressString(int currentValue, int requiredValue) const;
    std::string GetUnlockConditionCurrentProgressString() const;
    std::string GetLocalizedTaskFor(int currentValue, int requiredValue, const std::string& typeText) const;
    void SetColors(bool isCompleted);
    void Hide();

    std::string currentTaskString;
    bool _isShowing = false;

    DESCRIBE(LiveEventInGameTask, (engine::Component), TaskText, TaskTextObject)
};

}  // namespace liveevents
