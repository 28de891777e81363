/*
 * Loads an event theme's pictures from its bundle's atlases into named members and finds them
 * again by type. One table, Slots, drives it: loading walks the rows of one atlas, lookup walks
 * the rows by type, and visiting walks them all, so a new picture usually needs a member, a type
 * and a row here. Pellets and the background tile stand outside that scheme, the first because
 * their number depends on the atlas, the second because it is a sprite asset of its own.
 * SetupSpriteAssets runs the loaders and reports whether the theme's sources were found.
 */
#include "liveevents/theme/snake_live_event_sprites.h"

#include <optional>

#include "engine/render/sprite_atlas.h"
#include "liveevents/content/runtime_assets.h"

namespace liveevents {
namespace {

using engine::SpriteAtlas;
using engine::SpritePtr;
using S = SnakeLiveEventSprites;
using T = LiveEventSpriteType;

/// The atlases that the slots come from; the vignettes are read from the menu overlay's atlas a second time.
enum class Atlas { MenuOverlay, Vignette, Popup, Banner, Ingame, MainMenu, SkinImages, Pellets, Share, CenterBanner };

/// One picture of a theme: where it comes from, where it goes, and the type that data asks for it by.
struct Slot {
    // Chooses which loader fills the row; Fill skips rows that belong to another atlas.
    Atlas atlas;
    // The sprite's name inside its atlas. It is unique only together with the atlas:
    // "progress_bar_background" occurs in both Banner and CenterBanner and goes to a different
    // member for each.
    const char* name;
    // A pointer to a member, not to a sprite, so one constant table can write to and read from any
    // instance.
    SpritePtr S::*sprite;
    // Empty for a picture that code reads from its member directly; GetSpriteOfType can never
    // return such a row.
    std::optional<T> type;
    /// Set for a background that comes in a variant with a shadow of its own, which is taken when there.
    bool S::*hasShadow = nullptr;
};

// The order of rows sets the order of visits in ForEachSprite. Lookup by type stops at the first
// match, so a type given to two rows would hide the later one.
constexpr Slot Slots[] = {
    {Atlas::MenuOverlay, "upper_left", &S::OverlayUpperLeft, T::MenuOverlayUpperleft},
    {Atlas::MenuOverlay, "upper_right", &S::OverlayUpperRight, T::MenuOverlayUpperRight},
    {Atlas::MenuOverlay, "lower_left", &S::OverlayLowerLeft, T::MenuOverlayLowerLeft},
    {Atlas::MenuOverlay, "lower_right", &S::OverlayLowerRight, T::MenuOverlayLowerRight},
    {Atlas::Vignette, "ingame_vignette", &S::InGameVignette, T::InGameVignetteSpriteType},
    {Atlas::Vignette, "main_menu_vignette", &S::MainMenuVignette, std::nullopt},

    {Atlas::Popup, "shadow", &S::Shadow, T::Shadow},
    {Atlas::Popup, "popup_background", &S::PopupBackground, T::PopupBackground, &S::PopupBackgroundShadowEnabled},
    {Atlas::Popup, "roaming_pellet_glow", &S::RoamingPelletGlow, T::PowerUpGlow},
    {Atlas::Popup, "lock", &S::Lock, T::Lock},
    {Atlas::Popup, "popup_progress_bar_background", &S::PopupProgressBarBackground, T::PopupProgressBarBackground},
    {Atlas::Popup, "popup_progress_bar_foreground", &S::PopupProgressBarForeground, T::PopupProgressBarForeground},
    {Atlas::Popup, "no_ads_image", &S::NoAdsImage, T::NoAdsImage},
    {Atlas::Popup, "date_text_shadow", &S::DateTextShadow, T::DateTextShadow},
    {Atlas::Popup, "skin_title_shadow", &S::SkinTitleShadow, T::SkinTitleShadow},
    {Atlas::Popup, "event_title_effect", &S::EventTitleEffect, T::EventTitleEffect},
    {Atlas::Popup, "check", &S::Check, T::Check},
    {Atlas::Popup, "skin_details_effect", &S::SkinDetailsEffect, T::SkinDetailsEffect},
    {Atlas::Popup, "ad_icon", &S::AdIcon, T::AdIcon},
    {Atlas::Popup, "event_title_side_left", &S::EventTitleEffectSideLeft, T::TitleEffectSideLeft},
    {Atlas::Popup, "event_title_side_right", &S::EventTitleEffectSideRight, T::TitleEffectSideRight},
    {Atlas::Popup, "live_event_ops_card", &S::LiveEventOpsCard, T::LiveEventOpsCard},

    {Atlas::Banner, "banner_background", &S::BannerBackground, T::BottomPanelBackground},
    {Atlas::Banner, "banner_background_with_boss_snake", &S::BannerBackgroundWithBossSnake,
     T::BottomPanelBackgroundWithBossSnake},
    {Atlas::Banner, "banner_close_button", &S::BannerCloseButton, T::CloseButton},
    {Atlas::Banner, "banner_info_button", &S::BannerInfoButton, T::InfoButton},
    {Atlas::Banner, "progress_bar_background", &S::ProgressBarBackground, T::ProgressBarBackground},
    {Atlas::Banner, "progress_bar_foreground", &S::ProgressBarForeground, T::ProgressBarForeground},
    {Atlas::Banner, "progress_bar_shadow", &S::ProgressBarShadow, T::ProgressBarShadow},

    {Atlas::Ingame, "joystick_pad", &S::JoystickPad, T::JoystickPad},
    {Atlas::Ingame, "joystick_inner", &S::JoystickInner, T::JoystickInner},
    {Atlas::Ingame, "eject_mass_button", &S::EjectMassButton, T::EjectMassButton},
    {Atlas::Ingame, "leaderboard_background", &S::LeaderboardBackground, T::LeaderboardBackground},
    {Atlas::Ingame, "skin_unlock_popup_background", &S::SkinUnlockPopupBackground, T::SkinUnlockPopupBackground},
    {Atlas::Ingame, "skin_unlock_popup_header_background", &S::SkinUnlockPopupHeaderBackground,
     T::SkinUnlockPopupHeaderBackground},

    {Atlas::MainMenu, "circle_button_effect", &S::ButtonEffectCircle, T::ButtonEffectCircle},
    {Atlas::MainMenu, "rectangle_button_effect", &S::ButtonEffectRectangle, T::ButtonEffectRectangle},
    {Atlas::MainMenu, "trapezoid_button_background", &S::TrapezoidButtonBackground, T::TrapezoidButtonBackground},
    {Atlas::MainMenu, "main_menu_button_background", &S::MainMenuButtonBackground, T::MainMenuButtonBackground},
    {Atlas::MainMenu, "incentivized_button_background_active", &S::IncentivizedButtonBackgroundActive,
     T::IncentivizedButtonBackgroundActive},
    {Atlas::MainMenu, "incentivized_button_background_inactive", &S::IncentivizedButtonBackgroundInactive,
     T::IncentivizedButtonBackgroundInactive},
    {Atlas::MainMenu, "main_play_button_background", &S::MainPlayButtonBackground, T::MainPlayButtonBackground},
    {Atlas::MainMenu, "main_play_button_icon", &S::MainPlayButtonIcon, T::MainPlayButtonIcon},
    {Atlas::MainMenu, "ad_revive_icon", &S::AdReviveIcon, T::AdReviveIcon},
    {Atlas::MainMenu, "notification_icon", &S::NotificationIcon, T::NotificationIcon},
    {Atlas::MainMenu, "start_big_button_background", &S::MainMenuStartBigButtonBG, T::MainMenuStartBigButtonBG},
    {Atlas::MainMenu, "skin_menu_button_icon", &S::SkinMenuButtonIcon, T::SkinMenuButtonIcon},
    {Atlas::MainMenu, "settings_button_icon", &S::SettingsButtonIcon, T::SettingsButtonIcon},
    {Atlas::MainMenu, "controls_button_icon", &S::ControlsButtonIcon, T::ControlsButtonIcon},
    {Atlas::MainMenu, "tutorial_button_icon", &S::TutorialButtonIcon, T::TutorialButtonIcon},
    {Atlas::MainMenu, "leaderboard_button_icon", &S::LeaderboardButtonIcon, T::LeaderboardButtonIcon},
    {Atlas::MainMenu, "more_button_icon", &S::MoreButtonIcon, T::MoreButtonIcon},
    {Atlas::MainMenu, "close_button_icon", &S::CloseButtonIcon, T::CloseButtonIcon},
    {Atlas::MainMenu, "community_button_icon", &S::CommunityButtonIcon, T::CommunityButtonIcon},
    {Atlas::MainMenu, "language_button_icon", &S::LanguageButtonIcon, T::LanguageButtonIcon},
    {Atlas::MainMenu, "widget_button_icon", &S::WidgetButtonIcon, T::WidgetButtonIcon},
    {Atlas::MainMenu, "ask_us_button_icon", &S::AskUsButtonIcon, T::AskUsButtonIcon},
    {Atlas::MainMenu, "main_panel_background", &S::MainPanelBackground, T::MainPanelBackgroundSpriteType},

    {Atlas::SkinImages, "snake_image_1", &S::SnakeImage1, T::SkinSprite1},
    {Atlas::SkinImages, "snake_image_2", &S::SnakeImage2, T::SkinSprite2},
    {Atlas::SkinImages, "snake_image_3", &S::SnakeImage3, T::SkinSprite3},
    {Atlas::SkinImages, "snake_image_4", &S::SnakeImage4, T::SkinSprite4},
    {Atlas::SkinImages, "snake_image_ad_1-3", &S::SnakeImageAd13, T::SkinAdSprite13},
    {Atlas::SkinImages, "snake_image_ad_2-3", &S::SnakeImageAd23, T::SkinAdSprite23},
    {Atlas::SkinImages, "snake_image_ad_3-3", &S::SnakeImageAd33, T::SkinAdSprite33},
    {Atlas::SkinImages, "snake_image_ad_1-4", &S::SnakeImageAd14, T::SkinAdSprite14},
    {Atlas::SkinImages, "snake_image_ad_2-4", &S::SnakeImageAd24, T::SkinAdSprite24},
    {Atlas::SkinImages, "snake_image_ad_3-4", &S::SnakeImageAd34, T::SkinAdSprite34},
    {Atlas::SkinImages, "snake_image_ad_4-4", &S::SnakeImageAd44, T::SkinAdSprite44},

    // The pellet loader sorts this one out of the atlas's copies itself.
    {Atlas::Pellets, "roaming_pellet", &S::RoamingPellet, T::PowerUp},

    {Atlas::Share, "share_background", &S::SharePopupBackground, T::SharePopupBackground},

    {Atlas::CenterBanner, "boss_snake_bend", &S::CenterBannerBossSnake, T::CenterBannerBossSnake},
    {Atlas::CenterBanner, "center_banner_event_background", &S::CenterBannerEventBackground,
     T::CenterBannerEventBackground, &S::CenterBannerEventBackgroundShadowEnabled},
    {Atlas::CenterBanner, "progress_bar_background", &S::CenterBannerProgressBarBackground,
     T::CenterBannerProgressBarBackground},
    {Atlas::CenterBanner, "progress_bar_foreground", &S::CenterBannerProgressBarForeground,
     T::CenterBannerProgressBarForeground},
    {Atlas::CenterBanner, "live_event-multiple-banner-background", &S::LiveEventMultipleBannerBackground,
     T::LiveEventMultipleBannerBackground},
};

/// Fills the slots of one atlas; false, changing nothing, without the atlas.
bool Fill(S& sprites, const SpriteAtlas* atlas, Atlas from) {
    // A missing atlas leaves the members and shadow flags with what they held before, and the
    // false result reaches SetupSpriteAssets.
    if (!atlas) return false;
    for (const Slot& slot : Slots) {
        if (slot.atlas != from) continue;
        SpritePtr& target = sprites.*slot.sprite;
        // Assigned whatever the atlas returns, so a reload replaces the earlier picture instead of
        // keeping it as a fallback.
        if (!slot.hasShadow) {
            target = atlas->GetSprite(slot.name);
            continue;
        }
        // For "popup_background" this asks for "popup_background_shadow" first; if that is absent,
        // the flag becomes false and the plain "popup_background" is used.
        SpritePtr shadowed = atlas->GetSprite(std::string(slot.name) + "_shadow");
        // The flag has to be set before the next statement, which may move the pointer away and
        // leave nothing to test.
        sprites.*slot.hasShadow = shadowed != nullptr;
        target = shadowed ? std::move(shadowed) : atlas->GetSprite(slot.name);
    }
    return true;
}

}  // namespace

bool SnakeLiveEventSprites::SetupSpriteAssets(const IRuntimeAssets& assets) {
    // Yields null for an atlas that the bundle lacks, which each loader turns into false.
    const auto atlas = [&](std::string_view name) { return assets.GetAsset<SpriteAtlas>(name); };
    // Every loader runs, whatever the others found.
    const bool loaded[] = {
        SetUpMenuOverlaySprites(atlas("menu_overlay")), SetupUIPopupSprites(atlas("ui_popup")),
        SetupUIBannerSprites(atlas("ui_banner")),       SetupUIIngameSprites(atlas("ui_ingame")),
        SetupUIMainMenuSprites(atlas("ui_mainmenu")),   SetupSkinImageSprites(atlas("skin_images")),
        SetupPelletSprites(atlas("pellets")),           SetupShareSprites(atlas("ui_share")),
        SetupVignetteSprites(atlas("menu_overlay")),    SetupUICenterBannerSprites(atlas("ui_center_banner")),
    };
    // The tile is fetched even when an atlas was missing, so a partly filled bundle still gives
    // what it has.
    BackgroundTile = assets.GetAsset<engine::Sprite>("background_tile");
    // True means that the atlases and the tile were found. It does not vouch for single pictures:
    // an atlas without "lock" still counts as loaded, so users of a sprite must be ready for null.
    return std::ranges::all_of(loaded, std::identity()) && BackgroundTile != nullptr;
}

// Covers the four corners only. The two vignettes in the same atlas carry Atlas::Vignette and wait
// for SetupVignetteSprites.
bool SnakeLiveEventSprites::SetUpMenuOverlaySprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::MenuOverlay);
}

