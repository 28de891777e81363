/*
 * Fills and runs the popup that offers a Last Chance game. The caller first hands over rank, event
 * key and participation, then SetupLastChanceUI picks the skin for the step and fills the widgets,
 * and Show logs and activates the result. One condition, ShowsLeaderboardRows, decides between two
 * layouts: a progress bar with the main card, or two leaderboard rows with the boss card. Play and
 * menu both end by deactivating the object, and OnDisable then reports the dismissal.
 */
#include "ui/menus/live_events/event_last_chance_popup.h"

#include <limits>

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "game/names/name_script.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "leaderboards/event/server_event_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "player/profile/local_user.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "ui/localization/culture_infos.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/live_events/event_screen_steps.h"
#include "ui/menus/live_events/last_chance_all_skins_unlocked_popup.h"
#include "ui/menus/preview/player_model.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using liveevents::LastChanceStep;
using liveevents::LiveEventManager;

constexpr const char* LastChanceSource = "last_chance";
// Lower bound for a bar that has any progress at all, as a fraction of its full width.
constexpr float SmallestShownProgress = 0.1f;
// A recorded rank equal to this value means there is none, and the player's row shows "-" for it.
constexpr int NoRank = std::numeric_limits<int>::max();

// Names are one above the enum's number: value -1 gives "Step0" and value 3 gives "Step4".
std::string StepName(LastChanceStep step) {
    return "Step" + std::to_string(static_cast<int>(step) + 1);
}

std::string Coloured(const std::string& text, const std::string& colour) {
    return "<color=" + colour + ">" + text + "</color>";
}

std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

/// The stored target of the player's Last Chance for this event, when its score reads as a number.
std::optional<player::EventLeaderboardScoreTarget> TargetOf(const std::string& eventKey) {
    // Both failures, no stored target and a score that is not an integer, end in nullopt. Callers
    // rely on this when they dereference the parsed score without testing it again.
    player::EventLeaderboardScoreTarget target;
    if (!player::LocalUser::TryGetLastChanceTarget(eventKey, target) || !engine::ParseNumber<int>(target.Score)) {
        return std::nullopt;
    }
    return target;
}

}  // namespace

bool EventLastChancePopup::EventLeaderboardEnabled() {
    return app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EventLeaderboardEnabled);
}

void EventLastChancePopup::SetRankAndEventKey(const std::string& rank, const std::string& eventKey) {
    _PlayerRank = rank;
    _EventKey = eventKey;
}

// Progress, details and skins all ask this one method, so the bar, the rows and the cards cannot
// disagree about the layout. Step4 alone is not enough: a player who did not take part, or a
// disabled leaderboard, gets the progress bar.
bool EventLastChancePopup::ShowsLeaderboardRows(LastChanceStep step) const {
    return step == LastChanceStep::Step4 && _DidParticipateLiveEvent && EventLeaderboardEnabled();
}

// Reads _EventKey and _DidParticipateLiveEvent, so SetRankAndEventKey and SetAsParticipant have to
// come first.
void EventLastChancePopup::SetupLastChanceUI(LastChanceStep step) {
    _LastChanceStep = step;
    const skins::SkinPtr mainSkin = liveevents::LiveEventHelper::GetSkinForStep(step);
    // Without a skin there is nothing to offer, and the steps below dereference it, so the popup
    // closes before any widget is touched.
    if (!mainSkin) {
        return DismissWithErrorLog(_EventKey, engine::Format("Skin for LastChance {0} is null", StepName(step)));
    }
    if (!ShowsLeaderboardRows(step)) SetupProgressDetailsForStep(step, *mainSkin);
    SetupDetailsForStep(step, *mainSkin);
    SetupTitleText(*mainSkin);
    SetupSkinsForStep(step, mainSkin);
    const LiveEventManager* events = LiveEventManager::Current;
    const liveevents::SnakeLiveEvent* event = events ? events->LastChanceEvent() : nullptr;
    // With no event or no sprite for it, the background keeps the picture it already has.
    if (_PopupBackground && event && event->Sprites.PopupBackground)
        _PopupBackground->SetSprite(event->Sprites.PopupBackground);
}

