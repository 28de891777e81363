#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/input/button_set.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/input/touch_tracker.h"

union SDL_Event;

namespace engine {

/// The state of every input device, as this frame sees it. Real and simulated events wait in one queue; a frame takes
/// them in order until one would undo something that the frame has yet to show.
struct Devices {
    struct Pad {
        static constexpr int AxisCount = 6;

        ButtonSet buttons;
        /// Those of them that the actions may have.
        ButtonSet actionButtons;
        std::array<float, AxisCount> axes{};
        bool isPaired = true;
    };

    struct VirtualPointer {
        bool isEnabled = false;
        Vec2 position{0};
        /// The button's states that the tracker has yet to hear of.
        std::deque<bool> changes;
        TouchTracker tracker;
    };

    TouchTracker touches;
    VirtualPointer virtualMouse;
    std::vector<Touch> pointers;

    Vec2 mousePosition{0};
    Vec2 wheel{0};
    ButtonSet mouseButtons;

    /// By their place on the keyboard, and only those that the actions may have.
    ButtonSet scancodes;
    /// By their meaning.
    ButtonSet keys;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    bool isTextInputActive = false;
    Ref<const Object> keyOwner;
    /// Stands in for the desktop's when there is no window.
    std::string clipboard;

    std::map<GamepadId, Pad> pads;

    static Devices& Current();
    /// Back to how they are at launch.
    static void Reset();

    /// A pad's arrival must carry its instance id, not its device index.
    static void Enqueue(const SDL_Event& event);
    /// Everything that is held lets go, in its turn.
    static void EnqueueFocusLoss();
    /// For a paused game, which must not find presses waiting when it goes on.
    static void DropQueuedPresses();

    void TakeQueuedEvents();
    /// After the game has had its chance to move the virtual mouse.
    void CollectPointers();

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const SDL_Event& event);
    bool ApplyMouse(const SDL_Event& event);
    bool ApplyFinger(const SDL_Event& event);
    bool ApplyKey(const SDL_Event& event);
    bool ApplyPad(const SDL_Event& event);
    bool ReleaseAll();
};

}  // namespace engine
