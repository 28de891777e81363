/*
 * Shows the numbers of a finished match and leads the player on from them. OnUpdateStatText and
 * UpdateUI fill in the figures and buttons, and enabling the object then allows one new choice and
 * brings the screen in. Back, play and revive each go through TakeChoice, so only the first has an
 * effect. Back and play book the results, whereas revive drops the pending ones and resumes the
 * match. Back and revive hand their next step to Hide, which runs it when the screen has been put
 * away.
 */
#include "ui/menus/results/ui_stats_menu.h"

#include <stdexcept>

#include "app/animation/tween.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "engagement/rating/rate_me_controller.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/pending/pending_game_end_metrics.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "ui/localization/culture_infos.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/results/skin_progress_panel.h"
#include "ui/shell/game_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {

using app::SharedAppConfig;
using app::Tween;
using game::CoreGameController;
using game::gameState;
using game::GameType;
using liveevents::LiveEventManager;
using UiSwitch = app::GameUIEnableFeatureConstants;
using Faders = std::vector<Ref<engine::CanvasGroup>>;

namespace {

constexpr float StepTime = 0.1f;
constexpr float UnfoldTime = 0.35f;
constexpr float SlideDistance = 800;
constexpr float TwoButtonSpacing = -150;
constexpr float OneButtonSpacing = -350;
constexpr int RanksShown = 10;

int GamesPlayed() {
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::GamesAI).Total;
}

std::string FormatCount(int count) {
    return CultureInfos::InvariantWithSpaceAsThousandthsSeparator(count);
}

// Ranks count from zero: 0 is shown as 1 and 9 as 10, while 10 and above, or a negative rank, give
// a dash.
std::string RankText(int zeroBasedRank) {
    return zeroBasedRank >= 0 && zeroBasedRank < RanksShown ? FormatCount(zeroBasedRank + 1) : "-";
}

// Running tweens are killed first, or a fade still under way would overwrite the value set here.
void SetAlpha(const Faders& faders, float alpha) {
    for (engine::CanvasGroup* fader : faders) {
        engine::Tweens::Kill(fader);
        fader->alpha = alpha;
    }
}

void Fade(const Faders& faders, float alpha) {
    for (engine::CanvasGroup* fader : faders) Tween::AnimateFade(fader, alpha, StepTime);
}

// Without an event manager the leaderboard step stays. OnBackButtonPressed and ShowMainMenu both
// ask this, so a score that is not submitted does not lead to the leaderboard popup either.
bool ShouldSkipLeaderboardStep() {
    const LiveEventManager* events = LiveEventManager::Current;
    return events && skins::SkinHelper::IsSkinUnlocked(events->LastChanceBossSkin()) &&
           !player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::LastChanceEventGame));
}

// Also serves as the callback of the leaderboard popup. Newly unlocked skins get their own screen
// only if no leaderboard progress was shown; in every other case the end menu follows.
void ShowSucceedingPopups(bool didShowLeaderboardProgress) {
    const skins::SkinController* catalogue = skins::SkinController::Current;
    const bool presentsSkins =
        !didShowLeaderboardProgress && catalogue && !catalogue->currentSessionUnlockedSkinIds.empty();
    CoreGameController::current->SetState(presentsSkins ? gameState::onUnlockedSkins : gameState::onEndMenu);
}

// The state is checked because the screen can be enabled outside the stats state, just to have its
// numbers filled in, and must stay silent then.
void PlayEventEndSound() {
    const CoreGameController* match = CoreGameController::current;
    if (!match || match->GameType() != GameType::Event || match->state() != gameState::onStatsMenu) return;
    if (const auto* sounds = LiveEventManager::Sounds()) sounds->PlayGameEndSound();
}

}  // namespace

