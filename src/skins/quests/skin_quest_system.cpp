/*
 * Runs skin quests by dividing server time, counted from the player's own origin, into equal slots
 * that walk through a pool of skins. InitQuestPool fills the pool from the enabled rotation and
 * swaps out skins already owned; LoadASkinQuest picks the skin of the running slot, and
 * StartCurrentQuest and EndCurrentQuest announce its life. TryToStartAQuest ties these steps
 * together, and game states, server time and returning from a pause lead to it. A delayed call is
 * set for the end of a limited quest. The player's profile keeps the origin, the last quest's skin
 * and the time until which a won quest stays.
 */
#include "skins/quests/skin_quest_system.h"

#include <cstdlib>

#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "app/time/server_time.h"
#include "engine/base/log.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/profile/local_user.h"
#include "player/toggles/player_toggle_settings.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_events.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "ui/settings/game_reset_confirmation_controller.h"
#include "ui/shell/end_ui_helper.h"

namespace skins {
namespace {

using app::GlobalObserver;
using game::gameState;
using player::LocalUser;

/// The slack after a slot's end, so that the call lands in the next slot.
constexpr float DelayMargin = 0.2f;

int SlotSeconds() {
    return app::SharedAppConfig::Tuning().LimitedSkinQuestTimeSeconds;
}

bool AreQuestsHidden() {
    return player::IsHidden(player::PlayerToggleSettingsHelper::GetState(player::PlayerToggleId::SkinQuestSystem));
}

// A negative id stands for no skin, as the pool uses -1 for a place it could not fill.
SkinPtr SkinOf(int skinID) {
    return SkinController::Current && skinID >= 0 ? SkinController::Current->GetSkin(skinID) : nullptr;
}

}  // namespace

// SkinQuest

SkinQuest& SkinQuest::MakeLimitedQuest(std::int64_t durationTime) {
    DurationTime = durationTime;
    return *this;
}

SkinQuest& SkinQuest::SetStartTime(std::int64_t startTime) {
    StartTime = startTime;
    return *this;
}

// Gives -1 when there is no end to wait for: the quest is unlimited or has not started here. A
// start of 11800 with a duration of 3600 ends at 15400.
std::int64_t SkinQuest::GetEndTime() const {
    return HasStartedLocally && DurationTime > 0 ? StartTime + DurationTime : -1;
}

void SkinQuest::ResetSkinProgress() {
    if (!IsALimitedQuest() || !SkinToUnlock) return;
    SkinToUnlock->TryToResetProgressForQuest();
    // Progress merges keep the larger value, so a reset must overwrite the profile's record.
    if (const auto record = SkinToUnlock->GetUserInfo()) {
        LocalUser::Update([&record] { LocalUser::OverrideSkinUserInfo(*record); });
    }
}

// LimitedQuestSkinCalculator

const std::vector<app::QuestRotationConfig>& LimitedQuestSkinCalculator::GetEnabledQuests() {
    if (!_enabledQuests) {
        _enabledQuests.emplace();
        // Read together with the rows, so that the flag describes the same tables the list was
        // built from.
        _standsInForLostTables = app::LocalConfig::StandsInForLostTables();
        if (const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig()) {
            for (const auto& row : config->LimitedQuestRotation) {
                if (row && row->Enable) _enabledQuests->push_back(*row);
            }
        }
    }
    return *_enabledQuests;
}

// Returns the slot's place in the rotation and, through secondsElapsed, how far into the slot the
// moment lies. With 3 quests of 3600 seconds and 12000 elapsed, 12000 / 3600 is 3 and 3 % 3 is 0,
// so the first quest is on again; 12000 % 10800 % 3600 leaves 1200 seconds. A result of -1 means
// no slot can be told.
int LimitedQuestSkinCalculator::GetIndexFromOrigin(std::int64_t origin, std::int64_t now, int& secondsElapsed) {
    secondsElapsed = 0;
    const int count = GetEnabledQuestCount();
    const int slot = SlotSeconds();
    // A slot of no length would divide by zero; such a rotation has no quests.
    if (count == 0 || !SkinQuestSystem::HasServerTime() || slot <= 0) return -1;
    const std::int64_t elapsed = now - origin;
    // In whole seconds, so that no rounding moves a moment into the next slot.
    secondsElapsed = static_cast<int>(elapsed % (static_cast<std::int64_t>(slot) * count) % slot);
    return static_cast<int>((elapsed / slot) % count);
}

// SkinQuestSystem

std::int64_t SkinQuestSystem::Now() {
    return app::GameTime::ServerTimeStamp();
}

bool SkinQuestSystem::HasServerTime() {
    return app::GameTime::IsServerTimeAvailable();
}

// An empty list gives 0, which is no valid position in it, so callers check the size before using
// the result.
int SkinQuestSystem::GetSafeIndex(int index, int listCount) {
    return listCount > 0 ? std::abs(index) % listCount : 0;
}

bool SkinQuestSystem::IsPastSessionCount() const {
    return SessionGameCount >= app::SharedAppConfig::Tuning().LimitedSkinQuestShowAfterGame;
}

void SkinQuestSystem::OnEnable() {
    KomponentSingleton::OnEnable();
    GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(this, &SkinQuestSystem::OnGameStateChanged);
    GlobalObserver::AddObserver<app::OnServerTimeRequestCompleteEvent>(this, &SkinQuestSystem::OnServerTimeFetched);
    GlobalObserver::AddObserver<OnFinishLoadingSkinEvent>(this, &SkinQuestSystem::OnSkinsLoaded);
    player::CloudSaveManager::OnCloudSaveDownloadFinished.Add(this, &SkinQuestSystem::OnCloudSaveDownloaded);
    ui::GameResetConfirmationController::OnGameFinishedResetting.Add(this, &SkinQuestSystem::ResetSkinQuestSystem);
}

void SkinQuestSystem::OnDisable() {
    KomponentSingleton::OnDisable();
    GlobalObserver::RemoveObserver<game::OnGameStateChangedEvent>(this, &SkinQuestSystem::OnGameStateChanged);
    GlobalObserver::RemoveObserver<app::OnServerTimeRequestCompleteEvent>(this, &SkinQuestSystem::OnServerTimeFetched);
    GlobalObserver::RemoveObserver<OnFinishLoadingSkinEvent>(this, &SkinQuestSystem::OnSkinsLoaded);
    player::CloudSaveManager::OnCloudSaveDownloadFinished.RemoveAll(this);
    ui::GameResetConfirmationController::OnGameFinishedResetting.RemoveAll(this);
}

void SkinQuestSystem::OnApplicationPause(bool isPaused) {
    if (!_currentSkinQuest) return;
    if (isPaused) {
        engine::LogInfo("[SkinQuest] cancelled delay");
        // The wait is worked out afresh from server time on return. A call left pending would
        // block that, since TrytoUpdateQuestAfterDelay does nothing while one is waiting.
        CancelDelayedUpdate();
        return;
    }
    if (!HasServerTime()) return;
    // For an end at 4600, a return at 4000 waits 600 seconds more. A return at 5000 gives a
    // negative delay and sets no call; TryToStartAQuest then deals with the overdue quest.
    if (_currentSkinQuest->IsALimitedQuest()) TrytoUpdateQuestAfterDelay(_currentSkinQuest->GetEndTime() - Now());
    TryToStartAQuest();
}

void SkinQuestSystem::OnGameStateChanged(const game::OnGameStateChangedEvent& event) {
    switch (event.currentGameState) {
        case gameState::onHalvaneProfileSwitching:
        case gameState::onHalvaneProfileSignedOut: SetQuestAsideForProfileSwitch(); break;
        // No quest is ended or started by a state change into play; the other states try, and a
        // death is counted first.
        case gameState::inGame: break;
        default:
            if (event.currentGameState == gameState::onDeath) ++SessionGameCount;
            TryToStartAQuest();
    }
}

void SkinQuestSystem::OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent&) {
    const auto& match = game::CoreGameController::current;
    if (match && match->state() == gameState::onEndMenu) TryToStartAQuest();
}

