/*
 * Puts a running event's pictures over the arena and over the menus, and shows or hides them as
 * the game's state changes. Both components register with the global observer while enabled, so
 * events drive almost everything here. The first one reads its switch and opacity outside a match,
 * keeps them in its fields, and consults the switch again when a match is on. The second takes its
 * sprites from the themed event, shows them for event games, and leaves through an animation whose
 * end hides the object.
 */
#include "liveevents/theme/overlays.h"

#include "app/config/app_config.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "liveevents/events/live_event_manager.h"

namespace liveevents {
namespace {

using game::CoreGameController;
using game::gameState;
using game::GameType;

bool IsInGameState() {
    return CoreGameController::CurrentState() == gameState::inGame;
}

}  // namespace

// The settings are read once here as well, so a theme that has already finished loading needs no
// further event to take effect.
void BackgroundOverlay::Awake() {
    Current = this;
    SetupOverlayConfig();
}

// Each registration has its counterpart in OnDisable with the same event type and method; a new
// one must be added in both places.
void BackgroundOverlay::OnEnable() {
    app::GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(this, &BackgroundOverlay::OnGameStateChanged);
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &BackgroundOverlay::OnConfigUpdated);
    app::GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(this,
                                                                      &BackgroundOverlay::OnFinishLoadingEventAssets);
}

void BackgroundOverlay::OnDisable() {
    app::GlobalObserver::RemoveObserver<game::OnGameStateChangedEvent>(this, &BackgroundOverlay::OnGameStateChanged);
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &BackgroundOverlay::OnConfigUpdated);
    app::GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(
        this, &BackgroundOverlay::OnFinishLoadingEventAssets);
}

// Null when there is no manager or when neither kind of event is active, so callers must check the
// result.
const SnakeLiveEvent* BackgroundOverlay::LiveEventForBackground() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return nullptr;
    return events->ActiveLiveEvent() ? events->ActiveLiveEvent() : events->ActiveLeaderboardEvent();
}

void BackgroundOverlay::SetupOverlayConfig() {
    const SnakeLiveEvent* event = LiveEventForBackground();
    // A non-null event proves that the manager exists, which is why the last test may use Current
    // without a check; keep the event test first. On return the earlier switch and opacity stay,
    // so a config update in the middle of a match does not change them.
    if (!event || IsInGameState() || !LiveEventAssetHelper::IsDoneLoading() ||
        !LiveEventManager::Current->IsEventActive()) {
        return;
    }
    // The switch comes as a number: 0 turns the vignette off, any other value turns it on.
    isEnabled = event->UI.LiveEventInGameVignetteEnabled() != 0;
    opacity = event->UI.LiveEventInGameVignetteOpacity();
    SetSpriteRendererOpacity(opacity);
}

// Changes the alpha alone; the renderer's tint stays as it was.
void BackgroundOverlay::SetSpriteRendererOpacity(float alpha) {
    if (spriteRenderer) spriteRenderer->color = spriteRenderer->color.WithAlpha(alpha);
}

void BackgroundOverlay::OnFinishLoadingEventAssets(const OnFinishLoadingEventAssetsEvent&) {
    if (const SnakeLiveEvent* event = LiveEventManager::RunningEvent())
        UpdateOverlaySprite(event->Sprites.MainMenuVignette);
    // The switch must be read before the refresh, which depends on isEnabled.
    SetupOverlayConfig();
    RefreshOverlay();
}

void BackgroundOverlay::OnGameStateChanged(const game::OnGameStateChangedEvent&) {
    RefreshOverlay();
}

// A null sprite keeps the previous picture. The scaling comes after the assignment because it does
// nothing while the renderer has no sprite.
void BackgroundOverlay::UpdateOverlaySprite(const engine::SpritePtr& sprite) {
    if (!sprite || !spriteRenderer) return;
    spriteRenderer->sprite = sprite;
    ScaleToCamera(engine::Camera::Main());
}

void BackgroundOverlay::RefreshOverlay() {
    if (!backgroundOverlayObject) return;
    // Hiding first means that each early return below leaves the vignette hidden, for example when
    // the state has just changed from inGame to something else.
    backgroundOverlayObject->SetActive(false);
    const CoreGameController* match = CoreGameController::current;
    if (!match || !isEnabled || !IsInGameState()) return;
    currentGameType = match->GameType();
    // These three types keep the plain arena. A match of any other type counts as themed, so a new
    // plain game type must be added to this test.
    const bool isThemed = currentGameType != GameType::Normal && currentGameType != GameType::Daily &&
                          currentGameType != GameType::DailyChallenger;
    if (const SnakeLiveEvent* event = isThemed ? LiveEventManager::ThemedEvent() : nullptr) {
        UpdateOverlaySprite(event->Sprites.MainMenuVignette);
    }
    backgroundOverlayObject->SetActive(isThemed);
}

