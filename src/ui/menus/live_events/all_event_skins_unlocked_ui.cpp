/*
 * Controls the popup shown when all of an event's skins are unlocked, and remembers in the local
 * user which event it was last shown for. UpdateWithSnakeLiveEvent can hand it an event in
 * advance; otherwise it takes the running one. BossSnakeLeaderboardEnabled chooses between a boss
 * layout with menu and play buttons and a centred one with a yes button, and the texts, images and
 * buttons all follow that choice. OnEnable stores the event id as shown, and the
 * HasShownAllEventSkinsPopup checks read it back.
 */
#include "ui/menus/live_events/all_event_skins_unlocked_ui.h"

#include "analytics/log_manager.h"
#include "app/auth/authentication_manager.h"
#include "core/text/color_helper.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/menus/live_events/live_event_dates.h"
#include "ui/menus/preview/player_model.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;
using player::LocalUser;

constexpr const char* AllSkinsSource = "all_event_skins_unlocked";
// Slot 0 takes the colour and slot 1 the name; the bold tags are added by SetupBoss.
constexpr const char* BossNameFormat = "<color={0}>{1}</color>";

void LogAllSkins(std::string_view choice) {
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogEventPopupInteraction(AllSkinsSource, choice);
}

// Switches the whole object that owns the component, not just the component, and ignores a null
// part.
void ShowPart(engine::Component* part, bool isActive) {
    if (part) part->Owner().SetActive(isActive);
}

}  // namespace

bool AllEventSkinsUnlockedUI::BossSnakeLeaderboardEnabled() {
    return app::AuthenticationManager::IsRemoteFeaturesEnabled() &&
           leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI();
}

bool AllEventSkinsUnlockedUI::HasShownAllEventSkinsPopup() {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    // Also true when no event runs, so a caller that opens the popup on false does not open it
    // without an event.
    return !event || LocalUser::LastShownAllSkinsUnlockedEventID() == event->ID;
}

bool AllEventSkinsUnlockedUI::HasShownAllEventSkinsPopup(int id) {
    const SnakeLiveEvent* event = LiveEventManager::RunningEvent();
    if (!event) return true;
    const int shown = LocalUser::LastShownAllSkinsUnlockedEventID();
    // Either id will do. If 7 is stored while event 9 runs, asking for 7 gives true and asking for
    // 9 gives false.
    return shown == event->ID || shown == id;
}

void AllEventSkinsUnlockedUI::SetAllEventSkinsPopupToShown(int id) {
    // Only one id is kept, so marking a new event replaces the previous one.
    LocalUser::Update([id] { LocalUser::SetLastShownAllSkinsUnlockedEventID(id); });
}

void AllEventSkinsUnlockedUI::UpdateWithSnakeLiveEvent(const SnakeLiveEvent* liveEvent) {
    // Held before SetupSkinImages, which turns to the running event when nothing is held.
    _CurrentLiveEvent = liveevents::Hold(liveEvent);
    SetupSkinImages();
    SetupLiveEventUI(liveEvent);
}

void AllEventSkinsUnlockedUI::Show() {
    LogAllSkins("show");
    // Activates the completion object and not the component's own owner; without it only the log
    // entry is made.
    if (EventCompletionUI) EventCompletionUI->SetActive(true);
}

void AllEventSkinsUnlockedUI::OnEnable() {
    // An event handed over earlier wins over the running one.
    if (!_CurrentLiveEvent) _CurrentLiveEvent = liveevents::Hold(LiveEventManager::RunningEvent());
    // With no event, nothing is marked as shown and the back key is not taken.
    if (!_CurrentLiveEvent) return;
    SetupLiveEventUI(_CurrentLiveEvent.get());
    // Counted as shown at once, so that leaving by the back key does not bring it back.
    SetAllEventSkinsPopupToShown(_CurrentLiveEvent->ID);
    app::BackButtonService::TryToRegisterAction(this, false);
    ShowEventDisclaimer(disclaimerText, LiveEventManager::RunningEvent());
}