// Expects the menu overlay's atlas, not one of its own; the separate enum value is what limits
// this pass to the vignettes.
bool SnakeLiveEventSprites::SetupVignetteSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::Vignette);
}

bool SnakeLiveEventSprites::SetupUIPopupSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::Popup);
}

bool SnakeLiveEventSprites::SetupUIBannerSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::Banner);
}

bool SnakeLiveEventSprites::SetupUIIngameSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::Ingame);
}

bool SnakeLiveEventSprites::SetupUIMainMenuSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::MainMenu);
}

bool SnakeLiveEventSprites::SetupSkinImageSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::SkinImages);
}

bool SnakeLiveEventSprites::SetupShareSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::Share);
}

// Also sets the shadow flag of the center banner's background, as the popup loader does for the
// popup's background.
bool SnakeLiveEventSprites::SetupUICenterBannerSprites(const SpriteAtlas* atlas) {
    return Fill(*this, atlas, Atlas::CenterBanner);
}

// Does not go through Fill, because the ordinary pellets have no fixed names or count. The table's
// row for the roaming pellet serves only lookup and visiting.
bool SnakeLiveEventSprites::SetupPelletSprites(const SpriteAtlas* atlas) {
    if (!atlas) return false;
    // Cleared after the atlas check, so a missing atlas keeps the earlier pellets, and a second
    // load does not append to the first.
    Pellets.clear();
    // The atlas hands out copies, each named after its sprite with "(Clone)" after it.
    for (SpritePtr& copy : atlas->GetSprites()) {
        // The comparison is exact and includes the suffix; "roaming_pellet" alone would not match
        // a copy and would put the roaming pellet among the ordinary ones.
        if (copy->Name() == "roaming_pellet(Clone)") {
            RoamingPellet = std::move(copy);
        } else {
            // The ordinary pellets keep the order in which the atlas hands them out.
            Pellets.push_back(std::move(copy));
        }
    }
    return true;
}

