#include "liveevents/theme/snake_live_event_sprites.h"

#include "engine/render/sprite_atlas.h"
#include "liveevents/content/runtime_assets.h"

namespace liveevents {
namespace {

using engine::SpriteAtlas;
using engine::SpritePtr;

/// The variant with a shadow of its own when the atlas has it, else the plain one.
void TakeWithShadow(const SpriteAtlas& atlas, const std::string& name, SpritePtr& slot, bool& hasShadow) {
    SpritePtr shadowed = atlas.GetSprite(name + "_shadow");
    hasShadow = shadowed != nullptr;
    slot = hasShadow ? std::move(shadowed) : atlas.GetSprite(name);
}

}  // namespace

bool SnakeLiveEventSprites::SetupSpriteAssets(const IRuntimeAssets& assets) {
    const auto atlas = [&](std::string_view name) { return assets.GetAsset<SpriteAtlas>(name); };
    // Every loader runs, whatever the others found.
    const bool loaded[] = {
        SetUpMenuOverlaySprites(atlas("menu_overlay")), SetupUIPopupSprites(atlas("ui_popup")),
        SetupUIBannerSprites(atlas("ui_banner")),       SetupUIIngameSprites(atlas("ui_ingame")),
        SetupUIMainMenuSprites(atlas("ui_mainmenu")),   SetupSkinImageSprites(atlas("skin_images")),
        SetupPelletSprites(atlas("pellets")),           SetupShareSprites(atlas("ui_share")),
        SetupVignetteSprites(atlas("menu_overlay")),    SetupUICenterBannerSprites(atlas("ui_center_banner")),
    };
    BackgroundTile = assets.GetAsset<engine::Sprite>("background_tile");
    return std::ranges::all_of(loaded, std::identity()) && BackgroundTile != nullptr;
}

bool SnakeLiveEventSprites::SetUpMenuOverlaySprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    OverlayUpperLeft = atlas->GetSprite("upper_left");
    OverlayUpperRight = atlas->GetSprite("upper_right");
    OverlayLowerLeft = atlas->GetSprite("lower_left");
    OverlayLowerRight = atlas->GetSprite("lower_right");
    return true;
}

bool SnakeLiveEventSprites::SetupVignetteSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    InGameVignette = atlas->GetSprite("ingame_vignette");
    MainMenuVignette = atlas->GetSprite("main_menu_vignette");
    return true;
}

bool SnakeLiveEventSprites::SetupUIPopupSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    Shadow = atlas->GetSprite("shadow");
    TakeWithShadow(*atlas, "popup_background", PopupBackground, PopupBackgroundShadowEnabled);
    RoamingPelletGlow = atlas->GetSprite("roaming_pellet_glow");
    Lock = atlas->GetSprite("lock");
    PopupProgressBarBackground = atlas->GetSprite("popup_progress_bar_background");
    PopupProgressBarForeground = atlas->GetSprite("popup_progress_bar_foreground");
    NoAdsImage = atlas->GetSprite("no_ads_image");
    DateTextShadow = atlas->GetSprite("date_text_shadow");
    SkinTitleShadow = atlas->GetSprite("skin_title_shadow");
    EventTitleEffect = atlas->GetSprite("event_title_effect");
    Check = atlas->GetSprite("check");
    SkinDetailsEffect = atlas->GetSprite("skin_details_effect");
    AdIcon = atlas->GetSprite("ad_icon");
    EventTitleEffectSideLeft = atlas->GetSprite("event_title_side_left");
    EventTitleEffectSideRight = atlas->GetSprite("event_title_side_right");
    LiveEventOpsCard = atlas->GetSprite("live_event_ops_card");
    return true;
}

bool SnakeLiveEventSprites::SetupUIBannerSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    BannerBackground = atlas->GetSprite("banner_background");
    BannerBackgroundWithBossSnake = atlas->GetSprite("banner_background_with_boss_snake");
    BannerCloseButton = atlas->GetSprite("banner_close_button");
    BannerInfoButton = atlas->GetSprite("banner_info_button");
    ProgressBarBackground = atlas->GetSprite("progress_bar_background");
    ProgressBarForeground = atlas->GetSprite("progress_bar_foreground");
    ProgressBarShadow = atlas->GetSprite("progress_bar_shadow");
    return true;
}

bool SnakeLiveEventSprites::SetupUIIngameSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    JoystickPad = atlas->GetSprite("joystick_pad");
    JoystickInner = atlas->GetSprite("joystick_inner");
    EjectMassButton = atlas->GetSprite("eject_mass_button");
    LeaderboardBackground = atlas->GetSprite("leaderboard_background");
    SkinUnlockPopupBackground = atlas->GetSprite("skin_unlock_popup_background");
    SkinUnlockPopupHeaderBackground = atlas->GetSprite("skin_unlock_popup_header_background");
    return true;
}