void AllEventSkinsUnlockedUI::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void AllEventSkinsUnlockedUI::SetupSkinImages() {
    if (!_CurrentLiveEvent) _CurrentLiveEvent = liveevents::Hold(LiveEventManager::RunningEvent());
    if (skinImages.empty() || !_CurrentLiveEvent) return;
    const bool bossLayout = BossSnakeLeaderboardEnabled();
    // The last image belongs to the centred layout only. With six images the boss layout hides one
    // and fills five.
    ShowPart(skinImages.back(), !bossLayout);
    const std::size_t used = bossLayout ? skinImages.size() - 1 : skinImages.size();
    const skins::SkinList& ladder = _CurrentLiveEvent->EventSkins;
    // A ladder shorter than the slots leaves the images as they are, and the index below cannot
    // run past its end. From a longer ladder only the first skins are shown.
    if (used == 0 || ladder.size() < used) return;
    // Backwards: the last slot shows the ladder's first skin.
    for (std::size_t slot = 0; slot < used; ++slot) {
        // With five slots in use, slot 0 takes skin 4 and slot 4 takes skin 0.
        const skins::SkinPtr& skin = ladder[used - 1 - slot];
        if (skinImages[slot] && skin) skinImages[slot]->SetSprite(skin->SkinImage);
    }
}

void AllEventSkinsUnlockedUI::SetupLiveEventUI(const SnakeLiveEvent* liveEvent) {
    _CurrentLiveEvent = liveevents::Hold(liveEvent);
    if (!liveEvent) return;
    const bool bossLayout = BossSnakeLeaderboardEnabled();
    PaintBackgrounds(liveEvent->Sprites);
    PaintYesButton(liveEvent->Sprites);
    if (eventDurationText) {
        eventDurationText->text = RunningEventDatesWithTimes();
        eventDurationText->color = core::ColorHelper::HexStringToColor(liveEvent->UI.LiveEventDateTextColor());
    }
    SetupCongratulations(liveEvent->UI, bossLayout);
    SetupBoss(*liveEvent);
    if (BossSnakeElements) BossSnakeElements->SetActive(bossLayout);
    if (MenuButtonObject) MenuButtonObject->SetActive(bossLayout);
    if (PlayButtonObject) PlayButtonObject->SetActive(bossLayout);
    // The reverse of the menu and play buttons, so the two sets are not on together.
    if (YesButtonObject) YesButtonObject->SetActive(!bossLayout);
    if (_LiveEventTitleController) _LiveEventTitleController->SetupUsingSnakeLiveEvent(liveEvent);
}

void AllEventSkinsUnlockedUI::PaintBackgrounds(const liveevents::SnakeLiveEventSprites& sprites) {
    if (PopupBackground) {
        PopupBackground->SetSprite(sprites.PopupBackground);
        // The scaling is told whether the event's background has a shadow, so it is repeated for
        // each event painted.
        PopupBackgroundHelper::ScalePopupBackgroundToRightSize(PopupBackground->Owner(),
                                                               sprites.PopupBackgroundShadowEnabled);
    }
    if (DateShadowImage) DateShadowImage->SetSprite(sprites.DateTextShadow);
}

void AllEventSkinsUnlockedUI::PaintYesButton(const liveevents::SnakeLiveEventSprites& sprites) {
    if (YesButtonForeground) {
        // An event without the effect sprite hides the foreground, and one that has it brings the
        // foreground back.
        ShowPart(YesButtonForeground, sprites.ButtonEffectRectangle != nullptr);
        if (sprites.ButtonEffectRectangle) YesButtonForeground->SetSprite(sprites.ButtonEffectRectangle);
    }
    // Unlike the foreground, a missing background sprite keeps the button's present one, so the
    // button stays visible.
    if (YesButtonBackground && sprites.TrapezoidButtonBackground) {
        YesButtonBackground->SetSprite(sprites.TrapezoidButtonBackground);
    }
}

