#pragma once

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

class CanvasFadeTransition;

enum class tutorialState { onPage1, onPage2, onPage3, finished };
DESCRIBE_ENUM(tutorialState, onPage1, onPage2, onPage3, finished)

/// The three pages that a new player sees before the first match. It always opens on the first, and marks the profile
/// once the last has been turned.
class UItutorial : public engine::Component, public app::IBackButtonAction {
public:
    static inline Ref<UItutorial> Current;

    /// The player pressed play to get here, so a match follows.
    bool IsNewPlayerTutorial = false;

    /// Kept in the profile.
    static tutorialState State();
    void SetState(tutorialState state);
    void nextState();
    void previousState();
    void OnBackButtonPressed() override { previousState(); }

    void disable() { Owner().SetActive(false); }
    void SetReturnToEndUI() { _returnToEndUI = true; }
    /// Restarts the clock that analytics is told of.
    void StartTutorial();
    void SetArrowButtonsTransitionToAnimation(bool isAnimated);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void ApplyTabletLayout();
    void Finish();
    void EndTutorial();

    Ref<engine::SceneObject> page1;
    Ref<engine::SceneObject> page2;
    Ref<engine::SceneObject> page3;
    Ref<engine::Button> pageOneRightButton;
    Ref<engine::Button> pageTwoLeftButton;
    Ref<engine::Button> pageTwoRightButton;
    Ref<engine::Button> pageThreeLeftButton;
    Ref<engine::Button> pageThreeRightButton;
    // Optional; these get more room on a tablet.
    Ref<engine::Text> Page1TutorialTextTransform;
    Ref<engine::Text> Page1TutorialTextJoystickTransform;
    Ref<engine::Text> Page1TutorialTextBoostTransform;

    Ref<CanvasFadeTransition> _fadeTransition;
    /// The profile can be replaced while a page shows.
    tutorialState _shownState = tutorialState::onPage1;
    bool _returnToEndUI = false;
    bool _hasStarted = false;
    double startTime = 0;

    DESCRIBE(UItutorial, (engine::Component), page1, page2, page3, pageOneRightButton, pageTwoLeftButton,
             pageTwoRightButton, pageThreeLeftButton, pageThreeRightButton, Page1TutorialTextTransform,
             Page1TutorialTextJoystickTransform, Page1TutorialTextBoostTransform, nextState, previousState)
};

}  // namespace ui
