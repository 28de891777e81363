/*
 * Feeds small menu displays: the best score, an icon for a connected controller, blinking tier
 * dots, a shine and a fade in. The score and the icon read the present value when enabled and then
 * follow events until disabled. The shine is a chain from Animate through an optional delay to
 * Shine, and ends in Reset, which hides the image again. The fade in is a routine that advances
 * once a frame.
 */
#include "ui/menus/displays/menu_displays.h"

#include "engine/base/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/controls/gamepad.h"
#include "liveevents/events/live_event_manager.h"
#include "player/credits/credits_info.h"
#include "player/stats/global_game_metric_manager.h"
#include "ui/localization/culture_infos.h"
#include "ui/menus/menu_support.h"
#include "ui/widgets/animation/animators.h"

namespace ui {

using app::GlobalObserver;

int HighScoreUIController::BestScore() {
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::Score).Best;
}

void HighScoreUIController::OnEnable() {
    GlobalObserver::AddObserver<player::OnRedeemHighScoreEvent>(this, &HighScoreUIController::OnHighScoreGranted);
    GlobalObserver::AddObserver<liveevents::UpdateUIEvent>(this, &HighScoreUIController::OnEventLookChanged);
    Refresh();
}

void HighScoreUIController::OnDisable() {
    GlobalObserver::RemoveObserver<player::OnRedeemHighScoreEvent>(this, &HighScoreUIController::OnHighScoreGranted);
    GlobalObserver::RemoveObserver<liveevents::UpdateUIEvent>(this, &HighScoreUIController::OnEventLookChanged);
}

void HighScoreUIController::Refresh() {
    // A player without a score above 0 sees no panel, although the text is still written.
    BestScorePanel->SetActive(BestScore() > 0);
    BestScoreValueText->text = CultureInfos::InvariantWithSpaceAsThousandthsSeparator(BestScore());
}

void ControllerIconIndicator::OnEnable() {
    // The event reports changes, so the present state has to be asked for once.
    SetControllerIconEnabled(game::ControllerHelper::IsControllerConnected());
    game::ControllerConnectionManager::OnControllerConnectionChange.Add(
        this, &ControllerIconIndicator::SetControllerIconEnabled);
}

void ControllerIconIndicator::OnDisable() {
    game::ControllerConnectionManager::OnControllerConnectionChange.RemoveAll(this);
}

void ControllerIconIndicator::SetControllerIconEnabled(bool isEnabled) {
    _icon->SetEnabled(isEnabled);
}

void TierDotAnimationController::SequenceBlinkDots() {
    // Each dot starts one interval after the one before: with an interval of 0.2, three dots start
    // at 0, 0.2 and 0.4.
    float delay = 0;
    for (BlinkAnimationController* dot : Dots) {
        dot->AnimateWithDelay(delay);
        delay += BlinkInterval;
    }
}

void TierDotAnimationController::StopBlinking() {
    for (BlinkAnimationController* dot : Dots) dot->StopBlinking();
}

void TierShineAnimationController::OnEnable() {
    if (AnimateOnStart) Animate();
}

void TierShineAnimationController::Animate() {
    // Drops a delayed Shine and a running fade, so that calling Animate again restarts the effect
    // instead of running two at once.
    CancelInvoke();
    engine::Tweens::Kill(ShineImage);
    ShineImage->SetAlpha(0);
    ShineImage->SetEnabled(true);
    if (AnimationDelay > 0) {
        Invoke(&TierShineAnimationController::Shine, AnimationDelay);
    } else {
        Shine();
    }
}

void TierShineAnimationController::Shine() {
    // Two yoyo loops mean one fade up and one back down, so the shine lasts twice
    // AnimationDuration: 0.5 gives 1 second.
    engine::UiTweens::Fade(ShineImage, 1, AnimationDuration)
        .SetEase(engine::Ease::OutFlash)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self = Ref(this)] {
            // The tween may outlast this component, so the reference is checked before use.
            if (self) self->Reset();
        });
}

void TierShineAnimationController::Reset() {
    ShineImage->SetAlpha(0);
    ShineImage->SetEnabled(false);
}

void FadeOnStart::Awake() {
    // Done in Awake so that the group is already invisible before FadeIn takes its first step.
    _group->alpha = 0;
}

Routine FadeOnStart::FadeIn() {
    while (_group->alpha < 1) {
        // With a FadeTime of 2, a frame of 0.02 seconds adds 0.01. The cap makes the alpha end at
        // exactly 1, which ends the loop; a FadeTime of 0 or less gets there in the first step.
        _group->alpha = FadeTime > 0 ? std::min(_group->alpha + engine::Time::DeltaTime() / FadeTime, 1.f) : 1;
        co_await engine::NextFrame();
    }
}

}  // namespace ui