bool SnakeLiveEventSprites::SetupUIMainMenuSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    ButtonEffectCircle = atlas->GetSprite("circle_button_effect");
    ButtonEffectRectangle = atlas->GetSprite("rectangle_button_effect");
    TrapezoidButtonBackground = atlas->GetSprite("trapezoid_button_background");
    MainMenuButtonBackground = atlas->GetSprite("main_menu_button_background");
    IncentivizedButtonBackgroundActive = atlas->GetSprite("incentivized_button_background_active");
    IncentivizedButtonBackgroundInactive = atlas->GetSprite("incentivized_button_background_inactive");
    MainPlayButtonBackground = atlas->GetSprite("main_play_button_background");
    MainPlayButtonIcon = atlas->GetSprite("main_play_button_icon");
    AdReviveIcon = atlas->GetSprite("ad_revive_icon");
    NotificationIcon = atlas->GetSprite("notification_icon");
    MainMenuStartBigButtonBG = atlas->GetSprite("start_big_button_background");
    SkinMenuButtonIcon = atlas->GetSprite("skin_menu_button_icon");
    SettingsButtonIcon = atlas->GetSprite("settings_button_icon");
    ControlsButtonIcon = atlas->GetSprite("controls_button_icon");
    TutorialButtonIcon = atlas->GetSprite("tutorial_button_icon");
    LeaderboardButtonIcon = atlas->GetSprite("leaderboard_button_icon");
    MoreButtonIcon = atlas->GetSprite("more_button_icon");
    CloseButtonIcon = atlas->GetSprite("close_button_icon");
    CommunityButtonIcon = atlas->GetSprite("community_button_icon");
    LanguageButtonIcon = atlas->GetSprite("language_button_icon");
    WidgetButtonIcon = atlas->GetSprite("widget_button_icon");
    AskUsButtonIcon = atlas->GetSprite("ask_us_button_icon");
    MainPanelBackground = atlas->GetSprite("main_panel_background");
    return true;
}

bool SnakeLiveEventSprites::SetupSkinImageSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    SnakeImage1 = atlas->GetSprite("snake_image_1");
    SnakeImage2 = atlas->GetSprite("snake_image_2");
    SnakeImage3 = atlas->GetSprite("snake_image_3");
    SnakeImage4 = atlas->GetSprite("snake_image_4");
    SnakeImageAd13 = atlas->GetSprite("snake_image_ad_1-3");
    SnakeImageAd23 = atlas->GetSprite("snake_image_ad_2-3");
    SnakeImageAd33 = atlas->GetSprite("snake_image_ad_3-3");
    SnakeImageAd14 = atlas->GetSprite("snake_image_ad_1-4");
    SnakeImageAd24 = atlas->GetSprite("snake_image_ad_2-4");
    SnakeImageAd34 = atlas->GetSprite("snake_image_ad_3-4");
    SnakeImageAd44 = atlas->GetSprite("snake_image_ad_4-4");
    return true;
}

bool SnakeLiveEventSprites::SetupShareSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    SharePopupBackground = atlas->GetSprite("share_background");
    return true;
}

bool SnakeLiveEventSprites::SetupUICenterBannerSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    CenterBannerBossSnake = atlas->GetSprite("boss_snake_bend");
    TakeWithShadow(*atlas, "center_banner_event_background", CenterBannerEventBackground,
                   CenterBannerEventBackgroundShadowEnabled);
    CenterBannerProgressBarBackground = atlas->GetSprite("progress_bar_background");
    CenterBannerProgressBarForeground = atlas->GetSprite("progress_bar_foreground");
    LiveEventMultipleBannerBackground = atlas->GetSprite("live_event-multiple-banner-background");
    return true;
}

bool SnakeLiveEventSprites::SetupPelletSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    Pellets.clear();
    for (SpritePtr& copy : atlas->GetSprites()) {
        if (copy->Name() == "roaming_pellet(Clone)") {
            RoamingPellet = std::move(copy);
        } else {
            Pellets.push_back(std::move(copy));
        }
    }
    return true;
}

