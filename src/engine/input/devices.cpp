/*
 * Queues SDL events and replays them, a frame at a time, into the device state that controls read.
 * TakeQueuedEvents opens the frame and passes the events in order to Apply, whose handlers return
 * false when a change has to wait. CollectPointers goes after it, since it copies the touches and
 * adds those of the virtual mouse. A refused event is applied again from its start in the next
 * frame, so each handler must bear a second run.
 */
#include "engine/input/devices.h"

#include <SDL2/SDL.h>

#include "engine/render/screen.h"

namespace engine {
namespace {

static_assert(Devices::Pad::AxisCount == SDL_CONTROLLER_AXIS_MAX);
// ApplyKey casts SDL's key symbols straight to Key, so the values have to agree.
static_assert(static_cast<int>(Key::Home) == SDLK_HOME && static_cast<int>(Key::End) == SDLK_END);
static_assert(static_cast<int>(Key::Right) == SDLK_RIGHT && static_cast<int>(Key::Up) == SDLK_UP);
static_assert(static_cast<int>(Key::KeypadEnter) == SDLK_KP_ENTER);
static_assert(static_cast<int>(PadButton::Confirm) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadButton::Cancel) == SDL_CONTROLLER_BUTTON_B);

Devices devices;
std::deque<SDL_Event> queue;

}  // namespace

Devices& Devices::Current() {
    return devices;
}

void Devices::Reset() {
    devices = {};
    queue.clear();
}

void Devices::Enqueue(const SDL_Event& event) {
    queue.push_back(event);
}

void Devices::EnqueueFocusLoss() {
    Enqueue({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
}

// Releases and motion stay queued, so that what is already held can still be let go. A button's
// release whose press was dropped here changes nothing, as ButtonSet accepts a state it already
// has.
void Devices::DropQueuedPresses() {
    std::erase_if(queue, [](const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEWHEEL:
            case SDL_FINGERDOWN:
            case SDL_KEYDOWN:
            case SDL_TEXTINPUT:
            case SDL_CONTROLLERBUTTONDOWN: return true;
            default: return false;
        }
    });
}

// Stops at the first refused event and keeps those behind it, which preserves their order. A key
// that goes down, up and down within one frame is thus seen down in this frame, up in the next and
// down in the third.
void Devices::TakeQueuedEvents() {
    touches.BeginFrame();
    mouseButtons.BeginFrame();
    scancodes.BeginFrame();
    keys.BeginFrame();
    for (auto& [id, pad] : pads) {
        pad.buttons.BeginFrame();
        pad.actionButtons.BeginFrame();
    }
    wheel = Vec2(0);
    keystrokes.clear();

    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

void Devices::CollectPointers() {
    auto& [isEnabled, position, changes, tracker] = virtualMouse;
    tracker.BeginFrame();
    if (!isEnabled) tracker.CancelAll();
    tracker.Move(TouchTracker::VirtualMouse, position);
    // A press or release that the tracker refuses stays at the front for the next frame, as in the
    // event queue.
    while (!changes.empty() && (changes.front() ? tracker.Press(TouchTracker::VirtualMouse, position)
                                                : tracker.Release(TouchTracker::VirtualMouse, position))) {
        changes.pop_front();
    }

    pointers.assign(touches.Touches().begin(), touches.Touches().end());
    pointers.insert(pointers.end(), tracker.Touches().begin(), tracker.Touches().end());
}

bool Devices::Apply(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ApplyMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ApplyFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ApplyKey(event);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: return ApplyPad(event);
        // The kind of window event is not looked at: any that is queued lets go of everything.
        case SDL_WINDOWEVENT: return ReleaseAll();
        case SDL_MOUSEWHEEL: wheel += Vec2(event.wheel.preciseX, event.wheel.preciseY); return true;
        case SDL_TEXTEDITING: composition = event.edit.text; return true;
        case SDL_TEXTINPUT:
            composition.clear();
            keystrokes.push_back({.text = event.text.text});
            return true;
        default: return true;
    }
}

bool Devices::ApplyMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        mousePosition = Screen::FromWindow({event.motion.x, event.motion.y});
        return touches.Move(TouchTracker::Mouse, mousePosition);
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // SDL counts buttons from 1, so left becomes 0 and right, its 3, becomes 2.
    const int button = event.button.button - SDL_BUTTON_LEFT;
    mousePosition = Screen::FromWindow({event.button.x, event.button.y});
    if (!mouseButtons.Set(button, down)) return false;
    if (button != static_cast<int>(MouseButton::Left)) return true;
    // If the touch is refused after the button was set, the next try passes Set, which finds the
    // button already in that state, and gets here again.
    return down ? touches.Press(TouchTracker::Mouse, mousePosition)
                : touches.Release(TouchTracker::Mouse, mousePosition);
}

