/*
 * Fills the popup from one event, either the one handed to UpdateWithLiveEvent or, when none was,
 * the running one. UpdateUI writes the dates, then the cards, the theme, the details and the
 * selection; the cards come before the last two because both look a card up by its skin ID. A
 * selected card animates itself and passes its ID to UImanager, while SetSelectedSkinId takes an
 * ID, shrinks the card selected before and rebuilds the details. Closing and playing are both
 * logged, under a name that depends on whether the popup came up as the daily reminder.
 */
#include "ui/menus/live_events/live_event_info_popup.h"

#include <utility>

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "app/time/game_time.h"
#include "core/text/color_helper.h"
#include "engine/base/clock.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/menus/live_events/live_event_dates.h"
#include "ui/menus/live_events/live_event_skin_details_ui.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using liveevents::LiveEventManager;
using liveevents::LiveEventSpriteType;
using liveevents::SnakeLiveEvent;

// Added to the button's remembered first height, in the units of its anchored position.
constexpr float CloseButtonLift = 10;

void SetRouterState(game::gameState state) {
    if (game::CoreGameController::current) game::CoreGameController::current->SetState(state);
}

// The boss gets a card only with the event leaderboard's UI switched on, and not while several
// events are enabled.
bool BossJoinsTheLadder() {
    return leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI() &&
           !LiveEventManager::MultipleEventsEnabled();
}

/// The rectangle that a transform covers in the world.
engine::Rect2 WorldRectOf(const engine::RectTransform& transform) {
    const std::array<Vec3, 4> corners = transform.WorldCorners();
    // The bounds are taken per axis from two opposite corners, so a mirrored transform still gives
    // a rectangle with its minimum first.
    return engine::Rect2::FromCorners(glm::min(Vec2(corners[0]), Vec2(corners[2])),
                                      glm::max(Vec2(corners[0]), Vec2(corners[2])));
}

}  // namespace

void LiveEventSkinObject::SetupSkin(const SnakeLiveEvent* liveEvent, int skinId, const engine::SpritePtr& sprite) {
    // The ID has to be stored first, since UpdateLockImage compares it with the target's and asks
    // whether that skin is unlocked.
    _skinID = skinId;
    UpdateLockImage(liveEvent);
    if (!skinImage) return;
    skinImage->SetSprite(sprite);
    // Without a picture the image would show as a plain box.
    skinImage->SetEnabled(sprite != nullptr);
}

void LiveEventSkinObject::UpdateLockImage(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) liveEvent = LiveEventManager::RunningEvent();
    if (!LockObject) return;
    const skins::SkinPtr target = liveEvent ? liveEvent->ActiveSkin() : nullptr;
    const bool isTarget = target && target->ID == _skinID;
    // When progress counts for several skins at once, no card shows a lock. Otherwise, with 12 as
    // the target, card 13 shows one until skin 13 is unlocked. Without a target each skin still to
    // be won is locked.
    LockObject->SetActive(!isTarget && !app::SharedAppConfig::Tuning().SimultaneousEventProgressEnabled &&
                          !skins::SkinHelper::IsSkinUnlocked(_skinID));
}

void LiveEventSkinObject::OnSpriteClick() {
    // Tapping the selected card again neither plays the sound nor restarts the animation.
    if (isSelected) return;
    PlayButtonTap();
    SelectSkin();
}

// The growth is added to a scale of 1, so 0.15 gives 1.15. The colour is also kept in
// currentColor, because Deselect reads its alpha to know when the card has faded.
void LiveEventSkinObject::SetLook(float grown, float alpha) {
    Owner().SetLocalScale(Vec3(1 + grown, 1 + grown, 1));
    if (!skinImage) return;
    currentColor = skinImage->color.WithAlpha(alpha);
    skinImage->color = currentColor;
}

void LiveEventSkinObject::SelectSkin() {
    UImanager::SetLiveEventInfoSelectedSkinID(_skinID);
    isSelected = true;
    // Select and Deselect both write scale and alpha every frame, so the one still running has to
    // stop before the other starts.
    StopAllRoutines();
    // Low-end devices, and cards that are not active in the scene, go straight to the final look
    // without a routine.
    if (app::RamHelper::IsLowEndDevice() || !Owner().ActiveInHierarchy()) {
        SetLook(SizeDifference, 1);
        // SetLook changes the alpha alone; this also resets the red, green and blue of the
        // picture.
        if (skinImage) skinImage->color = currentColor = Color::White;
        return;
    }
    StartRoutine(Select());
}

