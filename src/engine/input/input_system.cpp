/*
 * Pumps SDL's events and runs the input phase of a frame. Quit, memory and window events go to
 * Application at once, sound device changes go to Audio, and the rest joins the queue in Devices.
 * Unless the game is paused, the frame then takes from that queue, updates the action bindings,
 * calls the after-input hook and collects the pointers. The constructor resets Devices and
 * subscribes to the frame and to Application; the destructor undoes both before it shuts down
 * SDL's subsystems.
 */
#include "engine/input/input_system.h"

#include <SDL2/SDL.h>

#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/input/devices.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

void DispatchWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SendFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SendFocus(false);
        // The game hears of the lost focus before the pause. Restoring lifts just the pause; focus
        // returns with its own event.
        case SDL_WINDOWEVENT_MINIMIZED: Application::SendFocus(false); return Application::SendPause(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SendPause(false);
        default: return;
    }
}

void OpenPad(SDL_Event arrival) {
    if (!SDL_GameControllerOpen(arrival.cdevice.which)) return;
    // SDL announces a new pad by device index but its removal by instance id, so the copy of the
    // event is rewritten to the id before it is queued.
    arrival.cdevice.which = SDL_JoystickGetDeviceInstanceID(arrival.cdevice.which);
    Devices::Enqueue(arrival);
}

void ClosePad(const SDL_Event& removal) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(removal.cdevice.which));
    Devices::Enqueue(removal);
}

}  // namespace

InputSystem::InputSystem(bool headless) {
    Devices::Reset();
    if (!headless) {
        // Without these two hints SDL also reports a finger as a mouse and a mouse as a finger,
        // and one press would count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        for (const std::uint32_t subsystem : {SDL_INIT_EVENTS, SDL_INIT_GAMECONTROLLER}) {
            // Only what really started is noted, so the destructor quits nothing else.
            if (SDL_InitSubSystem(subsystem) == 0) _subsystems |= subsystem;
        }
        // SDL starts with it on, and an input method would then swallow the steering keys.
        SDL_StopTextInput();
    }

    OnFrame(FramePhase::Input).Add(this, &InputSystem::Update);
    Application::FocusChanged.Add(this, [](bool hasFocus) {
        // A key let go while another window has the focus may never be reported here, and would
        // stay held without this.
        if (!hasFocus) Devices::EnqueueFocusLoss();
    });
    Application::PauseChanged.Add(this, [](bool isPaused) {
        if (isPaused) Devices::EnqueueFocusLoss();
    });
}

InputSystem::~InputSystem() {
    OnFrame(FramePhase::Input).RemoveAll(this);
    Application::FocusChanged.RemoveAll(this);
    Application::PauseChanged.RemoveAll(this);
    Input::AfterUpdate.Clear();
    Gamepads::Changed.Clear();
    Devices::Reset();
    if (_subsystems) SDL_QuitSubSystem(_subsystems);
}

void InputSystem::Update() {
    // Headless, `_subsystems` is 0 and SDL is not polled; simulated events are in the queue
    // already.
    SDL_Event event;
    while (_subsystems && SDL_PollEvent(&event)) Dispatch(event);
    // This comes after the polling because the event that ends the pause arrives through it.
    if (Application::IsPaused()) return Devices::DropQueuedPresses();

    // The order matters: bindings read the state taken here, and the hook may still move the
    // virtual mouse before the pointers are collected.
    Devices::Current().TakeQueuedEvents();
    _bindings.Update();
    Input::AfterUpdate.InvokeGuarded("the after-input hook");
    Devices::Current().CollectPointers();
}

void InputSystem::Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_APP_LOWMEMORY: return Application::SendLowMemory();
        case SDL_WINDOWEVENT: return DispatchWindowEvent(event.window);
        case SDL_CONTROLLERDEVICEADDED: return OpenPad(event);
        case SDL_CONTROLLERDEVICEREMOVED: return ClosePad(event);
        case SDL_AUDIODEVICEADDED:
        case SDL_AUDIODEVICEREMOVED:
            if (!event.adevice.iscapture) Audio::DeviceChanged.InvokeGuarded("a change of sound device");
            return;
        // Filtering the press is enough, since TouchTracker ignores moves and releases of a source
        // it has no touch for.
        case SDL_FINGERDOWN:
            // A trackpad reports fingers too, but those move the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) Devices::Enqueue(event);
            return;
        default: return Devices::Enqueue(event);
    }
}

}  // namespace engine
