#pragma once

#include "ui/menus/main_menu/end_menu_ui.h"

namespace player {
class PendingGameEndMetricList;
}
namespace skins {
class SkinQuestUI;
}

namespace ui {

/// The hub between matches: the banners in the middle, the player's name and best score above them, and around them the
/// ways to the other screens and into a plain or a boosted match.
class CenterBannerEndMenuUI : public EndMenuUI {
public:
    static inline Ref<CenterBannerEndMenuUI> Current;

    EndUIMenuType menuType() const override { return EndUIMenuType::CenterBannerEndMenu; }

    void OnBestScorePressed();
    void OnBoostPlay();
    /// Grants one of each of these boosts and starts a match with them, but for a held kind that is switched off.
    void ForcePlayWithBoost(game::BoostType boostType);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ResetMenuUI() override;
    Routine StartShowMenuAnimation() override;
    Routine StartHideMenuAnimation(Callback next) override;
    Routine StartHideMenuAnimationWithCallback(Callback callback) override;
    void CheckToggleForNonBeginnerButtons() override;
    void ShowBoostButton() override;
    /// `way` is 1 for out and -1 for in. The settings button and the banners go their own distances.
    void Slide(float way, float settingsDistance, float bannersDistance);
    Routine SlideOut(float settingsDistance, float bannersDistance);

    Ref<engine::RectTransform> boostPlayButtonTransform;
    Ref<engine::RectTransform> playButtonTransform;
    Ref<engine::RectTransform> centerBannersTransform;
    Ref<engine::RectTransform> playerNameInputFieldTransform;
    Ref<engine::SceneObject> _boostButtonInactive;
    Ref<engine::SceneObject> _boostButtonActive;
    Ref<engine::Text> _startBigRequiredText;
    Ref<engine::Text> _boostButtonProgressText;
    Ref<engine::Image> _boostButtonProgressFill;
    /// The switches of the boosts in stock.
    Ref<engine::SceneObject> _heldBoosts;
    Ref<skins::SkinQuestUI> _skinQuestUI;
    Ref<player::PendingGameEndMetricList> _pendingGameEndMetricList;

    DESCRIBE(CenterBannerEndMenuUI, (EndMenuUI), boostPlayButtonTransform, playButtonTransform, centerBannersTransform,
             playerNameInputFieldTransform, _boostButtonInactive, _boostButtonActive, _startBigRequiredText,
             _boostButtonProgressText, _boostButtonProgressFill, _heldBoosts, _skinQuestUI, _pendingGameEndMetricList,
             OnBestScorePressed, OnBoostPlay)
};

}  // namespace ui
