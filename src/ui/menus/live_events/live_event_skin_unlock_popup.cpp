/*
 * Readies, shows and hides the panel that announces a won skin during a match. The start of a game
 * picks the skin and fills the hidden panel through Setup; ShowPopup later runs a chain of
 * routines that hides the leaderboard, brings the panel in, waits out a timer and takes it away
 * again. Both ways out meet in OnAnimationDidFinish, which resets the panel and gives the
 * leaderboard back. Low-end devices skip the animations and jump straight to the end positions.
 * EnablePopup sets the start state that the animations build on, so it has to run before them.
 */
#include "ui/menus/live_events/live_event_skin_unlock_popup.h"

#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "core/text/color_helper.h"
#include "engine/animation/tween.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/hud/in_game_text.h"
#include "game/hud/in_game_ui.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin.h"
#include "skins/challenge/daily_skin_challenge_skin_controller.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/preview/player_model.h"

namespace ui {
namespace {

using liveevents::LiveEventManager;

/// How far the panel slides in from above, and how far in from the right edge it comes to rest, before scaling.
constexpr float SlideDistance = 100;
// Negative because the panel is pinned to the right edge: with a scale of 0.8 it rests 100 units
// to the left of it.
constexpr float RightInset = -125;

/// Anchors and pivot at the same corner.
void PinTo(engine::RectTransform& rect, Vec2 corner) {
    // With both anchors on one point the rect keeps its own size and its anchored position is an
    // offset from that corner.
    rect.SetAnchorMin(corner);
    rect.SetAnchorMax(corner);
    rect.SetPivot(corner);
}

}  // namespace

void LiveEventSkinUnlockPopup::Awake() {
    current = this;
    // From waking, not enabling: the panel may sit switched off when a match starts.
    app::GlobalObserver::AddObserver<game::OnGameWillStartEvent>(this, &LiveEventSkinUnlockPopup::OnGameWillStart);
}

void LiveEventSkinUnlockPopup::OnDestroy() {
    app::GlobalObserver::RemoveObserver<game::OnGameWillStartEvent>(this, &LiveEventSkinUnlockPopup::OnGameWillStart);
}

/// A new game (not a revive) of an event or the daily challenge readies the panel for the skin that it can win.
void LiveEventSkinUnlockPopup::OnGameWillStart(const game::OnGameWillStartEvent& event) {
    const game::CoreGameController* match = game::CoreGameController::current;
    // Only the panel that woke last answers, and only for a normal start, so a revive keeps what
    // the first start set up.
    if (current != this || !match || match->RestartType != game::RestartType::normal) return;
    skins::SkinPtr skin;
    if (event.GameType == game::GameType::Event && !liveevents::LiveEventHelper::TryGetActiveEventSkin(skin)) {
        // With the ladder done, the match can still win the boss.
        if (const liveevents::SnakeLiveEvent* running = LiveEventManager::RunningEvent()) skin = running->BossSkin();
    }
    // When no skin is found the pointer stays null and Setup is not reached, which leaves the
    // panel as it was.
    if (event.GameType == game::GameType::Daily) skins::DailySkinChallengerHelper::TryGetSkin(skin);
    if (skin) Setup(skin);
}

float LiveEventSkinUnlockPopup::PanelScaleFactor() {
    return app::SharedAppConfig::Tuning().SkinUnlockPopupScale;
}

void LiveEventSkinUnlockPopup::Listen(bool isListening) {
    // Setup can run again before the panel has finished, so a repeated call must neither register
    // twice nor remove what was not registered.
    if (isListening == _isListening) return;
    _isListening = isListening;
    if (isListening) {
        app::GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(
            this, &LiveEventSkinUnlockPopup::OnGameStateChangedEventHandler);
    } else {
        app::GlobalObserver::RemoveObserver<game::OnGameStateChangedEvent>(
            this, &LiveEventSkinUnlockPopup::OnGameStateChangedEventHandler);
    }
}

void LiveEventSkinUnlockPopup::Setup(const std::shared_ptr<skins::Skin>& skin) {
    if (!skin) return;
    Listen(true);
    if (skinName) {
        // Escaped so that characters of the name are shown as they are and not read as markup.
        skinName->text = engine::EscapeMarkup(LocalizedSkinName(skin->ID));
    }
    if (playerModel) playerModel->Setup(skin, PlayerModelDirection::Down, 1, false);
    if (unlockLabel) unlockLabel->text = Localized("LiveEventSkinUnlockPopupHeaderText");
    SetupEventUI();
    // Filling ends hidden: the panel stays out of sight until ShowPopup.
    EnablePopup(false);
}

void LiveEventSkinUnlockPopup::SetupEventUI() {
    const LiveEventManager* events = LiveEventManager::Current;
    // A missing manager yields a null event, so the check below never reaches through a null
    // manager.
    const liveevents::SnakeLiveEvent* event = events ? events->ActiveLiveEvent() : nullptr;
    // Without a running event, as in a daily challenge, the scene's own look stays.
    if (!event || !events->IsEventActive()) return;
    const liveevents::SnakeLiveEventUI& look = event->UI;
    if (skinName) {
        skinName->color = core::ColorHelper::HexStringToColor(look.LiveEventInGameSkinUnlockTextColor());
        skinName->shadowColor = core::ColorHelper::HexStringToColor(look.LiveEventInGameSkinUnlockTextShadowColor());
    }
    if (unlockLabel) {
        unlockLabel->color = core::ColorHelper::HexStringToColor(look.LiveEventInGameSkinUnlockHeaderTextColor());
        unlockLabel->shadowColor =
            core::ColorHelper::HexStringToColor(look.LiveEventInGameSkinUnlockHeaderTextShadowColor());
    }
    // A theme without this picture keeps the one from the scene.
    if (SkinUnlockBackground && event->Sprites.SkinUnlockPopupBackground) {
        SkinUnlockBackground->SetSprite(event->Sprites.SkinUnlockPopupBackground);
    }
    if (popupHeaderBackground && event->Sprites.SkinUnlockPopupHeaderBackground) {
        popupHeaderBackground->SetSprite(event->Sprites.SkinUnlockPopupHeaderBackground);
    }
}

// Fades by alpha alone and keeps each colour, so the event's colours from SetupEventUI survive
// hiding and showing.
void LiveEventSkinUnlockPopup::SetFadedAlpha(float alpha) {
    for (engine::Graphic* faded :
         std::initializer_list<engine::Graphic*>{popupBackground, unlockHeaderBackground, skinName, unlockHeader}) {
        if (faded) faded->color = faded->color.WithAlpha(alpha);
    }
}

void LiveEventSkinUnlockPopup::EnablePopup(bool enable) {
    if (mainCanvas) mainCanvas->SetActive(enable);
    if (!enable) {
        SetFadedAlpha(0);
        if (skinItemPanel) skinItemPanel->SetActive(false);
        return;
    }
    // The canvas is on by now, but without a transform the faded parts stay at alpha 0.
    if (!PanelTransform) return;
    const float factor = PanelScaleFactor();
    // Starts as a flat strip, a tenth of full height and already at its final width; ShowAnimation
    // later stretches only the height.
    PanelTransform->Owner().SetLocalScale(Vec3(factor, 0.1f, 1));
    PinTo(*PanelTransform, Vec2(1, 1));
    // Set after pinning, since the offset counts from the top right corner. It starts 100 units
    // above its resting place, and ShowAnimation moves it down by the same distance to 0.
    PanelTransform->SetAnchoredPosition(Vec2(factor * RightInset, SlideDistance));
    if (!app::RamHelper::IsLowEndDevice()) {
        StartRoutine(ShowAnimation());
        return;
    }
    PanelTransform->SetAnchoredPosition(Vec2(factor * RightInset, 0));
    PanelTransform->Owner().SetLocalScale(Vec3(factor, factor, 1));
    SetFadedAlpha(1);
    if (skinItemPanel) skinItemPanel->SetActive(true);
}

bool LiveEventSkinUnlockPopup::PopupIsActive() const {
    // Judged by the background's alpha, so it is still false during the short wait before the fade
    // in begins.
    return popupBackground && popupBackground->color.a > 0;
}

void LiveEventSkinUnlockPopup::ShowPopup() {
    StartRoutine(Showing());
}

// Spreads the work over several frames: first the leaderboard goes, then the panel comes in, then
// the timer starts.
Routine LiveEventSkinUnlockPopup::Showing() {
    co_await engine::NextFrame();
    if (game::InGameUi* display = game::InGameUi::current) display->HideLeaderboard();
    co_await engine::NextFrame();
    EnablePopup(true);
    co_await engine::NextFrame();
    // The handle is kept so that ForceHidePopup can stop the countdown. The time includes the way
    // in, about 0.6 seconds: a duration of 3 leaves roughly 2.4 at full size.
    ShowUnlockedSkinPopup =
        StartRoutine(DisplayTimer(app::SharedAppConfig::Tuning().EventSkinInGameUnlockPopupDuration));
    co_await ShowUnlockedSkinPopup;
}

Routine LiveEventSkinUnlockPopup::ShowAnimation() {
    co_await engine::Seconds(0.1f);
    for (engine::Graphic* faded :
         std::initializer_list<engine::Graphic*>{popupBackground, unlockHeaderBackground, skinName, unlockHeader}) {
        engine::UiTweens::Fade(faded, 1, 0.4f);
    }
    if (PanelTransform) {
        // The target is relative to the present position, so this relies on EnablePopup having
        // just placed the panel at SlideDistance.
        engine::UiTweens::AnchoredMove(PanelTransform, PanelTransform->AnchoredPosition() - Vec2(0, SlideDistance),
                                       0.2f);
    }
    co_await engine::Seconds(0.2f);
    // The skin's preview appears once the slide is over, just as the strip begins to open.
    if (skinItemPanel) skinItemPanel->SetActive(true);
    const float factor = PanelScaleFactor();
    if (PanelTransform) engine::Tweens::Scale(&PanelTransform->Owner(), Vec3(factor, factor, 1), 0.3f);
    co_await engine::Seconds(0.3f);
}

Routine LiveEventSkinUnlockPopup::DisplayTimer(float seconds) {
    co_await engine::Seconds(seconds);
    HidePopup();
}

void LiveEventSkinUnlockPopup::HidePopup() {
    // Cleared first, as the timer is over and ForceHidePopup takes a set handle for a running
    // routine.
    ShowUnlockedSkinPopup = {};
    if (app::RamHelper::IsLowEndDevice()) {
        EnablePopup(false);
        return OnAnimationDidFinish();
    }
    StartHidePopup = StartRoutine(HideAnimation());
}

// Runs the way in backwards: squash to a strip, drop the preview, slide up. The waits of 0.2 and
// 0.3 seconds add up to the 0.5 of the fade, so the panel is fully transparent before it is reset.
Routine LiveEventSkinUnlockPopup::HideAnimation() {
    for (engine::Graphic* faded :
         std::initializer_list<engine::Graphic*>{popupBackground, unlockHeaderBackground, skinName, unlockHeader}) {
        engine::UiTweens::Fade(faded, 0, 0.5f);
    }
    const float factor = PanelScaleFactor();
    if (PanelTransform) engine::Tweens::Scale(&PanelTransform->Owner(), Vec3(factor, 0.1f, 1), 0.2f);
    co_await engine::Seconds(0.2f);
    if (skinItemPanel) skinItemPanel->SetActive(false);
    if (PanelTransform) {
        engine::UiTweens::AnchoredMove(PanelTransform, PanelTransform->AnchoredPosition() + Vec2(0, SlideDistance),
                                       0.2f);
    }
    co_await engine::Seconds(0.3f);
    OnAnimationDidFinish();
}

// Common end of every full hide; it also stops listening for state changes until the next Setup.
void LiveEventSkinUnlockPopup::OnAnimationDidFinish() {
    Listen(false);
    EnablePopup(false);
    StartHidePopup = {};
    if (game::InGameUi* display = game::InGameUi::current) display->ShowLeaderboard();
}

void LiveEventSkinUnlockPopup::OnGameStateChangedEventHandler(const game::OnGameStateChangedEvent& event) {
    if (event.currentGameState == game::gameState::inGame) return;
    // Stopped before the reset, or a pending animation or timer could go on changing the panel
    // after it was hidden.
    StopAllRoutines();
    OnAnimationDidFinish();
    HidePopup();
}

void LiveEventSkinUnlockPopup::ForceHidePopup() {
    // An empty handle means that its routine is not under way; with both empty nothing happens at
    // all. The leaderboard is left as it is.
    for (engine::RoutineHandle* running : {&ShowUnlockedSkinPopup, &StartHidePopup}) {
        if (!*running) continue;
        running->Stop();
        EnablePopup(false);
        Listen(false);
    }
}

void LiveEventSkinUnlockPopup::OnLandscapeLeft() {
    if (!mainPopup) return;
    PinTo(*mainPopup, Vec2(1, 1));
    // With the default offsets this is 12 units in from the right and 12 down from the top; the
    // other orientation mirrors it to the left.
    mainPopup->SetAnchoredPosition(Vec2(-xOffset, yOffset));
}

void LiveEventSkinUnlockPopup::OnLandscapeRight() {
    if (!mainPopup) return;
    PinTo(*mainPopup, Vec2(0, 1));
    mainPopup->SetAnchoredPosition(Vec2(xOffset, yOffset));
}

void LiveEventSkinUnlockPopup::OnToplistOrientationChanged(game::DeviceOrientation orientation) {
    using enum game::DeviceOrientation;
    if (orientation == LandscapeRight) return OnLandscapeRight();
    if (orientation == LandscapeLeft) OnLandscapeLeft();
}

void LiveEventSkinUnlockPopupExit::OnExitAnimation() {
    if (LiveEventSkinUnlockPopup* popup = LiveEventSkinUnlockPopup::current) popup->OnAnimationDidFinish();
}

}  // namespace ui