void EventLastChancePopup::SetupProgressDetailsForStep(LastChanceStep step, const skins::Skin& mainSkin) {
    int required = mainSkin.UnlockConditionRequiredValue();
    const int current = mainSkin.UnlockConditionCurrentValue();
    // A player who did not take part is measured against the stored target score instead of the
    // skin's own requirement. Without a usable target the skin's requirement stands.
    if (step == LastChanceStep::Step4 && !_DidParticipateLiveEvent) {
        if (const auto target = TargetOf(_EventKey)) required = *engine::ParseNumber<int>(target->Score);
    }
    // A requirement of 0 counts as fulfilled, which also avoids dividing by zero.
    float progress = required == 0 ? 1 : static_cast<float>(current) / static_cast<float>(required);
    // Small progress is widened so that it can be seen: 3 of 100 gives 0.03 and is drawn as 0.1,
    // while the text still says 3/100. Exactly 0 stays an empty bar.
    if (progress > std::numeric_limits<float>::min() && progress < SmallestShownProgress)
        progress = SmallestShownProgress;
    if (ProgressBarImage) ProgressBarImage->SetFillAmount(progress);
    if (ProgressBarText) ProgressBarText->text = engine::Format("{0}/{1}", current, required);

    const std::string header = GetHeaderForStep(step, mainSkin);
    // The fill and the count are already set by now; an empty header only leaves the header text
    // and the themed pictures as they were.
    if (header.empty()) return;
    if (ProgressBarHeaderText) {
        ProgressBarHeaderText->text = Bold(engine::Format(header, Coloured(std::to_string(required), YellowColor)));
    }
    if (ProgressBar) ProgressBar->SetActive(true);
    for (liveevents::ChangeableImageTexture* image : _ImageTextures) {
        if (image) image->ChangeTextureForGameType(game::GameType::Event);
    }
}

// Step0 takes its text from the skin's unlock condition and yields an empty string when that
// cannot be found. The other steps build a localization key from a number.
std::string EventLastChancePopup::GetHeaderForStep(LastChanceStep step, const skins::Skin& skin) const {
    if (step == LastChanceStep::Step0) {
        const auto& conditions = skins::UnlockConditionController::Current;
        const auto condition = conditions ? conditions->GetUnlockCondition(skin.UnlockConditionID) : nullptr;
        return condition ? Localized(condition->LocalizationKey) : "";
    }
    // Enum value 1 gives "LastChanceStep2BodyText". Step4 uses text 4 while the event leaderboard
    // is on and borrows text 2 while it is off.
    const int n = step == LastChanceStep::Step4 ? (EventLeaderboardEnabled() ? 4 : 2) : static_cast<int>(step) + 1;
    return Localized(fmt::format("LastChanceStep{}BodyText", n));
}

// Everything is hidden first and one layout is then shown, so setting the popup up again for
// another step leaves nothing of the former layout behind. This runs after the progress step and
// has the last word on whether the bar is visible.
void EventLastChancePopup::SetupDetailsForStep(LastChanceStep step, const skins::Skin& mainSkin) {
    if (_MessageText) _MessageText->Owner().SetActive(false);
    if (ProgressBar) ProgressBar->SetActive(false);
    if (LeaderboardCellGroup) LeaderboardCellGroup->SetActive(false);
    if (!ShowsLeaderboardRows(step)) {
        if (ProgressBar) ProgressBar->SetActive(true);
        return;
    }
    if (_MessageText) _MessageText->Owner().SetActive(true);
    if (LeaderboardCellGroup) LeaderboardCellGroup->SetActive(true);
    SetupLeaderboardRows(mainSkin);
}

