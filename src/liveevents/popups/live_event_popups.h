#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "liveevents/popups/live_event_in_game_task.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "liveevents/theme/live_event_ui_manager.h"

namespace skins {
class Skin;
}

// What the menus and the match ask of the live events' screens. No event is run yet, so nothing is ever due.
namespace liveevents {

class SnakeLiveEvent;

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

/// Announces an event's skin in the match that earned it. It is in no scene yet.
class LiveEventSkinUnlockPopup : public engine::Component {
public:
    static inline Ref<LiveEventSkinUnlockPopup> current;

    void Setup(const std::shared_ptr<skins::Skin>& /*skin*/) {}
};

}  // namespace liveevents
