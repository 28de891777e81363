#pragma once

#include <functional>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/shell/popups/popup_transition_animation.h"

namespace liveevents {
class LiveEventTitleController;
class SnakeLiveEvent;
}  // namespace liveevents

namespace ui {

/// The parts of an event board's popup that take the event's look; any of them may be absent.
struct EventBoardLook {
    engine::Image* background = nullptr;
    engine::Image* dateShadow = nullptr;
    liveevents::LiveEventTitleController* title = nullptr;
    engine::Text* dates = nullptr;
    engine::Text* disclaimer = nullptr;
};

/// The event's popup background, title, dates in its date colour and disclaimer. Without an event the popup keeps
/// its own look; the disclaimer then hides.
void ShowEventBoardLook(const liveevents::SnakeLiveEvent* event, const EventBoardLook& look);

}  // namespace ui