// The score and the kills are also stored as numbers: the skin panel needs both when the screen
// opens, and the score is what goes to the event board. They must therefore arrive before the
// object is enabled.
void UIstatsmenu::OnUpdateStatText(player::MetricType metricType, const player::MetricValue& metricValue) {
    switch (metricType) {
        case player::MetricType::Score:
            currentScore = metricValue.Current;
            CurrentScoreText->text = FormatCount(metricValue.Current);
            BestScoreText->text = FormatCount(metricValue.Best);
            break;
        case player::MetricType::Kill:
            currentKills = metricValue.Current;
            CurrentKillCountText->text = FormatCount(metricValue.Current);
            BestKillCountText->text = FormatCount(metricValue.Best);
            break;
        case player::MetricType::TopPosition:
            CurrentTopPositionText->text = RankText(metricValue.Current);
            BestTopPositionText->text = RankText(metricValue.Best);
            break;
        default: throw std::out_of_range("The results screen has no row for this statistic");
    }
}

void UIstatsmenu::UpdateUI(bool showReviveButton) {
    // Set before anything else, because ShouldShowPlayButton and UpdateButtonsAndAnimations both
    // read it.
    shouldShowReviveButton =
        showReviveButton && SharedAppConfig::IsGameUIFeatureOn(UiSwitch::ShowScoreScreenReviveButton);
    const bool isBlue = SharedAppConfig::IsGameUIFeatureOn(UiSwitch::ShowScoreScreenBlueButtons);
    SetShown(reviveButtonPanel, shouldShowReviveButton);
    SetShown(playButton, ShouldShowPlayButton());
    SetShown(BlueNextButton, isBlue);
    SetShown(continueButton, !isBlue);
    UpdateButtonsAndAnimations();
}

// Play again never stands beside revive and is never offered after a daily match. With a minimum
// of 3 games it is still hidden after the third and appears after the fourth. Event and
// leaderboard matches also need an ongoing event that is not in its last chance and still has
// skins to win.
bool UIstatsmenu::ShouldShowPlayButton() const {
    if (shouldShowReviveButton || !SharedAppConfig::IsGameUIFeatureOn(UiSwitch::PlayButtonOnGameEndEnabled))
        return false;
    const GameType type = CoreGameController::current->GameType();
    if (type == GameType::Daily || GamesPlayed() <= SharedAppConfig::Tuning().PlayButtonOnGameEndMinGames) return false;
    if (type != GameType::Event && type != GameType::Leaderboard) return true;
    const LiveEventManager* events = LiveEventManager::Current;
    return events && events->ActiveLiveEvent() && events->ActiveLiveEvent()->IsOngoing() &&
           !events->IsLastChanceActive() && !events->AllEventSkinsUnlocked();
}

void UIstatsmenu::UpdateButtonsAndAnimations() {
    const auto setBouncing = [](BouncingButtonController& button, bool isBouncing) {
        isBouncing ? button.EnableAnimation() : button.DisableAnimation();
    };
    // Attention goes to one choice: revive bounces when it is offered, otherwise the continue
    // buttons do. Both continue buttons are set alike, whichever of them UpdateUI has shown.
    setBouncing(*ReviveBouncingButtonController, shouldShowReviveButton);
    setBouncing(*ContinueBouncingButtonController, !shouldShowReviveButton);
    setBouncing(*BlueContinueBouncingButtonController, !shouldShowReviveButton);
    const bool mayShowTwo =
        shouldShowReviveButton || SharedAppConfig::IsGameUIFeatureOn(UiSwitch::PlayButtonOnGameEndEnabled);
    _buttonPanelHorizontalLayoutGroup->SetSpacing(mayShowTwo ? TwoButtonSpacing : OneButtonSpacing);
}

// The play button is not among these; a second tap on it is turned down by TakeChoice.
void UIstatsmenu::SetButtonsInteractable(bool interactable) {
    for (engine::Button* button : {continueButton, BlueNextButton, reviveButtonPanel})
        button->SetInteractable(interactable);
}

void UIstatsmenu::OnEnable() {
    // The last opening may have ended with a choice taken and the buttons locked, so both are
    // undone here.
    _hasChosen = false;
    app::BackButtonService::TryToRegisterAction(this, false);
    ApplyButtonTextTheme(ContinueText, ThemedEventOfMatch());
    SetButtonsInteractable(true);
    ShowStatsScreen();
    UpdateButtonsAndAnimations();
    const GameManager* manager = GameManager::Current;
    if (manager && manager->CloudSaveManager) manager->CloudSaveManager->LoadCloudSaveData();
}

