/*
 * Reads a control from the device state and parses its written form, split at the slash into a
 * device and a name. Codes are SDL's own, except that mouse buttons count from 0 as left, middle,
 * right.
 */
#include "engine/input/control.h"

#include <SDL2/SDL.h>

#include "engine/base/strings.h"
#include "engine/input/devices.h"

namespace engine {

float Control::Value() const {
    const Devices& devices = Devices::Current();
    if (kind == Kind::Key) return devices.scancodes.IsDown(code);
    if (kind == Kind::MouseButton) return devices.mouseButtons.IsDown(code);

    float value = 0;
    for (const auto& [id, pad] : devices.pads) {
        if (!pad.isPaired) continue;
        // An axis at -0.8 gives 0.8 with direction -1 and 0 with direction 1, because the maximum
        // starts from 0.
        value = std::max<float>(value,
                                kind == Kind::PadButton ? pad.actionButtons.IsDown(code) : pad.axes[code] * direction);
    }
    return value;
}

bool TextForm<Control>::Parse(std::string_view text, Control& control) {
    using Kind = Control::Kind;
    text = Trim(text);
    const std::string_view device = text.substr(0, text.find('/'));
    const std::string name(text.substr(text.find('/') + 1));

    if (device == "key") {
        control = {Kind::Key, SDL_GetScancodeFromName(name.c_str())};
        return control.code != SDL_SCANCODE_UNKNOWN;
    }
    if (device == "mouse") {
        constexpr std::array<std::string_view, 3> names{"left", "middle", "right"};
        control = {Kind::MouseButton, static_cast<int>(std::ranges::find(names, name) - names.begin())};
        return control.code < static_cast<int>(MouseButton::Count);
    }
    if (name.starts_with('+') || name.starts_with('-')) {
        control = {Kind::PadAxis, SDL_GameControllerGetAxisFromString(name.c_str() + 1), name[0] == '+' ? 1.f : -1.f};
    } else {
        control = {Kind::PadButton, SDL_GameControllerGetButtonFromString(name.c_str())};
    }
    // SDL's pad lookups give -1 for an unknown name. The device is compared only after control was
    // written, so a false result can leave it changed.
    return device == "pad" && control.code >= 0;
}

}  // namespace engine
