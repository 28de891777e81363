/*
 * Shows a skin in a canvas group at full opacity, waits, and then fades it out. Each start reuses
 * the same cell and restarts the fade from the beginning.
 */
#include "ui/menus/banners/daily_skin_challenge_in_game_image.h"

#include "engine/base/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"

namespace ui {

void DailySkinChallengeInGameImage::StartAnimatingWithSkin(int skinID) {
    skins::SkinController* catalogue = skins::SkinController::Current;
    const skins::SkinPtr skin = catalogue ? catalogue->GetSkin(skinID) : nullptr;
    if (!skin || !canvasGroup || !SkinItemTemplate) return;
    // One cell serves every start, so that a second start does not lay a cell over the first.
    if (!skinItem) skinItem = &engine::Instantiate(*SkinItemTemplate, &canvasGroup->Owner());
    skinItem->Setup(skin, false, 1, false, true);
    // The running fade must end first, or two routines would lower the same alpha and the skin
    // would vanish too soon.
    _fade.Stop();
    _fade = StartRoutine(Fade());
}

Routine DailySkinChallengeInGameImage::Fade() {
    canvasGroup->SetAlpha(1);
    co_await engine::Seconds(waitBeforeFade);
    while (canvasGroup->alpha > 0) {
        // Scaled by frame time, so the fade takes about fadeTime seconds at any frame rate.
        canvasGroup->SetAlpha(canvasGroup->alpha - engine::Time::DeltaTime() / fadeTime);
        co_await engine::NextFrame();
    }
    HideSkin();
}

void DailySkinChallengeInGameImage::HideSkin() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    _fade.Stop();
}

}  // namespace ui
