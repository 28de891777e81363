/*
 * Turns the stored configuration, the server clock and bus events into the phase of one current
 * live event, and acts when that phase changes. A new configuration, a server time, a regained
 * network and a replaced profile lead to UpdateLiveEvent, whose work FollowCurrentEvent does: it
 * takes the rows in again through Setup, reads the phase afresh, then starts, ends or keeps the
 * event. That path stays shut until the skin catalogue has loaded and while a match runs. Match
 * events feed the ladder, the Last Chance part and the metrics instead, and a skin won in an event
 * game is moved past at the session's end. Setup also renews the list of ended events and the
 * ladder, so neither should be held across a check.
 */
#include "liveevents/events/live_event_manager.h"
#include "liveevents/flights/live_event_flights_manager.h"

#include "analytics/log_manager.h"
#include "app/config/live_event_rows.h"
#include "app/config/live_event_ui_row.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/device/device_info.h"
#include "app/net/network_availability_manager.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/game_time.h"
#include "app/time/server_time.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "game/view/stage_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/popups/live_event_in_game_task.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_events.h"
#include "skins/packs/skin_pack_manager.h"
#include "ui/localization/localization_manager.h"

namespace liveevents {

using app::GlobalObserver;
using app::SharedAppConfig;
using game::GameType;
using player::LocalUser;

namespace {

bool IsInGame() {
    return game::CoreGameController::current && game::CoreGameController::current->IsInGame();
}

// Without a match controller the answer is Normal, so OnSkinUnlocked takes an unlock made in the
// menus for one outside an event game.
game::GameType CurrentGameType() {
    return game::CoreGameController::current ? game::CoreGameController::current->GameType() : GameType::Normal;
}

}  // namespace

// Queries

bool LiveEventManager::MultipleEventsEnabled() {
    return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::MultipleEventsEnabled);
}

bool LiveEventManager::EventLeaderboardEnabled() {
    return SnakeLiveEvent::EventLeaderboardEnabled();
}

bool LiveEventManager::IsConnectedToInternet() {
    const auto& network = app::NetworkAvailabilityManager::Current;
    return network && network->IsConnected;
}

bool LiveEventManager::IsLiveEventsEnabled() {
    return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::LiveEventEnabled);
}

// The feature deals in a base event type, so null can mean no feature, no current event, or a
// current event of another class. The result shares ownership: hold it wherever listeners may run,
// since they can make the feature choose another event.
std::shared_ptr<SnakeLiveEvent> LiveEventManager::CurrentSnakeEvent() const {
    return _Feature ? std::dynamic_pointer_cast<SnakeLiveEvent>(_Feature->CurrentEvent()) : nullptr;
}

// A borrowed pointer: the temporary owner is gone on return, so the event lives only as long as
// the feature or another holder keeps it. Read it and drop it; code that notifies listeners in
// between should hold CurrentSnakeEvent instead.
SnakeLiveEvent* LiveEventManager::ActiveLiveEvent() const {
    return CurrentSnakeEvent().get();
}

LiveEventState LiveEventManager::EventState() const {
    return _Feature ? _Feature->GetThemedEventState() : LiveEventState::Inactive;
}

// An offered or running Last Chance counts as active too, so true does not promise that
// ActiveLiveEvent is set or that the phase is Active. Callers that need the event itself test for
// it separately.
bool LiveEventManager::IsEventActive() const {
    return EventState() == LiveEventState::Active || IsLastChanceActive();
}

bool LiveEventManager::IsEventReady() const {
    return EventState() == LiveEventState::Ready;
}

std::vector<SnakeLiveEvent*> LiveEventManager::EnabledLiveEvents() const {
    std::vector<SnakeLiveEvent*> events;
    if (!_Feature) return events;
    for (const auto& event : _Feature->EnabledLiveEvents()) {
        if (auto* snakeEvent = dynamic_cast<SnakeLiveEvent*>(event.get())) events.push_back(snakeEvent);
    }
    return events;
}