void AllEventSkinsUnlockedUI::SetupCongratulations(const liveevents::SnakeLiveEventUI& look, bool bossLayout) {
    // Only the header and text of the chosen layout are coloured and filled; the other pair is
    // just switched off below.
    engine::Text* header = bossLayout ? _CongratulationsHeader_Left : _CongratulationsHeader_Center;
    if (header) header->color = core::ColorHelper::HexStringToColor(look.EventLeaderboardCongratulationsTextColor());
    if (BonusText) BonusText->color = core::ColorHelper::HexStringToColor(look.EventLeaderboardBonusSkinTextColor());
    ShowPart(_CongratulationsHeader_Center, !bossLayout);
    ShowPart(_CongratulationsText_Center, !bossLayout);
    ShowPart(_CongratulationsHeader_Left, bossLayout);
    ShowPart(_CongratulationsText_Left, bossLayout);
    if (engine::Text* text = bossLayout ? _CongratulationsText_Left : _CongratulationsText_Center) {
        // The count comes from the active event's ladder in the manager, not from the event being
        // painted, and is 0 without a manager.
        const std::size_t ladderSize =
            LiveEventManager::Current ? LiveEventManager::Current->ActiveLiveEventSkins().size() : 0;
        text->text = Localized("AllEventSkinsUnlockedText", ladderSize);
    }
}

void AllEventSkinsUnlockedUI::SetupBoss(const SnakeLiveEvent& liveEvent) {
    const skins::SkinController* catalogue = skins::SkinController::Current;
    if (const skins::SkinPtr boss = catalogue ? catalogue->GetSkin(liveEvent.BossSkinID, true) : nullptr;
        boss && BossSnakeSkinItem) {
        BossSnakeSkinItem->Setup(boss, false, 1, false, true);
        // The model is checked only after Setup, since the item may have none to animate.
        if (BossSnakeSkinItem->Model) BossSnakeSkinItem->Model->StartWiggleAnimation();
    }
    // The description does not depend on the preview and is written even when no boss skin was
    // found.
    if (!BossSnakeDescriptionText) return;
    // The name is escaped before the bold tags are put around it; escaping the finished string
    // would spoil those tags as well.
    const std::string bossName = engine::EscapeMarkup(LocalizedSkinName(liveEvent.BossSkinID));
    const auto& board = leaderboards::EventLeaderboardManager::current;
    const std::string reward = board ? board->GetRewardStringForLatestEvent() : "";
    const SnakeLiveEvent* running = LiveEventManager::RunningEvent();
    // Taken from the running event, which may be gone while the popup still holds its own; opaque
    // white then stands in.
    const std::string colour = running ? running->UI.EventLeaderboardBossSkinTextColor() : "#FFFFFFFF";
    BossSnakeDescriptionText->text =
        Localized("BossSkinChallengeText", reward, engine::Format(BossNameFormat, colour, "<b>" + bossName + "</b>"));
}

void AllEventSkinsUnlockedUI::OnYESButtonPressed() {
    PlayButtonTap();
    LogAllSkins("confirm");
    YesAction();
}

// Shared by the yes button and the back key, each of which logs its own choice before calling it.
void AllEventSkinsUnlockedUI::YesAction() {
    if (LiveEventManager::Current) LiveEventManager::Current->SetShouldShowEventBottomPanel(true);
    HideThen(liveEventPopupElementFadeEffect, ReturnToMainMenu);
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogLiveEventStep("none", game::GameType::Event);
}

void AllEventSkinsUnlockedUI::OnMenuButtonPressed() {
    PlayButtonTap();
    // Leads on to the progress popup and not straight to the menu. It captures nothing, so it does
    // not need this popup when the hide ends.
    const auto toProgress = [] {
        if (UImanager::current) UImanager::current->ShowLEProgressPopup();
    };
    HideThen(liveEventPopupElementFadeEffect, toProgress);
}

void AllEventSkinsUnlockedUI::OnPlayButtonPressed() {
    PlayButtonTap();
    LiveEventManager* events = LiveEventManager::Current;
    if (!events) return;
    // The layout check is made again at the press, so the video follows the setting of that
    // moment, not the one used for painting.
    BossSnakeLeaderboardEnabled() ? events->ShowEventLeaderboardVideo() : events->ShowLiveEventRewardVideo();
}

void AllEventSkinsUnlockedUI::OnBackButtonPressed() {
    // Logged as a cancel although it then does the same as yes, so the log can tell the two apart.
    LogAllSkins("cancel");
    YesAction();
}

}  // namespace ui