void UIstatsmenu::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
}

// The exchange stores true and returns the old value: the first call finds false and succeeds, and
// later ones fail until OnEnable clears the flag.
bool UIstatsmenu::TakeChoice() {
    return !std::exchange(_hasChosen, true);
}

void UIstatsmenu::OnBackButtonPressed() {
    if (!TakeChoice()) return;
    OnContinueButtonPressed(!ShouldSkipLeaderboardStep());
    PlayButtonTap();
    SetButtonsInteractable(false);
    // When CanAnimate is false, Hide runs this at once, so ShowMainMenu then comes before the
    // revive counter is reset. With the animation it comes after.
    Hide([this] { ShowMainMenu(); });
    ResetReviveCounter();
}

// Every result is booked in the profile before the pending ones are dropped: should the game die in between, a result
// is booked twice rather than never.
void UIstatsmenu::OnContinueButtonPressed(bool submitsToBoard) {
    player::GlobalGameMetricManager::Instance->OnGameEnd();
    if (submitsToBoard) leaderboards::EventLeaderboardManager::SubmitScore(currentScore);
    app::GlobalObserver::NotifyObservers(game::OnGameSessionEndEvent());
    DropPendingResults();
    // The copy sent when the results opened holds the death, but not yet what it was worth.
    const GameManager* manager = GameManager::Current;
    if (manager && manager->CloudSaveManager) manager->CloudSaveManager->UploadChangesSoon();
}

// The profile is flushed first and the emptied list saved last; the order promised for
// OnContinueButtonPressed rests on this.
void UIstatsmenu::DropPendingResults() {
    player::LocalUser::FlushSave();
    _pendingGameEndMetricList->ClearNewlyAdded();
    player::PendingGameEndMetrics::Save(*_pendingGameEndMetricList);
}

void UIstatsmenu::ShowMainMenu() {
    if (const auto& sound = SoundManager::Current) sound->PlayMenuBGM();
    engagement::RateMeController::OnGameEnd();
    // Skipping the leaderboard counts as having shown no progress, so skins unlocked in this
    // session can still be presented.
    if (ShouldSkipLeaderboardStep()) {
        ShowSucceedingPopups(false);
        return;
    }
    liveevents::LiveEventUIManager::TryToShowEventLeaderboardProgressPopup(ShowSucceedingPopups);
}

// Unlike the back button, this always submits the score, and it starts a match of the same type
// without waiting for the screen to fold away.
void UIstatsmenu::OnPlayButtonPressed() {
    if (!TakeChoice()) return;
    OnContinueButtonPressed(true);
    ResetReviveCounter();
    SwitchOffHeldBoosts();
    CoreGameController::current->StartGame(CoreGameController::current->GameType());
}

void UIstatsmenu::OnReviveButtonPressed() {
    if (!TakeChoice()) return;
    SetButtonsInteractable(false);
    PlayButtonTap();
    Hide([this] { StartGameFromRevive(); });
    RecordRevive();
}

// ReviveUI calls this too, without a choice having been taken here. The buttons are enabled again
// because OnReviveButtonPressed locks them.
void UIstatsmenu::StartGameFromRevive() {
    DropPendingResults();
    SetButtonsInteractable(true);
    CoreGameController::current->StartGame(game::RestartType::fromLastLength);
}

bool UIstatsmenu::CanAnimate() const {
    return !app::RamHelper::IsLowEndDevice() && Owner().ActiveInHierarchy();
}

