#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "liveevents/theme/live_event_ui_manager.h"

namespace skins {
class Skin;
}

// What the menus and the match ask of the live events' screens. No event is run yet, so nothing is ever due.
namespace liveevents {

class SnakeLiveEvent;

/// Picks the one event popup that is due in the main menu.
class LiveEventPopupManager : public engine::Component {
public:
    static inline Ref<LiveEventPopupManager> Current;

    static bool ShouldShowLastChanceAllSkinsUnlockedPopup() { return false; }
    void TryToShowEventPopup() {}

private:
    void Awake() override { Current = this; }

    DESCRIBE(LiveEventPopupManager, (engine::Component))
};

/// The event's task line in a match.
class LiveEventInGameTask : public engine::Component {
public:
    static inline Ref<LiveEventInGameTask> Current;

    /// -1 takes a value from the active skin.
    void UpdateTaskText(int /*currentValue*/ = -1, int /*requiredValue*/ = -1) {}
    void DisableInGameTaskText() {}

private:
    void Awake() override { Current = this; }

    DESCRIBE(LiveEventInGameTask, (engine::Component))
};

}  // namespace liveevents