void SkinQuestSystem::OnCloudSaveDownloaded() {
    engine::LogInfo("[SkinQuest] cloud save finished, reloading");
    ReloadPool();
}

void SkinQuestSystem::ResetSkinQuestSystem() {
    // EndCurrentQuest leaves an unlimited quest alone while its skin is locked, but ClearQuests
    // drops the quest either way.
    if (_currentSkinQuest) EndCurrentQuest();
    ClearQuests();
}

void SkinQuestSystem::SetQuestAsideForProfileSwitch() {
    // Ending it would wipe the departing player's progress; only the gate on what counts must close.
    if (_currentSkinQuest) OnSkinQuestEndedEvent.Invoke();
    ClearQuests();
}

void SkinQuestSystem::ClearQuests() {
    CancelDelayedUpdate();
    _currentSkinQuest.reset();
    _nextSkinQuest = nullptr;
    QuestShowedCount = 0;
    _availableSkinQuests.clear();
    _nextQuestIndex = 0;
    _isQuestSystemActive = false;
}

// Skins already won are granted first, because InitQuestPool fills the pool by what is unlocked,
// and they are granted even when quests are hidden. The current quest is left as it is.
void SkinQuestSystem::ReloadPool() {
    GrantWonQuestSkins();
    if (AreQuestsHidden()) return;
    QuestShowedCount = 0;
    _availableSkinQuests.clear();
    InitQuestPool();
}

