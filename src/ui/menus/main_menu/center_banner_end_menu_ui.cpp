/*
 * Runs the main menu layout that has the banners in its centre, on top of the show and hide
 * sequence of EndMenuUI. Elements wait at closed positions, and Slide moves them by fixed
 * distances, inwards with a negative sign and outwards with a positive one. The closed positions
 * and the travel constants therefore have to be changed together. The other half is the boosted
 * start: a button that shows either the offer or the progress towards it, and a path that grants
 * boosts before it leaves through the same hide sequence as a plain match.
 */
#include "ui/menus/main_menu/center_banner_end_menu_ui.h"

#include "app/animation/tween.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "engine/base/strings.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boosts/boost_type.h"
#include "game/boosts/boost_type_controller.h"
#include "game/match/core_game_controller.h"
#include "player/pending/pending_game_end_metrics.h"
#include "player/profile/local_user.h"
#include "skins/quests/skin_quest_ui.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/banner_ui_controller.h"
#include "ui/menus/menu_support.h"

namespace ui {

using app::Tween;
using game::BoostType;
using player::LocalUser;

namespace {

// Where the elements rest before they slide in; ResetMenuUI puts them here. Adding the travel
// below gives the open position: the play button goes from y -90 by 180 to 90, and the boosted one
// from -55 by 110 to 55.
constexpr Vec2 BoostPlayClosePosition{-300, -55};
constexpr Vec2 PlayClosePosition{-90, -90};
constexpr Vec2 BannersClosePosition{0, 500};
constexpr Vec2 PlayerNameClosePosition{22, 55};

// From the closed positions to the open ones.
constexpr float SideTravel = 180;
constexpr float TopTravel = 70;
constexpr float BoostPlayTravel = 110;
constexpr float PlayTravel = 180;
// The banners come down from y 500 and stop at 10.
constexpr float BannersTravel = 490;

constexpr BoostType BoostKinds[] = {BoostType::MoreMass, BoostType::Speed, BoostType::Invincibility};

// Tells whether the player has at least one of this boost in stock.
bool IsHeld(BoostType kind) {
    return game::BoostUtility::GetBoostTypeCount(kind) > 0;
}

}  // namespace

void CenterBannerEndMenuUI::Awake() {
    Current = this;
    EndMenuUI::Awake();
    // Subscribed from Awake to OnDestroy, not per activation, so the pair has to stay matched: the
    // event is static and would otherwise keep a pointer to a destroyed menu.
    BannerUIController::HideMenuAnimationOnButtonPressed.Add(this, &EndMenuUI::HideMenuUIWithCallback);
    bestScorePanelClosePosition = {0, 55};
    // Equal minimum and maximum anchors pin the button to the middle of its parent's right edge.
    // Its closed x of 90 lies beyond that edge, and the travel of 180 brings it in to -90.
    settingsButtonTransform->SetAnchorMin({1, 0.5f});
    settingsButtonTransform->SetAnchorMax({1, 0.5f});
    settingsButtonClosePosition = {90, 105};
    customizeButtonClosePosition = {90, 0};
}

void CenterBannerEndMenuUI::OnDestroy() {
    BannerUIController::HideMenuAnimationOnButtonPressed.RemoveAll(this);
}

void CenterBannerEndMenuUI::OnEnable() {
    EndMenuUI::OnEnable();
    if (auto* scaler = Owner().GetComponent<engine::CanvasScaler>()) scaler->SetMatch(IsScreenNarrow() ? 0 : 1);
    player::PendingGameEndMetrics::ApplyPendingMetricUpdates(*_pendingGameEndMetricList);
}

void CenterBannerEndMenuUI::OnBestScorePressed() {
    HideMenuUI(game::gameState::onLeaderboardMenu);
}

void CenterBannerEndMenuUI::OnBoostPlay() {
    // ForcePlayWithBoost makes the same check, but this one has to come first, or a second tap
    // during the slide-out would record another use of the boosted start.
    if (IsLeaving()) return;
    LocalUser::OnUseStartBig(BoostGameResetCount());
    ForcePlayWithBoost(BoostType::AllBoosts);
}

void CenterBannerEndMenuUI::ForcePlayWithBoost(BoostType boostType) {
    if (IsLeaving()) return;
    game::CoreGameController& match = *game::CoreGameController::current;
    for (const BoostType kind : BoostKinds) {
        // AllBoosts covers each kind in BoostKinds. A kind is switched on only if none was in
        // stock, so the player's own switch is respected for the rest: holding just Speed,
        // AllBoosts switches on MoreMass and Invincibility and leaves Speed alone. The stock has
        // to be read before the grants below add to it.
        const bool isGranted = boostType == kind || boostType == BoostType::AllBoosts;
        if (isGranted && !IsHeld(kind)) match.boostTypeController->SetEnabledBoostType(kind, true);
    }
    match.boostTypeController->IncreaseBoostType(boostType, 1);
    game::BoostPreferenceUtility::IncreaseBoostPreferenceType(boostType, 1);
    match.SetStartBigGame(true);
    HideMenuUIAndStartGame();
}

void CenterBannerEndMenuUI::CheckToggleForNonBeginnerButtons() {
    const bool isBeginner = IsTutorial();
    SetShown(settingsButtonTransform, !isBeginner);
    SetShown(customizeButtonTransform, !isBeginner);
    SetShown(recordOptInButton, false);
    // A beginner gets neither the boosts enabled nor the skin container updated. The base class
    // calls this at each activation, so the hidden buttons appear the next time the menu opens
    // after a first match.
    if (isBeginner) return;
    if (auto* boosts = game::BoostTypeHelper::GetPlayerBoostTypeController()) boosts->EnableBoosts();
    SetShown(skinMenuContainer, app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::SkinEnabled));
}

