#pragma once

#include <string_view>

#include "engine/input/gamepads.h"
#include "engine/input/input_actions.h"
#include "engine/scene/component.h"

namespace game {

struct OnGameStateChangedEvent;

struct InputActionConstants {
    static constexpr std::string_view MoveSnake = "MoveSnake";
    static constexpr std::string_view UseBoost = "UseBoost";
    static constexpr std::string_view MoveVirtualMouse = "MoveVirtualMouse";
    static constexpr std::string_view TapVirtualMouse = "TapVirtualMouse";
    static constexpr std::string_view Back = "Back";
};

struct InputActionMapConstants {
    static constexpr std::string_view MainMenu = "MainMenu";
    static constexpr std::string_view InGame = "InGame";
};

/// The game's way to the player's input actions. It keeps the match's actions live during play, and the menus' at all
/// other times.
class InputManager : public engine::Component {
public:
    /// Others look their actions up as they wake.
    static constexpr int ExecutionOrder = -900;
    static inline Ref<InputManager> Current;

    /// Null when there is none of that name.
    engine::InputAction* GetAction(std::string_view actionName) const { return engine::InputActions::Find(actionName); }
    void PairDevice(engine::GamepadId device) const { engine::Gamepads::SetPaired(device, true); }
    void UnpairDevice(engine::GamepadId device) const { engine::Gamepads::SetPaired(device, false); }
    /// False while a system alert is up, which reads the pad itself.
    bool allowControllerInputOverride() const;

    /// The last way of playing: by touch or mouse rather than by keys or a pad. It carries over to the next match.
    bool isTouchPlayer = true;

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnGameStateChanged(const OnGameStateChangedEvent& event);

    DESCRIBE(InputManager, (engine::Component))
};

}  // namespace game
