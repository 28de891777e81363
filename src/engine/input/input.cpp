/*
 * Gives game code and the UI a view of the current Devices, which holds the state behind these
 * calls. The getters copy a value out or hand back a span or reference into Devices, so a caller
 * who needs it in a later frame must copy it. Text input and the clipboard also reach SDL, except
 * in a headless game, where Devices alone keeps them. The virtual mouse is written here and turned
 * into a pointer later in the frame.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include "engine/app/application.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"

namespace engine {

std::span<const Touch> Input::Touches() {
    return Devices::Current().touches.Touches();
}

std::span<const Touch> Input::Pointers() {
    return Devices::Current().pointers;
}

bool Input::IsMultiTouchEnabled() {
    return Devices::Current().touches.multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    Devices::Current().touches.multiTouch = enabled;
}

Vec2 Input::MousePosition() {
    return Devices::Current().mousePosition;
}

bool Input::IsDown(MouseButton button) {
    return Devices::Current().mouseButtons.IsDown(static_cast<int>(button));
}

Vec2 Input::WheelDelta() {
    return Devices::Current().wheel;
}

bool Input::IsDown(Key key) {
    return Devices::Current().keys.IsDown(static_cast<int>(key));
}

bool Input::WasPressed(Key key) {
    return Devices::Current().keys.WasPressed(static_cast<int>(key));
}

void Input::StartTextInput(Rect2 area) {
    // The flag is set before the headless return, so simulated typing works without a window. Its
    // old value tells a first call from one that just moves the area.
    const bool wasActive = std::exchange(Devices::Current().isTextInputActive, true);
    if (Application::IsHeadless()) return;
    // Screen y grows upwards and window y downwards, so the window's top left corner comes from
    // the smallest x and the largest y. Taking the opposite corner minus this one then gives a
    // positive size.
    const Vec2i topLeft = Screen::ToWindow({area.Min().x, area.Max().y});
    const Vec2i size = Vec2i(Screen::ToWindow({area.Max().x, area.Min().y})) - topLeft;
    const SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    if (!wasActive) SDL_StartTextInput();
}

void Input::StopTextInput() {
    Devices::Current().isTextInputActive = false;
    Devices::Current().composition.clear();
    if (!Application::IsHeadless()) SDL_StopTextInput();
}

bool Input::IsTextInputActive() {
    return Devices::Current().isTextInputActive;
}

std::span<const Keystroke> Input::Keystrokes() {
    return Devices::Current().keystrokes;
}

const std::string& Input::Composition() {
    return Devices::Current().composition;
}

std::string Input::Clipboard() {
    if (Application::IsHeadless()) return Devices::Current().clipboard;
    // SDL allocates this text and wants it back through SDL_free, which happens once the returned
    // string has its own copy.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    if (Application::IsHeadless()) {
        Devices::Current().clipboard = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

bool VirtualMouse::IsEnabled() {
    return Devices::Current().virtualMouse.isEnabled;
}

void VirtualMouse::SetEnabled(bool enabled) {
    Devices::Current().virtualMouse.isEnabled = enabled;
    // States still waiting are dropped, or an old press could come out after the mouse is switched
    // on again.
    if (!enabled) Devices::Current().virtualMouse.changes.clear();
}

Vec2 VirtualMouse::Position() {
    return Devices::Current().virtualMouse.position;
}

void VirtualMouse::SetPosition(Vec2 position) {
    Devices::Current().virtualMouse.position = position;
}

void VirtualMouse::SetPressed(bool pressed) {
    // Queued instead of stored as one flag, so that a press and a release in the same frame both
    // survive.
    if (IsEnabled()) Devices::Current().virtualMouse.changes.push_back(pressed);
}

}  // namespace engine