void CenterBannerEndMenuUI::ShowBoostButton() {
    const bool isAvailable = LocalUser::IsStartBigAvailable();
    SetShown(_boostButtonActive, isAvailable);
    SetShown(_boostButtonInactive, !isAvailable);
    SetShown(_heldBoosts, isAvailable && std::ranges::any_of(BoostKinds, IsHeld));
    // The progress display belongs to the inactive button, so it is filled in only while that one
    // shows.
    if (isAvailable || !_boostButtonInactive) return;

    const int required = BoostGameResetCount();
    const int progress = LocalUser::StartBigAvailabilityProgress(required);
    // The required count can be 0, as BoostGameResetCount replaces only negative values; the lower
    // bound of 1 prevents a division by zero. With 2 of 5 matches played the bar is filled to 0.4
    // and the text reads 2/5.
    _boostButtonProgressFill->SetFillAmount(static_cast<float>(progress) / static_cast<float>(std::max(required, 1)));
    _startBigRequiredText->text = LocalizedCount("StartBigRequiredGamesText", required);
    _boostButtonProgressText->text = engine::Format("{0}/{1}", progress, required);
}

void CenterBannerEndMenuUI::ResetMenuUI() {
    EndMenuUI::ResetMenuUI();
    Place(boostPlayButtonTransform, BoostPlayClosePosition);
    Place(playButtonTransform, PlayClosePosition);
    Place(centerBannersTransform, BannersClosePosition);
    Place(playerNameInputFieldTransform, PlayerNameClosePosition);
}

// The distances are relative to where each element stands. The two play buttons sit at the bottom
// and take the opposite sign: with way -1 the play button moves up by 180 while the banners move
// down.
void CenterBannerEndMenuUI::Slide(float way, float settingsDistance, float bannersDistance) {
    Tween::AnimateMoveAnchoredXPos(settingsButtonTransform, way * settingsDistance, SlideTime);
    Tween::AnimateMoveAnchoredXPos(customizeButtonTransform, way * SideTravel, SlideTime);
    Tween::AnimateMoveAnchoredYPos(bestScorePanelTransform, way * TopTravel, SlideTime);
    Tween::AnimateMoveAnchoredYPos(playerNameInputFieldTransform, way * TopTravel, SlideTime);
    Tween::AnimateMoveAnchoredYPos(boostPlayButtonTransform, -way * BoostPlayTravel, SlideTime);
    Tween::AnimateMoveAnchoredYPos(playButtonTransform, -way * PlayTravel, SlideTime);
    Tween::AnimateMoveAnchoredYPos(centerBannersTransform, way * bannersDistance, SlideTime);
}

// Only starts the tweens and ends at once, without waiting for them to arrive.
Routine CenterBannerEndMenuUI::StartShowMenuAnimation() {
    Tween::AnimateFade(canvasGroup, 1, SlideTime);
    Slide(-1, SideTravel, BannersTravel);
    co_return;
}

Routine CenterBannerEndMenuUI::SlideOut(float settingsDistance, float bannersDistance) {
    Slide(1, settingsDistance, bannersDistance);
    if (_skinQuestUI) _skinQuestUI->StartHideAnimation();
    // The wait lasts as long as the fade, two steps of 0.2 seconds, so the caller continues while
    // the 0.5 second slides are still finishing.
    co_await FadeTo(0);
}

Routine CenterBannerEndMenuUI::StartHideMenuAnimation(Callback next) {
    co_await SlideOut(SideTravel, BannersTravel);
    ShowNext(next);
}

// Here the settings button moves by -180, further inwards, and the banners go up by 500 instead of
// 490. ShowNext is not involved, so the leaving flag stays set until OnDisable clears it.
Routine CenterBannerEndMenuUI::StartHideMenuAnimationWithCallback(Callback callback) {
    co_await SlideOut(-SideTravel, BannersClosePosition.y);
    if (callback) callback();
}

}  // namespace ui
