#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {
enum class GameType;
}

namespace liveevents {

class SnakeLiveEvent;

/// The base of the widgets that an event can dress in its own pictures.
class ChangeableTexture : public engine::Component {
public:
    /// Always shows the default look.
    bool IgnoreUpdate = false;
    game::GameType CurrentTextureGameType{};
    bool isFirstTimeChecking = true;
    const SnakeLiveEvent* CurrentTexturedEvent = nullptr;

    bool ShouldApplyNewTexture(const SnakeLiveEvent* liveEvent) const {
        return liveEvent != CurrentTexturedEvent || isFirstTimeChecking;
    }
    /// Also records the type as applied.
    bool ShouldApplyNewTexture(game::GameType gameType);
    void ChangeTextureForGameType(game::GameType gameType);

    virtual void ApplyEventTexture() {}
    virtual void ApplyDefaultTexture() {}
    virtual void ApplyRerunTexture() {}
    virtual void ApplyLeaderboardTexture() {}
    virtual void ApplyEventTexture(const SnakeLiveEvent* /*liveEvent*/) {}

private:
    DESCRIBE(ChangeableTexture, (engine::Component), IgnoreUpdate)
};

/// An image that an event can replace. Themes are not loaded yet, so it only has its default look.
class ChangeableImageTexture : public ChangeableTexture {
public:
    engine::SpritePtr defaultSprite;
    Ref<engine::Image> image;

    void ApplyDefaultTexture() override;

private:
    DESCRIBE(ChangeableImageTexture, (ChangeableTexture), defaultSprite, image)
};

}  // namespace liveevents