void UIstatsmenu::ShowStatsScreen() {
    PlayEventEndSound();
    const bool showsBest =
        SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::ShowBestStatsOnFirstGame) || GamesPlayed() > 1;
    for (engine::SceneObject* cell : bestColumnGroup) cell->SetActive(showsBest);

    StatsElements->SetActive(true);
    if (CanAnimate()) {
        // Sets the starting values that ShowAnimation moves away from, so it has to run first.
        HideUI();
        _showing = StartRoutine(ShowAnimation());
    } else {
        // These are the two groups that Hide sets to 0 when it does not animate.
        SetAlpha(ButtonFaders(), 1);
        SetAlpha(headersRowCanvasGroup, 1);
    }

    if (SharedAppConfig::IsGameUIFeatureOn(UiSwitch::ShowUnlockSkinProgressInStatsMenu)) {
        _skinProgress->Show(currentScore, currentKills);
    } else {
        SetShown(_skinProgress, false);
    }
}

void UIstatsmenu::HideUI() {
    // The folding in HideAnimation starts at 0.2 s and lasts 0.35 s, yet the completion runs at
    // 0.5 s. A screen reopened at once could still be shrinking if this were not killed.
    engine::Tweens::Kill(&overlayTransform->Owner());
    overlayTransform->Owner().SetLocalScale({1, 0.5f, 1});
    overlayTransform->SetAnchoredPosition({-SlideDistance, 0});
    for (const Faders& faders : {killsRowCanvasGroup, topPositionsRowCanvasGroup, scoresRowCanvasGroup,
                                 headersRowCanvasGroup, ButtonFaders()}) {
        SetAlpha(faders, 0);
    }
    _inputCatcher->hitTesting = false;
}

// The overlay slides from -800 to 0, then unfolds from 0.1 s on. Kills and positions start to fade
// in at 0.2 s, scores at 0.3 s, buttons at 0.4 s and headers at 0.5 s. Input is let through only
// at that last step.
Routine UIstatsmenu::ShowAnimation() {
    engine::SceneObject* overlay = &overlayTransform->Owner();
    Tween::AnimateMoveXUnitsOnce(overlay, SlideDistance, StepTime);
    co_await engine::Seconds(StepTime);
    Tween::AnimateScale(overlay, Vec3(1), UnfoldTime);
    co_await engine::Seconds(StepTime);
    Fade(killsRowCanvasGroup, 1);
    Fade(topPositionsRowCanvasGroup, 1);
    co_await engine::Seconds(StepTime);
    Fade(scoresRowCanvasGroup, 1);
    co_await engine::Seconds(StepTime);
    Fade(ButtonFaders(), 1);
    co_await engine::Seconds(StepTime);
    Fade(headersRowCanvasGroup, 1);
    _inputCatcher->hitTesting = true;
}

void UIstatsmenu::Hide(std::function<void()> completion) {
    // Otherwise the show routine would go on fading parts in and turn input back on while the
    // screen is leaving.
    _showing.Stop();
    if (CanAnimate()) {
        StartRoutine(HideAnimation(std::move(completion)));
        return;
    }
    StatsElements->SetActive(false);
    SetAlpha(ButtonFaders(), 0);
    SetAlpha(headersRowCanvasGroup, 0);
    // HideStatsScreen passes an empty function, and calling one would throw.
    if (completion) completion();
}

// Runs the show order backwards: headers at 0 s, buttons at 0.1 s, scores at 0.2 s, kills and
// positions at 0.3 s, the slide out at 0.4 s and the completion at 0.5 s. Input is off from the
// start, so no tap lands on a leaving screen.
Routine UIstatsmenu::HideAnimation(std::function<void()> completion) {
    engine::SceneObject* overlay = &overlayTransform->Owner();
    _inputCatcher->hitTesting = false;
    Fade(headersRowCanvasGroup, 0);
    co_await engine::Seconds(StepTime);
    Fade(ButtonFaders(), 0);
    co_await engine::Seconds(StepTime);
    Tween::AnimateScale(overlay, Vec3(1, 0.05f, 1), UnfoldTime);
    Fade(scoresRowCanvasGroup, 0);
    co_await engine::Seconds(StepTime);
    Fade(killsRowCanvasGroup, 0);
    Fade(topPositionsRowCanvasGroup, 0);
    co_await engine::Seconds(StepTime);
    Tween::AnimateMoveXUnitsOnce(overlay, -SlideDistance, StepTime);
    co_await engine::Seconds(StepTime);
    if (completion) completion();
}

}  // namespace ui
