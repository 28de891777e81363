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

/// Announces an event while several can run.
class LiveEventStartPopup : public engine::Component {
public:
    void UpdatePlayButton() {}
};

/// Announces the one event that has begun or is about to.
class NewLiveEventStartPopup : public engine::Component {
public:
    SnakeLiveEvent* CurrentLiveEvent = nullptr;

    void UpdatePlayButton() {}
};

/// The popup for a finished ladder.
class AllEventSkinsUnlockedUI : public engine::Component {
public:
    /// True also when there is no event to show it for.
    static bool HasShownAllEventSkinsPopup() { return true; }
    static bool HasShownAllEventSkinsPopup(int /*eventID*/) { return true; }
    void UpdateWithSnakeLiveEvent(const SnakeLiveEvent* /*liveEvent*/) {}

private:
    DESCRIBE(AllEventSkinsUnlockedUI, (engine::Component))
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

/// Announces an event's skin in the match that earned it. It is in no scene yet.
class LiveEventSkinUnlockPopup : public engine::Component {
public:
    static inline Ref<LiveEventSkinUnlockPopup> current;

    void Setup(const std::shared_ptr<skins::Skin>& /*skin*/) {}
};

}  // namespace liveevents