SpritePtr SnakeLiveEventSprites::GetSpriteOfType(LiveEventSpriteType type) const {
    using T = LiveEventSpriteType;
    switch (type) {
        case T::MenuOverlayUpperleft: return OverlayUpperLeft;
        case T::MenuOverlayUpperRight: return OverlayUpperRight;
        case T::MenuOverlayLowerLeft: return OverlayLowerLeft;
        case T::MenuOverlayLowerRight: return OverlayLowerRight;
        case T::InGameVignetteSpriteType: return InGameVignette;
        case T::Shadow: return Shadow;
        case T::PopupBackground: return PopupBackground;
        case T::PowerUpGlow: return RoamingPelletGlow;
        case T::Lock: return Lock;
        case T::PopupProgressBarBackground: return PopupProgressBarBackground;
        case T::PopupProgressBarForeground: return PopupProgressBarForeground;
        case T::NoAdsImage: return NoAdsImage;
        case T::DateTextShadow: return DateTextShadow;
        case T::SkinTitleShadow: return SkinTitleShadow;
        case T::EventTitleEffect: return EventTitleEffect;
        case T::Check: return Check;
        case T::SkinDetailsEffect: return SkinDetailsEffect;
        case T::AdIcon: return AdIcon;
        case T::TitleEffectSideLeft: return EventTitleEffectSideLeft;
        case T::TitleEffectSideRight: return EventTitleEffectSideRight;
        case T::LiveEventOpsCard: return LiveEventOpsCard;
        case T::BottomPanelBackground: return BannerBackground;
        case T::BottomPanelBackgroundWithBossSnake: return BannerBackgroundWithBossSnake;
        case T::CloseButton: return BannerCloseButton;
        case T::InfoButton: return BannerInfoButton;
        case T::ProgressBarBackground: return ProgressBarBackground;
        case T::ProgressBarForeground: return ProgressBarForeground;
        case T::ProgressBarShadow: return ProgressBarShadow;
        case T::JoystickPad: return JoystickPad;
        case T::JoystickInner: return JoystickInner;
        case T::EjectMassButton: return EjectMassButton;
        case T::LeaderboardBackground: return LeaderboardBackground;
        case T::SkinUnlockPopupBackground: return SkinUnlockPopupBackground;
        case T::SkinUnlockBackkgroundSpriteType: return SkinUnlockPopupBackground;
        case T::SkinUnlockPopupHeaderBackground: return SkinUnlockPopupHeaderBackground;
        case T::ButtonEffectCircle: return ButtonEffectCircle;
        case T::ButtonEffectRectangle: return ButtonEffectRectangle;
        case T::TrapezoidButtonBackground: return TrapezoidButtonBackground;
        case T::MainMenuButtonBackground: return MainMenuButtonBackground;
        case T::IncentivizedButtonBackgroundActive: return IncentivizedButtonBackgroundActive;
        case T::IncentivizedButtonBackgroundInactive: return IncentivizedButtonBackgroundInactive;
        case T::MainPlayButtonBackground: return MainPlayButtonBackground;
        case T::MainPlayButtonIcon: return MainPlayButtonIcon;
        case T::AdReviveIcon: return AdReviveIcon;
        case T::NotificationIcon: return NotificationIcon;
        case T::MainMenuStartBigButtonBG: return MainMenuStartBigButtonBG;
        case T::SkinMenuButtonIcon: return SkinMenuButtonIcon;
        case T::SettingsButtonIcon: return SettingsButtonIcon;
        case T::ControlsButtonIcon: return ControlsButtonIcon;
        case T::TutorialButtonIcon: return TutorialButtonIcon;
        case T::LeaderboardButtonIcon: return LeaderboardButtonIcon;
        case T::MoreButtonIcon: return MoreButtonIcon;
        case T::CloseButtonIcon: return CloseButtonIcon;
        case T::CommunityButtonIcon: return CommunityButtonIcon;
        case T::LanguageButtonIcon: return LanguageButtonIcon;
        case T::WidgetButtonIcon: return WidgetButtonIcon;
        case T::AskUsButtonIcon: return AskUsButtonIcon;
        case T::MainPanelBackgroundSpriteType: return MainPanelBackground;
        case T::SkinSprite1: return SnakeImage1;
        case T::SkinSprite2: return SnakeImage2;
        case T::SkinSprite3: return SnakeImage3;
        case T::SkinSprite4: return SnakeImage4;
        case T::SkinAdSprite13: return SnakeImageAd13;
        case T::SkinAdSprite23: return SnakeImageAd23;
        case T::SkinAdSprite33: return SnakeImageAd33;
        case T::SkinAdSprite14: return SnakeImageAd14;
        case T::SkinAdSprite24: return SnakeImageAd24;
        case T::SkinAdSprite34: return SnakeImageAd34;
        case T::SkinAdSprite44: return SnakeImageAd44;
        case T::SharePopupBackground: return SharePopupBackground;
        case T::CenterBannerBossSnake: return CenterBannerBossSnake;
        case T::CenterBannerEventBackground: return CenterBannerEventBackground;
        case T::CenterBannerProgressBarBackground: return CenterBannerProgressBarBackground;
        case T::CenterBannerProgressBarForeground: return CenterBannerProgressBarForeground;
        case T::LiveEventMultipleBannerBackground: return LiveEventMultipleBannerBackground;
        case T::PowerUp: return RoamingPellet;
    }
    return nullptr;
}

SpritePtr SnakeLiveEventSprites::GetTextureOfType(LiveEventTextureType type) const {
    return type == LiveEventTextureType::BackgroundTileTextureType ? BackgroundTile : nullptr;
}

}  // namespace liveevents