void SkinQuestSystem::GrantWonQuestSkins() {
    const auto& conditions = UnlockConditionController::Current;
    if (!conditions || !SkinController::Current || !LocalUser::IsSignedInProfileLoaded()) return;
    for (const SkinPtr& skin : SkinController::Current->GetAllSkins()) {
        if (skin->IsASkinQuest()) conditions->CompleteIfReached(*skin);
    }
}

// Needs server time and leaves the pool as it was without it. LoadASkinQuest uses the slot number
// as a position in this list, so a replacement is written in the same place and the others do not
// move.
void SkinQuestSystem::InitQuestPool() {
    if (!HasServerTime()) return;
    const auto& rows = _limitedRotation.GetEnabledQuests();
    if (rows.empty() || !SkinController::Current) {
        _isQuestSystemActive = false;
        return;
    }
    for (const auto& row : rows) {
        if (std::ranges::find(_availableSkinQuests, row.SkinID) == _availableSkinQuests.end()) {
            _availableSkinQuests.push_back(row.SkinID);
        }
    }
    LogPool("[SkinQuest] QuestList before");
    const std::int64_t now = Now();
    for (int position = 0; position < static_cast<int>(_availableSkinQuests.size()); ++position) {
        const int skinID = _availableSkinQuests[static_cast<std::size_t>(position)];
        // A skin won in the slot that is still running keeps its place until that slot ends.
        if (!SkinHelper::IsSkinUnlocked(skinID) || HasRecentlyCompletedQuestUntil(now, position)) continue;
        int found = -1;
        // Starting from A, B, C, D with C and D unlocked, C's place has a locked skin 1 step back
        // and takes the first locked one ahead, A. D's place has one 2 steps back and takes the
        // second, B. The pool becomes A, B, A, B, so neighbouring won slots do not repeat one
        // skin.
        const SkinPtr replacement =
            GetNextAvailableQuestFromIndex(position, found, GetPreviouslyFailedSkinDistance(position));
        _availableSkinQuests[static_cast<std::size_t>(position)] = replacement ? replacement->ID : -1;
    }
    LogPool("[SkinQuest] QuestList after  -");
    // One unfilled place is enough to give up the limited rotation: the whole pool then holds a
    // single normal quest. If no normal quest is left either, the places hold -1 and
    // LoadASkinQuest starts nothing.
    if (std::ranges::find(_availableSkinQuests, -1) == _availableSkinQuests.end()) return;

    const int normal = NormalQuestSkinID();
    std::ranges::fill(_availableSkinQuests, normal);
    _nextSkinQuest = SkinOf(_availableSkinQuests.front());
    LogPool("[SkinQuest] QuestList Normal Quest");
}

int SkinQuestSystem::NormalQuestSkinID() const {
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    if (!config || !SkinController::Current) return -1;
    for (const auto& row : config->NormalQuestRotation) {
        if (row && SkinOf(row->SkinID) && !SkinHelper::IsSkinUnlocked(row->SkinID)) return row->SkinID;
    }
    return -1;
}

void SkinQuestSystem::LogPool(std::string_view title) const {
    std::string list;
    for (const int id : _availableSkinQuests) list += fmt::format("{}, ", id);
    engine::LogInfo("{} [{}]", title, list);
}

// Walks forward from the given position, wrapping round, and returns the nth locked skin. The walk
// goes round up to n times, so with one locked skin among 3 and n of 2, that skin is counted twice
// and returned on the second round. An n of 0 finds nothing.
SkinPtr SkinQuestSystem::GetNextAvailableQuestFromIndex(int calculatedIndex, int& outputIndex,
                                                        int nThLockedSkinAvailable) const {
    outputIndex = -1;
    const int size = static_cast<int>(_availableSkinQuests.size());
    if (size == 0) return nullptr;
    int n = nThLockedSkinAvailable;
    for (int i = 0; i < nThLockedSkinAvailable * size; ++i) {
        const int position = GetSafeIndex(calculatedIndex + i, size);
        const SkinPtr skin = SkinOf(_availableSkinQuests[static_cast<std::size_t>(position)]);
        if (!skin || SkinHelper::IsSkinUnlocked(skin)) continue;
        if (--n <= 0) {
            outputIndex = position;
            return skin;
        }
    }
    return nullptr;
}