// The first match in the feature's order wins; start dates are not compared.
SnakeLiveEvent* LiveEventManager::NextPreEventSnakeLiveEvent() const {
    for (SnakeLiveEvent* event : EnabledLiveEvents()) {
        if (event->IsStartingSoon()) return event;
    }
    return nullptr;
}

SnakeLiveEvent* LiveEventManager::GetLiveEventWithID(int eventId) const {
    if (!_Feature) return nullptr;
    // Casting a null pointer gives null, so an id that the feature does not know simply falls
    // through to the running event.
    if (auto* enabled = dynamic_cast<SnakeLiveEvent*>(_Feature->GetEventWithID(eventId).get())) return enabled;
    SnakeLiveEvent* active = ActiveLiveEvent();
    return active && active->ID == eventId ? active : nullptr;
}

// Accepts null and answers false, which lets callers pass ActiveLiveEvent() unchecked.
bool LiveEventManager::IsLiveEventReady(const SnakeLiveEvent* event) const {
    const auto& packs = skins::SkinPackManager::Instance;
    return event && packs && packs->IsSkinPackReady(event->SkinPackID);
}

// Event matches count towards the tasks, and board matches only while the board shares its
// progress; every other type is refused.
bool LiveEventManager::ShouldProgressEventTasksWithGameType(GameType gameType) const {
    if (gameType == GameType::Leaderboard) {
        const auto& board = leaderboards::EventLeaderboardManager::current;
        return board && board->ShouldShareLeaderboardProgressToNormalEvent();
    }
    return gameType == GameType::Event;
}

// One id is kept under the key, not a list. After event 7 and then event 8 are marked, 7 reads as
// not shown again.
bool LiveEventManager::HasShownEvent() const {
    const SnakeLiveEvent* event = ActiveLiveEvent();
    return event && engine::Preferences::GetInt(HasShownEventKey, 0) == event->ID;
}

void LiveEventManager::SetHasShownLiveEvent() const {
    const SnakeLiveEvent* event = ActiveLiveEvent();
    if (!event) return engine::LogInfo("There is no live event to mark as shown");
    engine::Preferences::SetInt(HasShownEventKey, event->ID);
    engine::Preferences::Save();
}

bool LiveEventManager::ShouldShowLiveEventEntryPanel() const {
    // IsDoneLoading accepts a Ready event, but IsEventActive does not, so an event that has yet to
    // start keeps the panel hidden unless a Last Chance is active.
    if (!LiveEventAssetHelper::IsDoneLoading() || !HasSetupLiveEventSkins() || !_skinsDoneLoading || !IsEventActive()) {
        return false;
    }
    // A won ladder shows the panel before the tutorial and the shown mark are asked about, and
    // without needing an active skin.
    if (AllEventSkinsUnlocked()) return true;
    return ActiveSkin() && LocalUser::HasCompletedTutorial() && HasShownEvent();
}

// The comparison is strict: with the clock at 1000, the second 999 has passed and 1000 has not.
// Without a server time nothing counts as started, nor as ended, since HasLiveEventEnded asks the
// same question.
bool LiveEventManager::HasLiveEventStarted(std::int64_t unixSecond) {
    return app::GameTime::IsServerTimeAvailable() && unixSecond < app::GameTime::ServerTimeStamp();
}

// Searches just the ended events that the last Setup recorded, so a running, coming or unknown id
// gives false.
bool LiveEventManager::HasLiveEventWithIDEnded(int eventId) const {
    const auto previous = std::ranges::find(_PreviousLiveEvents, eventId, &SnakeLiveEvent::ID);
    if (previous == _PreviousLiveEvents.end()) {
        app::Log::Verbose("LiveEventManager", fmt::format("No ended live event has the id {}", eventId));
        return false;
    }
    return (*previous)->HasEnded();
}

