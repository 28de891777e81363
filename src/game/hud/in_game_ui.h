#pragma once

#include "engine/scene/component.h"
#include "game/hud/in_game_score_hud.h"
#include "player/settings/game_settings.h"

namespace engine {
class CanvasScaler;
}
namespace skins {
class SkinQuestInGameTaskTextController;
}
namespace ui {
class CanvasFadeTransition;
class FloatingTextUI;
class TransformSelectorHandler;
}  // namespace ui

namespace game {

class InGameControlsHud;
class InGameControlsOffset;
class InGameLeaderboard;

/// The display during a match: the controls, the score, the top list and the hints. Activating its object sets it up
/// afresh and fades it in.
class InGameUi : public engine::Component {
public:
    static constexpr engine::Event<>& OnScoreReachedZero = InGameScoreHud::OnScoreReachedZero;
    static constexpr engine::Event<>& OnScoreIncreasedFromZero = InGameScoreHud::OnScoreIncreasedFromZero;
    /// Null until it is first shown.
    static inline Ref<InGameUi> current;

    static bool IsDoubleTapToBoostEnabled();
    static float ShowDoubleTapToBoostTextDuration();

    int Score() const { return _scoreHud->Score(); }
    void updateScore(int value) { _scoreHud->UpdateScore(value); }
    void TryToUpdateSkinQuestScoreTaskText();
    void TryToUpdateSkinQuestKillTaskText();
    void ShowLeaderboard();
    void HideLeaderboard();
    void HideSpeedBurstProgressBar() { _speedBurstSlider->SetActive(false); }

    /// Shows the steering scheme and the hand that the settings name.
    void SetupControls();
    void SwapControls();

    /// Fades out, and then deactivates the object.
    void HideUI();
    void disable() { HideUI(); }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowUI();
    void DisableElements();
    Routine ShowDoubleTapTutorial();
    void HideDoubleTapTutorial();
    void OnControllerConnectionChange(bool isConnected) { _controllerMovement->SetActive(isConnected); }
    skins::SkinQuestInGameTaskTextController* OngoingQuestText() const;

    Ref<InGameControlsOffset> _controlsOffset;
    Ref<InGameControlsHud> _controlsHud;
    Ref<InGameScoreHud> _scoreHud;
    Ref<InGameLeaderboard> _inGameLeaderboard;
    Ref<engine::SceneObject> _controllerMovement;
    Ref<engine::SceneObject> _speedBurstSlider;
    Ref<ui::FloatingTextUI> _boostTextTutorial;
    Ref<ui::TransformSelectorHandler> _transformHandler;
    Ref<engine::SceneObject> _swapControls;
    Ref<engine::CanvasScaler> _canvasScaler;
    Ref<ui::CanvasFadeTransition> _fadeTransition;
    player::MovementControlType currentControlType = player::MovementControlType::FixedJoystick;

    DESCRIBE(InGameUi, (engine::Component), _controlsOffset, _controlsHud, _scoreHud, _inGameLeaderboard,
             _controllerMovement, _speedBurstSlider, _boostTextTutorial, _transformHandler, _swapControls,
             _canvasScaler, SwapControls)
};

}  // namespace game
