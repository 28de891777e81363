#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/describe.h"
#include "engine/input/control.h"
#include "engine/input/input_actions.h"

namespace engine {

/// What drives an action: buttons, or controls for the four directions of a vector.
struct ActionBinding {
    std::string name;
    std::vector<std::string> maps;
    std::vector<Control> buttons;
    std::vector<Control> up, down, left, right;
    /// A shorter vector counts as rest.
    float deadZone = 0.2f;

    bool IsButton() const { return !buttons.empty(); }
    Vec2 Read() const;

    DESCRIBE(ActionBinding, (), name, maps, buttons, up, down, left, right, deadZone)
};

/// What assets/input/actions.xml says. It owns the actions and fires them as their controls change.
class ActionBindings {
public:
    /// Null while the engine is stopped.
    static inline ActionBindings* Current = nullptr;

    /// Throws LoadError.
    ActionBindings();
    ActionBindings(const ActionBindings&) = delete;
    ActionBindings& operator=(const ActionBindings&) = delete;
    ~ActionBindings();

    InputAction* Find(std::string_view name) const;
    const std::string& CurrentMap() const { return _currentMap; }
    void SwitchMap(std::string_view name);
    void Update();

private:
    struct LiveAction {
        const ActionBinding* binding;
        std::unique_ptr<InputAction> action;
        /// Its button was held through a change of map.
        bool awaitsRelease = false;
    };

    static void Change(InputAction& action, Vec2 value);

    std::vector<std::string> _maps;
    std::vector<ActionBinding> _actions;
    std::vector<LiveAction> _live;
    std::string _currentMap;

    DESCRIBE(ActionBindings, (), _maps, _actions)
};

}  // namespace engine
