/*
 * Presents an event's tutorial: pictures of the skins to win, the roaming power-up, the dates, a
 * description and a disclaimer. Enabling the component fills everything from the event manager and
 * registers for the back button; disabling it undoes the registration and tells observers that the
 * popup is gone. From there the player either starts an event game or goes back to the main menu
 * after a fade. A missing event leaves the scene's own look in place.
 */
#include "ui/menus/live_events/live_event_tutorial_popup.h"

#include "analytics/log_manager.h"
#include "core/text/color_helper.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/menus/live_events/live_event_dates.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;

constexpr const char* TutorialSource = "live_event_tutorial_popup";
/// A background with a shadow of its own reaches this far past the panel on either side.
constexpr float ShadowReach = 23;

void LogTutorial(std::string_view choice) {
    if (const auto& log = analytics::LogManager::SharedInstance)
        log->LogPopupInteraction(TutorialSource, choice, "", "");
}

}  // namespace

void LiveEventTutorialPopup::OnEnable() {
    // Paired with the removal in OnDisable, so a hidden popup does not keep hold of the back
    // button.
    app::BackButtonService::TryToRegisterAction(this, false);
    SetupSkinImages();
    SetupLiveEventUI();
    LogTutorial("show");
}

void LiveEventTutorialPopup::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void LiveEventTutorialPopup::Show() {
    // Only switches the object on; the content is filled in OnEnable.
    if (EventTutorialUI) EventTutorialUI->SetActive(true);
}

void LiveEventTutorialPopup::SetupSkinImages() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return;
    const skins::SkinList& ladder = events->ActiveLiveEventSkins();
    for (std::size_t i = 0; i < skinImages.size(); ++i) {
        // A shorter ladder leaves the other pictures, and the boss's, as they were.
        if (i >= ladder.size() || !ladder[i]) return;
        // The index is the skin's place on the ladder, counted from 0, and goes along with the
        // skin to choose its picture.
        if (skinImages[i]) skinImages[i]->SetSprite(EventSkinPicture(*ladder[i], events->ActiveLiveEvent(), i));
    }
    if (!bossSkinImage) return;
    const SnakeLiveEvent* event = events->ActiveLiveEvent();
    skins::SkinPtr boss = event ? event->BossSkin() : nullptr;
    // With the event leaderboard's screens off, the ladder's next skin stands in for the boss where it has one.
    if (!leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI() && skinImages.size() < ladder.size()) {
        // With three pictures and a ladder of four, entry 3 is the first skin not yet shown. A
        // ladder of just three has no such entry and keeps the boss.
        boss = ladder[skinImages.size()];
    }
    // The index is fixed at 3, the place right after three ladder pictures, whichever skin was
    // chosen above.
    if (boss) bossSkinImage->SetSprite(EventSkinPicture(*boss, event, 3));
}

void LiveEventTutorialPopup::SetupLiveEventUI() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (!event) return;
    const liveevents::SnakeLiveEventSprites& sprites = event->Sprites;
    if (PopupBackground) {
        PopupBackground->SetSprite(sprites.PopupBackground);
        engine::RectTransform& rect = PopupBackground->Transform();
        // Widens the background by 23 on each side, 46 in all, so that the shadow drawn into the
        // picture falls outside the panel. A reach of 0 puts the sides back flush, and the
        // vertical offsets are kept.
        const float reach = sprites.PopupBackgroundShadowEnabled ? ShadowReach : 0;
        rect.SetOffsets(Vec2(-reach, rect.OffsetMin().y), Vec2(reach, rect.OffsetMax().y));
    }
    if (PowerUpImage) PowerUpImage->SetSprite(sprites.RoamingPellet);
    if (PowerUpGlowImage) {
        // Switched both ways, so a glow turned off for one theme comes back for another that has
        // it.
        PowerUpGlowImage->Owner().SetActive(sprites.RoamingPelletGlow != nullptr);
        if (sprites.RoamingPelletGlow) PowerUpGlowImage->SetSprite(sprites.RoamingPelletGlow);
    }
    if (DateText) DateText->text = RunningEventDatesWithTimes();
    SetTextColorByEvent();
    if (_LiveEventTitleController) _LiveEventTitleController->SetupUsingSnakeLiveEvent(event);
    if (DescriptionText) {
        const auto& texts = event->Localization;
        // Falls back to the English message when there is no translation, and escapes it so that
        // its characters are not read as markup.
        DescriptionText->text = engine::EscapeMarkup(
            texts.LocalizedEventMessageText.empty() ? texts.EnglishEventMessageText : texts.LocalizedEventMessageText);
    }
    SetupDisclaimerText();
}

void LiveEventTutorialPopup::SetTextColorByEvent() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (!event) return;
    const liveevents::SnakeLiveEventUI& look = event->UI;
    if (DateText) DateText->color = core::ColorHelper::HexStringToColor(look.LiveEventDateTextColor());
    const Color description = core::ColorHelper::HexStringToColor(look.LiveEventTutorialDescriptionTextColor());
    // An empty value means no shadow: the text then gets a fully transparent one instead of a
    // parsed colour.
    const std::string shadow = look.LiveEventTutorialDescriptionShadowColor();
    for (engine::Text* text : {DescriptionText.Get(), PowerupText.Get()}) {
        if (!text) continue;
        text->color = description;
        text->shadowColor = shadow.empty() ? Color::Clear : core::ColorHelper::HexStringToColor(shadow);
    }
}

void LiveEventTutorialPopup::SetupDisclaimerText() {
    ShowEventDisclaimer(disclaimerText, LiveEventManager::RunningEvent());
}

// Starts the event's game directly, without the fade and the main menu of the other way out.
void LiveEventTutorialPopup::OnNextButtonPressed() {
    PlayEventGame();
    LogTutorial("confirm");
}

void LiveEventTutorialPopup::OnCloseButtonPressed() {
    // Takes the same path as the back button, so both are logged as a cancel.
    OnBackButtonPressed();
}

void LiveEventTutorialPopup::OnBackButtonPressed() {
    PlayButtonTap();
    // The menu opens from the callback, after the fade. The callback holds a plain pointer to this
    // popup, which therefore has to live until then.
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
    LogTutorial("cancel");
}

void LiveEventTutorialPopup::GoToNextScreen() {
    ReturnToMainMenu();
}

}  // namespace ui