std::int64_t LiveEventManager::RemainingTimeBeforeEventEnds() const {
    const SnakeLiveEvent* event = ActiveLiveEvent();
    if (!event) return 0;
    // Clamped, since the clock can pass the end before a check ends the event: an end of 5000 read
    // at 5200 gives 0, not -200. DaysBeforeEventEnds cuts to whole days, so 172799 seconds left
    // count as 1 day.
    return std::max<std::int64_t>(0, event->EndDate - app::GameTime::ServerTimeStamp());
}

std::int64_t LiveEventManager::TimeAfterEventStarted() const {
    const SnakeLiveEvent* event = ActiveLiveEvent();
    if (!event) return 0;
    return std::max<std::int64_t>(0, app::GameTime::ServerTimeStamp() - event->StartDate);
}

std::string LiveEventManager::GetLocalizedBossSkinName(int bossSkinID) {
    return ui::LocalizedSkinName(bossSkinID);
}

std::string LiveEventManager::GetLocalizedBossSkinName() const {
    const SnakeLiveEvent* event = ActiveLiveEvent();
    // Zero is a usable id, and a negative one stands for an event without its own boss. The name
    // then comes from the general boss configuration, or from id 0 when that gives none.
    const int id =
        event && event->BossSkinID >= 0
            ? event->BossSkinID
            : SharedAppConfig::TryGetValue<int>([](const SharedAppConfig& c) { return c.BossConfig.SkinID; }, 0);
    return GetLocalizedBossSkinName(id);
}

// Life

void LiveEventManager::Awake() {
    Current = this;
}

void LiveEventManager::OnDestroy() {
    // A manager that woke later has already taken Current over, and the end of the older one must
    // not clear it.
    if (Current == this) Current = nullptr;
}

namespace {

/// Adds or takes back one bus listener, so that enabling and disabling walk the same list.
template <class Event>
void Observe(bool on, LiveEventManager* manager, void (LiveEventManager::*listener)(const Event&)) {
    if (on) {
        GlobalObserver::AddObserver<Event>(manager, listener);
    } else {
        GlobalObserver::RemoveObserver<Event>(manager, listener);
    }
}

}  // namespace

void LiveEventManager::OnEnable() {
    Listen(true);
    if (_Feature) _Feature->OnLoadingGaveUp.Add(this, &LiveEventManager::OnEventLoadingGaveUp);
    // The ended events that a confirmed configuration lists may now be chosen for a second try: as after a new
    // configuration, outside a match, and the menu's popups hear of it.
    LiveEventFlightsManager::OnConfigurationConfirmed.Add(this, [this] { UpdateLiveEvent(); });
    player::CloudSaveManager::OnCloudSaveDownloadFinished.Add(this, &LiveEventManager::OnCloudSaveDownloaded);
    player::LoadLocalUserCommand::OnUserLoadedEvent.Add(this, [this](bool) { OnProfileReplaced(); });
}

// Has to mirror OnEnable. These events lie outside the bus, and their listeners hold a plain
// pointer to the manager, so one left behind would still call it after it was disabled or
// destroyed.
void LiveEventManager::OnDisable() {
    Listen(false);
    if (_Feature) _Feature->OnLoadingGaveUp.RemoveAll(this);
    LiveEventFlightsManager::OnConfigurationConfirmed.RemoveAll(this);
    player::CloudSaveManager::OnCloudSaveDownloadFinished.RemoveAll(this);
    player::LoadLocalUserCommand::OnUserLoadedEvent.RemoveAll(this);
}

void LiveEventManager::Listen(bool on) {
    Observe(on, this, &LiveEventManager::OnLiveEventReady);
    Observe(on, this, &LiveEventManager::OnSkinsLoaded);
    Observe(on, this, &LiveEventManager::OnSkinUnlocked);
    Observe(on, this, &LiveEventManager::OnConfigUpdated);
    Observe(on, this, &LiveEventManager::OnGameSessionEnd);
    Observe(on, this, &LiveEventManager::OnGameStart);
    Observe(on, this, &LiveEventManager::OnGameEnd);
    Observe(on, this, &LiveEventManager::OnServerTimeFetched);
    Observe(on, this, &LiveEventManager::OnNetworkChanged);
    Observe(on, this, &LiveEventManager::OnBackendAnsweredAgain);
    Observe(on, this, &LiveEventManager::OnEventLeaderboardScoresFetched);
}