void EventLastChancePopup::SetupLeaderboardRows(const skins::Skin& mainSkin) {
    const std::optional<player::EventLeaderboardScoreTarget> target = TargetOf(_EventKey);
    // The default score stands in when no target is stored or its score cannot be read. The same
    // number goes into the leading row and the message, so the two agree.
    const int toBeat = target ? *engine::ParseNumber<int>(target->Score)
                              : liveevents::LiveEventManager::LastChanceStepFourDefaultScoreToBeat;
    game::nameScript* names = game::nameScript::Current;
    if (LeadingCell) {
        // The name falls back in turn: the stored target's, one from nameScript, then an empty
        // string.
        LeadingCell->SetPlayerName(target ? target->Name : names ? names->GetName(false, true) : "");
        LeadingCell->SetPlayerScore(CultureInfos::InvariantWithSpaceAsThousandthsSeparator(toBeat));
        // This is the rank that earns the event's reward, looked up by event key, and not a rank
        // stored with the target.
        LeadingCell->SetRank(
            std::to_string(leaderboards::ServerEventManager::GetRankPositionForRewardForKey(_EventKey)));
        LeadingCell->SetPlayerSnake(mainSkin.ID);
    }
    if (PlayerCell) {
        PlayerCell->SetPlayerName(names ? names->GetName(true, false) : "");
        PlayerCell->SetPlayerScore(
            CultureInfos::InvariantWithSpaceAsThousandthsSeparator(mainSkin.UnlockConditionCurrentValue()));
        const int rank = player::LocalUser::GetEventLeaderboardLastRecordedRank(_EventKey);
        PlayerCell->SetRank(rank == NoRank ? "-" : std::to_string(rank));
        PlayerCell->SetPlayerSnake(player::LocalUser::EquippedSkin());
    }
    if (_MessageText) {
        std::string message = Localized("LastChancePopupMessageDidNotReachStep4Text");
        if (message.empty())
            message = "You didn't finish the Live Event. Reach a score of {0} in the next game to unlock {1}.";
        // The score brings its own colour tags and must stay unescaped, while the skin name is
        // escaped so that its characters are not read as markup.
        _MessageText->text = engine::Format(
            message, Coloured(CultureInfos::InvariantWithSpaceAsThousandthsSeparator(toBeat), YellowColor),
            engine::EscapeMarkup(LocalizedSkinName(mainSkin.ID)));
    }
}

void EventLastChancePopup::SetupTitleText(const skins::Skin& mainSkin) {
    if (!_TitleText) return;
    std::string title = Localized("LastChancePopupTitleText");
    // Trimming makes a translation of nothing but spaces count as absent too.
    if (engine::Trim(title).empty()) title = "Last Chance to Unlock {0}";
    _TitleText->text = engine::Format(title, engine::EscapeMarkup(LocalizedSkinName(mainSkin.ID)));
}

void EventLastChancePopup::SetupSkinsForStep(LastChanceStep step, const skins::SkinPtr& mainSkin) {
    const LiveEventManager* events = LiveEventManager::Current;
    const liveevents::SnakeLiveEvent* event = events ? events->LastChanceEvent() : nullptr;
    // A local copy, because the list is edited below and the event's own list must stay intact.
    skins::SkinList sideSkins = event ? event->EventSkins : skins::SkinList();
    // The skin at stake has its own card, so it leaves the side list, and the boss skin joins at
    // the end. With skins A, B, C, boss D and B at stake, the side cards show A, C, D.
    if (step != LastChanceStep::Step4) {
        std::erase(sideSkins, mainSkin);
        if (event && event->BossSkin()) sideSkins.push_back(event->BossSkin());
    }
    // Cards beyond the list are hidden, rather than show what they held before.
    for (std::size_t i = 0; i < _SideSkinItems.size(); ++i) {
        skins::UISkinItem* card = _SideSkinItems[i];
        if (!card) continue;
        const bool hasSkin = i < sideSkins.size() && sideSkins[i];
        card->Owner().SetActive(hasSkin);
        // The list of names may be shorter than the list of cards, so its length is tested
        // separately.
        if (i < _SideSkinDisplayNames.size() && _SideSkinDisplayNames[i]) {
            _SideSkinDisplayNames[i]->Owner().SetActive(hasSkin);
        }
        if (!hasSkin) continue;
        // Both sides are compared as signed numbers because the step may be -1, which as an
        // unsigned value would exceed every index. Step value 2 sets the flag for cards 0 and 1,
        // and -1 sets it for none.
        card->Setup(sideSkins[i], static_cast<int>(i) < static_cast<int>(step), 1, false, true);
        if (i < _SideSkinDisplayNames.size() && _SideSkinDisplayNames[i]) {
            _SideSkinDisplayNames[i]->SetName(engine::EscapeMarkup(LocalizedSkinName(sideSkins[i]->ID)));
        }
    }
    const bool bossCard = ShowsLeaderboardRows(step);
    if (_SkinItemMain) _SkinItemMain->Owner().SetActive(!bossCard);
    if (_SkinItemBoss) _SkinItemBoss->Owner().SetActive(bossCard);
    // Exactly one of the two large cards is active, and only that one is filled.
    skins::UISkinItem* shown = bossCard ? _SkinItemBoss.Get() : _SkinItemMain.Get();
    if (!shown) return;
    shown->Setup(mainSkin, false, 1, false, true);
    if (!bossCard && shown->Model) shown->Model->StartWiggleAnimation();
}

