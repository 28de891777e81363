#pragma once

#include <functional>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "player/stats/metric_value.h"
#include "ui/menus/results/game_session_end_event.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class HorizontalLayout;
class RectTransform;
class Text;
}  // namespace engine
namespace player {
class PendingGameEndMetricList;
}

namespace ui {

class BouncingButtonController;
class SkinProgressPanel;

/// The results of a match beside the player's bests. From here the player goes on to the menu, plays again or revives;
/// the first of these to be chosen is the only one for that opening.
class UIstatsmenu : public engine::Component, public app::IBackButtonAction {
public:
    /// Null until the screen has been active once.
    static inline Ref<UIstatsmenu> Current;

    /// Chooses the buttons, before the screen opens.
    void UpdateUI(bool showReviveButton);
    /// Throws for anything but the score, the kills and the top position.
    void OnUpdateStatText(player::MetricType metricType, const player::MetricValue& metricValue);

    /// Ends the session and leads, through the popups that are due, to the main menu.
    void OnBackButtonPressed() override;
    void OnPlayButtonPressed();
    void OnReviveButtonPressed();
    /// Goes on with the match, at the length that the snake had.
    void StartGameFromRevive();
    /// Hides it and leads nowhere.
    void HideStatsScreen() { Hide({}); }
    void Disable() { Owner().SetActive(false); }

private:
    using Faders = std::vector<Ref<engine::CanvasGroup>>;

    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;

    /// False when the player has chosen already.
    bool TakeChoice();
    /// Books the match, on the event board too unless told not to.
    void OnContinueButtonPressed(bool submitsToBoard);
    void DropPendingResults();
    void ShowMainMenu();
    bool ShouldShowPlayButton() const;
    void UpdateButtonsAndAnimations();
    void SetButtonsInteractable(bool interactable);

    void ShowStatsScreen();
    void Hide(std::function<void()> completion);
    bool CanAnimate() const;
    /// Where the show animation begins.
    void HideUI();
    Routine ShowAnimation();
    Routine HideAnimation(std::function<void()> completion);
    Faders ButtonFaders() const { return {buttonContainerCanvasGroup, reviveButtonCanvasGroup}; }

    Ref<engine::Text> CurrentScoreText;
    Ref<engine::Text> BestScoreText;
    Ref<engine::Text> CurrentKillCountText;
    Ref<engine::Text> BestKillCountText;
    Ref<engine::Text> CurrentTopPositionText;
    Ref<engine::Text> BestTopPositionText;
    Ref<engine::Text> ContinueText;
    Ref<engine::Button> continueButton;
    Ref<engine::Button> BlueNextButton;
    Ref<engine::Button> playButton;
    Ref<engine::Button> reviveButtonPanel;
    Ref<engine::SceneObject> StatsElements;
    Ref<engine::HorizontalLayout> _buttonPanelHorizontalLayoutGroup;
    Ref<BouncingButtonController> ContinueBouncingButtonController;
    Ref<BouncingButtonController> ReviveBouncingButtonController;
    Ref<BouncingButtonController> BlueContinueBouncingButtonController;
    Ref<engine::Canvas> _inputCatcher;
    Ref<engine::RectTransform> overlayTransform;
    Ref<engine::CanvasGroup> buttonContainerCanvasGroup;
    Ref<engine::CanvasGroup> reviveButtonCanvasGroup;
    Faders headersRowCanvasGroup;
    Faders scoresRowCanvasGroup;
    Faders killsRowCanvasGroup;
    Faders topPositionsRowCanvasGroup;
    std::vector<Ref<engine::SceneObject>> bestColumnGroup;
    Ref<SkinProgressPanel> _skinProgress;
    Ref<player::PendingGameEndMetricList> _pendingGameEndMetricList;

    bool shouldShowReviveButton = false;
    int currentScore = 0;
    int currentKills = 0;
    bool _hasChosen = false;
    engine::RoutineHandle _showing;

    DESCRIBE(UIstatsmenu, (engine::Component), CurrentScoreText, BestScoreText, CurrentKillCountText, BestKillCountText,
             CurrentTopPositionText, BestTopPositionText, ContinueText, continueButton, BlueNextButton, playButton,
             reviveButtonPanel, StatsElements, _buttonPanelHorizontalLayoutGroup, ContinueBouncingButtonController,
             ReviveBouncingButtonController, BlueContinueBouncingButtonController, _inputCatcher, overlayTransform,
             buttonContainerCanvasGroup, reviveButtonCanvasGroup, headersRowCanvasGroup, scoresRowCanvasGroup,
             killsRowCanvasGroup, topPositionsRowCanvasGroup, bestColumnGroup, _skinProgress, _pendingGameEndMetricList,
             OnBackButtonPressed, OnPlayButtonPressed, OnReviveButtonPressed)
};

}  // namespace ui
