/*
 * Drives the event board's banner in the main menu, its three detail lines and a separate ticking
 * countdown. Enabling the banner fills in its parts once and then subscribes to score and network
 * events; these later refresh just the rank details or the offline overlay, and disabling it ends
 * both subscriptions. The banner's countdown and the ticking timer both take their end from
 * BoardEventEnd, so they aim at the same moment. When the timer reaches zero it asks the event
 * manager to update.
 */
#include "ui/menus/leaderboards/event_leaderboard_center_banner.h"

#include <algorithm>

#include "app/net/network_availability_manager.h"
#include "app/time/game_time.h"
#include "core/foundation/colors.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event/server_event_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/menus/buttons/interatable_items_manager.h"
#include "ui/menus/main_menu/end_menu_ui.h"
#include "ui/menus/menu_support.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {
namespace {

using game::CoreGameController;
using game::gameState;
using leaderboards::EventLeaderboardManager;
using leaderboards::ServerEventManager;
using liveevents::LiveEventManager;

// Stands in when the localized text is empty or holds nothing but blanks.
constexpr const char* OfflineFallback = "Internet unavailable. Connect to Wi-Fi and try again.";

/// Unix seconds at which the board's event ends; none between events.
std::optional<std::int64_t> BoardEventEnd() {
    const leaderboards::ServerEventPtr event = ServerEventManager::OngoingServerEvent();
    if (!event) return std::nullopt;
    // The sum saturates, so an extreme start or duration stops at the limit of the type instead of
    // wrapping round to a past time. A start of 1000 with a duration of 600 ends at 1600.
    return engine::SaturatingAdd(event->StartTimeUnix, event->DurationSeconds);
}

Color ColourOf(const std::string& hex) {
    return Color::FromBytes(core::Colors::FromHex(hex));
}

}  // namespace

// Like the setters below, this does nothing when its text is not wired, so a banner may carry just
// some of the lines.
void EventLeaderboardDetails::SetScoreText(const std::string& text) {
    if (scoreText) scoreText->SetText(text);
}

void EventLeaderboardDetails::SetRankText(const std::string& text) {
    if (rankText) rankText->SetText(text);
}

void EventLeaderboardDetails::SetGoalText(const std::string& text) {
    if (goalText) goalText->SetText(text);
}

void EventLeaderboardDetails::SetScoreTextColor(Color color) {
    if (scoreText) scoreText->color = color;
}

void EventLeaderboardDetails::SetRankTextColor(Color color) {
    if (rankText) rankText->color = color;
}

void EventLeaderboardDetails::SetGoalTextColor(Color color) {
    if (goalText) goalText->color = color;
}

void EventLeaderboardDetails::SetRankStarActive(bool active) {
    SetShown(rankStar, active);
}

std::string EventLeaderboardCountdownTimer::Shown(const core::TimeSpan& left) {
    return left.ToString(labelFormat);
}

void EventLeaderboardCountdownTimer::OnEnable() {
    // Without an event no routine starts and the text keeps what it had; the timer looks for an
    // event again when it is next enabled.
    const auto end = BoardEventEnd();
    if (!end) return;
    _remaining = app::GameTime::TimeSpanBetween(app::GameTime::ServerTimeNowTicksInSecond(), *end);
    Show();
    // The handle guards against a second Tick, which would take two seconds off the count for each
    // one that passes.
    if (!_ticks) _ticks = StartRoutine(Tick());
}

// Both routines stop here. If the timer is disabled during the wait in End, that run no longer
// updates the events.
void EventLeaderboardCountdownTimer::OnDisable() {
    StopTimer();
    _end.Stop();
}

void EventLeaderboardCountdownTimer::StopTimer() {
    _ticks.Stop();
}

void EventLeaderboardCountdownTimer::Show() {
    if (countdownText) countdownText->SetText(Shown(_remaining));
}

