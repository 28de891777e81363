#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {

/// Something the player can do, such as steering or going back, whatever it is bound to. It fires only while one of its
/// maps is current, and lives as long as the engine.
class InputAction final : public Object {
public:
    /// It left its rest.
    Event<const InputAction&> started;
    /// Right after `started`, and for a vector whenever the value changes.
    Event<const InputAction&> performed;
    /// It is back at rest, or the map was switched. The value is zero by then.
    Event<const InputAction&> cancelled;

    explicit InputAction(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    /// No longer than 1, with y up. A held button is (1, 0).
    Vec2 Value() const { return _value; }
    bool IsPressed() const { return _value != Vec2(0); }

private:
    friend class ActionBindings;

    std::string _name;
    Vec2 _value{0};
};

/// The actions and maps of assets/input/actions.xml. The first map there is current at launch.
class InputActions {
public:
    /// Null when there is none of that name.
    static InputAction* Find(std::string_view name);

    static const std::string& CurrentMap();
    /// Cancels every held action; a button must then be pressed anew. Nothing happens for the current map.
    static void SwitchMap(std::string_view name);

    /// Keys and pad buttons pressed from now on reach no action, until `owner` is destroyed or null is given. For keys
    /// the same holds by itself during text input.
    static void GiveKeysTo(const Object* owner);
};

}  // namespace engine
