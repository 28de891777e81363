// The Last Chance sequence: one more event game after an event has ended, for the next skin of its ladder, or for
// its boss skin once the ladder is won and the board's reward was missed.

#include "liveevents/events/last_chance.h"

#include <algorithm>
#include <limits>

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/time/game_time.h"
#include "engine/base/math.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "game/pellets/eatable_object_sprite_manager.h"
#include "game/view/stage_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/flights/live_event_flights_manager.h"
#include "liveevents/popups/live_event_in_game_task.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/profile/local_user.h"
#include "player/profile/user_install_date.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "ui/menus/live_events/event_last_chance_popup.h"
#include "ui/menus/live_events/last_chance_all_skins_unlocked_popup.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {

using game::GameType;
using player::LocalUser;
using skins::SkinPtr;

namespace {

constexpr int BossScoreReward = 900;

// Step0 takes the first skin; the other steps use their enum value as the index. Callers must
// check the result against the ladder's size.
int LadderIndexOf(LastChanceStep step) {
    return step == LastChanceStep::Step0 ? 0 : static_cast<int>(step);
}

SkinPtr SkinOfId(int id) {
    return skins::SkinController::Current ? skins::SkinController::Current->GetSkin(id) : nullptr;
}

/// The first skin's progress before an offer set it one short of the goal: "skin before set".
constexpr const char* FirstSkinProgressKey = "LastChanceFirstSkinProgress";

// One stored record. For skin 12 with a goal of 10 that stood at 3, the text is "12 3 9": `set` is
// the value the offer wrote, and finding it unchanged later means that no progress was added to
// it.
struct FirstSkinProgress {
    int skin = 0;
    int before = 0;
    int set = 0;
};

std::optional<FirstSkinProgress> StoredFirstSkinProgress() {
    const std::string stored = engine::Preferences::GetString(FirstSkinProgressKey);
    const std::vector<std::string_view> parts = engine::Split(stored, ' ');
    // Anything but three whole numbers counts as no record, and RestoreFirstSkinProgress then
    // deletes it.
    if (parts.size() != 3) return std::nullopt;
    const auto skin = engine::ParseNumber<int>(parts[0]);
    const auto before = engine::ParseNumber<int>(parts[1]);
    const auto set = engine::ParseNumber<int>(parts[2]);
    if (!skin || !before || !set) return std::nullopt;
    return FirstSkinProgress{*skin, *before, *set};
}

/// The offer of that event is not made again.
void MarkOfferShown(int eventId) {
    // Both marks go in one update; the qualification looks at either of them, so each alone closes
    // the offer.
    LocalUser::Update([eventId] {
        LocalUser::SetLastShownLastChanceEventID(eventId);
        LocalUser::AddShownLastChanceEventID(eventId);
    });
}

}  // namespace

// The helper's answers

int LiveEventHelper::LastChanceStep0UnlockConditionID() {
    return app::SharedAppConfig::Tuning().LastChanceStep0UnlockCondition;
}

bool LiveEventHelper::DidUserParticipateInLiveEvent(const SnakeLiveEvent* liveEvent) {
    return liveEvent && std::ranges::count(LocalUser::PlayedLiveEventIDs(), liveEvent->ID) > 0;
}

bool LiveEventHelper::IsUserQualifiedForLastChance(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return false;
    // A negative ID closes the offer to players who did not play the event; with an ID of 0 or
    // more they can qualify and start at Step0.
    if (LastChanceStep0UnlockConditionID() < 0 && !DidUserParticipateInLiveEvent(liveEvent)) return false;
    if (LocalUser::LastShownLastChanceEventID() == liveEvent->ID) return false;
    return std::ranges::count(LocalUser::ShownLastChanceEventIDs(), liveEvent->ID) == 0;
}