// Taking the configuration in

void LiveEventManager::Setup() {
    // Without the server time no event would count as ended and the sorting below would be wrong,
    // so nothing is touched until it is there.
    if (!app::GameTime::IsServerTimeAvailable() || !IsLiveEventsEnabled() || !_Feature) return;
    SharedAppConfig* config = SharedAppConfig::LocalConfig();
    if (!config) return;
    // Done before the rows are taken in, because they may make another event the current one while
    // the ladder still holds the old one's skins.
    if (ActiveLiveEvent()) ResetSkins();
    // TakeInConfiguration appends to this list; without the clearing, each check would add the
    // same ended events again.
    _PreviousLiveEvents.clear();
    TakeInConfiguration(*config);
    // Sent when the new events are in but before the ladder is built below, so listeners may ask
    // for events here but not rely on the ladder.
    GlobalObserver::NotifyObservers(OnLiveEventConfigInitialized{});

    SnakeLiveEvent* next = NextPreEventSnakeLiveEvent();
    // Despite the name of the call, this is an event still to come, loaded ahead of its start. The
    // current event is left out, and so is one whose theme is ready.
    if (next && next != ActiveLiveEvent() && !next->IsReady()) next->LoadPreviousEvent(nullptr);
    LoadLastChanceEvent();
    // While the skin pack is not ready the ladder stays unbuilt, and a later Setup tries again.
    // The completion runs before SetupLiveEventSkins returns, and stays silent when a premium skin
    // is missing.
    if (IsLiveEventReady(ActiveLiveEvent())) {
        SetupLiveEventSkins([](bool isSetUp) {
            if (isSetUp) OnLiveEventLoadedEvent.Invoke();
        });
    }
}

void LiveEventManager::TakeInConfiguration(SharedAppConfig& config) {
    // Copies: a later configuration replaces the rows while this one is still being applied.
    const app::Rows<app::LiveEventConfig> rows = config.LiveEventConfigs();
    const app::Rows<app::LiveEventUIConfigSet> looks = config.LiveEventUIConfigs();
    // Sorts each event into the ended ones by its end date and gives it its look. It borrows the
    // local looks, so the feature must have finished with it before this function returns.
    const auto takeIn = [this, &looks](const LiveEventsFeature::EventPtr& taken, bool) {
        const auto event = std::dynamic_pointer_cast<SnakeLiveEvent>(taken);
        if (!event) return;
        if (HasLiveEventEnded(event->EndDate)) _PreviousLiveEvents.push_back(event);
        // The first row with the event's id wins, and null rows are passed over. An event without
        // a row keeps the look it has.
        const auto look =
            std::ranges::find_if(looks, [&](const auto& row) { return row && row->LiveEventID == event->ID; });
        if (look != looks.end()) event->UI.SetConfig(**look);
    };
    _Feature->UpdateLiveEventsConfig(rows, takeIn, [this] { _Feature->Refresh(); });
    _lastChance.Choose();
    // When either is missing, the board's event stays as it was. The shared pointer keeps that
    // event alive even after the feature has moved on to another.
    if (ActiveLiveEvent() && leaderboards::EventLeaderboardManager::CurrentLiveEventWithLeaderboard()) {
        SetActiveLeaderboardEvent(CurrentSnakeEvent());
    }
}

void LiveEventManager::UpdateLiveEvent() {
    // The theme of an event that loaded while it was still to come was announced to nobody, so its start is.
    if (FollowCurrentEvent()) AnnounceEventAssets();
}