Routine EventLeaderboardCountdownTimer::Tick() {
    for (;;) {
        // One second comes off first, then the clock may lower the result but not raise it. A
        // count of 100 becomes 99; with 40 seconds left by the clock it drops to 40, and with 120
        // left it stays at 99, so the display does not jump upwards.
        _remaining -= core::TimeSpan::FromSeconds(1);
        // A device that slept lost that time too: where the clock has less left than the count, it wins.
        if (const auto end = BoardEventEnd()) {
            _remaining =
                std::min(_remaining, app::GameTime::TimeSpanBetween(app::GameTime::ServerTimeNowTicksInSecond(), *end));
        }
        // The clock can already be past the end, which gives a negative span; it is shown as zero.
        if (_remaining.TotalSeconds() < 0) _remaining = core::TimeSpan();
        Show();
        if (_remaining.TotalSeconds() <= 0) {
            // The closing step has a handle of its own, so StopTimer, which stops just the ticks,
            // does not cancel it.
            _end = StartRoutine(End());
            co_return;
        }
        co_await engine::Seconds(1);
    }
}

Routine EventLeaderboardCountdownTimer::End() {
    // Leaves the zero on show for a second before the events are updated.
    co_await engine::Seconds(1);
    if (const auto& events = LiveEventManager::Current) events->UpdateLiveEvent();
    co_await engine::NextFrame();
}

// Registers the play button for as long as the banner exists, not just while it is enabled;
// OnDestroy takes it out again. Both check the manager, as it may be missing at either moment.
void EventLeaderboardCenterBanner::Awake() {
    if (InteratableItemsManager::current && _playButton) {
        InteratableItemsManager::current->AddButton(_playButton->GetComponent<engine::Button>());
    }
}

void EventLeaderboardCenterBanner::OnDestroy() {
    if (InteratableItemsManager::current && _playButton) {
        InteratableItemsManager::current->RemoveButton(_playButton->GetComponent<engine::Button>());
    }
}

LiveEventManager* EventLeaderboardCenterBanner::_LiveEventManager() {
    // A null result is not kept: a banner that asks before the manager exists looks again at the
    // next call.
    if (!_liveEventManager) _liveEventManager = LiveEventManager::Current;
    return _liveEventManager;
}

/// A banner in the menu's carousel is a copy made at run time, which no file can lead to the menu's cycler; it joins
/// the cycle of the menu on show.
void EventLeaderboardCenterBanner::JoinMenuCycle() {
    if (!_AnimationButtonCycler) {
        const auto& router = UImanager::current;
        const EndMenuUI* menu = router ? router->GetActiveEndMenu() : nullptr;
        const engine::SceneObject* cycler = menu ? menu->Owner().FindChild("Cycler") : nullptr;
        if (cycler) _AnimationButtonCycler = cycler->GetComponent<AnimationButtonCycler>();
    }
    if (!_AnimationButtonCycler) return;
    auto& buttons = _AnimationButtonCycler->buttonsToAnimate;
    // This runs at each enabling and nothing here takes the banner out again, so the check by
    // address keeps it to one entry.
    if (std::ranges::none_of(buttons, [this](const auto& button) { return button.Get() == &Owner(); })) {
        buttons.emplace_back(&Owner());
    }
}

void EventLeaderboardCenterBanner::OnEnable() {
    JoinMenuCycle();
    for (liveevents::ChangeableImageTexture* image : _ChangeableImageTextures) {
        if (image) image->ChangeTextureForGameType(game::GameType::Event);
    }
    SetupCountdown();
    const std::string offline = LocalizationManager::Instance().GetLocalizedText("InternetUnavailableText");
    if (_OverlayText) _OverlayText->text = engine::Trim(offline).empty() ? OfflineFallback : offline;
    // The local stand-in answers without a network, so only a known loss of it counts as offline.
    const auto& network = app::NetworkAvailabilityManager::Current;
    // With no network manager the banner counts as online.
    ShowOffline(network && !network->IsConnected);
    const LiveEventManager* events = _LiveEventManager();
    if (const liveevents::SnakeLiveEvent* event = events ? events->ActiveLeaderboardEvent : nullptr;
        event && _liveEventTitleController) {
        _liveEventTitleController->SetupUsingSnakeLiveEvent(event);
    }
    SetupPlayerRankDetails();
    // The title's width is measured a frame later, once the text set above can be taken into
    // account.
    StartRoutine(LayOutTitle());
    // Each observer added here needs its counterpart in OnDisable, or enabling the banner again
    // would subscribe it twice.
    app::GlobalObserver::AddObserver<leaderboards::OnEventLeaderboardScoresFetched>(
        this, &EventLeaderboardCenterBanner::OnScoresFetched);
    app::GlobalObserver::AddObserver<app::OnNetworkConnectionChangedEvent>(
        this, &EventLeaderboardCenterBanner::OnNetworkChanged);
}

