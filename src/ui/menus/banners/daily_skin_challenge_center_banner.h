#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/asset_references.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "ui/widgets/buttons/animation_button_cycler.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace liveevents {
struct OnFinishLoadingEventAssetsEvent;
struct OnLiveEventEndedEvent;
}  // namespace liveevents
namespace skins {
class DailySkinChallengeManager;
struct DailyChallengeSetupProgressUIValues;
class Skin;
class UISkinItem;
}  // namespace skins

namespace ui {

class ButtonController;
class CenterBannerCountdown;
class CenterBannerUI;
class PlayerModel;

/// The daily challenge's progress box: the goal in words, the score so far against it, and a bar.
class DailyChallengeSkinDetailsUI : public engine::Component {
public:
    void Setup(const std::string& taskString, int current, int required);

private:
    Ref<engine::Text> Description;
    Ref<engine::Text> ProgressText;
    Ref<engine::Image> ProgressBar;

    DESCRIBE(DailyChallengeSkinDetailsUI, (engine::Component), Description, ProgressText, ProgressBar)
};

/// The main menu's banner of the daily challenge: today's skin, what it takes, how far the player is and how long the
/// day lasts; once the skin is won, a word of praise; once every skin is won, the winnings and a button to move on.
class DailySkinChallengeCenterBanner : public engine::Component, public iAnimationButtonCycling {
public:
    /// The player has seen that every challenge is won.
    static inline engine::Event<> OnDCCompleted;

    bool IsNextClicked() const;
    void UpdateBannerState();
    void SetupProgressUI();
    void SetupProgressUI(const skins::DailyChallengeSetupProgressUIValues& values);
    void OnDCScoreFinalized(const skins::DailyChallengeSetupProgressUIValues& values) { SetupProgressUI(values); }

    void OnPlayButtonPressed();
    void OnNextButtonPressed();
    void OnBannerSelectionChanged(bool isSelected);

    bool ShouldIncludeButtonInCycle() override;
    void ExecuteAnimation() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void SetSkinChallengeSnake(int skinID);
    void SetupTitleText();
    void SetupBackground();
    void UnloadCurrentBackground();
    void SetupCountdownText();
    void SetupDailyChallengeUI();
    void SetupCompletedTodayUI();
    void SetupAllSkinsUnlockedUI();
    Routine BounceRoutine();

    Ref<CenterBannerUI> _CenterBannerUI;
    Ref<skins::UISkinItem> _SkinItem;
    Ref<ButtonController> _PlayButtonController;
    Ref<engine::Button> _PlayButton;
    Ref<AnimationButtonCycler> _AnimationButtonCycler;
    Ref<engine::Text> _DailyChallengeTitleText;
    Ref<engine::Text> _DailyChallengeTitleTextShadow;
    Ref<DailyChallengeSkinDetailsUI> _DailyChallengeSkinDetailsUI;
    Ref<engine::SceneObject> _DailyChallengeProgressUI;
    Ref<CenterBannerCountdown> _CenterBannerCountdown;
    Ref<engine::Image> BackgroundImage;
    Ref<engine::Image> OverlayHeader;
    Ref<engine::Image> OverlayProgress;
    Ref<engine::Image> OverlayCountdown;
    Ref<engine::SceneObject> _DailyChallengeDoneTodayUI;
    Ref<engine::Text> _DailyChallengeDoneTodayUIText;
    Ref<engine::SceneObject> _SkinModelsUI;
    Ref<engine::SceneObject> _DailyChallengeAllSkinsUnlockedUI;
    Ref<engine::Text> _DailyChallengeAllUnlockedText;
    std::vector<Ref<PlayerModel>> _allSkinsUnlockModels;

    std::optional<app::OneTimeResourcesAssetReference<engine::Sprite>> _currentBackgroundInstance;
    std::shared_ptr<skins::Skin> _shownSkin;
    /// The second of the day that the countdown last showed.
    std::int64_t _countdownShownFor = 0;

    DESCRIBE(DailySkinChallengeCenterBanner, (engine::Component), _CenterBannerUI, _SkinItem, _PlayButtonController,
             _PlayButton, _AnimationButtonCycler, _DailyChallengeTitleText, _DailyChallengeTitleTextShadow,
             _DailyChallengeSkinDetailsUI, _DailyChallengeProgressUI, _CenterBannerCountdown, BackgroundImage,
             OverlayHeader, OverlayProgress, OverlayCountdown, _DailyChallengeDoneTodayUI,
             _DailyChallengeDoneTodayUIText, _SkinModelsUI, _DailyChallengeAllSkinsUnlockedUI,
             _DailyChallengeAllUnlockedText, _allSkinsUnlockModels, OnPlayButtonPressed, OnNextButtonPressed,
             OnBannerSelectionChanged)
};

/// A main-menu text that takes the running live event's colours, and its own again once the event is over.
class CustomMainMenuText : public engine::Component {
private:
    void Start() override { Setup(); }
    void OnEnable() override;
    void OnDisable() override;
    void Setup();
    void SetupTextByEvent(bool active);
    void OnLiveEventEnded(const liveevents::OnLiveEventEndedEvent&);
    void OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent&) { Setup(); }

    Ref<engine::Text> text;
    bool liveEventDidEnd = false;
    std::string defaultShadowColorString = "#0000008A";

    DESCRIBE(CustomMainMenuText, (engine::Component), text, defaultShadowColorString)
};

}  // namespace ui