bool LiveEventHelper::IsWithinAvailabilityDays(const SnakeLiveEvent* liveEvent) {
    if (!liveEvent) return false;
    const int days = liveEvent->LastChanceAvailabilityDay;
    // 0 switches the offer off, a negative number removes the limit, and an unknown server clock
    // counts as within it. Otherwise whole days are compared: with 2 days, 259199 seconds after
    // the end give 2 and still pass, 259200 give 3 and do not.
    if (days == 0) return false;
    if (days < 0 || !app::GameTime::IsServerTimeAvailable()) return true;
    return (app::GameTime::ServerTimeStamp() - liveEvent->EndDate) / 86400 <= days;
}

// Picks the step from how far the ladder is: a fully unlocked ladder goes to the boss, a cursor
// past the first skin gives its own number, capped at Step4, and at the first skin participation
// decides between Step1 and Step0.
LastChanceStep LiveEventHelper::GetLastChanceStep(const SnakeLiveEvent* forLiveEvent) {
    if (!forLiveEvent) return LastChanceStep::Step0;
    if (forLiveEvent->IsAllEventSkinsUnlocked()) return LastChanceStep::Step4;
    if (const int cursor = forLiveEvent->CurrentSkinIndex(); cursor != 0) {
        return static_cast<LastChanceStep>(std::min(cursor, static_cast<int>(LastChanceStep::Step4)));
    }
    return DidUserParticipateInLiveEvent(forLiveEvent) ? LastChanceStep::Step1 : LastChanceStep::Step0;
}

// Answers for the manager's current Last Chance event only. Ladder steps need at least three
// skins, the same minimum as in IsSetupValid; a shorter ladder or an index beyond its end gives
// null, while Step4 does not depend on the ladder.
SkinPtr LiveEventHelper::GetSkinForStep(LastChanceStep step) {
    const LiveEventManager* events = LiveEventManager::Current;
    const SnakeLiveEvent* event = events ? events->LastChanceEvent() : nullptr;
    if (!event) return nullptr;
    if (step == LastChanceStep::Step4) return event->BossSkin();
    const int index = LadderIndexOf(step);
    return event->EventSkins.size() > 2 && index < static_cast<int>(event->EventSkins.size()) ? event->EventSkins[index]
                                                                                              : nullptr;
}

// The out parameter is written in both cases: the active skin, else the active event's boss, else
// null with false.
bool LiveEventHelper::TryGetActiveEventSkin(SkinPtr& skin) {
    const LiveEventManager* events = LiveEventManager::Current;
    skin = events ? events->ActiveSkin() : nullptr;
    if (!skin && events) skin = events->ActiveLiveEventBossSkin();
    return skin != nullptr;
}

// Finds the boss for the game being played. Event and leaderboard games take their event's boss
// and fall back on the settings when there is no event or its ID is negative; other types above 4
// use the settings directly, and the rest ask the daily challenge. Whatever branch gave it, a
// negative ID ends as BOSS_ID_DEFAULT. Without a game controller the type counts as Normal.
int LiveEventHelper::GetBossSkin() {
    const LiveEventManager* events = LiveEventManager::Current;
    const int settingsSkin = app::SharedAppConfig::TryGetValue<int>(
        [](const app::SharedAppConfig& c) { return c.BossConfig.SkinID; }, BOSS_ID_ERROR);
    const auto orSettings = [&](const SnakeLiveEvent* event) {
        return event && event->BossSkinID >= 0 ? event->BossSkinID : settingsSkin;
    };
    int id = BOSS_ID_ERROR;
    const GameType type =
        game::CoreGameController::current ? game::CoreGameController::current->GameType() : GameType::Normal;
    if (type == GameType::Event) {
        id = orSettings(events ? events->ActiveLiveEvent() : nullptr);
    } else if (type == GameType::Leaderboard) {
        id = orSettings(events ? events->ActiveLeaderboardEvent() : nullptr);
    } else if (static_cast<int>(type) > 4) {
        id = settingsSkin;
    } else if (const auto& challenge = skins::DailySkinChallengeManager::Current) {
        id = challenge->BossSkinID;
    }
    return id < 0 ? BOSS_ID_DEFAULT : id;
}