// Looks at the rotation rows, not at the pool, whose places may already hold replacements. Fewer
// than two rows give 0, for which GetNextAvailableQuestFromIndex finds no skin, so a lone won
// quest makes way for the normal one.
int SkinQuestSystem::GetPreviouslyFailedSkinDistance(int calculatedIndex) {
    const auto& rows = _limitedRotation.GetEnabledQuests();
    const int count = static_cast<int>(rows.size());
    if (count < 2) return 0;
    for (int distance = 1; distance < count; ++distance) {
        const int skinID = rows[static_cast<std::size_t>(GetSafeIndex(calculatedIndex - distance, count))].SkinID;
        if (!SkinHelper::IsSkinUnlocked(skinID)) return distance;
    }
    return count - 1;
}

// True only while the wait time that KeepAWonQuestInItsSlot stored is still ahead and forIndex is
// the running slot. A negative wait time means that none is set.
bool SkinQuestSystem::HasRecentlyCompletedQuestUntil(std::int64_t currentTime, int forIndex) {
    const std::int64_t waitTime = LocalUser::LimitedQuestWaitTime();
    if (currentTime < 1 || waitTime < 0 || waitTime <= currentTime) return false;
    int secondsElapsed = 0;
    return _limitedRotation.GetIndexFromOrigin(LocalUser::LimitedQuestOriginTime(), currentTime, secondsElapsed) ==
           forIndex;
}

void SkinQuestSystem::LoadASkinQuest() {
    if (_currentSkinQuest || _availableSkinQuests.empty() || !HasServerTime() || !SkinController::Current) return;
    const std::int64_t now = Now();
    std::int64_t origin = LocalUser::LimitedQuestOriginTime();
    // A player without an origin gets the present moment, so their first slot is the first in the
    // pool and starts now.
    if (origin < 1) {
        origin = now;
        LocalUser::Update([now] { LocalUser::SetLimitedQuestOriginTime(now); });
    }
    int secondsElapsed = 0;
    const int slot = _limitedRotation.GetIndexFromOrigin(origin, now, secondsElapsed);
    if (slot < 0 || slot >= static_cast<int>(_availableSkinQuests.size())) return;
    const SkinPtr skin = SkinOf(_availableSkinQuests[static_cast<std::size_t>(slot)]);
    if (!skin) return;

    // Remembered so that TryToStartAQuest can notice when the coming skin has been unlocked and
    // rebuild the pool.
    _nextSkinQuest = GetNextAvailableQuestFromIndex(slot + 1, _nextQuestIndex, 1);
    ++QuestShowedCount;
    auto quest = std::make_unique<SkinQuest>(skin);
    // The quest starts where its slot did, not when it was loaded. With an origin of 1000, slots
    // of 3600 and a present of 13000, 1200 seconds have passed, so it runs from 11800 to 15400 and
    // ends with the slot.
    if (skin->IsALimitedSkinQuest()) quest->MakeLimitedQuest(SlotSeconds()).SetStartTime(now - secondsElapsed);
    _currentSkinQuest = std::move(quest);
}

void SkinQuestSystem::StartCurrentQuest() {
    SkinQuest& quest = *_currentSkinQuest;
    _isQuestSystemActive = true;
    const int skinID = quest.SkinToUnlock->ID;
    // A quest of a stand-in rotation neither takes the place of the player's own quest nor wipes what it gathered.
    if (!_limitedRotation.StandsInForLostTables() && LocalUser::LastQuestSkinID() != skinID &&
        !SkinHelper::IsSkinUnlocked(quest.SkinToUnlock)) {
        LocalUser::SetLastQuestSkinID(skinID);
        quest.ResetSkinProgress();
        LocalUser::SaveChanges();
    }
    // Must come before the delay is computed: an end time of -1 would give a negative delay, and
    // no call would be set.
    quest.StartLimitedQuest();
    if (quest.IsALimitedQuest()) TrytoUpdateQuestAfterDelay(quest.GetEndTime() - Now());
    OnSkinQuestStartedEvent.Invoke(quest);
}

