#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "liveevents/theme/live_event_sprite_type.h"

namespace engine {
class CanvasGroup;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {
enum class GameType;
}

namespace liveevents {

class SnakeLiveEvent;
struct UpdateUIEvent;

/// The base of the widgets that an event can dress in its own pictures. It remembers which look it last applied, so
/// that asking for the same look again changes nothing.
class ChangeableTexture : public engine::Component {
public:
    /// Always shows the default look.
    bool IgnoreUpdate = false;
    game::GameType CurrentTextureGameType{};
    bool isFirstTimeChecking = true;
    /// Only which event it was: one that comes later in its place in memory is never taken for it.
    std::weak_ptr<const SnakeLiveEvent> CurrentTexturedEvent;

    /// The look for a game type: the event-leaderboard event's, the live event's, or the default.
    void ChangeTextureForGameType(game::GameType gameType);

    /// Whether that event's look is still to be applied; records nothing.
    bool ShouldApplyNewTexture(const SnakeLiveEvent* liveEvent) const {
        return liveEvent != CurrentTexturedEvent.lock().get() || isFirstTimeChecking;
    }
    /// Whether that game type's look is still to be applied; if so, records it as applied.
    bool ShouldApplyNewTexture(game::GameType gameType);
    /// The name of the remote theme of the menus' buttons.
    static std::string Theme();
    static bool ShouldEnableCustomTexture();

    virtual void ApplyEventTexture() {}
    virtual void ApplyDefaultTexture() {}
    virtual void ApplyRerunTexture() {}
    virtual void ApplyLeaderboardTexture() {}
    virtual void ApplyEventTexture(const SnakeLiveEvent* /*liveEvent*/) {}

private:
    DESCRIBE(ChangeableTexture, (engine::Component), IgnoreUpdate)
};

/// An interface image that shows the event's picture of its type, and its default one otherwise.
class ChangeableImageTexture : public ChangeableTexture {
public:
    engine::SpritePtr defaultSprite;
    LiveEventSpriteType spriteType = LiveEventSpriteType::InGameVignetteSpriteType;
    Ref<engine::Image> image;
    /// Hides the image where the event has no picture for it.
    bool ShouldDisableIfEventSpriteIsNull = false;
    /// Fades the event's picture in, where the configuration allows it.
    bool shouldUseTransitionEffect = false;
    Ref<engine::CanvasGroup> canvasGroup;

    void ApplyEventTexture() override;
    void ApplyDefaultTexture() override;
    void ApplyLeaderboardTexture() override;

    void SetDefaultSprite(engine::SpritePtr sprite) { defaultSprite = std::move(sprite); }
    void ApplyNewSprite(const engine::SpritePtr& sprite, bool isEventSprite);
    void LiveEventSpriteTransition(const engine::SpritePtr& sprite);
    /// The whole texture as the image's sprite.
    void ApplyNewTexure(const engine::SpritePtr& texture);
    engine::SpritePtr GetEventSprite() const;
    engine::SpritePtr GetLeaderboardSprite() const;

    /// The packaged button backgrounds of the remote theme; null where it has none.
    static engine::SpritePtr customMainMenuButtonBackground();
    static engine::SpritePtr customMainPlayButtonBackground();
    static engine::SpritePtr customStartBigButtonBackground();
    engine::SpritePtr _SelectedDefaultTexture() const;

private:
    void ApplyThemedOrHide(const engine::SpritePtr& sprite);

    DESCRIBE(ChangeableImageTexture, (ChangeableTexture), defaultSprite, spriteType, image,
             ShouldDisableIfEventSpriteIsNull, shouldUseTransitionEffect, canvasGroup)
};

/// A sprite in the world that shows the event's picture of its type.
class ChangeableSpriteTexture : public ChangeableTexture {
public:
    engine::SpritePtr defaultSprite;
    LiveEventSpriteType spriteType = LiveEventSpriteType::InGameVignetteSpriteType;
    Ref<engine::SpriteRenderer> spriteRenderer;

    void ApplyEventTexture() override;
    void ApplyDefaultTexture() override;
    void ApplyLeaderboardTexture() override;
    void ApplyEventTexture(const SnakeLiveEvent* liveEvent) override;

    void ApplyNewSprite(const engine::SpritePtr& sprite, const SnakeLiveEvent* liveEvent);
    void ApplyNewSprite(const engine::SpritePtr& sprite, game::GameType gameType);
    /// Records the type as applied when it says yes.
    bool ShouldApplyNewTexture(const engine::SpritePtr& sprite, game::GameType gameType);
    /// During a Last Chance game its event's picture, else the running event's while it is on.
    engine::SpritePtr GetEventSprite() const;
    engine::SpritePtr GetEventSprite(const SnakeLiveEvent* liveEvent) const;
    engine::SpritePtr GetLeaderboardSprite() const;
    /// Takes the sprite off the renderer when it has that name.
    void DestroySpriteIfNamed(std::string_view spriteName);

private:
    bool Shows(const engine::SpritePtr& sprite) const;

    DESCRIBE(ChangeableSpriteTexture, (ChangeableTexture), defaultSprite, spriteType, spriteRenderer)
};

/// Switches its widgets between the default look and the event's each time the menus change their look.
class ChangeableManager : public engine::Component {
public:
    std::vector<Ref<ChangeableTexture>> changeableTextures;

    void InitializeChangeableTextures(game::GameType gameType);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateUI(const UpdateUIEvent& event);

    DESCRIBE(ChangeableManager, (engine::Component), changeableTextures)
};

/// Gives its widgets the look of the running game's type each time it is enabled.
class ChangeableTextureManagerWithGameMode : public engine::Component {
public:
    std::vector<Ref<ChangeableTexture>> changeableTextures;

    void InitializeChangeableTextures(game::GameType gameType);

private:
    void OnEnable() override;

    DESCRIBE(ChangeableTextureManagerWithGameMode, (engine::Component), changeableTextures)
};

}  // namespace liveevents