bool LiveEventHelper::IsLiveEventActive() {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!LiveEventAssetHelper::IsDoneLoading() || !events || !events->IsEventActive()) return false;
    const SnakeLiveEvent* event = events->ActiveLiveEvent();
    // all_of is true for an empty list, so an event without skin IDs must be turned away here, and
    // so must one with fewer skins than IDs.
    if (!event || events->ActiveLiveEventSkins().size() < event->SkinIDs.size() || event->SkinIDs.empty()) {
        return false;
    }
    return std::ranges::all_of(events->ActiveLiveEventSkins(), [](const SkinPtr& skin) { return skin->HasAsset(); });
}

int LiveEventHelper::GetBossSkinIDForEventWithKey(std::string_view eventKey) {
    // The key is the event ID as decimal text, the form that IsQualifiedForBoss builds; other text
    // and unknown events give -1.
    const auto id = engine::ParseNumber<int>(eventKey);
    const LiveEventManager* events = LiveEventManager::Current;
    const SnakeLiveEvent* event = id && events ? events->GetLiveEventWithID(*id) : nullptr;
    return event ? event->BossSkinID : -1;
}

bool LiveEventHelper::HasSuccessfullyClaimedReward(std::string_view eventKey) {
    const SkinPtr boss = SkinOfId(GetBossSkinIDForEventWithKey(eventKey));
    return boss && (skins::SkinHelper::IsSkinUnlocked(boss) || !boss->IsLocked());
}

// The sequence

LastChance::~LastChance() {
    ui::UImanager::onPlayerScoreUpdate.Remove(std::exchange(_bossScoreListener, engine::ListenerId::None));
}

bool LastChance::IsConfigurationCurrent() {
    const auto& flights = LiveEventFlightsManager::Current;
    // Not current only while the answer after a return is awaited and the flights feature is on;
    // without a manager or with the feature off there is nothing to wait for.
    return !flights || !flights->IsAwaitingAfterReturn() ||
           !app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::LiveEventSpecificFlights);
}

void LastChance::Choose() {
    // Woken after weeks, the game holds the configuration of the day it went away: the event that ended last is
    // chosen once the back end has said which it is, so that a launch and a return to the open game choose the same.
    if (!IsConfigurationCurrent()) return;
    // An offer made closes the offers of the events that ended before it: a return that missed several events offers
    // the newest one's, and after it no older one.
    std::int64_t offeredEnd = std::numeric_limits<std::int64_t>::min();
    // The first pass finds the end of the newest event already offered. With ends at 100, 200 and
    // 300 and an offer made for 200, only the event that ended at 300 can still be chosen.
    for (const auto& event : _events.PreviousLiveEvents()) {
        const bool wasOffered = LocalUser::LastShownLastChanceEventID() == event->ID ||
                                std::ranges::count(LocalUser::ShownLastChanceEventIDs(), event->ID) > 0;
        if (wasOffered) offeredEnd = std::max(offeredEnd, event->EndDate);
    }
    std::shared_ptr<SnakeLiveEvent> chosen;
    for (const auto& event : _events.PreviousLiveEvents()) {
        if (event->EndDate <= offeredEnd || !_events.IsQualifiedForLastChance(event.get())) continue;
        // The comparison lets the later entry win when two events end at the same second.
        if (!chosen || event->EndDate >= chosen->EndDate) chosen = event;
    }
    // Without a candidate an earlier choice stays.
    if (chosen) _LastChanceEvent = chosen;
}

