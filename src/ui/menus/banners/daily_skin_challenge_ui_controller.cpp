/*
 * Shows the day's challenge skin in a cell and lets the player start that challenge. Each enabling
 * runs RefreshDailyChallenge, which takes the skin's ID from the challenge manager, fills the
 * cell, sets it wiggling and readies the button. A press goes straight to the manager. For the
 * button cycler, the panel says whether it can take a turn, bounces when told to, and reports back
 * when its turn is over.
 */
#include "ui/menus/banners/daily_skin_challenge_ui_controller.h"

#include "app/device/device_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/preview/player_model.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {
namespace {

using skins::DailySkinChallengeManager;

constexpr float PanelBounceScale = 1.2f;
constexpr float PanelBounceSeconds = 0.6f;
constexpr float PanelRestSeconds = 0.4f;

}  // namespace

void DailySkinChallengeUIController::Awake() {
    Current = this;
    // A small device gives feedback that costs nothing to draw.
    if (playButton) {
        playButton->transition =
            app::RamHelper::IsLowEndDevice() ? engine::Transition::ColorTint : engine::Transition::Animation;
    }
}

void DailySkinChallengeUIController::OnDestroy() {
    // Another panel may have woken since and taken Current; that one must stay registered.
    if (Current == this) Current = nullptr;
}

void DailySkinChallengeUIController::RefreshDailyChallenge() {
    const DailySkinChallengeManager* manager = DailySkinChallengeManager::Current;
    if (!manager) return;
    SetSkinChallengeSnake(manager->SkinID());
    UpdatePlayButtonUI();
}

void DailySkinChallengeUIController::SetSkinChallengeSnake(int skinID) {
    skins::SkinController* catalogue = skins::SkinController::Current;
    skins::UISkinItem* cell = SkinItemObject ? SkinItemObject->GetComponent<skins::UISkinItem>() : nullptr;
    const skins::SkinPtr skin = catalogue ? catalogue->GetSkin(skinID) : nullptr;
    // With no catalogue, or an ID that it does not know, the cell keeps what it showed before.
    if (!cell || !skin) return;
    // Setup is skipped for a skin that the cell already holds, as at a second opening on the same
    // day, but the wiggle is started either way.
    if (cell->Item != skin) cell->Setup(skin, false, 1, false, true);
    if (cell->Model) cell->Model->StartWiggleAnimation();
}

void DailySkinChallengeUIController::UpdatePlayButtonUI() {
    if (playButton) playButton->SetInteractable(true);
    if (playButtonText) playButtonText->color = Color::White;
    if (playButtonIcon) playButtonIcon->color = Color::White;
    if (playButtonBackground) playButtonBackground->SetSprite(playButtonBackground_enabled);
    SetShown(_playButtonAdIcon.Get(), false);
}

void DailySkinChallengeUIController::OnButtonPress() {
    PlayButtonTap();
    if (DailySkinChallengeManager* manager = DailySkinChallengeManager::Current) manager->StartDailySkinChallenge();
}

bool DailySkinChallengeUIController::ShouldIncludeButtonInCycle() {
    const DailySkinChallengeManager* manager = DailySkinChallengeManager::Current;
    // The button is tested for null before its owner is asked for, so the order of these terms
    // matters.
    return manager && manager->ShouldShowChallengePanel() && playButton && playButton->Owner().ActiveInHierarchy() &&
           playButton->Interactable();
}

void DailySkinChallengeUIController::ExecuteAnimation() {
    StartRoutine(BounceRoutine());
}

Routine DailySkinChallengeUIController::BounceRoutine() {
    if (playButtonController) playButtonController->BounceOnce(PanelBounceScale, PanelBounceSeconds);
    // BounceOnce is not awaited, so this wait counts from the start of the bounce: the cycler
    // hears after 0.4 seconds, though the bounce was given 0.6.
    co_await engine::Seconds(PanelRestSeconds);
    if (animationCycler) animationCycler->AnimationHasEnded();
}

}  // namespace ui