void BackgroundOverlay::ScaleToCamera(const engine::Camera* camera) {
    // The renderer takes the view's size, which is what scaling its object by the sprite's size in units would do.
    if (camera && spriteRenderer && spriteRenderer->sprite) spriteRenderer->size = camera->View().Size();
}

void LiveEventCustomOverlay::Awake() {
    current = this;
}

void LiveEventCustomOverlay::OnEnable() {
    app::GlobalObserver::AddObserver<UpdateUIEvent>(this, &LiveEventCustomOverlay::OnUpdateUI);
    app::GlobalObserver::AddObserver<game::OnGameStartEvent>(this, &LiveEventCustomOverlay::OnGameStart);
    CheckSpritesForEachOverlay();
}

void LiveEventCustomOverlay::OnDisable() {
    app::GlobalObserver::RemoveObserver<UpdateUIEvent>(this, &LiveEventCustomOverlay::OnUpdateUI);
    app::GlobalObserver::RemoveObserver<game::OnGameStartEvent>(this, &LiveEventCustomOverlay::OnGameStart);
}

void LiveEventCustomOverlay::OnGameStart(const game::OnGameStartEvent& event) {
    // The corners belong to the menus: a match begins with their way out, whoever else asks for it.
    OnExitStartAnimationWithGameType(event.GameType);
}

// Sprites are refreshed before the overlay is shown, so it does not appear with the previous
// event's pictures when a new themed event is there.
void LiveEventCustomOverlay::OnUpdateUI(const UpdateUIEvent& event) {
    CheckSpritesForEachOverlay();
    EnableCustomOverlay(event.gameType);
}

void LiveEventCustomOverlay::CheckSpritesForEachOverlay() {
    // Without a themed event the images keep what they had; hiding the overlay is left to
    // EnableCustomOverlay.
    const SnakeLiveEvent* event = LiveEventManager::ThemedEvent();
    if (!event) return;
    // The scene mirrors the one corner into the other three.
    const engine::SpritePtr corner = event->Sprites.GetSpriteOfType(LiveEventSpriteType::MenuOverlayUpperleft);
    for (engine::Image* image :
         {UpperLeftImage.Get(), UpperRightImage.Get(), LowerLeftImage.Get(), LowerRightImage.Get()}) {
        SetOverlaySprite(image, corner);
    }
    SetOverlaySprite(ScreenOverlay, event->Sprites.MainMenuVignette);
}

void LiveEventCustomOverlay::SetOverlaySprite(engine::Image* image, const engine::SpritePtr& sprite) {
    if (!image) return;
    // An image without a sprite would draw as a plain rectangle, so its object is switched off,
    // and on again once a sprite arrives.
    image->Owner().SetActive(sprite != nullptr);
    if (!sprite) return;
    image->SetSprite(sprite);
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    // Only the alpha is replaced. With no running event it becomes 0, which makes the image
    // invisible although its object is active.
    image->color = image->color.WithAlpha(event ? event->UI.LiveEventOverlayAlpha() : 0);
}

void LiveEventCustomOverlay::EnableCustomOverlay(bool isEnabled) {
    if (overlayObject) overlayObject->SetActive(isEnabled);
}

// GameType is a scoped enum and does not convert to bool, so a call cannot land in the other
// overload by mistake.
void LiveEventCustomOverlay::EnableCustomOverlay(GameType gameType) {
    EnableCustomOverlay(gameType == GameType::Event);
}

void LiveEventCustomOverlay::OnExitStartAnimationWithGameType(GameType gameType) {
    if (gameType != GameType::Event) return EnableCustomOverlay(false);
    // The object must stay active while the animation plays; OnExitAnimationDidEnd switches it off
    // afterwards.
    if (customOverlayAnimator) customOverlayAnimator->SetTrigger(SHOW_HIDE_CUSTOM_OVERLAY_HASH);
}

void LiveEventCustomOverlay::OnExitAnimationDidEnd() {
    if (overlayObject && overlayObject->ActiveSelf()) overlayObject->SetActive(false);
}

}  // namespace liveevents
