#pragma once

#include <vector>

#include "app/input/back_button_service.h"
#include "app/input/multi_touch_handler.h"
#include "core/time/date_time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "game/match/game_state.h"
#include "ui/settings/setting_images.h"

namespace ui {

/// What a tablet changes about the settings screen: it draws it larger, and so packs the rows closer.
struct SettingsTabletLayout {
    Ref<engine::HorizontalLayout> TopPanelHorizontalLayoutGroup;
    Ref<engine::HorizontalLayout> BottomPanelHorizontalLayoutGroup;
    std::vector<Ref<engine::HorizontalLayout>> MiddlePanelHorizontalLayoutGroup;
    std::vector<Ref<engine::LayoutElement>> MiddleButtonLayouts;
    Ref<engine::CanvasScaler> canvasScaler;

    float outerSpacing = -500;
    float middleSpacing = -220;
    float middleButtonWidth = 590;
    float match = 0.4f;

    void Apply() const;

    DESCRIBE(SettingsTabletLayout, (), TopPanelHorizontalLayoutGroup, BottomPanelHorizontalLayoutGroup,
             MiddlePanelHorizontalLayoutGroup, MiddleButtonLayouts, canvasScaler, outerSpacing, middleSpacing,
             middleButtonWidth, match)
};

/// The settings screen: a panel that slides in, switches music, effects, notifications and snake names, and leads on to
/// the other settings. Once it is sliding out, where it leads is settled.
class GameSettingsController : public engine::Component, public app::IBackButtonAction {
public:
    static constexpr double TapLimitSeconds = 3;
    static inline Ref<GameSettingsController> Current;

    void OnMusicButtonPressed();
    void OnSfxButtonPressed();
    void OnNotificationButtonPressed();
    void OnDisplayNamesButtonPressed();

    void OnCloseButtonPressed() { OnHideControls(game::gameState::onEndMenu); }
    void OnBackButtonPressed() override { OnCloseButtonPressed(); }
    void OnControls() { OnHideControls(game::gameState::onControlModeMenu); }
    void OnTutorial() { OnHideControls(game::gameState::onTutorialInSettings); }
    void OnLanguage() { OnHideControls(game::gameState::onChangeLanguagePopup); }
    void OnLeaderboard() { OnHideControls(game::gameState::onLeaderboardMenu); }
    void ShowExtraFeature() { OnHideControls(game::gameState::onFeatureTogglePopup); }
    void OnResetGameData();
    void OnRateMe();
    /// Android has no game centre.
    void OnGameCenterButtonPressed() {}

    void UpdateNotificationButtonIcon();
    void UpdateMusicButtonIcon();
    void UpdateSFXButtonIcon();
    void UpdateDisplayNamesIcon();
    /// Offers the feature switches only when there are some.
    void UpdateExtraFeatures();

    void ShowMoreOptions();
    void HideMoreOptions(game::gameState nextState);
    static void ShowNext(game::gameState state);
    void SetButtonsTransition(engine::Transition transition);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void OnNotificationSettingUpdated(bool isGranted);
    void OnHalvaneUIVisible();
    void OnHalvaneUIHidden();

    void OnHideControls(game::gameState nextState);
    Routine SlideOut(game::gameState nextState);
    void Slide(Vec2 position, Color overlayColor);

    Ref<engine::Image> overlay;
    /// As wide as the screen, so that it leaves by moving its own width.
    Ref<engine::RectTransform> ContainerTransform;
    Vec2 ClosePosition{-1400, 0};
    Color OverlayColorEnabled{0, 0, 0, 0.4f};
    Color OverlayColorDisabled{0, 0, 0, 0};

    Ref<engine::Button> closeButton, notificationsButton, musicButton, sfxButton;
    Ref<engine::Button> privacyPolicyButton, termsAndConditionsButton, _extraFeaturesButton;
    Ref<TogglableImage> NotificationIcon, musicButtonIcon, sfxButtonIcon;
    Ref<ToggleableTransparencyImage> NotificationButtonBg, MusicButtonBg, SfxButtonBg, DisplayNameButtonBg;
    /// Active while names are hidden.
    Ref<engine::SceneObject> DisplayNameStrikethrough;
    Ref<app::MultiTouchHandler> _multiTouchHandler;
    SettingsTabletLayout _tabletLayout;

    /// When the game was last left for the store.
    core::DateTime _openURLCalledTime;
    bool _didTryOpenAppStore = false;
    bool _isHiding = false;

    DESCRIBE(GameSettingsController, (Component), overlay, ContainerTransform, ClosePosition, OverlayColorEnabled,
             OverlayColorDisabled, closeButton, notificationsButton, musicButton, sfxButton, privacyPolicyButton,
             termsAndConditionsButton, _extraFeaturesButton, NotificationIcon, musicButtonIcon, sfxButtonIcon,
             NotificationButtonBg, MusicButtonBg, SfxButtonBg, DisplayNameButtonBg, DisplayNameStrikethrough,
             _multiTouchHandler, _tabletLayout, OnMusicButtonPressed, OnSfxButtonPressed, OnNotificationButtonPressed,
             OnDisplayNamesButtonPressed, OnCloseButtonPressed, OnControls, OnTutorial, OnLanguage, OnLeaderboard,
             ShowExtraFeature, OnResetGameData, OnRateMe, OnGameCenterButtonPressed)
};

}  // namespace ui
