/*
 * Dresses images and sprites in the look of the live event, the leaderboard event or the
 * configured theme, with a default to fall back on. The managers hand a game type to each of their
 * widgets; ChangeTextureForGameType turns it into one of the Apply methods, which look up a sprite
 * and set it. Image widgets can hide or fade. Sprite widgets remember the game type or event
 * applied last and skip repeats.
 */
#include "liveevents/theme/changeable_texture.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"

namespace liveevents {
namespace {

using engine::SpritePtr;
using game::CoreGameController;
using game::GameType;

constexpr std::string_view DefaultTheme = "default";

const SnakeLiveEventSprites* SpritesOf(const SnakeLiveEvent* event) {
    return event ? &event->Sprites : nullptr;
}

SpritePtr SpriteOf(const SnakeLiveEvent* event, LiveEventSpriteType type) {
    const SnakeLiveEventSprites* sprites = SpritesOf(event);
    return sprites ? sprites->GetSpriteOfType(type) : nullptr;
}

const SnakeLiveEvent* LeaderboardEvent() {
    return LiveEventManager::Current ? LiveEventManager::Current->ActiveLeaderboardEvent() : nullptr;
}

// The theme's name serves as the folder: a theme named "winter" would load
// "winter/main_play_button_background".
SpritePtr ThemeResource(std::string_view name) {
    return engine::Sprite::TryLoad(ChangeableTexture::Theme() + "/" + std::string(name));
}

}  // namespace

bool ChangeableTexture::ShouldApplyNewTexture(GameType gameType) {
    // The first request passes even if its type equals the field's starting value. After that
    // Event, Event, Normal gives yes, no, yes.
    if (gameType == CurrentTextureGameType && !isFirstTimeChecking) return false;
    // Answering yes also records the type, so call this only when the texture will really be set.
    CurrentTextureGameType = gameType;
    isFirstTimeChecking = false;
    return true;
}

void ChangeableTexture::ChangeTextureForGameType(GameType gameType) {
    // IgnoreUpdate does not freeze the widget: it sends every game type to the default look.
    if (!IgnoreUpdate && gameType == GameType::Leaderboard) return ApplyLeaderboardTexture();
    if (!IgnoreUpdate && gameType == GameType::Event) return ApplyEventTexture();
    ApplyDefaultTexture();
}

std::string ChangeableTexture::Theme() {
    return app::SharedAppConfig::Tuning().UITheme;
}

bool ChangeableTexture::ShouldEnableCustomTexture() {
    return app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::UIThemeEnabled);
}

SpritePtr ChangeableImageTexture::customMainMenuButtonBackground() {
    return ThemeResource("main_menu_button_background");
}

SpritePtr ChangeableImageTexture::customMainPlayButtonBackground() {
    return ThemeResource("main_play_button_background");
}

SpritePtr ChangeableImageTexture::customStartBigButtonBackground() {
    return ThemeResource("start_big_button_background");
}

SpritePtr ChangeableImageTexture::_SelectedDefaultTexture() const {
    // Checked first, so that no theme resource is loaded when its result would not be used.
    if (Theme() == DefaultTheme || !ShouldEnableCustomTexture()) return defaultSprite;
    SpritePtr themed;
    switch (spriteType) {
        case LiveEventSpriteType::MainMenuStartBigButtonBG: themed = customStartBigButtonBackground(); break;
        case LiveEventSpriteType::MainPlayButtonBackground: themed = customMainPlayButtonBackground(); break;
        case LiveEventSpriteType::MainMenuButtonBackground: themed = customMainMenuButtonBackground(); break;
        default: break;
    }
    // Covers both a sprite type that has no themed version and a theme that lacks the resource.
    return themed ? themed : defaultSprite;
}

SpritePtr ChangeableImageTexture::GetEventSprite() const {
    return SpriteOf(LiveEventManager::ThemedEvent(), spriteType);
}

SpritePtr ChangeableImageTexture::GetLeaderboardSprite() const {
    return SpriteOf(LeaderboardEvent(), spriteType);
}