void EventLeaderboardCenterBanner::OnDisable() {
    // Bounce reports its end only after a wait. A banner that goes away in the middle of its turn
    // therefore gives the turn back here, and leaves the cycler alone when another button has it.
    if (_AnimationButtonCycler && _AnimationButtonCycler->CurrentAnimatingButton == &Owner()) {
        _AnimationButtonCycler->AnimationHasEnded();
    }
    app::GlobalObserver::RemoveObserver<leaderboards::OnEventLeaderboardScoresFetched>(
        this, &EventLeaderboardCenterBanner::OnScoresFetched);
    app::GlobalObserver::RemoveObserver<app::OnNetworkConnectionChangedEvent>(
        this, &EventLeaderboardCenterBanner::OnNetworkChanged);
}

void EventLeaderboardCenterBanner::OnScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched&) {
    SetupPlayerRankDetails();
}

void EventLeaderboardCenterBanner::OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& change) {
    ShowOffline(!change.IsConnected);
}

void EventLeaderboardCenterBanner::ShowOffline(bool offline) {
    // Compares first, so that repeated network events with the same state do not switch the
    // overlay again.
    if (_OverlayTextObject && _OverlayTextObject->ActiveSelf() != offline) _OverlayTextObject->SetActive(offline);
}

void EventLeaderboardCenterBanner::SetupCountdown() {
    const auto end = BoardEventEnd();
    if (!_CenterBannerCountdown) return;
    // Between events the countdown is hidden, and its old text is left in place.
    if (!end) return _CenterBannerCountdown->SetDisplayActive(false);
    _CenterBannerCountdown->SetDisplayActive(true);
    _CenterBannerCountdown->SetupCountdownText(app::GameTime::ServerTimeNowTicksInSecond(), *end,
                                               LocalizationManager::Instance().GetLocalizedText("EventEndsInText"));
    const liveevents::SnakeLiveEvent* active = LiveEventManager::RunningEvent();
    // The colour comes from the running event; without one the countdown keeps the colour it has.
    if (active) _CenterBannerCountdown->SetupCountdownColor(ColourOf(active->UI.LiveEventEndTextColor()));
}

/// Texts that come with an event are shown as they are when they are no format.
void EventLeaderboardCenterBanner::SetupPlayerRankDetails() {
    // Works in two halves that can each be missing: rank and score need the active live event,
    // while the goal and the base colours need the active leaderboard event. It runs on enabling
    // and again after each fetch of scores.
    const auto& board = EventLeaderboardManager::current;
    if (!board) return;
    const int score = board->GetCurrentPlayerScore();
    const int rank = board->GetCurrentPlayerRank();
    // Saved before the checks on the display, so the rank is handed over even when the banner has
    // no details to show.
    leaderboards::EventLeaderboardCachedRankRewardingFeature::TrySavePlayerRankDetails(rank, score);
    LiveEventManager* events = _LiveEventManager();
    if (!events || !_Details) return;
    const liveevents::SnakeLiveEvent* active = events->ActiveLiveEvent();
    // The player needs an entry on the board as well as a qualifying rank; without one the star
    // stays off and the plain rank format is used.
    const bool qualified = board->playerScoreObject && board->IsQualifiedForReward();
    if (active) {
        // The colour is placed inside a markup tag, so it is escaped to keep stray markup
        // characters from breaking the line.
        const std::string valueColour = engine::EscapeMarkup(active->UI.EventLeaderboardBannerStatsValueTextColor());
        _Details->SetRankStarActive(qualified);
        const int required = active->LeaderboardRequiredValue;
        // Ranks beyond the required one are not spelled out. With 200 required, rank 350 shows as
        // "200+", while rank 200 itself shows as "200".
        const std::string shown = required < rank ? std::to_string(required) + "+" : std::to_string(rank);
        _Details->SetRankText(engine::Format(qualified ? QualifiedRankFormat : NotQualifiedRankFormat,
                                             Localized("CurrentRankText"), valueColour, shown));
        _Details->SetScoreText(engine::Format(ScoreFormat, Localized("ScoreText"), valueColour,
                                              leaderboards::GlobalLeaderboardObject::FormatScore(score)));
    }
    const liveevents::SnakeLiveEvent* boardEvent = events->ActiveLeaderboardEvent;
    if (!boardEvent) return;
    // The goal is built from the inside out: the boss name and the coloured top text are each
    // formatted first, then go as arguments into one localized sentence that depends on whether
    // the player qualifies.
    const std::string boss = engine::Format(
        LeaderboardBossSkinTextFormat,
        Localized("EventLeaderboardBossSkinNameWithSuffixText",
                  engine::EscapeMarkup(LiveEventManager::GetLocalizedBossSkinName(boardEvent->BossSkinID))));
    const std::string top = engine::Format(
        LeaderboardTopTextFormat, engine::EscapeMarkup(boardEvent->UI.EventLeaderboardBossSkinTextColor()),
        Localized("EventLeaderboardBannerTopText", board->GetRewardIntForLatestEvent()));
    _Details->SetGoalText(Localized(
        qualified ? "EventLeaderboardBannerQualifiedText" : "EventLeaderboardBannerNotQualifiedText", top, boss));
    // These set the base colour of each line. The values of rank and score carry their own colour
    // tag, so this colour shows on their labels.
    _Details->SetScoreTextColor(ColourOf(boardEvent->UI.EventLeaderboardBannerStatsTextColor()));
    _Details->SetRankTextColor(ColourOf(boardEvent->UI.EventLeaderboardBannerStatsTextColor()));
    _Details->SetGoalTextColor(ColourOf(boardEvent->UI.EventLeaderboardGoalTextColor()));
}