bool LiveEventManager::FollowCurrentEvent() {
    if (!_skinsDoneLoading || IsInGame()) return false;
    // Comes before the phase is read, since taking in the rows can change both the current event
    // and its phase.
    Setup();
    const LiveEventState state = EventState();
    // Held, not borrowed: the listeners of the end below may choose another event, and the feature then lets go of
    // this one.
    const std::shared_ptr<SnakeLiveEvent> event = CurrentSnakeEvent();
    if (state == LiveEventState::Inactive || !event || event->IsLoading()) {
        ResetGameStageToNormal();
        return false;
    }
    switch (state) {
        case LiveEventState::Ready:
            ResetGameStageToNormal();
            _Feature->StartEvent();
            break;
        case LiveEventState::ShouldEnd:
            GlobalObserver::NotifyObservers(OnLiveEventEndedEvent{});
            // The event whose end was told, not the current one: a listener may have chosen and started the next.
            event->End();
            if (const auto& board = leaderboards::EventLeaderboardManager::current) board->GetEventsAndRewards();
            ResetGameStageToNormal();
            break;
        default: break;
    }
    if (IsLiveEventReady(event.get())) ShowReadyEvent();
    // The variable holds the phase from before the switch, while IsEventActive reads it anew. An
    // event that was Ready and is now Active gives true; one that was Active on entry gives false,
    // so its theme is not announced again at each check.
    return state == LiveEventState::Ready && IsEventActive();
}

// An event in its ending phase is passed over, as in LiveEventAssetHelper::IsDoneLoading.
void LiveEventManager::AnnounceEventAssets() const {
    const LiveEventState state = EventState();
    if (state == LiveEventState::Ready || state == LiveEventState::Active) {
        GlobalObserver::NotifyObservers(OnFinishLoadingEventAssetsEvent{});
    }
}

void LiveEventManager::ShowReadyEvent() {
    // The pictures are set before the popups are asked, so that a popup opened here finds them.
    SetupLiveEventSkinSprite();
    if (const auto& popups = LiveEventPopupManager::Current) {
        popups->TryToResetLiveEventTutorialPopup();
        popups->TryToShowEventPopup();
    }
    LogActiveLiveEvent();
}

void LiveEventManager::ResetGameStageToNormal() {
    if (const auto& stage = game::StageManager::current) stage->InitializeStageWithGameType(GameType::Normal, false);
}

void LiveEventManager::LogActiveLiveEvent() const {
    const SnakeLiveEvent* event = ActiveLiveEvent();
    // Checks come back here many times during one event. The stored LoggingID lets the first one
    // through alone; otherwise each check would wipe the metrics gathered so far.
    if (!IsEventActive() || !event || app::PrefsManager::HasLoggedActiveLiveEvent(event->LoggingID)) return;
    if (const auto& metrics = player::GlobalGameMetricManager::Instance) {
        metrics->ResetLiveEventCurrentEventMetrics();
        metrics->ResetLiveEventCurrentStepMetrics();
    }
    app::PrefsManager::SetHasLoggedActiveLiveEvent(event->LoggingID);
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogLiveEventStep("none", GameType::Event);
}

void LiveEventManager::SetupLocalization(std::string_view) {
    // The texts of a theme are merged by its holders as the theme loads; a new language reloads the texts of every
    // theme that is loaded, the announced and the ended one too, which keep theirs until they run. The running event
    // goes last, so that its texts win where two themes share a key.
    for (SnakeLiveEvent* event :
         {NextPreEventSnakeLiveEvent(), LastChanceEvent(), ActiveLeaderboardEvent(), ActiveLiveEvent()}) {
        // The list may hold nulls, themes not yet loaded, and the same event more than once; the
        // first two are skipped, and a repeated event is merged again.
        if (event && event->IsReady() && event->Assets()) event->Localization.SetupLocalization(*event->Assets());
    }
}

// Bus

