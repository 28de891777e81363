/*
 * Gives menu buttons their turns in an animation cycle and dresses the main play button. The
 * cycler calls ExecuteAnimation and is told through AnimationHasEnded when the turn is over. The
 * play button picks its style on enabling, then adjusts its scale and colours as the event look
 * changes.
 */
#include "ui/menus/buttons/attention_buttons.h"

#include "app/config/shared_app_config.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "ui/menus/menu_support.h"

namespace ui {

using liveevents::UpdateUIEvent;

namespace {

constexpr float BounceTime = 0.6f;
constexpr float TurnTime = 0.4f;
constexpr int YellowStyle = 2;

}  // namespace

void AttentionButton::ExecuteAnimation() {
    StartRoutine(Bounce());
}

Routine AttentionButton::Bounce() {
    buttonController->BounceOnce(_bounceScale, BounceTime);
    // Counts from the start of the bounce, so the turn ends after 0.4 seconds although the bounce
    // was given 0.6.
    co_await engine::Seconds(TurnTime);
    animationCycler->AnimationHasEnded();
}

bool MainMenuPulsingButton::ShouldIncludeButtonInCycle() {
    // A button that is hidden or disabled stays in the cycler's list and only declines its turn.
    return Owner().ActiveInHierarchy() && _button->Interactable();
}

void MainMenuPulsingButton::Start() {
    if (addToCyclerAtRuntime) animationCycler->buttonsToAnimate.emplace_back(&Owner());
}

void MainMenuPlayButton::OnEnable() {
    // Read first, because ScaleBackground below depends on it.
    yellowPlayButtonEnabled = app::SharedAppConfig::Tuning().PlayButtonStyle == YellowStyle;
    app::GlobalObserver::AddObserver<UpdateUIEvent>(this, &MainMenuPlayButton::OnEventLookChanged);
    // The observer hears only of later changes, so the present state is applied here.
    ScaleBackground(IsEventActive());
    if (useClassicButtonStyle) {
        ApplyStyle(_styles->Classic);
        return;
    }
    // The yellow style keeps its own background through an event, while blue lets the event's
    // texture replace it.
    if (_changeableBackground) _changeableBackground->IgnoreUpdate = yellowPlayButtonEnabled;
    ApplyStyle(yellowPlayButtonEnabled ? _styles->Yellow : _styles->Blue);
}

void MainMenuPlayButton::OnDisable() {
    app::GlobalObserver::RemoveObserver<UpdateUIEvent>(this, &MainMenuPlayButton::OnEventLookChanged);
}

void MainMenuPlayButton::OnEventLookChanged(const UpdateUIEvent& event) {
    ScaleBackground(event.isEventActive);
    // White replaces the style's foreground colour during an event, except on the yellow button,
    // which keeps its own.
    if (event.isEventActive && !yellowPlayButtonEnabled) _playText->color = _playIcon->color = Color::White;
}

void MainMenuPlayButton::ApplyStyle(const MainMenuPlayButtonConfig& style) {
    if (_changeableBackground) _changeableBackground->defaultSprite = style.BackgroundImage;
    _background->SetSprite(style.BackgroundImage);
    _playText->color = _playIcon->color = style.ForegroundColor;
}

void MainMenuPlayButton::ScaleBackground(bool isEventActive) {
    if (!_mainMenuBg) return;
    // The event scale needs both an event and a button that is not yellow; a yellow one stays at
    // the normal scale during an event.
    _mainMenuBg->SetLocalScale(isEventActive && !yellowPlayButtonEnabled ? mainMenuBgEventScale
                                                                         : mainMenuBgNormalScale);
}

}  // namespace ui