void LastChance::LoadEvent() {
    _LastChanceBossSkin = nullptr;
    if (!_LastChanceEvent) return;
    _LastChanceBossSkin = _LastChanceEvent->BossSkin();
    if (!_LastChanceBossSkin) _LastChanceBossSkin = SkinOfId(_LastChanceEvent->BossSkinID);
    app::Log::Verbose("LiveEventManager", fmt::format("{} {} loading.", _LastChanceEvent->ID, _LastChanceEvent->Name));
    // No completion is needed: Load accepts null and publishes LiveEventReadyEvent on success.
    _LastChanceEvent->Load(nullptr);
}

void LastChance::OnProfileReplaced() {
    // Replacing the data of the same profile must not break off an offer under way; _offeredTo was
    // noted when the popup was shown. Any other case drops the offer.
    if (_IsLastChanceActive && _offeredTo == LocalUser::GetHalvaneProfileId()) return;
    if (_LastChanceEvent) _LastChanceEvent->ResetActiveSkin();
    _IsLastChanceActive = false;
    _isStartingGame = false;
}

void LastChance::OnGameStart() {
    // A listener that is already there is kept; a second one would report each score twice.
    if (!IsBossGame() || _bossScoreListener != engine::ListenerId::None) return;
    // Held by the manager, so that a manager gone takes the listener with it.
    _bossScoreListener = ui::UImanager::onPlayerScoreUpdate.Add(
        &_events, [this](int score) { _events.OnLastChanceBossScoreUpdate(score); });
}

void LastChance::OnGameEnd() {
    ui::UImanager::onPlayerScoreUpdate.Remove(std::exchange(_bossScoreListener, engine::ListenerId::None));
}

bool LastChance::IsBossGame() const {
    const SkinPtr boss = BossSkin();
    // True only after TryToSetupGame has chosen the boss as the skin to unlock; with another skin
    // the score is not watched.
    return _IsLastChanceActive && boss && _LastChanceSkinToUnlock && boss == _LastChanceSkinToUnlock &&
           LiveEventManager::EventLeaderboardEnabled();
}

std::string LastChance::BossName() const {
    const SkinPtr boss = BossSkin();
    return boss ? LiveEventManager::GetLocalizedBossSkinName(boss->ID) : "";
}

LastChanceStep LastChance::Step() const {
    return LiveEventHelper::GetLastChanceStep(_LastChanceEvent.get());
}

bool LastChance::IsQualified(const SnakeLiveEvent* liveEvent) const {
    if (!liveEvent || !liveEvent->HasEnded()) return false;
    if (!LiveEventHelper::IsUserQualifiedForLastChance(liveEvent)) return false;
    if (!LiveEventHelper::IsWithinAvailabilityDays(liveEvent)) return false;
    // Counts the entries from this event to the list's end, itself included. The last one gives 1,
    // so a limit of 3 lets the last two through.
    const auto first = std::ranges::find(_events.PreviousLiveEvents(), liveEvent->ID, &SnakeLiveEvent::ID);
    const auto sinceFirst = std::distance(first, _events.PreviousLiveEvents().end());
    return sinceFirst < app::SharedAppConfig::Tuning().EventLeaderboardBackdateRewardCount;
}

bool LastChance::IsQualifiedForBoss() {
    // Cleared first, so an early return leaves no reward of an earlier call for ShowPopup. A
    // reward found is kept even when the answer is no.
    _CachedReward.reset();
    if (!LiveEventManager::EventLeaderboardEnabled() || !_LastChanceEvent) return false;
    const auto& claims = leaderboards::EventLeaderboardCompletionManager::Current;
    if (!claims) return false;
    const std::string key = std::to_string(_LastChanceEvent->ID);
    const auto reward =
        std::ranges::find(claims->BackupRewardQueue, key, &leaderboards::EventLeaderboardReward::eventKey);
    if (reward == claims->BackupRewardQueue.end()) return false;
    _CachedReward = *reward;
    // A board without a queued entry has already been turned away; one that is queued and not
    // marked as a success qualifies.
    return !reward->success && LiveEventHelper::IsWithinAvailabilityDays(_LastChanceEvent.get());
}