SpritePtr SnakeLiveEventSprites::GetSpriteOfType(LiveEventSpriteType type) const {
    // The skin unlock popup's background answers to two numbers.
    if (type == T::SkinUnlockBackkgroundSpriteType) type = T::SkinUnlockPopupBackground;
    for (const Slot& slot : Slots) {
        // An empty optional never equals a type, so rows without one are passed over. The result
        // can be null for a known type too, when its picture was not loaded.
        if (slot.type == type) return this->*slot.sprite;
    }
    // A type with no row gives null, the same answer as a picture that is missing, so a caller
    // cannot tell the two apart.
    return nullptr;
}

// Visits the slots in table order, then the pellets, then the tile. Members that were not filled
// are passed on as they are, so the visitor must accept null.
void SnakeLiveEventSprites::ForEachSprite(const std::function<void(const SpritePtr&)>& visit) const {
    for (const Slot& slot : Slots) visit(this->*slot.sprite);
    for (const SpritePtr& pellet : Pellets) visit(pellet);
    visit(BackgroundTile);
}

// The tile is the one texture held here; any other type gives null, as does the tile itself when
// the bundle had none.
SpritePtr SnakeLiveEventSprites::GetTextureOfType(LiveEventTextureType type) const {
    return type == LiveEventTextureType::BackgroundTileTextureType ? BackgroundTile : nullptr;
}

}  // namespace liveevents
