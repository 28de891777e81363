/*
 * Fills the main menu's daily challenge banner from the challenge manager, and colours a menu text
 * after the running live event. Enabling the banner, or a change of challenge, runs
 * UpdateBannerState, which sets the shared parts and then picks one of three views: challenge
 * open, today's skin won, or all skins won. A finalized score arrives by its own event and
 * refreshes just the progress box. The manager singleton may be null, so methods look it up anew
 * instead of keeping it. The background image is loaded while the banner is enabled and let go
 * when it is disabled.
 */
#include "ui/menus/banners/daily_skin_challenge_center_banner.h"

#include <algorithm>

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/base/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/view/stage_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/snake_live_event.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/menus/buttons/interatable_items_manager.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/preview/player_model.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {
namespace {

using skins::DailySkinChallengeManager;
using skins::SkinController;

constexpr float MinimumFill = 0.1f;
constexpr float BounceScale = 1.15f;
constexpr float BounceSeconds = 0.6f;
constexpr float RestSeconds = 0.4f;
/// Between the won skins of the all-won view.
constexpr float WinningsSpacing = 92;

DailySkinChallengeManager* Manager() {
    return DailySkinChallengeManager::Current;
}

// An empty text counts as blank too, so a label without a usable translation still shows the
// fallback.
std::string TextOr(std::string_view key, std::string_view fallback) {
    std::string text = LocalizationManager::Instance().GetLocalizedText(key);
    // The parameter is unsigned because isspace is undefined for negative values, which the bytes
    // of non-ASCII text can be where char is signed.
    const bool isBlank = std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
    return isBlank ? std::string(fallback) : text;
}

std::string Coloured(std::string_view colour, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

/// A bar that has begun shows a little, so that a start is seen as one.
float ShownFill(int current, int required) {
    // A goal of zero or less counts as reached, which also avoids the division. A score of 5 out
    // of 200 gives 0.025 and is raised to 0.1 below, 50 out of 200 stays at 0.25, and 0 stays
    // empty.
    const float fill =
        required > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(required), 0.f, 1.f) : 1.f;
    return fill > 0 && fill < MinimumFill ? MinimumFill : fill;
}

}  // namespace

void DailyChallengeSkinDetailsUI::Setup(const std::string& taskString, int current, int required) {
    // Nothing is stored for later: values that come while the box is inactive are dropped, so it
    // has to be shown before it is filled.
    if (!Owner().ActiveInHierarchy() || !Description || !ProgressText || !ProgressBar) return;
    Description->text = taskString;
    ProgressText->text = engine::Format("{0}/{1}", current, required);
    ProgressBar->fillAmount = ShownFill(current, required);
}

void DailySkinChallengeCenterBanner::Awake() {
    // The button is registered from Awake to OnDestroy, not per enable, so it stays registered
    // while the banner is merely disabled.
    if (InteratableItemsManager::current) InteratableItemsManager::current->AddButton(_PlayButton);
}

void DailySkinChallengeCenterBanner::OnDestroy() {
    if (InteratableItemsManager::current) InteratableItemsManager::current->RemoveButton(_PlayButton);
}

void DailySkinChallengeCenterBanner::OnEnable() {
    if (DailySkinChallengeManager* manager = Manager()) {
        manager->SetCenterBanner(this);
        DailySkinChallengeManager::OnCachedScoreFinalized.Add(this,
                                                              &DailySkinChallengeCenterBanner::OnDCScoreFinalized);
        DailySkinChallengeManager::OnDailyChallengeChanged.Add(this,
                                                               &DailySkinChallengeCenterBanner::UpdateBannerState);
    }
    UpdateBannerState();
}

void DailySkinChallengeCenterBanner::OnDisable() {
    // Removed without asking for the manager, which may have gone since OnEnable subscribed.
    DailySkinChallengeManager::OnCachedScoreFinalized.RemoveAll(this);
    DailySkinChallengeManager::OnDailyChallengeChanged.RemoveAll(this);
    UnloadCurrentBackground();
    if (_SkinItem && _SkinItem->Model) _SkinItem->Model->StopWiggleAnimation(false);
    // If the cycler is animating this very banner, its turn is ended here, so that the cycle does
    // not wait on a banner that is no longer shown. Another banner's turn is left alone.
    if (_AnimationButtonCycler && _AnimationButtonCycler->CurrentAnimatingButton.Get() == &Owner()) {
        _AnimationButtonCycler->AnimationHasEnded();
    }
}

void DailySkinChallengeCenterBanner::Update() {
    // The countdown's text changes once a second, so it is written no more often.
    if (!_CenterBannerCountdown || !_CenterBannerCountdown->Owner().ActiveInHierarchy()) return;
    const std::int64_t now = app::GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond();
    // SetupCountdownText stores the second it has drawn, which keeps this false until the next
    // one. It also fetches the end time again, so a changed end is picked up within a second.
    if (now != _countdownShownFor) SetupCountdownText();
}

bool DailySkinChallengeCenterBanner::IsNextClicked() const {
    const DailySkinChallengeManager* manager = Manager();
    return manager && manager->IsAllSkinsUnlocked();
}

// Brings the whole banner in line with the manager and can be called repeatedly. What the all-won
// view hides is shown again here, so the banner can also leave that view. Without a manager it
// keeps its last look.
void DailySkinChallengeCenterBanner::UpdateBannerState() {
    DailySkinChallengeManager* manager = Manager();
    if (!manager) return;
    SetSkinChallengeSnake(manager->SkinID());
    SetupTitleText();
    SetupProgressUI();
    SetupBackground();
    // This view has no countdown, play button or single skin, so it leaves before those are
    // switched on.
    if (manager->IsAllSkinsUnlocked()) return SetupAllSkinsUnlockedUI();
    SetupCountdownText();
    SetShown(OverlayCountdown.Get(), true);
    if (_CenterBannerCountdown) _CenterBannerCountdown->SetDisplayActive(true);
    // Switching the display on would also reveal a countdown that is already over. Setting the
    // text after that hides it again when less than a second is left.
    SetupCountdownText();
    SetShown(_SkinItem.Get(), true);
    SetShown(_PlayButton.Get(), true);
    SetShown(_SkinModelsUI.Get(), false);
    if (manager->IsCurrentDCSkinUnlocked()) {
        SetupCompletedTodayUI();
    } else {
        SetupDailyChallengeUI();
    }
}

void DailySkinChallengeCenterBanner::SetSkinChallengeSnake(int skinID) {
    SkinController* catalogue = SkinController::Current;
    if (!catalogue || !_SkinItem || !_SkinItem->Model) return;
    const skins::SkinPtr skin = catalogue->GetSkin(skinID);
    // With an unknown skin the model stays as it was.
    if (!skin) return;
    // The model is set up only for a different skin, so repeated updates do not rebuild it. The
    // wiggle is started each time, because OnDisable stops it while _shownSkin is kept.
    if (skin != _shownSkin) {
        _SkinItem->Model->Setup(skin, PlayerModelDirection::Right, 1, true);
        _shownSkin = skin;
    }
    _SkinItem->Model->StartWiggleAnimation();
}

// Puts the heading and the name into one text, each in its own colour, such as "Daily Challenge -
// Completed" once all skins are won. The shadow text repeats the same words in other colours, so a
// change to the wording must be made in both.
void DailySkinChallengeCenterBanner::SetupTitleText() {
    const DailySkinChallengeManager* manager = Manager();
    const std::string word = TextOr("DailyChallengeText", "Daily Challenge");
    const std::string name = manager && manager->IsAllSkinsUnlocked() ? TextOr("CompletedText", "Completed")
                             : manager                                ? manager->LocalizedCurrentSkinName()
                                                                      : "";
    if (_DailyChallengeTitleText) {
        _DailyChallengeTitleText->text = Coloured("#FFF686", word) + " " + Coloured("#FFFFFF", "- " + name);
    }
    if (_DailyChallengeTitleTextShadow) {
        _DailyChallengeTitleTextShadow->text = Coloured("#E37B30", word) + " " + Coloured("#A18647", "- " + name);
    }
}

// Asks the manager for the current values, whereas the overload below takes those that the score
// event brings.
void DailySkinChallengeCenterBanner::SetupProgressUI() {
    const DailySkinChallengeManager* manager = Manager();
    if (!manager) {
        engine::LogError("[DailySkinChallengeCenterBanner] Cannot SetupProgressUI For DailyChallenge, null singleton!");
        return;
    }
    SetupProgressUI(manager->GetCurrentProgressValues());
}

void DailySkinChallengeCenterBanner::SetupProgressUI(const skins::DailyChallengeSetupProgressUIValues& values) {
    // The box is inactive in the two won views, so a score that arrives then is ignored.
    // SetupDailyChallengeUI fills the box once it is shown.
    if (!Owner().ActiveInHierarchy() || !_DailyChallengeProgressUI || !_DailyChallengeProgressUI->ActiveInHierarchy() ||
        !_DailyChallengeSkinDetailsUI) {
        return;
    }
    _DailyChallengeSkinDetailsUI->Setup(values._CurrentUnlockCondition, values._TotalScoreForCurrentSkin,
                                        values._ScoreToUnlock);
}

void DailySkinChallengeCenterBanner::SetupBackground() {
    // The old image goes first, even when no new one is found, so the banner never keeps the
    // background of an earlier challenge.
    UnloadCurrentBackground();
    const DailySkinChallengeManager* manager = Manager();
    const skins::DailyChallengeCenterBannerBackground* background =
        manager ? manager->FindCenterBannerBackground() : nullptr;
    if (!background || !BackgroundImage) return;
    // The reference is kept in the member because UnloadCurrentBackground needs it to release the
    // sprite later. The cast is there because Load yields a const sprite.
    BackgroundImage->SetSprite(std::const_pointer_cast<engine::Sprite>(
        _currentBackgroundInstance.emplace(background->CenterBannerBackgroundImagePath).Load()));
    // The manager needs no check here, since without one the background is null and the method has
    // already returned.
    const Color overlay = manager->GetCenterBannerOverlayColor();
    for (engine::Image* image : {OverlayHeader.Get(), OverlayProgress.Get(), OverlayCountdown.Get()}) {
        if (image) image->color = overlay;
    }
}

void DailySkinChallengeCenterBanner::UnloadCurrentBackground() {
    // Without a loaded background this does nothing, so it can be called from both SetupBackground
    // and OnDisable in any order.
    if (!_currentBackgroundInstance) return;
    // The image lets go of the sprite before it is unloaded, so that it does not go on pointing at
    // a released one.
    if (BackgroundImage) BackgroundImage->sprite = nullptr;
    _currentBackgroundInstance->Unload();
    _currentBackgroundInstance.reset();
}

void DailySkinChallengeCenterBanner::SetupCountdownText() {
    const DailySkinChallengeManager* manager = Manager();
    if (!_CenterBannerCountdown || !manager) return;
    // The current time includes the timezone offset, so the manager's end time must be on that
    // same local clock. Mixing in a plain server time would shift the time left by the offset.
    _countdownShownFor = app::GameTime::ServerTimeNowWithTimezoneOffsetTicksInSecond();
    _CenterBannerCountdown->SetupCountdownText(_countdownShownFor, manager->DailyChallengeEndTime(),
                                               TextOr("EventEndsInText", ""));
}

void DailySkinChallengeCenterBanner::SetupDailyChallengeUI() {
    SetShown(_DailyChallengeProgressUI.Get(), true);
    SetShown(_DailyChallengeAllSkinsUnlockedUI.Get(), false);
    SetShown(_DailyChallengeDoneTodayUI.Get(), false);
    // Filled only after the box is shown above, because the progress setup skips an inactive box.
    // The earlier call in UpdateBannerState has no effect when the box was still hidden.
    SetupProgressUI();
}

void DailySkinChallengeCenterBanner::SetupCompletedTodayUI() {
    SetShown(_DailyChallengeDoneTodayUI.Get(), true);
    SetShown(_DailyChallengeAllSkinsUnlockedUI.Get(), false);
    SetShown(_DailyChallengeProgressUI.Get(), false);
    if (_DailyChallengeDoneTodayUIText) {
        _DailyChallengeDoneTodayUIText->text =
            TextOr("DailyChallengeBannerUnlockedSkinText", "Congratulations! You've unlocked this skin. Play with it!");
    }
}

void DailySkinChallengeCenterBanner::SetupAllSkinsUnlockedUI() {
    SetShown(_SkinModelsUI.Get(), true);
    SetShown(_DailyChallengeAllSkinsUnlockedUI.Get(), true);
    SetShown(OverlayCountdown.Get(), false);
    if (_CenterBannerCountdown) _CenterBannerCountdown->SetDisplayActive(false);
    SetShown(_SkinItem.Get(), false);
    SetShown(_PlayButton.Get(), false);
    SetShown(_DailyChallengeDoneTodayUI.Get(), false);
    SetShown(_DailyChallengeProgressUI.Get(), false);
    if (_DailyChallengeAllUnlockedText) {
        _DailyChallengeAllUnlockedText->text =
            TextOr("DailyChallengeBannerUnlockedAllSkinText",
                   "Congrats! You've finished all Daily Challenges. Try a different game mode!");
    }
    // The manager is used without a check because UpdateBannerState, the one caller, has already
    // returned if there is none.
    const std::vector<skins::SkinPtr> won = Manager()->GetRandomUnlockedSkin();
    // Skins beyond the number of models are left out, and models beyond the number of skins are
    // hidden in the loop: 5 skins on 3 models show the first 3, while 2 skins hide the third
    // model.
    const std::size_t count = std::min(won.size(), _allSkinsUnlockModels.size());
    for (std::size_t i = 0; i < _allSkinsUnlockModels.size(); ++i) {
        PlayerModel* model = _allSkinsUnlockModels[i].Get();
        if (!model) continue;
        SetShown(model, i < count);
        // With nothing won every model stops here, before count - 1 below could wrap round, as
        // count is unsigned.
        if (i >= count) continue;
        model->Setup(won[i], PlayerModelDirection::Down, 1, true);
        // However many there are, the row stays in the middle.
        engine::RectTransform& place = engine::RectTransform::Of(model->Owner());
        // Three skins get the offsets -1, 0 and 1, thus x positions of -92, 0 and 92. Two get -46
        // and 46.
        const float offset = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        place.SetAnchoredPosition({offset * WinningsSpacing, place.AnchoredPosition().y});
    }
}

void DailySkinChallengeCenterBanner::OnPlayButtonPressed() {
    // Without the shared banner component the challenge starts directly, with no menu handler in
    // between. With it, the reward video is what follows once the handler runs the action.
    if (!_CenterBannerUI) {
        if (DailySkinChallengeManager* manager = Manager()) manager->StartDailySkinChallenge();
        return;
    }
    // The action captures nothing and looks the manager up when it runs, since the handler may run
    // it later, after the menu has been hidden.
    _CenterBannerUI->Play([] {
        if (DailySkinChallengeManager* manager = Manager()) manager->ShowDailySkinRewardVideo();
    });
}

void DailySkinChallengeCenterBanner::OnNextButtonPressed() {
    PlayButtonTap();
    player::LocalUser::SetDailyChallengeCompleted(true);
    // Saved before the event goes out, so listeners already find the challenge marked as
    // completed.
    player::LocalUser::SaveChanges();
    OnDCCompleted.Invoke();
}

void DailySkinChallengeCenterBanner::OnBannerSelectionChanged(bool isSelected) {
    // Selecting this banner affects the stage only while the feature is on. The stage then returns
    // to the normal game type, and one that already has it is not updated again.
    if (!isSelected || !app::SharedAppConfig::IsGameUIFeatureOn(
                           app::GameUIEnableFeatureConstants::LELessProminentOnHomeScreenEnabled)) {
        return;
    }
    if (const auto& stage = game::StageManager::current; stage && stage->CurrentGameType != game::GameType::Normal) {
        stage->UpdateStageWithGameType(game::GameType::Normal);
    }
}

// The all-won view hides the play button, which takes the banner out of the cycle without any
// further state.
bool DailySkinChallengeCenterBanner::ShouldIncludeButtonInCycle() {
    return _PlayButton && _PlayButton->Owner().ActiveInHierarchy() && _PlayButton->IsActiveAndEnabled() &&
           _PlayButton->Interactable();
}

void DailySkinChallengeCenterBanner::ExecuteAnimation() {
    StartRoutine(BounceRoutine());
}

Routine DailySkinChallengeCenterBanner::BounceRoutine() {
    if (_PlayButtonController) _PlayButtonController->BounceOnce(BounceScale, BounceSeconds);
    co_await engine::Seconds(RestSeconds);
    // The turn is given back even when there is no button controller and nothing bounced, as the
    // cycler would otherwise not hear from this banner.
    if (_AnimationButtonCycler) _AnimationButtonCycler->AnimationHasEnded();
}

void CustomMainMenuText::OnEnable() {
    app::GlobalObserver::AddObserver<liveevents::OnLiveEventEndedEvent>(this, &CustomMainMenuText::OnLiveEventEnded);
    app::GlobalObserver::AddObserver<liveevents::OnFinishLoadingEventAssetsEvent>(
        this, &CustomMainMenuText::OnEventAssetsLoaded);
    // Runs on each enable, since events that came while the text was disabled were not heard.
    Setup();
}

void CustomMainMenuText::OnDisable() {
    app::GlobalObserver::RemoveObserver<liveevents::OnLiveEventEndedEvent>(this, &CustomMainMenuText::OnLiveEventEnded);
    app::GlobalObserver::RemoveObserver<liveevents::OnFinishLoadingEventAssetsEvent>(
        this, &CustomMainMenuText::OnEventAssetsLoaded);
}

void CustomMainMenuText::Setup() {
    if (const auto& events = liveevents::LiveEventManager::Current) SetupTextByEvent(events->IsEventActive());
}

void CustomMainMenuText::OnLiveEventEnded(const liveevents::OnLiveEventEndedEvent&) {
    // The flag outranks the manager's answer: a later Setup that still finds the event active does
    // not bring its colours back.
    liveEventDidEnd = true;
    SetupTextByEvent(false);
}

void CustomMainMenuText::SetupTextByEvent(bool active) {
    if (!text) return;
    const liveevents::SnakeLiveEvent* event = active && !liveEventDidEnd ? ThemedEvent() : nullptr;
    if (event) {
        // A colour string that cannot be parsed falls back to white for the text and black for the
        // shadow, so bad event data still gives a readable text.
        text->color = Color::FromHtml(event->UI.LiveEventMainMenuTextColor()).value_or(Color::White);
        text->shadowColor = Color::FromHtml(event->UI.LiveEventMainMenuTextShadowColor()).value_or(Color::Black);
    } else {
        text->color = Color::White;
        text->shadowColor = Color::FromHtml(defaultShadowColorString).value_or(Color::Black);
    }
}

}  // namespace ui
