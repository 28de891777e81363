#include "engine/input/gamepads.h"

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
        return entry.second.buttons.WasPressed(static_cast<int>(button));
    });
}

void Gamepads::SetPaired(GamepadId pad, bool paired) {
    auto& pads = Devices::Current().pads;
    if (const auto found = pads.find(pad); found != pads.end()) found->second.isPaired = paired;
}

}  // namespace engine