// A sprite found is shown as an event sprite. Without one the widget is hidden if it is set to do
// so, and otherwise falls back to the default look.
void ChangeableImageTexture::ApplyThemedOrHide(const SpritePtr& sprite) {
    if (sprite) return ApplyNewSprite(sprite, true);
    if (ShouldDisableIfEventSpriteIsNull && image) return image->Owner().SetActive(false);
    ApplyDefaultTexture();
}

void ChangeableImageTexture::ApplyEventTexture() {
    ApplyThemedOrHide(GetEventSprite());
}

void ChangeableImageTexture::ApplyLeaderboardTexture() {
    ApplyThemedOrHide(GetLeaderboardSprite());
}

void ChangeableImageTexture::ApplyDefaultTexture() {
    // Undoes the hiding in ApplyThemedOrHide; without it, a widget hidden for an event would stay
    // hidden after the event.
    if (ShouldDisableIfEventSpriteIsNull && image) image->Owner().SetActive(true);
    ApplyNewSprite(_SelectedDefaultTexture(), false);
}

void ChangeableImageTexture::ApplyNewSprite(const SpritePtr& sprite, bool isEventSprite) {
    if (!image) return engine::LogError("{} has no image to show its theme on", Owner().Name());
    // A null sprite keeps the current picture rather than blanking the image.
    if (!sprite) return;
    // Only event sprites fade in; a return to the default is set at once.
    if (shouldUseTransitionEffect && isEventSprite) return LiveEventSpriteTransition(sprite);
    image->SetSprite(sprite);
}

void ChangeableImageTexture::LiveEventSpriteTransition(const SpritePtr& sprite) {
    // A repeated update with the sprite already shown must stop here, or the button would fade in
    // again each time.
    if (!image || image->sprite == sprite) return;
    const auto& tuning = app::SharedAppConfig::Tuning();
    // Set before the animation is considered, so the new sprite shows even with the fade switched
    // off or no canvas group.
    image->SetSprite(sprite);
    if (!tuning.MainMenuLiveEventButtonFadeInAnimationEnabled || !canvasGroup) return;
    canvasGroup->alpha = 0;
    engine::UiTweens::Fade(canvasGroup.Get(), 1, tuning.MainMenuLiveEventButtonFadeInAnimationDuration);
}

void ChangeableImageTexture::ApplyNewTexure(const SpritePtr& texture) {
    if (image && texture) image->SetSprite(texture);
}

bool ChangeableSpriteTexture::Shows(const SpritePtr& sprite) const {
    return spriteRenderer && spriteRenderer->sprite == sprite;
}

SpritePtr ChangeableSpriteTexture::GetEventSprite() const {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events || !events->ActiveLiveEvent()) return nullptr;
    // The event of a Last Chance game has ended, so it is taken without the ongoing test that the
    // normal case has to pass.
    if (events->IsLastChanceActive()) return SpriteOf(LiveEventManager::ThemedEvent(), spriteType);
    const SnakeLiveEvent* event = events->ActiveLiveEvent();
    return event->IsOngoing() ? SpriteOf(event, spriteType) : nullptr;
}

SpritePtr ChangeableSpriteTexture::GetEventSprite(const SnakeLiveEvent* liveEvent) const {
    return SpriteOf(liveEvent, spriteType);
}

SpritePtr ChangeableSpriteTexture::GetLeaderboardSprite() const {
    return SpriteOf(LeaderboardEvent(), spriteType);
}

void ChangeableSpriteTexture::ApplyEventTexture() {
    SpritePtr sprite = GetEventSprite();
    if (const CoreGameController* match = CoreGameController::current; match && match->IsInGame()) {
        // Inside a match the game type overrules the active event: a normal game keeps the default
        // sprite, and a leaderboard game takes that event's sprite.
        if (match->GameType() == GameType::Normal) return ApplyDefaultTexture();
        if (match->GameType() == GameType::Leaderboard) sprite = GetLeaderboardSprite();
    }
    if (!sprite) return ApplyDefaultTexture();
    // Recorded as Event even when the leaderboard's sprite was picked. The check also compares the
    // sprite on screen, so a different one still gets through.
    ApplyNewSprite(sprite, GameType::Event);
}