void LiveEventSkinObject::DeselectSkin() {
    isSelected = false;
    StopAllRoutines();
    if (app::RamHelper::IsLowEndDevice() || !Owner().ActiveInHierarchy()) return SetLook(0, 1 - AlphaDifference);
    StartRoutine(Deselect());
}

// Grows and brightens the card over AnimationDuration. With the default values it starts at scale
// 1 and alpha 0.5, and halfway it is at 1.075 and 0.75.
Routine LiveEventSkinObject::Select() {
    for (float t = 0; t < AnimationDuration; t += engine::Time::DeltaTime()) {
        const float p = t / AnimationDuration;
        SetLook(p * SizeDifference, 1 - (1 - p) * AlphaDifference);
        co_await engine::NextFrame();
    }
    // The loop ends once the time is up without drawing that last step, so the exact end values
    // are set here.
    SetLook(SizeDifference, 1);
    if (skinImage) skinImage->color = currentColor = Color::White;
}

Routine LiveEventSkinObject::Deselect() {
    // A card whose kept colour is already down to the faded alpha skips the loop and takes the
    // resting look at once, instead of flashing bright first.
    for (float t = 0; t < AnimationDuration && currentColor.a > 1 - AlphaDifference; t += engine::Time::DeltaTime()) {
        const float p = t / AnimationDuration;
        SetLook((1 - p) * SizeDifference, 1 - p * AlphaDifference);
        co_await engine::NextFrame();
    }
    SetLook(0, 1 - AlphaDifference);
}

void LiveEventInfoPopup::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    // An event handed in before the popup was enabled stays; the running one only fills the gap.
    if (!_CurrentLiveEvent && LiveEventManager::RunningEvent()) UpdateUI(LiveEventManager::RunningEvent());
    // The request is cleared as it is read, so filling the popup while hidden leads to one raise,
    // not one at every later opening.
    if (std::exchange(isCloseButtonToRaise, false)) StartRoutine(RaiseCloseButton());
}

