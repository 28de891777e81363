#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or a mouse with its left button down. Positions are in the logical screen's pixels, from the
/// bottom left. A touch is Began for exactly one frame and Ended or Canceled for exactly one later frame.
struct Touch {
    static constexpr int MouseId = 0;
    static constexpr int VirtualMouseId = 1'000'000;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 startPosition{0};
    /// Since the last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A key by what it means in the current layout. A letter or digit is its lower-case character: `Key('v')`.
enum class Key : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Home = 0x4000004A,
    End = 0x4000004D,
    Right = 0x4000004F,
    Left = 0x40000050,
    Down = 0x40000051,
    Up = 0x40000052,
    KeypadEnter = 0x40000058,
};

/// One step of typing: either text, or a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key = Key::None;
    bool shift = false;
    bool control = false;
};

enum class MouseButton { Left, Middle, Right, Count };

/// What the player's hands are doing in this frame. Game controls belong in InputActions; this is for touches and for
/// the UI.
class Input {
public:
    /// Every frame, once the devices are read and the actions have fired, and before the UI hears of anything.
    static inline Event<> AfterUpdate;

    /// Oldest first.
    static std::span<const Touch> Touches();
    /// What the UI is pointed at with: the touches, and then the virtual mouse while its button is down.
    static std::span<const Touch> Pointers();
    static bool IsMultiTouchEnabled();
    /// While this is off, a touch that begins beside another is ignored.
    static void SetMultiTouchEnabled(bool enabled);

    static Vec2 MousePosition();
    static bool IsDown(MouseButton button);
    /// Notches turned in this frame; positive is up and right.
    static Vec2 WheelDelta();

    static bool IsDown(Key key);
    /// In this frame; repeats do not count.
    static bool WasPressed(Key key);

    /// Lets text arrive, with the input method's window beside `area` (in screen pixels). May be called again to move
    /// it.
    static void StartTextInput(Rect2 area);
    static void StopTextInput();
    static bool IsTextInputActive();
    /// This frame's, in order.
    static std::span<const Keystroke> Keystrokes();
    /// What the input method shows but has not yet committed.
    static const std::string& Composition();

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

/// A pointer that code moves and clicks, so that a pad can work the menus. The UI hears it; Input::Touches() does not.
class VirtualMouse {
public:
    static bool IsEnabled();
    /// Off at launch. Switching it off cancels a press.
    static void SetEnabled(bool enabled);
    /// In screen pixels from the bottom left.
    static Vec2 Position();
    static void SetPosition(Vec2 position);
    static void SetPressed(bool pressed);
};

}  // namespace engine