bool LastChance::IsSetupValid() const {
    if (!_LastChanceEvent) return false;
    // The check rebuilds the event's skins, so TryToSetupGame takes its reference to the ladder
    // only afterwards.
    _LastChanceEvent->ResetSkins();
    _LastChanceEvent->SetupLiveEventSkins();
    const int count = static_cast<int>(_LastChanceEvent->EventSkins.size());
    if (count < 3) return false;
    return Step() == LastChanceStep::Step4 || _LastChanceEvent->CurrentSkinIndex() < count;
}

bool LastChance::ShouldBlockForNewUser() const {
    return _LastChanceEvent && app::SharedAppConfig::Tuning().PreventLastChanceForNewUsers &&
           player::UserInstallDate::ServerEpochTimestamp() >= _LastChanceEvent->EndDate;
}

// Prepares the arena and the skin to win, and names the reason if it cannot. Participation is
// refreshed before the branch that reads it, and the skin's unlock condition is registered
// according to the step. StartGame relies on the skin chosen here.
LastChancePopupShowResult LastChance::TryToSetupGame(LastChanceStep step) {
    if (!IsSetupValid()) return LastChancePopupShowResult::SetupInvalid;
    if (ShouldBlockForNewUser()) return LastChancePopupShowResult::BlockedForNewUser;
    _LastChanceEvent->UpdateParticipationStatus();
    _activeStep = step;

    const skins::SkinList& ladder = _LastChanceEvent->EventSkins;
    const int index = LadderIndexOf(step);
    if (step == LastChanceStep::Step4) {
        _LastChanceSkinToUnlock = BossSkin();
    } else {
        // LadderIndexOf does no range check, so the ladder must not be read before this.
        if (index >= static_cast<int>(ladder.size())) return LastChancePopupShowResult::SkinIndexExceedsLiveEventSkins;
        _LastChanceSkinToUnlock = ladder[index];
    }
    // A player who did not take part gets a task of its own for the first skin: the configured
    // condition, or the second ladder skin's if the configured one does not exist. It is reset so
    // that progress made earlier does not count.
    if (step == LastChanceStep::Step0 && !_LastChanceEvent->DidParticipate) {
        const auto& conditions = skins::UnlockConditionController::Current;
        int conditionId = LiveEventHelper::LastChanceStep0UnlockConditionID();
        if (conditions && !conditions->IsUnlockConditionExist(conditionId) && ladder.size() > 1) {
            conditionId = ladder[1]->UnlockConditionID;
        }
        if (conditions) {
            if (const auto condition = conditions->GetUnlockCondition(conditionId)) condition->Reset();
        }
        _LastChanceSkinToUnlock->RegisterSkinWithSpecificUnlockCondition(conditionId);
    } else if (step != LastChanceStep::Step4) {
        _LastChanceSkinToUnlock->RegisterSkinUnlockCondition();
    }
    if (const auto& stage = game::StageManager::current) stage->InitializeStageWithGameType(GameType::Event, true);
    _events.SetHasShownLiveEvent();
    return LastChancePopupShowResult::Ok;
}

void LastChance::ShowPopup(SnakeLiveEvent* liveEvent, LastChanceStep step) {
    // Raised before the popup is filled and withdrawn if that fails, before the arena or the game
    // state is touched.
    _IsLastChanceActive = true;
    _offeredTo = LocalUser::GetHalvaneProfileId();
    if (!_events.UpdateLastChancePopUp(liveEvent, step, _CachedReward)) {
        _IsLastChanceActive = false;
        return;
    }
    // From here the ended event's look is the one that shows: the arena behind the offer, dressed for the running
    // event a moment ago, takes it too.
    if (const auto& pellets = game::eatableObjectSpriteManager::current) pellets->UpdateLiveEventSprites();
    if (const auto& stage = game::StageManager::current) stage->InitializeStageWithGameType(GameType::Event, true);
    if (game::CoreGameController::current) {
        game::CoreGameController::current->SetState(game::gameState::OnLiveEventLastChancePopup);
    }
}