bool Devices::ApplyFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is 640.
    const Vec2 position = Screen::FromWindow(Vec2(finger.x, finger.y) * Vec2(Screen::WindowSize()));
    if (event.type == SDL_FINGERDOWN) return touches.Press(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) return touches.Release(finger.fingerId, position);
    return touches.Move(finger.fingerId, position);
}

bool Devices::ApplyKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keysym& key = event.key.keysym;
    if (!keys.Set(key.sym, down)) return false;
    // Releases always reach the actions, so a key held when a text field opens does not stay
    // stuck. Repeats never do, so a key still held when the field closes does not start an action.
    const bool isForActions = !down || !(event.key.repeat || isTextInputActive || keyOwner);
    if (isForActions && !scancodes.Set(key.scancode, down)) return false;
    // Keystrokes are added after both sets have accepted the event, so one that is retried is not
    // typed twice. A repeat passes the sets unchanged and adds another keystroke.
    if (down) {
        keystrokes.push_back({.key = static_cast<Key>(key.sym),
                              .shift = keys.IsDown(SDLK_LSHIFT) || keys.IsDown(SDLK_RSHIFT),
                              .control = keys.IsDown(SDLK_LCTRL) || keys.IsDown(SDLK_RCTRL)});
    }
    return true;
}

bool Devices::ApplyPad(const SDL_Event& event) {
    // Every pad event begins as a device event does.
    const GamepadId id{event.cdevice.which};
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // A pad that is already known is neither replaced nor announced again.
        if (pads.try_emplace(id).second) Gamepads::Changed.InvokeGuarded("a pad's arrival", id, DeviceChange::Added);
        return true;
    }
    const auto found = pads.find(id);
    // An event of an unknown pad counts as done; refusing it would hold up the queue for good.
    if (found == pads.end()) return true;
    Pad& pad = found->second;

    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Erased before the listeners run, so they find the pad already gone; the reference to it
        // must not be used after this.
        pads.erase(found);
        Gamepads::Changed.InvokeGuarded("a pad's removal", id, DeviceChange::Removed);
    } else if (event.type != SDL_CONTROLLERAXISMOTION) {
        const bool isDown = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (!pad.buttons.Set(event.cbutton.button, isDown)) return false;
        // A pad has no Escape key: its back button leaves a text field as Escape does, and goes no further.
        const bool leavesField = isTextInputActive && event.cbutton.button == SDL_CONTROLLER_BUTTON_B;
        if (leavesField && isDown) keystrokes.push_back({.key = Key::Escape});
        // While the keys have an owner or a field is being left, the press is recorded in buttons
        // but stays hidden from the actions.
        pad.actionButtons.Set(event.cbutton.button, isDown && !keyOwner && !leavesField);
    } else if (event.caxis.axis < Pad::AxisCount) {
        // SDL's range is -32768 to 32767, so the lowest value would come out just below -1 without
        // the limit.
        pad.axes[event.caxis.axis] = std::max(-1.f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
    }
    return true;
}

bool Devices::ReleaseAll() {
    // Asked first, so that a refusal leaves the rest untouched and the whole event waits. The
    // button sets are then emptied without the limit of one change per frame.
    if (!touches.CancelAll()) return false;
    mouseButtons.ReleaseAll();
    scancodes.ReleaseAll();
    keys.ReleaseAll();
    for (auto& [id, pad] : pads) {
        pad.buttons.ReleaseAll();
        pad.actionButtons.ReleaseAll();
        pad.axes = {};
    }
    return true;
}

}  // namespace engine
