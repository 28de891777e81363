#pragma once

#include <functional>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace ui {

/// A row of dots that marks the page in view.
class TutorialPageDots : public engine::Component {
public:
    void SetPage(int pageNumber);

private:
    std::vector<Ref<engine::Image>> _dots;
    engine::SpritePtr _selectedCircle;
    engine::SpritePtr _notSelectedCircle;

    DESCRIBE(TutorialPageDots, (engine::Component), _dots, _selectedCircle, _notSelectedCircle)
};

/// Pages in a frame that the player steps through, for whoever has something to explain.
class TutorialPageController : public engine::Component, public app::IBackButtonAction {
public:
    using OnTutorialFinished = std::function<void()>;

    OnTutorialFinished onTutorialFinished = [] {};

    void ShowFirstPage();
    void HideUI();
    /// Past the last page it finishes.
    void HandleNextTap();
    void HandlePreviousTap();
    void FinishTutorial();
    bool IsFirstPage() const { return currentPage == 0; }
    void OnBackButtonPressed() override;

private:
    void ChangePage();

    std::vector<Ref<engine::SceneObject>> _pages;
    Ref<engine::SceneObject> _frame;
    Ref<engine::SceneObject> _previousButton;
    /// Optional.
    Ref<TutorialPageDots> _tutorialPageDots;
    int currentPage = 0;

    DESCRIBE(TutorialPageController, (engine::Component), _pages, _frame, _previousButton, _tutorialPageDots,
             HandleNextTap, HandlePreviousTap, FinishTutorial)
};

/// The longer guide that the settings open. Its last page leads to the main menu, and quitting back to the settings.
class InSettingsTutorial : public engine::Component, public app::IBackButtonAction {
public:
    void OnLeftButtonPressed();
    void OnRightButtonPressed();
    void OnQuitButtonPressed();
    void OnBackButtonPressed() override { OnQuitButtonPressed(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetNewActivePage(int index);

    std::vector<Ref<engine::SceneObject>> _pages;
    Ref<TutorialPageDots> _dotMenu;
    Ref<engine::SceneObject> _leftButton;
    int _activePageIndex = 0;

    DESCRIBE(InSettingsTutorial, (engine::Component), _pages, _dotMenu, _leftButton, OnLeftButtonPressed,
             OnRightButtonPressed, OnQuitButtonPressed)
};

/// Shows one of several hints at a time.
class WidgetTutorial : public engine::Component {
public:
    std::vector<Ref<engine::SceneObject>> Tutorials;

    /// An index that is out of range hides them all.
    void SetTutorialActive(int index);
    void ResetUI() { SetTutorialActive(-1); }

    DESCRIBE(WidgetTutorial, (engine::Component), Tutorials, SetTutorialActive, ResetUI)
};

/// Offers the game's page in the system's settings to a player who has trouble.
class FixBugsTutorialUI : public engine::Component {
public:
    void OnNotNowPressed();
    void OnGoToSettingsPressed();

private:
    void OnEnable() override;

    Ref<engine::SceneObject> IpadTutorial;
    Ref<engine::SceneObject> IphoneTutorial;

    DESCRIBE(FixBugsTutorialUI, (engine::Component), IpadTutorial, IphoneTutorial, OnNotNowPressed,
             OnGoToSettingsPressed)
};

}  // namespace ui