void LiveEventManager::OnLiveEventReady(const LiveEventReadyEvent& ready) {
    // An event loaded ahead of its start is not announced here; UpdateLiveEvent does that once it
    // starts.
    if (ready.LiveEvent && ready.LiveEvent->IsStartingSoon()) return;
    // Called directly rather than through UpdateLiveEvent, which would announce a started event
    // once itself and so make two announcements with the one below.
    FollowCurrentEvent();
    AnnounceEventAssets();
}

// OnEnable adds this listener only when _Feature is set, which is why it is used here without a
// test.
void LiveEventManager::OnEventLoadingGaveUp(const LiveEventsFeature::EventPtr& failed) {
    // An event chosen from the stored configuration may lose its rows to a newer one while it loads, and then fails
    // its check for good. The dates may name another event by now: choose again rather than wait for the next check.
    // When they name the failed one, it is tried again later, ever less often.
    if (const LiveEventsFeature::EventPtr dated = _Feature->DatedEvent(); dated && dated != failed) UpdateLiveEvent();
    // A theme that cannot download now may once the back end is back.
    ScheduleRecovery();
}

void LiveEventManager::OnSkinsLoaded(const skins::OnFinishLoadingSkinEvent&) {
    // An offer that the app's end cut short leaves no progress behind that it set.
    if (!IsLastChanceActive()) _lastChance.RestoreFirstSkinProgress();
    // Setup is called by itself because FollowCurrentEvent refuses to run until the flag below is
    // set.
    Setup();
    // Raised after Setup, so that during the first load a listener which asks for UpdateLiveEvent
    // is turned away instead of starting a second Setup inside this one.
    _skinsDoneLoading = true;
    if (IsLiveEventReady(ActiveLiveEvent()) && LiveEventAssetHelper::IsDoneLoading() && IsEventActive()) {
        ShowReadyEvent();
    }
}

void LiveEventManager::OnConfigUpdated(const app::ConfigUpdatedEvent&) {
    UpdateLiveEvent();
}

void LiveEventManager::OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent&) {
    UpdateLiveEvent();
}

void LiveEventManager::OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& event) {
    // Losing the network changes nothing: the event under way carries on from what is already
    // loaded.
    if (!event.IsConnected) return;
    // A configuration that a launch without the network never got, and a theme that could not download, are asked
    // for again.
    if (const auto& flights = LiveEventFlightsManager::Current) flights->RequestFlightIfUnanswered();
    UpdateLiveEvent();
}

// The downloaded save may hold other won skins, so the event's own cursor is reset first and the
// manager's ladder follows through Setup. Without a running event there is no cursor to correct,
// and no check is made.
void LiveEventManager::OnCloudSaveDownloaded() {
    if (!IsLastChanceActive()) _lastChance.RestoreFirstSkinProgress();
    if (SnakeLiveEvent* event = ActiveLiveEvent()) {
        event->ResetActiveSkin();
        UpdateLiveEvent();
    }
}

void LiveEventManager::OnProfileReplaced() {
    // Another player's record: neither cursor may point at what the last one had won.
    _lastChance.OnProfileReplaced();
    // Setup resets the ladder too, but UpdateLiveEvent returns early during a match or before the
    // skins have loaded, and the old player's ladder must not last until then.
    if (ActiveLiveEvent()) ResetSkins();
    UpdateLiveEvent();
}

void LiveEventManager::OnGameStart(const game::OnGameStartEvent& started) {
    // Kept for OnGameSessionEnd, which is handed no game type that it reads.
    _gameType = started.GameType;
    _ladder.StartScoreTotalTracking(started.GameType);
    if (ShouldProgressEventTasksWithGameType(started.GameType)) {
        if (const auto& task = LiveEventInGameTask::Current) task->TaskStart();
    }
    _lastChance.OnGameStart();
}

void LiveEventManager::OnGameEnd(const game::OnGameEndEvent& ended) {
    _ladder.EndScoreTotalTracking(ended.GameType);
    _lastChance.OnGameEnd();
}