void LiveEventInfoPopup::OnDisable() {
    // Without the back button service neither the unregistering nor the notice below takes place.
    // Otherwise any disabling counts as a dismissal, not just a press of the close button.
    if (!app::BackButtonService::Instance()) return;
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void LiveEventInfoPopup::Show() {
    SetRouterState(game::gameState::onEventInfoPopup);
    Log("show");
}

const SnakeLiveEvent* LiveEventInfoPopup::ShownEvent() const {
    return _CurrentLiveEvent ? _CurrentLiveEvent.get() : LiveEventManager::RunningEvent();
}

void LiveEventInfoPopup::UpdateWithLiveEvent(SnakeLiveEvent* liveEvent) {
    // Stored before UpdateUI runs, because its steps read _CurrentLiveEvent as well as their
    // argument.
    _CurrentLiveEvent = liveevents::Hold(liveEvent);
    UpdateUI(liveEvent);
}

void LiveEventInfoPopup::UpdateUI(const SnakeLiveEvent* liveEvent) {
    // An event that was handed in shows its days alone; the running one shows its times too.
    if (DateText) DateText->text = _CurrentLiveEvent ? EventDates(*_CurrentLiveEvent) : RunningEventDatesWithTimes();
    ShowEventDisclaimer(disclaimerText, LiveEventManager::RunningEvent());
    SetupSkins(liveEvent);
    SetupTheme(liveEvent);
    // Null here means that no event was handed in; the locks and the details then fall back to the
    // running one.
    SetupSkinDetails(_CurrentLiveEvent.get());
    for (LiveEventSkinObject* card : eventSkinObjects) {
        if (card) card->UpdateLockImage(liveEvent);
    }
    SetupSelectedSnake();
    // It waits for the layout of a frame, which a hidden popup does not have.
    if (Owner().ActiveInHierarchy()) {
        StartRoutine(RaiseCloseButton());
    } else {
        isCloseButtonToRaise = true;
    }
}

// Picks the ladder and deals it out to the cards. An event other than the manager's active one
// brings its own skins; in the other cases the manager's list is used. With neither an event nor a
// manager the cards stay as they are.
void LiveEventInfoPopup::SetupSkins(const SnakeLiveEvent* liveEvent) {
    const LiveEventManager* events = LiveEventManager::Current;
    const SnakeLiveEvent* cardsEvent = nullptr;
    if (_CurrentLiveEvent && (!events || _CurrentLiveEvent.get() != events->ActiveLiveEvent())) {
        // The member holds a copy, so the boss can be added at its end without touching the
        // event's own ladder. Three skins and a boss give four entries, with the boss at index 3.
        ActiveLiveEventSkins = _CurrentLiveEvent->EventSkins;
        if (BossJoinsTheLadder() && _CurrentLiveEvent->BossSkin())
            ActiveLiveEventSkins.push_back(_CurrentLiveEvent->BossSkin());
        cardsEvent = _CurrentLiveEvent.get();
    } else if (events) {
        ActiveLiveEventSkins = events->ActiveLiveEventSkins();
        const SnakeLiveEvent* running = events->ActiveLiveEvent();
        if (BossJoinsTheLadder() && running && running->BossSkin()) ActiveLiveEventSkins.push_back(running->BossSkin());
        cardsEvent = running;
    } else {
        return;
    }
    (void)liveEvent;
    // Cards beyond the ladder are hidden rather than show an empty frame; skins beyond the cards are not shown.
    for (std::size_t i = 0; i < eventSkinObjects.size(); ++i) {
        LiveEventSkinObject* card = eventSkinObjects[i];
        if (!card) continue;
        const bool hasSkin = i < ActiveLiveEventSkins.size() && ActiveLiveEventSkins[i];
        // With four cards and three skins the fourth card is switched off. SetupSelectedSnake
        // relies on this switch to find the last card in use.
        card->Owner().SetActive(hasSkin);
        if (hasSkin) {
            card->SetupSkin(cardsEvent, ActiveLiveEventSkins[i]->ID,
                            EventSkinPicture(*ActiveLiveEventSkins[i], cardsEvent, i));
        }
    }
}

void LiveEventInfoPopup::SetupTheme(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return;
    const liveevents::SnakeLiveEventSprites& sprites = liveEvent->Sprites;
    if (PopupBackground) {
        PopupBackground->SetSprite(sprites.PopupBackground);
        PopupBackgroundHelper::ScalePopupBackgroundToRightSize(PopupBackground->Owner(),
                                                               sprites.PopupBackgroundShadowEnabled);
    }
    // A lock keeps the picture it has when the theme brings none, whereas the two shadows below
    // are hidden in that case.
    for (engine::Image* lock : LockImages) {
        if (lock && sprites.Lock) lock->SetSprite(sprites.Lock);
    }
    const auto take = [](engine::Image* image, const engine::SpritePtr& sprite) {
        if (!image) return;
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    };
    take(SkinTitleShadowImage, sprites.SkinTitleShadow);
    take(SkinDetailsShadow, sprites.SkinDetailsEffect);
    if (_LiveEventTitleController) _LiveEventTitleController->SetupUsingSnakeLiveEvent(liveEvent);
    const SnakeLiveEvent* running = LiveEventManager::RunningEvent();
    // With no running event the date keeps its present colour.
    if (!running) return;
    if (DateText) DateText->color = core::ColorHelper::HexStringToColor(running->UI.LiveEventDateTextColor());
}

void LiveEventInfoPopup::SetupSkinDetails(const SnakeLiveEvent* liveEvent) {
    skins::SkinController* catalogue = skins::SkinController::Current;
    if (!catalogue || !LiveEventSkinDetails) return;
    for (LiveEventSkinObject* card : eventSkinObjects) {
        if (!card) continue;
        card->UpdateLockImage(liveEvent);
        // Only the card of the selected skin leads to the details. If no card carries that ID, the
        // panel keeps what it showed.
        if (card->skinID() != currentSelectedSkinId) continue;
        const auto found = std::ranges::find_if(ActiveLiveEventSkins, [&](const skins::SkinPtr& skin) {
            return skin && skin->ID == currentSelectedSkinId;
        });
        const auto position = found - ActiveLiveEventSkins.begin();
        const auto before = position - 1;
        // The prerequisite is the skin one rung below. In a ladder of 11, 12 and 13, selecting 13
        // finds position 2 and gives 12; selecting 11 has nothing before it and gives -1, which
        // the details read as no prerequisite.
        const int prerequisite = found != ActiveLiveEventSkins.end() && before >= 0 &&
                                         before < static_cast<std::ptrdiff_t>(ActiveLiveEventSkins.size())
                                     ? ActiveLiveEventSkins[static_cast<std::size_t>(before)]->ID
                                     : -1;
        if (const skins::SkinPtr skin = catalogue->GetSkin(currentSelectedSkinId)) {
            LiveEventSkinDetails->Setup(liveEvent, skin, skins::SkinHelper::IsSkinUnlocked(currentSelectedSkinId),
                                        prerequisite);
        }
        return;
    }
}

void LiveEventInfoPopup::SetSelectedSkinId(int skinId) {
    // This loop must run before the new ID is stored, as it finds the old card by
    // currentSelectedSkinId. Choosing the same skin again leaves its card grown.
    for (LiveEventSkinObject* card : eventSkinObjects) {
        if (card && card->skinID() == currentSelectedSkinId && card->skinID() != skinId) card->DeselectSkin();
    }
    currentSelectedSkinId = skinId;
    SetupSkinDetails(_CurrentLiveEvent.get());
    for (LiveEventSkinObject* card : eventSkinObjects) {
        // The selected card is larger than its neighbours and is brought forward so that they do
        // not cover its edges.
        if (card && card->skinID() == skinId) card->SetAsLastInHierarchy();
    }
}

void LiveEventInfoPopup::SetupSelectedSnake() {
    if (!LiveEventManager::Current) return;
    const SnakeLiveEvent* event = ShownEvent();
    if (!event) return;
    if (const skins::SkinPtr target = event->ActiveSkin()) {
        for (LiveEventSkinObject* card : eventSkinObjects) {
            if (!card) continue;
            card->skinID() == target->ID ? card->SelectSkin() : card->DeselectSkin();
        }
    }
    // With the whole ladder won, the last card in use is selected, whatever was chosen above.
    if (!event->AllEventSkinsUnlocked()) return;
    // The last card that shows a skin; the cards after a short ladder are hidden.
    for (auto card = eventSkinObjects.rbegin(); card != eventSkinObjects.rend(); ++card) {
        // ActiveSelf asks for the card's own switch, so the search also works while the popup
        // around it is still hidden.
        if (!*card || !(*card)->Owner().ActiveSelf()) continue;
        (*card)->SelectSkin();
        return;
    }
}

Routine LiveEventInfoPopup::RaiseCloseButton() {
    if (!CloseButton || !PopupBackground) co_return;
    co_await engine::NextFrame();
    // The button or the background may have gone during the frame that was waited for, so both are
    // checked again.
    if (!CloseButton || !PopupBackground) co_return;
    // The height is remembered once and the lift is always counted from it. A button that starts
    // at 100 goes to 110 and stays there however often this runs; counting from its present height
    // would move it up each time.
    if (!hasSetInitialCloseButtonYPosition) {
        initialCloseButtonYPosition = CloseButton->AnchoredPosition().y;
        hasSetInitialCloseButtonYPosition = true;
    }
    const engine::Rect2 button = WorldRectOf(*CloseButton);
    const engine::Rect2 background = WorldRectOf(PopupBackground->Transform());
    if (button.Overlaps(background)) {
        CloseButton->SetAnchoredPosition(
            Vec2(CloseButton->AnchoredPosition().x, initialCloseButtonYPosition + CloseButtonLift));
    }
}

// The reminder flag decides the name in the log, so the button handlers clear it only after they
// have called this. Without a router the popup counts as opened by hand.
void LiveEventInfoPopup::Log(std::string_view choice) const {
    const UImanager* router = UImanager::current;
    const bool isReminder = router && router->IsInLiveEventPopupDailyReminder;
    if (const auto& log = analytics::LogManager::SharedInstance) {
        log->LogEventPopupInteraction(isReminder ? "event_daily_reminder" : "live_event_info_popup", choice);
    }
}

void LiveEventInfoPopup::OnPlayButtonPress() {
    PlayEventGame();
    Log("confirm");
    if (UImanager::current) UImanager::current->IsInLiveEventPopupDailyReminder = false;
}

// Takes the same way out as the back button, so both are logged as a cancel.
void LiveEventInfoPopup::OnCloseButtonPress() {
    if (SoundManager::Current) PlayButtonTap();
    OnBackButtonPressed();
}

void LiveEventInfoPopup::OnBackButtonPressed() {
    // The change of screen is handed over as a callback to follow the hiding.
    HideThen(liveEventPopupElementFadeEffect, [this] { GoToNextScreen(); });
    Log("cancel");
    if (UImanager::current) UImanager::current->IsInLiveEventPopupDailyReminder = false;
}

void LiveEventInfoPopup::GoToNextScreen() {
    ReturnToMainMenu();
}

}  // namespace ui