bool SkinQuestSystem::CanEndAQuest() const {
    // An unlimited quest has an end time of -1 and passes this test too; EndCurrentQuest then
    // decides by whether its skin is unlocked.
    return _currentSkinQuest && _currentSkinQuest->GetEndTime() <= Now();
}

void SkinQuestSystem::EndCurrentQuest() {
    SkinQuest& quest = *_currentSkinQuest;
    if (quest.IsALimitedQuest()) {
        // The stand-in's slots may end a quest that the player's own tables still run.
        if (!_limitedRotation.StandsInForLostTables()) quest.ResetSkinProgress();
    } else if (!SkinHelper::IsSkinUnlocked(quest.SkinToUnlock)) {
        return;
    }
    CancelDelayedUpdate();
    // Sent while the quest still exists, so listeners can read it; it is dropped only afterwards.
    OnSkinQuestEndedEvent.Invoke();
    _currentSkinQuest.reset();
}

void SkinQuestSystem::EndSkinQuest(int skinId) {
    if (_currentSkinQuest && _currentSkinQuest->SkinToUnlock && _currentSkinQuest->SkinToUnlock->ID == skinId) {
        // The wait time is taken from the current quest, so it has to be stored before the quest
        // is ended.
        KeepAWonQuestInItsSlot();
        EndCurrentQuest();
    }
}

void SkinQuestSystem::KeepAWonQuestInItsSlot() {
    if (!_currentSkinQuest || !SkinHelper::IsSkinUnlocked(_currentSkinQuest->SkinToUnlock)) return;
    const std::int64_t wait = LocalUser::LimitedQuestWaitTime();
    // A mark that is not yet past is kept: with 15400 stored, nothing is written up to and
    // including 15400. From 15401 on, the end of the present quest replaces it.
    if (wait >= 0 && Now() - wait < 1) return;
    const std::int64_t end = _currentSkinQuest->GetEndTime();
    LocalUser::Update([end] { LocalUser::SetLimitedQuestWaitTime(end); });
}

// A call already waiting is not moved, so whoever needs a new time must cancel first. A delay of
// 600 becomes 600.2 seconds.
void SkinQuestSystem::TrytoUpdateQuestAfterDelay(std::int64_t delay) {
    if (delay < 0 || IsInvoking(&SkinQuestSystem::OnDelayedUpdate)) return;
    Invoke(&SkinQuestSystem::OnDelayedUpdate, static_cast<float>(delay) + DelayMargin);
}

void SkinQuestSystem::CancelDelayedUpdate() {
    CancelInvoke(&SkinQuestSystem::OnDelayedUpdate);
}

void SkinQuestSystem::TryToStartAQuest() {
    // A quest is planned on the player's origin, which only their own profile holds.
    if (!LocalUser::IsSignedInProfileLoaded()) return;
    // Goes round again after ending a quest, so that the next one starts within the same call. It
    // acts only while the centre banner end menu is the current one.
    for (;;) {
        if (ui::EndUIHelper::currentMainMenuType != ui::EndUIMenuType::CenterBannerEndMenu) return;
        SkinQuestProgressionPaused.Invoke(false);
        if (AreQuestsHidden()) {
            // Hidden, not ended: the skin keeps what it gathered for when the player brings quests back.
            _currentSkinQuest.reset();
            QuestShowedCount = 0;
            _availableSkinQuests.clear();
            SkinQuestProgressionPaused.Invoke(true);
            return;
        }
        // The pool is built anew when it is empty, when as many quests were shown as it has
        // places, or when the skin lined up next has been unlocked by other means.
        if (_availableSkinQuests.empty() || QuestShowedCount >= static_cast<int>(_availableSkinQuests.size()) ||
            (_nextSkinQuest && SkinHelper::IsSkinUnlocked(_nextSkinQuest))) {
            ReloadPool();
        }
        KeepAWonQuestInItsSlot();
        // Does nothing while a quest is current, so a running one is never replaced here.
        LoadASkinQuest();
        if (_currentSkinQuest && !_currentSkinQuest->HasQuestStarted()) {
            CancelDelayedUpdate();
            StartCurrentQuest();
            // Now rather than on the next pass, which may not come before the app ends.
            KeepAWonQuestInItsSlot();
            return;
        }
        if (!_currentSkinQuest || !CanEndAQuest()) return;
        EndCurrentQuest();
        // An unlimited quest with a locked skin survives EndCurrentQuest. Without this return the
        // loop would try to end it forever.
        if (_currentSkinQuest) return;
    }
}

}  // namespace skins
