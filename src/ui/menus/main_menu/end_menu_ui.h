#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "ui/menus/main_menu/menu_clock.h"
#include "ui/shell/end_ui_helper.h"

namespace app {
class MultiTouchHandler;
}
namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
enum class Transition;
}  // namespace engine
namespace game {
enum class BoostType;
enum class gameState;
}  // namespace game

namespace ui {

class AnimationButtonCycler;

/// What both layouts of the main menu share. The menu slides in whenever it is activated; a button slides it out again
/// and only then changes the state. The first choice counts. A layout leaves out the parts that it has no use for.
class EndMenuUI : public engine::Component {
public:
    using Callback = std::function<void()>;

    bool IsMenuHidingAnimationPlaying = false;

    virtual EndUIMenuType menuType() const = 0;
    /// The player has not begun a single match.
    static bool IsTutorial();
    /// The matches between two boosted starts.
    static int BoostGameResetCount();

    /// Starts a match without boosts.
    virtual void OnPlayButton();
    void OnStartButton() { OnPlayButton(); }
    void OnSkinButton();
    void OnControlModesButton();
    void OnMoreOptionsButton();
    void OnTutorialButton();
    void OnLeaderboardButton();
    void OnLanguageButton();
    /// Opens the community page in the game's web view.
    void OnCommunityButton();
    void OnPlayerNameButtonPressed();
    virtual void OnIncentivizedButton(game::BoostType boostType);
    void OnButtonPressed(game::gameState state);

    void ShowMenuUI();
    /// Slides the menu out, then moves the app to `state`.
    void HideMenuUI(game::gameState state);
    /// Slides the menu out, then starts a normal match.
    void HideMenuUIAndStartGame();
    void HideMenuUIWithCallback(Callback callback);
    void UpdateUnlockedSkinIndicator();
    void SetButtonsTransitionToAnimation(bool isAnimated);
    void Disable();

protected:
    /// In seconds.
    static constexpr float SlideTime = 0.5f;
    static constexpr float StepTime = 0.2f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;

    virtual void SetButtonsTransition(engine::Transition transition);
    /// Puts everything where it slides in from.
    virtual void ResetMenuUI();
    virtual Routine StartShowMenuAnimation() = 0;
    /// The slide-out of a button's choice; `next` must end with ShowNext.
    virtual Routine StartHideMenuAnimation(Callback next) = 0;
    virtual Routine StartHideMenuAnimationWithCallback(Callback callback) = 0;
    virtual void CheckToggleForNonBeginnerButtons() {}
    virtual void ShowBoostButton() {}

    /// The player has chosen, and the menu is on its way out.
    bool IsLeaving() const { return _isLeaving; }
    /// Ends the slide-out and does what the button chose.
    void ShowNext(const Callback& next);
    /// In two steps.
    Routine FadeTo(float alpha);
    /// Stops the element wherever it was going. Null is ignored.
    static void Place(engine::RectTransform* element, Vec2 position);

    Ref<engine::SceneObject> skinMenuContainer;
    Ref<engine::SceneObject> UnlockedSkinIndicator;
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<engine::RectTransform> settingsButtonTransform;
    Ref<engine::RectTransform> customizeButtonTransform;
    Ref<engine::RectTransform> bestScorePanelTransform;
    Ref<engine::Button> unlockSkinButton;
    Ref<engine::Button> settingsButton;
    Ref<engine::Button> playButton;
    Ref<engine::Button> widgetButton;
    Ref<engine::Button> recordOptInButton;
    Ref<engine::Button> settingsLanguageButton;
    Ref<AnimationButtonCycler> animationCycler;
    Ref<app::MultiTouchHandler> _multiTouchHandler;

    float canvasGroupCloseAlpha = 0;
    Vec2 settingsButtonClosePosition{0};
    Vec2 customizeButtonClosePosition{0};
    Vec2 bestScorePanelClosePosition{0};

private:
    /// False when the menu is leaving already.
    bool BeginLeaving();
    void Leave(Callback next);
    void OnHalvaneUIVisible();
    void OnHalvaneUIHidden();

    bool hasStarted = false;
    bool _isLeaving = false;
    engine::RoutineHandle _showing;
    MenuClock _clock;

    DESCRIBE(EndMenuUI, (engine::Component), skinMenuContainer, UnlockedSkinIndicator, canvasGroup,
             settingsButtonTransform, customizeButtonTransform, bestScorePanelTransform, unlockSkinButton,
             settingsButton, playButton, widgetButton, recordOptInButton, settingsLanguageButton, animationCycler,
             _multiTouchHandler, OnPlayButton, OnStartButton, OnSkinButton, OnControlModesButton, OnMoreOptionsButton,
             OnTutorialButton, OnLeaderboardButton, OnLanguageButton, OnCommunityButton, OnPlayerNameButtonPressed)
};

}  // namespace ui
