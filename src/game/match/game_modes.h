#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/match/game_state.h"

namespace engine {
class Graphic;
}

namespace game {

/// The rules that a game mode adds to a match.
class BaseGameModeController : public engine::Component {
public:
    float powerUpAppearanceChance = 0;
    int maxPowerUpCount = 10;
    int initialTimerCount = 60;

    virtual void SetupUI(RestartType restartType);
    virtual void SpawnPowerUps();
    virtual bool ShouldSpawnPowerUps();
    virtual void OnGameDidStart();
    virtual void OnGameEnded();

private:
    DESCRIBE(BaseGameModeController, (engine::Component), powerUpAppearanceChance, maxPowerUpCount, initialTimerCount)
};

/// Play until you die, with no power-ups.
class EndlessGameModeController : public BaseGameModeController {
public:
    void SetupUI(RestartType) override {}
    void SpawnPowerUps() override {}
    bool ShouldSpawnPowerUps() override { return false; }

private:
    DESCRIBE(EndlessGameModeController, (BaseGameModeController))
};

/// Selects the game mode, and tells it when games start and end.
class CoreGameModeController : public engine::Component {
public:
    static inline Ref<CoreGameModeController> Current;
    /// The selected mode.
    static inline Ref<BaseGameModeController> gameModeController;

    GameMode gameMode = GameMode::VSAI;
    Ref<EndlessGameModeController> endlessGameModeController;

    void OnGameModeChanged(RestartType restartType);
    void OnGameStarted(RestartType restartType);
    void OnGameEnded();
    void onStateChanged();

private:
    void Awake() override { Current = this; }
    void Start() override { OnGameModeChanged(RestartType::normal); }

    DESCRIBE(CoreGameModeController, (engine::Component), endlessGameModeController)
};

/// Marks the selected mode among the game-mode buttons, which are listed in the order of GameMode.
class ChooseGameModeUIController : public engine::Component {
public:
    static inline Ref<ChooseGameModeUIController> Current;

    std::vector<Ref<engine::Graphic>> gameModeButtons;

    void OnGameModeChanged();

private:
    void Awake() override { Current = this; }
    void OnEnable() override { OnGameModeChanged(); }

    DESCRIBE(ChooseGameModeUIController, (engine::Component), gameModeButtons, OnGameModeChanged)
};

}  // namespace game
