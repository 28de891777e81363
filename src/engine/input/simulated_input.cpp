/*
 * Builds SDL events by hand and puts them into the queue of Devices, so simulated input takes the
 * same path as real input from there on. Nothing changes until a frame takes the events from the
 * queue. Names of keys, pad buttons and axes are looked up through SDL, and an unknown one queues
 * nothing. Between calls the code keeps just the last mouse position and the last pad id.
 */
#include "engine/input/simulated_input.h"

#include <SDL2/SDL.h>

#include "engine/base/unicode.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Far above any that SDL gives a real pad.
int lastPadId = 1'000'000;
// Where the last Move or Press put the mouse, in window pixels. Button events repeat it, as a
// release is given no position.
Vec2i mouse{0};

void SendButton(std::uint32_t type, MouseButton button) {
    // MouseButton has SDL's order but starts at 0, while SDL starts at 1: Right is 2 here and 3
    // there.
    const auto number = static_cast<Uint8>(SDL_BUTTON_LEFT + static_cast<int>(button));
    Devices::Enqueue({.button = {.type = type, .button = number, .x = mouse.x, .y = mouse.y}});
}

void SendFinger(std::uint32_t type, int finger, Vec2 position) {
    // SDL gives finger positions as fractions of the window: (400, 150) in a window of 800 by 600
    // becomes (0.5, 0.25).
    const Vec2 fraction = position / Vec2(Screen::WindowSize());
    Devices::Enqueue({.tfinger = {.type = type, .fingerId = finger, .x = fraction.x, .y = fraction.y}});
}

bool SendKey(std::uint32_t type, const std::string& name) {
    // Both codes are filled in because Devices keeps keys by place as well as by meaning.
    const SDL_Keysym key{SDL_GetScancodeFromName(name.c_str()), SDL_GetKeyFromName(name.c_str())};
    if (key.scancode == SDL_SCANCODE_UNKNOWN) return false;
    Devices::Enqueue({.key = {.type = type, .keysym = key}});
    return true;
}

/// Moves as many whole code points as fit into an event's text, which starts out zeroed.
template <std::size_t Size>
void TakeText(std::string_view& text, char (&buffer)[Size]) {
    // A UTF-8 code point takes up to 4 bytes. The strict comparison below leaves room for it and a
    // closing zero: in a buffer of 32 the loop goes on up to length 27, so at most 31 bytes are
    // used.
    constexpr std::size_t LongestCodePoint = 4;
    std::size_t length = 0;
    while (length < text.size() && length + LongestCodePoint < Size) NextCodePoint(text, length);
    // The copy adds no terminator, which is why the buffer must be zeroed. The view then starts at
    // the first byte that did not fit.
    text.remove_prefix(text.copy(buffer, length));
}

}  // namespace

void SimulatedInput::Press(Vec2 position, MouseButton button) {
    // Must come first, as it stores the position that SendButton puts into its event.
    Move(position);
    SendButton(SDL_MOUSEBUTTONDOWN, button);
}

void SimulatedInput::Move(Vec2 position) {
    mouse = {RoundToInt(position.x), RoundToInt(position.y)};
    Devices::Enqueue({.motion = {.type = SDL_MOUSEMOTION, .x = mouse.x, .y = mouse.y}});
}

void SimulatedInput::Release(MouseButton button) {
    SendButton(SDL_MOUSEBUTTONUP, button);
}

void SimulatedInput::Wheel(Vec2 notches) {
    Devices::Enqueue({.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = notches.x, .preciseY = notches.y}});
}

void SimulatedInput::FingerDown(int finger, Vec2 position) {
    SendFinger(SDL_FINGERDOWN, finger, position);
}

void SimulatedInput::FingerMove(int finger, Vec2 position) {
    SendFinger(SDL_FINGERMOTION, finger, position);
}

void SimulatedInput::FingerUp(int finger, Vec2 position) {
    SendFinger(SDL_FINGERUP, finger, position);
}

bool SimulatedInput::KeyDown(std::string_view name) {
    return SendKey(SDL_KEYDOWN, std::string(name));
}

bool SimulatedInput::KeyUp(std::string_view name) {
    return SendKey(SDL_KEYUP, std::string(name));
}

void SimulatedInput::Type(std::string_view text) {
    // A long text is spread over several events without cutting a character: with 32-byte buffers,
    // 60 plain letters go as 28, 28 and 4.
    while (!text.empty()) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        TakeText(text, event.text.text);
        Devices::Enqueue(event);
    }
}

void SimulatedInput::Compose(std::string_view text) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
    TakeText(text, event.edit.text);
    Devices::Enqueue(event);
}

GamepadId SimulatedInput::ConnectPad() {
    // This goes straight to the queue with an instance id, so no SDL device is opened for it. The
    // id can be used in further calls at once, though Gamepads lists the pad only after a frame
    // has taken the arrival.
    Devices::Enqueue({.cdevice = {.type = SDL_CONTROLLERDEVICEADDED, .which = ++lastPadId}});
    return GamepadId{lastPadId};
}

void SimulatedInput::DisconnectPad(GamepadId pad) {
    Devices::Enqueue({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED, .which = static_cast<int>(pad)}});
}

bool SimulatedInput::SetPadButton(GamepadId pad, std::string_view name, bool down) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return false;
    Devices::Enqueue({.cbutton = {.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP,
                                  .which = static_cast<int>(pad),
                                  .button = static_cast<Uint8>(button)}});
    return true;
}

bool SimulatedInput::SetPadAxis(GamepadId pad, std::string_view name, float value) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) return false;
    // Scales to SDL's integer range, so 1 becomes 32767 and -1 becomes -32767. The cast saturates,
    // so a value beyond full tilt does not wrap round to the other side.
    Devices::Enqueue({.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                                .which = static_cast<int>(pad),
                                .axis = static_cast<Uint8>(axis),
                                .value = SaturatingCast<Sint16>(value * SDL_JOYSTICK_AXIS_MAX)}});
    return true;
}

}  // namespace engine