bool LastChance::UpdatePopUp(SnakeLiveEvent* liveEvent, LastChanceStep step,
                             const std::optional<leaderboards::EventLeaderboardReward>& reward) {
    const auto& screens = ui::UImanager::current;
    ui::EventLastChancePopup* popup =
        screens && screens->LiveEventLastChancePopup
            ? screens->LiveEventLastChancePopup->GetComponentInChildren<ui::EventLastChancePopup>(true)
            : nullptr;
    if (!liveEvent || !popup) return false;
    const std::string key = std::to_string(liveEvent->ID);
    // Stands in for a rank that is not known here; only Step4 with a reward replaces it.
    std::string rank = "200+";
    if (step == LastChanceStep::Step0 || step == LastChanceStep::Step1) {
        if (liveEvent->EventSkins.empty()) {
            popup->DismissWithErrorLog(key, "firstStepSkin is null");
            return false;
        }
        _events.TrySetupFirstSkinCondition(step, _LastChanceSkinToUnlock);
    } else if (step == LastChanceStep::Step4 && reward) {
        rank = reward->rank;
    }
    popup->SetAsParticipant(liveEvent->DidParticipate);
    popup->SetRankAndEventKey(rank, key);
    popup->SetupLastChanceUI(step);
    return true;
}

void LastChance::TrySetupFirstSkinCondition(LastChanceStep step, const SkinPtr& firstStepSkin) {
    if (step != LastChanceStep::Step1 || !firstStepSkin) return;
    // One short of the goal, so that a single point more wins the skin. Goal 10 and progress 3
    // store before 3 and set 9, then write 9. On the second call the progress already equals set
    // and the record is for the same skin, so the 3 is not replaced by 9.
    const int set = firstStepSkin->UnlockConditionRequiredValue() - 1;
    const int before = firstStepSkin->UnlockConditionCurrentValue();
    // Set again as the game starts: what it was before the offer stays the value to go back to.
    const std::optional<FirstSkinProgress> stored = StoredFirstSkinProgress();
    if (before != set || !stored || stored->skin != firstStepSkin->ID) {
        // Saved before the condition is changed, so that a stop in between still leaves the value
        // to go back to.
        engine::Preferences::SetString(FirstSkinProgressKey, fmt::format("{} {} {}", firstStepSkin->ID, before, set));
        engine::Preferences::Save();
    }
    firstStepSkin->SetUnlockConditionWithValue(set);
}

void LastChance::RestoreFirstSkinProgress() {
    if (!engine::Preferences::HasKey(FirstSkinProgressKey)) return;
    const std::optional<FirstSkinProgress> stored = StoredFirstSkinProgress();
    const SkinPtr skin = stored ? SkinOfId(stored->skin) : nullptr;
    std::optional<player::SkinUserInfo> record = stored ? LocalUser::GetSkinUserInfo(stored->skin) : std::nullopt;
    // Still at the value that the offer wrote, so nothing was added since. The catalogue's skin
    // and the profile's record are tested separately, and each is put back only if it still holds
    // that value.
    const bool isSkinSet = skin && skin->UnlockConditionCurrentValue() == stored->set;
    // At a launch the profile may not be read yet: the next look decides.
    if (stored && !record && !isSkinSet) return;
    // Removed before the values are written back, so a restore is tried once; a malformed record
    // goes the same way.
    engine::Preferences::DeleteKey(FirstSkinProgressKey);
    engine::Preferences::Save();
    // A skin won stays won, and progress made in the game stays.
    if (!stored || LocalUser::IsSkinUnlocked(stored->skin) ||
        (skin && (!skin->IsLocked() || skins::SkinHelper::IsSkinUnlocked(skin)))) {
        return;
    }
    if (isSkinSet) skin->SetUnlockConditionWithValue(stored->before);
    if (record && record->UnlockConditionUserInfo.CurrentValue == stored->set) {
        // The profile keeps the larger of two values for a skin, so the lower one is written over it.
        record->UnlockConditionUserInfo.CurrentValue = stored->before;
        LocalUser::Update([record] { LocalUser::OverrideSkinUserInfo(*record); });
    }
}

