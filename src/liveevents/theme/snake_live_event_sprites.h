#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "liveevents/theme/live_event_sprite_type.h"

namespace engine {
class SpriteAtlas;
}

namespace liveevents {

class IRuntimeAssets;

/// An event's pictures, from the sprite atlases and the floor tile of its bundle. Each slot may stay empty, and whoever
/// reads one falls back on the game's own picture. The sprites outlive the bundle for as long as somebody holds them.
class SnakeLiveEventSprites {
public:
    engine::SpritePtr OverlayUpperLeft;
    engine::SpritePtr OverlayUpperRight;
    engine::SpritePtr OverlayLowerLeft;
    engine::SpritePtr OverlayLowerRight;
    engine::SpritePtr InGameVignette;
    engine::SpritePtr MainMenuVignette;
    engine::SpritePtr Shadow;
    engine::SpritePtr PopupBackground;
    engine::SpritePtr RoamingPelletGlow;
    engine::SpritePtr Lock;
    engine::SpritePtr PopupProgressBarBackground;
    engine::SpritePtr PopupProgressBarForeground;
    engine::SpritePtr NoAdsImage;
    engine::SpritePtr DateTextShadow;
    engine::SpritePtr SkinTitleShadow;
    engine::SpritePtr EventTitleEffect;
    engine::SpritePtr Check;
    engine::SpritePtr SkinDetailsEffect;
    engine::SpritePtr AdIcon;
    engine::SpritePtr EventTitleEffectSideLeft;
    engine::SpritePtr EventTitleEffectSideRight;
    engine::SpritePtr LiveEventOpsCard;
    engine::SpritePtr BannerBackground;
    engine::SpritePtr BannerBackgroundWithBossSnake;
    engine::SpritePtr BannerCloseButton;
    engine::SpritePtr BannerInfoButton;
    engine::SpritePtr ProgressBarBackground;
    engine::SpritePtr ProgressBarForeground;
    engine::SpritePtr ProgressBarShadow;
    engine::SpritePtr JoystickPad;
    engine::SpritePtr JoystickInner;
    engine::SpritePtr EjectMassButton;
    engine::SpritePtr LeaderboardBackground;
    engine::SpritePtr SkinUnlockPopupBackground;
    engine::SpritePtr SkinUnlockPopupHeaderBackground;
    engine::SpritePtr ButtonEffectCircle;
    engine::SpritePtr ButtonEffectRectangle;
    engine::SpritePtr TrapezoidButtonBackground;
    engine::SpritePtr MainMenuButtonBackground;
    engine::SpritePtr IncentivizedButtonBackgroundActive;
    engine::SpritePtr IncentivizedButtonBackgroundInactive;
    engine::SpritePtr MainPlayButtonBackground;
    engine::SpritePtr MainPlayButtonIcon;
    engine::SpritePtr AdReviveIcon;
    engine::SpritePtr NotificationIcon;
    engine::SpritePtr MainMenuStartBigButtonBG;
    engine::SpritePtr SkinMenuButtonIcon;
    engine::SpritePtr SettingsButtonIcon;
    engine::SpritePtr ControlsButtonIcon;
    engine::SpritePtr TutorialButtonIcon;
    engine::SpritePtr LeaderboardButtonIcon;
    engine::SpritePtr MoreButtonIcon;
    engine::SpritePtr CloseButtonIcon;
    engine::SpritePtr CommunityButtonIcon;
    engine::SpritePtr LanguageButtonIcon;
    engine::SpritePtr WidgetButtonIcon;
    engine::SpritePtr AskUsButtonIcon;
    engine::SpritePtr MainPanelBackground;
    engine::SpritePtr SnakeImage1;
    engine::SpritePtr SnakeImage2;
    engine::SpritePtr SnakeImage3;
    engine::SpritePtr SnakeImage4;
    engine::SpritePtr SnakeImageAd13;
    engine::SpritePtr SnakeImageAd23;
    engine::SpritePtr SnakeImageAd33;
    engine::SpritePtr SnakeImageAd14;
    engine::SpritePtr SnakeImageAd24;
    engine::SpritePtr SnakeImageAd34;
    engine::SpritePtr SnakeImageAd44;
    engine::SpritePtr SharePopupBackground;
    engine::SpritePtr CenterBannerBossSnake;
    engine::SpritePtr CenterBannerEventBackground;
    engine::SpritePtr CenterBannerProgressBarBackground;
    engine::SpritePtr CenterBannerProgressBarForeground;
    engine::SpritePtr LiveEventMultipleBannerBackground;
    engine::SpritePtr RoamingPellet;
    /// The event's looks of the ordinary pellets, in the atlas's order.
    std::vector<engine::SpritePtr> Pellets;
    engine::SpritePtr BackgroundTile;
    /// Whether the popup's and the centre banner's backgrounds are the variants with a shadow of their own.
    bool PopupBackgroundShadowEnabled = false;
    bool CenterBannerEventBackgroundShadowEnabled = false;

    /// Fills every slot from the bundle; false when an atlas or the floor tile is missing, which leaves their slots as
    /// they were and still fills the others.
    bool SetupSpriteAssets(const IRuntimeAssets& assets);

    // Each fills one atlas's slots; false, changing nothing, without the atlas.
    bool SetUpMenuOverlaySprites(const engine::SpriteAtlas* atlas);
    bool SetupUIPopupSprites(const engine::SpriteAtlas* atlas);
    bool SetupUIBannerSprites(const engine::SpriteAtlas* atlas);
    bool SetupUIIngameSprites(const engine::SpriteAtlas* atlas);
    bool SetupUIMainMenuSprites(const engine::SpriteAtlas* atlas);
    bool SetupSkinImageSprites(const engine::SpriteAtlas* atlas);
    bool SetupPelletSprites(const engine::SpriteAtlas* atlas);
    bool SetupShareSprites(const engine::SpriteAtlas* atlas);
    bool SetupVignetteSprites(const engine::SpriteAtlas* atlas);
    bool SetupUICenterBannerSprites(const engine::SpriteAtlas* atlas);

    /// Null for a type without a slot.
    engine::SpritePtr GetSpriteOfType(LiveEventSpriteType type) const;
    /// Every picture of the theme, also those not set: each slot's, the pellets' and the floor tile.
    void ForEachSprite(const std::function<void(const engine::SpritePtr&)>& visit) const;
    engine::SpritePtr GetTextureOfType(LiveEventTextureType type) const;
};

}  // namespace liveevents
