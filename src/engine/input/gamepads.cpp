/*
 * Reads and sums up the pad table of the current Devices, so the answers reflect the events that
 * Devices has taken so far, not those still queued.
 */
#include "engine/input/gamepads.h"

#include <SDL2/SDL.h>

#include "engine/input/devices.h"

namespace engine {

std::vector<GamepadId> Gamepads::Connected() {
    std::vector<GamepadId> ids;
    for (const auto& [id, pad] : Devices::Current().pads) ids.push_back(id);
    return ids;
}

bool Gamepads::IsAnyConnected() {
    return !Devices::Current().pads.empty();
}

bool Gamepads::WasPressed(PadButton button) {
    return std::ranges::any_of(Devices::Current().pads, [button](const auto& entry) {
        // The enum's value serves as SDL's button index: Confirm is 0, SDL's A, and Cancel is 1,
        // its B.
        return entry.second.buttons.WasPressed(static_cast<int>(button));
    });
}

Vec2 Gamepads::Direction() {
    Vec2 sum(0);
    for (const auto& [id, pad] : Devices::Current().pads) {
        const ButtonSet& held = pad.buttons;
        // SDL's stick axis grows downwards, so it is negated to make up positive.
        sum += Vec2(pad.axes[SDL_CONTROLLER_AXIS_LEFTX], -pad.axes[SDL_CONTROLLER_AXIS_LEFTY]);
        sum += Vec2(held.IsDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), held.IsDown(SDL_CONTROLLER_BUTTON_DPAD_UP));
        sum -= Vec2(held.IsDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT), held.IsDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    }
    // Sticks and direction pads of several pads add up: a stick at 0.8 with right held gives 1.8,
    // cut to 1 here.
    return glm::clamp(sum, -1.f, 1.f);
}

void Gamepads::SetPaired(GamepadId pad, bool paired) {
    auto& pads = Devices::Current().pads;
    if (const auto found = pads.find(pad); found != pads.end()) found->second.isPaired = paired;
}

}  // namespace engine
