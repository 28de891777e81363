#pragma once

// What the menus and the match ask of the live events: the popup that is due in the main menu and the task line.
#include "liveevents/popups/live_event_in_game_task.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "liveevents/theme/live_event_ui_manager.h"