Routine EventLeaderboardCenterBanner::LayOutTitle() {
    co_await engine::NextFrame();
    if (!_LiveEventText || !_LiveEventTextContainer) co_return;
    // Just the width follows the text; the container keeps its height.
    _LiveEventTextContainer->SetSizeDelta(
        Vec2(_LiveEventText->PreferredWidth(), _LiveEventTextContainer->SizeDelta().y));
    if (_LiveEventTextHorizontalLayoutGroup) {
        // Switching the group off and on makes it lay out its children again with the new width.
        _LiveEventTextHorizontalLayoutGroup->SetEnabled(false);
        _LiveEventTextHorizontalLayoutGroup->SetEnabled(true);
    }
}

void EventLeaderboardCenterBanner::OnPlayButtonPressed() {
    PlayButtonTap();
    if (!LiveEventManager::IsConnectedToInternet()) return;
    const auto start = [] {
        // The state is read when this runs, not when the button is pressed, so a handler that
        // calls it later starts no video once the menu has been left. It captures nothing and so
        // does not depend on the banner still being there.
        if (CoreGameController::CurrentState() != gameState::onEndMenu) return;
        if (const auto& events = LiveEventManager::Current) events->ShowEventLeaderboardVideo();
    };
    // A handler on the banner takes over and receives the start as a callback; without one the
    // video starts at once.
    if (_CenterBannerUI && _CenterBannerUI->OnPlayPressed) return _CenterBannerUI->OnPlayPressed(start);
    start();
}

void EventLeaderboardCenterBanner::OnInfoButtonPressed() {
    PlayButtonTap();
    const auto& match = CoreGameController::current;
    if (!match || CoreGameController::CurrentState() != gameState::onEndMenu) return;
    const auto& board = EventLeaderboardManager::current;
    const int score = board ? board->GetCurrentPlayerScore() : 0;
    // A score of 0, or no board at all, leads to the popup that asks for a game first; a score of
    // 1 already opens the board.
    match->SetState(score <= 0 ? gameState::onEventLeaderboardPlayOneGamePopup : gameState::onEventLeaderboard);
}

bool EventLeaderboardCenterBanner::ShouldIncludeButtonInCycle() {
    // A banner whose play button is hidden, disabled or not interactable is left out of the cycle.
    if (!_playButton || !_playButton->ActiveInHierarchy()) return false;
    const auto* button = _playButton->GetComponent<engine::Button>();
    return button && button->Enabled() && button->Interactable();
}

void EventLeaderboardCenterBanner::ExecuteAnimation() {
    StartRoutine(Bounce());
}

Routine EventLeaderboardCenterBanner::Bounce() {
    if (_PlayButtonController) _PlayButtonController->BounceOnce(1.15f, 0.6f);
    co_await engine::Seconds(0.4f);
    // Reports the end even when no button controller is wired, so the turn does not hang on a
    // banner that cannot bounce.
    if (_AnimationButtonCycler) _AnimationButtonCycler->AnimationHasEnded();
}

}  // namespace ui
