#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace app {
struct ConfigUpdatedEvent;
}

namespace engine {
class Animator;
class Camera;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {
enum class GameType;
struct OnGameStateChangedEvent;
}  // namespace game

namespace liveevents {

class SnakeLiveEvent;
struct OnFinishLoadingEventAssetsEvent;
struct UpdateUIEvent;

/// An event's vignette over the arena, in its event games. Its settings are read only outside a match.
class BackgroundOverlay : public engine::Component {
public:
    static inline Ref<BackgroundOverlay> Current;

    Ref<engine::SpriteRenderer> spriteRenderer;
    /// What is shown or hidden: the renderer's object, not this one, which must go on listening.
    Ref<engine::SceneObject> backgroundOverlayObject;
    bool isEnabled = false;
    float opacity = 0;
    game::GameType currentGameType{};

    /// Reads the event's switch and opacity; only outside a match, with the event's theme loaded and running.
    void SetupOverlayConfig();
    /// Shown only in a match of a themed type.
    void RefreshOverlay();
    void UpdateOverlaySprite(const engine::SpritePtr& sprite);
    void SetSpriteRendererOpacity(float alpha);
    /// Stretches the vignette over the camera's view.
    void ScaleToCamera(const engine::Camera* camera);
    /// The running event, else the one with an event leaderboard.
    static const SnakeLiveEvent* LiveEventForBackground();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChanged(const game::OnGameStateChangedEvent& event);
    void OnConfigUpdated(const app::ConfigUpdatedEvent&) { SetupOverlayConfig(); }
    void OnFinishLoadingEventAssets(const OnFinishLoadingEventAssetsEvent&);

    DESCRIBE(BackgroundOverlay, (engine::Component), spriteRenderer, backgroundOverlayObject)
};

/// An event's ornaments over the menus: a picture in each corner, all four the same one mirrored by the scene, and a
/// vignette over the screen.
class LiveEventCustomOverlay : public engine::Component {
public:
    static constexpr int ExecutionOrder = -280;
    static constexpr const char* SHOW_HIDE_CUSTOM_OVERLAY_HASH = "onGameStart";

    static inline Ref<LiveEventCustomOverlay> current;

    Ref<engine::Image> UpperLeftImage;
    Ref<engine::Image> UpperRightImage;
    Ref<engine::Image> LowerLeftImage;
    Ref<engine::Image> LowerRightImage;
    Ref<engine::Image> ScreenOverlay;
    /// What is shown or hidden; this object goes on listening.
    Ref<engine::SceneObject> overlayObject;
    /// Plays the way out as a game starts.
    Ref<engine::Animator> customOverlayAnimator;

    void EnableCustomOverlay(bool isEnabled);
    /// Shown for event games only.
    void EnableCustomOverlay(game::GameType gameType);
    void CheckSpritesForEachOverlay();
    void SetOverlaySprite(engine::Image* image, const engine::SpritePtr& sprite);
    /// As a game starts: an event game plays the overlay's way out, any other hides it at once.
    void OnExitStartAnimationWithGameType(game::GameType gameType);
    /// The end of that way out.
    void OnExitAnimationDidEnd();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateUI(const UpdateUIEvent& event);

    DESCRIBE(LiveEventCustomOverlay, (engine::Component), UpperLeftImage, UpperRightImage, LowerLeftImage,
             LowerRightImage, ScreenOverlay, overlayObject, customOverlayAnimator, OnExitAnimationDidEnd)
};

}  // namespace liveevents
