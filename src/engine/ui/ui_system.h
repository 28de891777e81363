#pragma once

#include "engine/ui/canvas/display_list.h"
#include "engine/ui/events/event_system.h"

namespace engine {

/// The UI's share of a frame: pointer events before the updates, layout after them, and the canvases over the world.
class UiSystem {
public:
    UiSystem();
    UiSystem(const UiSystem&) = delete;
    ~UiSystem();

private:
    EventSystem _events;
    DisplayList _display;
};

}  // namespace engine