void LastChance::ShowAllSkinsUnlockedPopup() {
    const auto& screens = ui::UImanager::current;
    engine::SceneObject* popup = screens ? screens->lastChanceAllSkinsUnlockedPopup.Get() : nullptr;
    if (auto* allSkins = popup ? popup->GetComponent<ui::LastChanceAllSkinsUnlockedPopup>() : nullptr) {
        // Which records the event as shown.
        allSkins->Setup(_LastChanceEvent.get());
    }
    if (game::CoreGameController::current) {
        game::CoreGameController::current->SetState(game::gameState::onLastChanceAllSkinsUnlockedPopup);
    }
}

/// A Last Chance boss game is played when the board's reward was missed; its score to beat is that of the rival who
/// took the last rewarded place, kept per event as the board's scores come in.
void LastChance::OnEventLeaderboardScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched) const {
    const SnakeLiveEvent* board = leaderboards::EventLeaderboardManager::CurrentLiveEventWithLeaderboard();
    if (!board || !fetched.scores || board->LeaderboardRequiredValue <= 0) return;
    std::vector<const leaderboards::GlobalLeaderboardObject*> rivals;
    for (const auto& row : *fetched.scores) {
        if (!row.isPlayer) rivals.push_back(&row);
    }
    if (rivals.empty()) return;
    // Stable, so that rivals with equal scores keep the order in which the board sent them.
    std::ranges::stable_sort(rivals, std::greater(), [](const auto* row) { return row->ScoreValue(); });
    // With 3 required and rivals at 900, 700, 500 and 400 this is the 500; with only the first two
    // it is the 700. The checks above keep the index at 0 or more.
    const auto& edge = *rivals[std::min<std::size_t>(rivals.size(), board->LeaderboardRequiredValue) - 1];
    const std::string eventId = std::to_string(board->ID);
    // Capped to int, because StartGame parses the text back as one.
    const std::string score = std::to_string(engine::SaturatingCast<int>(static_cast<double>(edge.ScoreValue())));
    player::EventLeaderboardScoreTarget kept;
    if (LocalUser::TryGetLastChanceTarget(eventId, kept) && kept.Name == edge.facebookName && kept.Score == score)
        return;
    LocalUser::Update(
        [eventId, name = edge.facebookName, score] { LocalUser::RecordEventLastChanceTarget(eventId, name, score); });
}