void LiveEventManager::OnEventLeaderboardScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched) {
    _lastChance.OnEventLeaderboardScoresFetched(fetched);
}

void LiveEventManager::OnSkinUnlocked(const skins::OnSkinUnlockedEvent& unlocked) {
    const bool isEventGame = CurrentGameType() == GameType::Event && IsInGame();
    const skins::SkinPtr active = ActiveSkin();
    // In an event game only the active skin counts: with skin 12 active, unlocking 15 ends here
    // without popup, mark or log line. A Last Chance game lets any skin through, since it need not
    // play for the ladder's active one.
    if (isEventGame && !IsStartingLastChanceGame() && (!active || unlocked.SkinID != active->ID)) return;
    if (const auto& popups = LiveEventPopupManager::Current; popups && popups->ShouldShowUnlockedEventSkinPopup()) {
        popups->ShowUnlockedEventSkinPopup(unlocked.SkinID);
    }
    // Outside an event game an unlock may show its popup, but it neither moves the ladder nor
    // touches the event's metrics.
    if (!isEventGame) return;
    // Marked, not moved: the won skin stays active for the rest of the match, and OnGameSessionEnd
    // takes the mark.
    _ladder.MarkActiveSkinUnlocked();
    shouldResetLiveEventMetrics = true;
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogLiveEventStep("finish", GameType::Event);
}

void LiveEventManager::OnGameSessionEnd(const game::OnGameSessionEndEvent&) {
    if (SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::LiveEventNextSkinTriggerOnGameEnd)) {
        // Taking the mark clears it, so one win moves the ladder one time. The manager's cursor is
        // set up first, then the event's own, which is refreshed after each session but forced
        // only after a win.
        const bool didUnlock = _ladder.TakeActiveSkinUnlocked();
        if (didUnlock) SetupActiveSkin();
        if (SnakeLiveEvent* event = ActiveLiveEvent()) event->RefreshActiveSkin(didUnlock);
    }
    if (IsLastChanceActive()) OnLastChanceEnded();
    // The flag is read and cleared only when the match was an event game, because the left side is
    // tested first; a session of another type leaves it standing. Waiting until here keeps the won
    // step's metrics through the rest of the match.
    if (_gameType == GameType::Event && std::exchange(shouldResetLiveEventMetrics, false)) {
        if (const auto& metrics = player::GlobalGameMetricManager::Instance)
            metrics->ResetLiveEventCurrentStepMetrics();
    }
}

// The ladder

std::vector<int> LiveEventManager::GetAllLiveEventSkinIDs() const {
    std::vector<int> ids;
    for (const auto& previous : _PreviousLiveEvents)
        ids.insert(ids.end(), previous->SkinIDs.begin(), previous->SkinIDs.end());
    // The running event adds its ids once its start has passed on the server clock. Ids are not
    // made unique: an event past its end that is still current is in both sources, so its ids come
    // twice.
    if (const SnakeLiveEvent* event = ActiveLiveEvent(); event && HasLiveEventStarted(event->StartDate)) {
        ids.insert(ids.end(), event->SkinIDs.begin(), event->SkinIDs.end());
    }
    return ids;
}

// Helpers

bool LiveEventAssetHelper::IsDoneLoading() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events || !events->ActiveLiveEvent()) return false;
    const LiveEventState state = events->EventState();
    return state == LiveEventState::Ready || state == LiveEventState::Active;
}

bool LiveEventAssetHelper::ShouldDisableRemoteAssetsForLowEndDevice() {
    return app::RamHelper::IsLowEndDevice();
}

// Stricter than LiveEventManager::MultipleEventsEnabled, which reads the first switch alone. With
// both switches on, that one answers true and this one false.
bool MultipleEventsHelper::IsMultipleEventsEnabled() {
    return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::MultipleEventsEnabled) &&
           !SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::CenterBannerEndUIEnabled);
}

}  // namespace liveevents