void ChangeableSpriteTexture::ApplyLeaderboardTexture() {
    const SpritePtr sprite = GetLeaderboardSprite();
    if (!sprite) return ApplyDefaultTexture();
    ApplyNewSprite(sprite, GameType::Leaderboard);
}

void ChangeableSpriteTexture::ApplyEventTexture(const SnakeLiveEvent* liveEvent) {
    const SpritePtr sprite = GetEventSprite(liveEvent);
    if (!sprite) return ApplyDefaultTexture();
    ApplyNewSprite(sprite, liveEvent);
}

void ChangeableSpriteTexture::ApplyDefaultTexture() {
    ApplyNewSprite(defaultSprite, GameType::Normal);
}

void ChangeableSpriteTexture::ApplyNewSprite(const SpritePtr& sprite, GameType gameType) {
    if (spriteRenderer && ShouldApplyNewTexture(sprite, gameType)) spriteRenderer->sprite = sprite;
}

bool ChangeableSpriteTexture::ShouldApplyNewTexture(const SpritePtr& sprite, GameType gameType) {
    // Stricter about skipping than the base class: the sprite must also be the one on screen. If
    // Event is applied again with another sprite, as when one event follows another, the new
    // sprite is set.
    if (gameType == CurrentTextureGameType && !isFirstTimeChecking && Shows(sprite)) return false;
    isFirstTimeChecking = false;
    CurrentTextureGameType = gameType;
    return true;
}

void ChangeableSpriteTexture::ApplyNewSprite(const SpritePtr& sprite, const SnakeLiveEvent* liveEvent) {
    // Nothing is done when the sprite is already on screen or the event is the one applied last.
    // The event is reached through lock(), which gives null once it is gone.
    if (!spriteRenderer || Shows(sprite) || (liveEvent == CurrentTexturedEvent.lock().get() && !isFirstTimeChecking))
        return;
    CurrentTexturedEvent = Hold(liveEvent);
    isFirstTimeChecking = false;
    spriteRenderer->sprite = sprite;
}

void ChangeableSpriteTexture::DestroySpriteIfNamed(std::string_view spriteName) {
    if (spriteRenderer && spriteRenderer->sprite && spriteRenderer->sprite->Name() == spriteName) {
        // With the renderer emptied, Shows is false for any real sprite, so the same one can be
        // applied again for its game type.
        spriteRenderer->sprite = nullptr;
    }
}

void ChangeableManager::InitializeChangeableTextures(GameType gameType) {
    for (const Ref<ChangeableTexture>& widget : changeableTextures) {
        // A list entry may be empty, so each is tested before use.
        if (widget) widget->ChangeTextureForGameType(gameType);
    }
}

void ChangeableManager::OnEnable() {
    app::GlobalObserver::AddObserver<UpdateUIEvent>(this, &ChangeableManager::OnUpdateUI);
}

void ChangeableManager::OnDisable() {
    // Must name the same event and method as OnEnable; a disabled manager then no longer restyles
    // its widgets.
    app::GlobalObserver::RemoveObserver<UpdateUIEvent>(this, &ChangeableManager::OnUpdateUI);
}

void ChangeableManager::OnUpdateUI(const UpdateUIEvent& event) {
    // An active event wins over the game type: Normal with an active event gives Event, while
    // Leaderboard without one gives Normal. Leaderboard itself is not passed on from here.
    InitializeChangeableTextures(event.gameType == GameType::Event || event.isEventActive ? GameType::Event
                                                                                          : GameType::Normal);
}

void ChangeableTextureManagerWithGameMode::InitializeChangeableTextures(GameType gameType) {
    for (const Ref<ChangeableTexture>& widget : changeableTextures) {
        if (widget) widget->ChangeTextureForGameType(gameType);
    }
}

void ChangeableTextureManagerWithGameMode::OnEnable() {
    // Applied once at each enabling, from the match's game type at that moment. Without a match
    // the widgets keep what they show.
    if (const CoreGameController* match = CoreGameController::current) InitializeChangeableTextures(match->GameType());
}

}  // namespace liveevents