// Turns the offer into a game. The feature is ended, pointed at the ended event and started again,
// and the skins are rebuilt for it; the active event is therefore asked for again below and not
// reused from `current`. The score to beat and the first skin's progress are set before
// StartLiveEvent, which comes last so that the game finds them in place.
void LastChance::StartGame() {
    if (!_LastChanceEvent || !_LastChanceSkinToUnlock) return;
    _isStartingGame = true;
    // Done before the feature is switched, while the active event is still the one whose condition
    // has to go.
    if (SnakeLiveEvent* current = _events.ActiveLiveEvent()) current->UnRegisterActiveSkinUnlockCondition();
    _events.Feature()->EndEvent();
    _events.Feature()->SetEventTo(_LastChanceEvent->ID);
    _events.Feature()->StartEvent();
    _events.ResetSkins();
    _events.SetupLiveEventSkins(nullptr);
    if (const auto& pellets = game::eatableObjectSpriteManager::current) pellets->UpdateLiveEventSprites();
    if (const auto& stage = game::StageManager::current) stage->InitializeStageWithGameType(GameType::Event, true);

    // The default stands if no target was kept for this event or its score is not a number.
    _LastChanceScoreToBeat = StepFourDefaultScoreToBeat;
    player::EventLeaderboardScoreTarget target;
    if (LocalUser::TryGetLastChanceTarget(std::to_string(_LastChanceEvent->ID), target)) {
        if (const auto score = engine::ParseNumber<int>(target.Score)) _LastChanceScoreToBeat = *score;
    }
    _events.TrySetupFirstSkinCondition(_events.GetLastChanceStep(), _LastChanceSkinToUnlock);

    // Read before it is forced to true, and put back by OnEnded.
    _hasShownCurrentLiveEventTutorialCache = LocalUser::HasShownCurrentLiveEventTutorial();
    _hasCachedTutorialFlag = true;
    LocalUser::Update([] { LocalUser::SetHasShownCurrentLiveEventTutorial(true); });
    if (SnakeLiveEvent* event = _events.ActiveLiveEvent()) event->SetActiveSkin(_LastChanceSkinToUnlock);
    // Marked as shown for good when its game starts, so that a game cut off at any moment leaves the offer where the
    // game's end would.
    MarkOfferShown(_LastChanceEvent->ID);
    _events.StartLiveEvent(GameType::Event);
}

void LastChance::OnBossScoreUpdate(int score) {
    // Reaching the target is enough: against 500, a score of 499 only refreshes the task's text
    // and 500 completes the boss's condition.
    if (score < _LastChanceScoreToBeat) {
        if (const auto& task = LiveEventInGameTask::Current) task->UpdateTaskText(score, _LastChanceScoreToBeat);
        return;
    }
    const SkinPtr boss = BossSkin();
    // Scores can go on coming after the win; a boss no longer locked ends them here, so the popup
    // is not shown again.
    if (!boss || !boss->IsLocked()) return;
    boss->CompleteUnlockConditionWithValue(BossScoreReward);
    if (const auto& popups = LiveEventPopupManager::Current) popups->ShowUnlockedEventSkinPopup(boss->ID);
    if (const auto& task = LiveEventInGameTask::Current) task->TaskComplete();
}

// Ends the sequence after a game and after a declined offer alike. The first skin's progress goes
// back before the event's skins are unregistered, and the look of pellets and arena is restored
// last.
void LastChance::OnEnded(const std::function<void()>& saveCompletion) {
    const int eventId = _LastChanceEvent ? _LastChanceEvent->ID : 0;
    MarkOfferShown(eventId);
    _IsLastChanceActive = false;
    RestoreFirstSkinProgress();
    if (_LastChanceEvent) {
        _LastChanceEvent->ResetActiveSkin();
        _LastChanceEvent->UnRegisterAllSkins();
    }
    if (_events.Feature()) _events.Feature()->Refresh();
    _isStartingGame = false;
    _events.SetHasShownLiveEvent();
    // Only a game that was started took the tutorial flag over; an offer declined leaves it as it is.
    const bool restore = std::exchange(_hasCachedTutorialFlag, false);
    // The caller's completion runs inside the update, after the flag, so what it writes to the
    // profile belongs to the same change.
    LocalUser::Update([restore, flag = _hasShownCurrentLiveEventTutorialCache, saveCompletion] {
        if (restore) LocalUser::SetHasShownCurrentLiveEventTutorial(flag);
        if (saveCompletion) saveCompletion();
    });
    const SnakeLiveEvent* event = _events.ActiveLiveEvent();
    // The pellets that the offer or its game took from the ended event go back to the running one's.
    if (const auto& pellets = game::eatableObjectSpriteManager::current) pellets->UpdateLiveEventSprites();
    if (const auto& stage = game::StageManager::current) {
        stage->InitializeStageWithGameType(event && event->IsOngoing() ? GameType::Event : GameType::Normal, true);
    }
}

}  // namespace liveevents
