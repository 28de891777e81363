/*
 * Turns control readings into the actions that the game listens to. The constructor loads the maps
 * and bindings from a record and makes one action per binding. Update then reads each binding,
 * treats it as at rest when the current map lacks it, and hands the result to Change, which stores
 * the value and fires the events. Lookups and map switches through InputActions go to the current
 * ActionBindings; with none, they find nothing, name an empty map and ignore the switch.
 */
#include "engine/input/action_bindings.h"

#include <algorithm>

#include "engine/describe/type_of.h"
#include "engine/input/devices.h"
#include "engine/scene/loading/field_reader.h"

namespace engine {
namespace {

/// How far a trigger or a stick must go to count as a pressed button.
constexpr float PressPoint = 0.5f;

float Strongest(const std::vector<Control>& controls) {
    float value = 0;
    for (const Control& control : controls) value = std::max(value, control.Value());
    return value;
}

}  // namespace

Vec2 ActionBinding::Read() const {
    if (IsButton()) return {Strongest(buttons) >= PressPoint ? 1 : 0, 0};
    const Vec2 value(Strongest(right) - Strongest(left), Strongest(up) - Strongest(down));
    const float length = glm::length(value);
    // The length is capped at 1: right and up both at 1 give about (0.71, 0.71), while a half push
    // keeps its 0.5.
    return length < deadZone ? Vec2(0) : value / std::max(length, 1.f);
}

ActionBindings::ActionBindings() {
    LoadRecord("input/actions.xml", TypeOf<ActionBindings>(), this);
    Current = this;
    if (!_maps.empty()) _currentMap = _maps.front();
    // Each live action points into _actions, so that vector must keep its elements in place from
    // here on.
    for (const ActionBinding& binding : _actions) {
        _live.push_back({&binding, std::make_unique<InputAction>(binding.name)});
    }
}

ActionBindings::~ActionBindings() {
    Current = nullptr;
}

InputAction* ActionBindings::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_live, [&](const LiveAction& live) { return live.binding->name == name; });
    return found == _live.end() ? nullptr : found->action.get();
}

void ActionBindings::SwitchMap(std::string_view name) {
    if (name == _currentMap) return;
    if (std::ranges::count(_maps, name) == 0) return LogError("There is no action map \"{}\"", name);
    _currentMap = name;
    for (LiveAction& live : _live) {
        // A button held over the switch counts as at rest until Update has read it released; a
        // vector has no such wait.
        live.awaitsRelease = live.binding->IsButton() && live.binding->Read() != Vec2(0);
        Change(*live.action, Vec2(0));
    }
}

void ActionBindings::Update() {
    for (LiveAction& live : _live) {
        const Vec2 value = live.binding->Read();
        if (value == Vec2(0)) live.awaitsRelease = false;
        const bool isMapped = std::ranges::count(live.binding->maps, _currentMap) > 0;
        Change(*live.action, isMapped && !live.awaitsRelease ? value : Vec2(0));
    }
}

void ActionBindings::Change(InputAction& action, Vec2 value) {
    if (action._value == value) return;
    const bool wasPressed = action.IsPressed();
    action._value = value;
    // Going to rest fires cancelled alone; a new value while already pressed skips started and
    // fires performed.
    if (!action.IsPressed()) return action.cancelled.InvokeGuarded(action.Name(), action);
    if (!wasPressed) action.started.InvokeGuarded(action.Name(), action);
    // A listener may have switched the map.
    if (action.IsPressed()) action.performed.InvokeGuarded(action.Name(), action);
}

InputAction* InputActions::Find(std::string_view name) {
    return ActionBindings::Current ? ActionBindings::Current->Find(name) : nullptr;
}

const std::string& InputActions::CurrentMap() {
    static const std::string none;
    return ActionBindings::Current ? ActionBindings::Current->CurrentMap() : none;
}

void InputActions::GiveKeysTo(const Object* owner) {
    Devices::Current().keyOwner = owner;
}

void InputActions::SwitchMap(std::string_view name) {
    if (ActionBindings::Current) ActionBindings::Current->SwitchMap(name);
}

}  // namespace engine