void EventLastChancePopup::DisplaySkinNames() {
    for (LastChanceDisplayNames* name : _SideSkinDisplayNames) {
        if (name) name->PlayFadeSequence();
    }
}

// Builds the source name for the log, such as "LastChance_Step4" for value 3. A value outside -1
// to 3 falls back to the plain source name.
std::string EventLastChancePopup::StepSource() const {
    const int value = static_cast<int>(_LastChanceStep);
    return value >= -1 && value <= 3 ? "LastChance_" + StepName(_LastChanceStep) : LastChanceSource;
}

// Sets up no content of its own, so SetupLastChanceUI has to run before it.
void EventLastChancePopup::Show() {
    if (const auto& log = analytics::LogManager::SharedInstance) {
        log->LogEventPopupInteraction(LastChanceSource, "show", _PlayerRank, _EventKey);
    }
    Owner().SetActive(true);
    // The names of the other skins fade in as the popup comes up.
    DisplaySkinNames();
}

void EventLastChancePopup::OnPlayButtonPressed() {
    PlayButtonTap();
    if (const auto& log = analytics::LogManager::SharedInstance) {
        log->LogPopupInteraction(StepSource(), "play_button", "", "");
        log->LogEventPopupInteraction(LastChanceSource, "confirm", _PlayerRank, _EventKey);
    }
    // Without a manager no game starts, but the popup still closes.
    if (LiveEventManager::Current) LiveEventManager::Current->StartLastChanceGame();
    Owner().SetActive(false);
}

void EventLastChancePopup::OnMenuPressed() {
    if (const auto& log = analytics::LogManager::SharedInstance) {
        log->LogPopupInteraction(StepSource(), "close_button", "", "");
        log->LogEventPopupInteraction(LastChanceSource, "cancel", _PlayerRank, _EventKey);
    }
    // Hiding tells the queue once; the menu comes back when the offer's end is saved.
    Owner().SetActive(false);
    LiveEventManager* events = LiveEventManager::Current;
    // With no manager there is nobody to call back, so the menu is opened right here.
    if (!events) return ReturnToMainMenu();
    // The callback captures nothing and looks up the manager anew, so it depends neither on this
    // popup nor on the pointer above still being valid when it runs.
    events->OnLastChanceEnded([] {
        ReturnToMainMenu();
        if (LiveEventManager::Current) LiveEventManager::Current->UpdateLiveEvent();
    });
}

// Play, menu and the error path all hide the object, so the back button is released and the
// dismissal announced here, in one place, and not in each handler.
void EventLastChancePopup::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

// Leaves the offer on an error: it goes to the menu at once instead of waiting for
// OnLastChanceEnded, then has the manager update the live event.
void EventLastChancePopup::DismissWithErrorLog(const std::string& eventKey, const std::string& message) {
    engine::LogError("Last Chance {}: {}", eventKey, message);
    Owner().SetActive(false);
    ReturnToMainMenu();
    if (LiveEventManager::Current) LiveEventManager::Current->UpdateLiveEvent();
}

}  // namespace ui
