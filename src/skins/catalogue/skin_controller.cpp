/*
 * Keeps the catalogue in step with the profile, the configuration and downloaded art. Start calls
 * Initialize, which loads the skins and then puts on the equipped one; several later events run
 * LoadSkins again, which binds each usable skin to its record. Progress flows back through the
 * callbacks set there: OnSkinUpdate collects changed skins in _updatedSkins for one merge at the
 * end of the frame, while OnSkinComplete lists the unlock and announces it straight away. A reload
 * first merges what was collected, except when the profile itself was replaced, where it is
 * dropped.
 */
#include "skins/catalogue/skin_controller.h"

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/events/while_alive.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/quests/skin_quest_system.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/menus/main_menu/center_banner_end_menu_ui.h"
#include "ui/settings/game_reset_confirmation_controller.h"

namespace skins {
namespace {

using app::GlobalObserver;
using liveevents::OnFinishLoadingEventAssetsEvent;
using player::LocalUser;

constexpr float UnlockLogDelay = 0.25f;

// Keeps the order in which items were first added; a repeated item changes nothing.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

void EndQuestFor(int skinID) {
    if (SkinQuestSystem::Current) SkinQuestSystem::Current->EndSkinQuest(skinID);
}

}  // namespace

// SkinHelper answers false to everything until Current is set here. The default ID stands in until
// SetupEquippedSkin has read the profile.
void SkinController::Awake() {
    Current = this;
    _fallbackSkin = std::make_shared<Skin>(_fallbackArt);
    _fallbackSkin->ID = EquippedSkinID = defaultSkinID();
}

void SkinController::OnEnable() {
    GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &SkinController::OnConfigUpdated);
    GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(this, &SkinController::OnEventAssetsLoaded);
    GlobalObserver::AddObserver<OnSkinReadyEvent>(this, &SkinController::OnSkinReady);
    GlobalObserver::AddObserver<game::OnGameWillStartEvent>(this, &SkinController::OnGameWillStart);
    player::CloudSaveManager::OnCloudSaveDownloadFinished.Add(this, &SkinController::OnCloudSaveDownloaded);
    // The event passes a bool that OnProfileReplaced does not take, hence the lambda. It is
    // registered under this owner, so RemoveAll(this) in OnDisable takes it off again.
    player::LoadLocalUserCommand::OnUserLoadedEvent.Add(this, [this](bool) { OnProfileReplaced(); });
    ui::GameResetConfirmationController::OnGameFinishedResetting.Add(this, &SkinController::OnProfileReplaced);
}

void SkinController::OnDisable() {
    GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &SkinController::OnConfigUpdated);
    GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(this, &SkinController::OnEventAssetsLoaded);
    GlobalObserver::RemoveObserver<OnSkinReadyEvent>(this, &SkinController::OnSkinReady);
    GlobalObserver::RemoveObserver<game::OnGameWillStartEvent>(this, &SkinController::OnGameWillStart);
    player::CloudSaveManager::OnCloudSaveDownloadFinished.RemoveAll(this);
    player::LoadLocalUserCommand::OnUserLoadedEvent.RemoveAll(this);
    ui::GameResetConfirmationController::OnGameFinishedResetting.RemoveAll(this);
}

void SkinController::Initialize() {
    // The exchange returns the old value, so the first call goes on and later ones stop here.
    if (std::exchange(_initialized, true)) return;
    LoadSkins();
    SetupEquippedSkin();
}

void SkinController::LoadSkins(bool notifyObservers) {
    // Progress of this frame would be lost to the older numbers in the profile.
    if (!_updatedSkins.empty()) SaveUpdatedSkins();
    ReloadAllSkins();
    // Done at each load, since the list may now hold skins that were not in it before, such as one
    // whose art has just arrived.
    for (const SkinPtr& skin : _allSkins) {
        skin->SkinUnlockConditionUpdated = app::WhileAlive(this, &SkinController::OnSkinUpdate);
        skin->SkinUnlockConditionCompleted = app::WhileAlive(this, &SkinController::OnSkinComplete);
        skin->IsSkinExternallyUnlocked = [](const Skin& asked) { return LocalUser::IsSkinUnlocked(asked.ID); };
        skin->Load(LocalUser::GetSkinUserInfo(skin->ID));
    }
    if (notifyObservers) GlobalObserver::NotifyObservers(OnFinishLoadingSkinEvent());
    UnlockConditionTracker::OnUpdateUnlockConditionMetrics();
}

void SkinController::OnConfigUpdated(const app::ConfigUpdatedEvent&) {
    // A copy, because the reload replaces the list that it is compared with.
    const SkinList before = _allSkins;
    ReloadAllSkins();
    // The lists compare by pointer, so equal means the same skin objects in the same order. Such
    // an object may still have an outdated binding, which the second test catches. Before
    // Initialize the fresh list is enough, as the binding follows there.
    if (!_initialized || (_allSkins == before && std::ranges::all_of(_allSkins, &Skin::IsBindingCurrent))) return;
    UnlockConditionController::Current->DropRetiredConditions();
    // The list for computer snakes was filtered from the old skins. It must be emptied before
    // SetupAIUsableSkins, which builds it anew and then adds the event's skins.
    _aiUsableSkins.reset();
    SetupAIUsableSkins();
    LoadSkins();
    NewSkinsLoaded = true;
}

void SkinController::OnRemoteSkinsLoaded() {
    LoadSkins();
    NewSkinsLoaded = true;
    const int chosen = LocalUser::EquippedSkin();
    // The equipped skin may be the default that stood in while the chosen one had no art. The
    // lookup by number finds only skins with art, so a choice that is still missing changes
    // nothing.
    if (!IsEquippedSkin(chosen) && SkinHelper::IsSkinUnlocked(chosen)) EquipSkin(chosen);
}

void SkinController::OnCloudSaveDownloaded() {
    EquippedSkinID = LocalUser::EquippedSkin();
    LoadSkins();
}

void SkinController::OnProfileReplaced() {
    // The day's login counts before the profile is announced, so what it has earned has not been seen yet.
    std::vector<int> earnedByLogin = SessionUnlocksEarnedByLogin();

    // These changes belong to the profile that was replaced. Left in the list, they would be
    // merged into the new one by LoadSkins.
    _updatedSkins.clear();
    // This empties the session's list as well as the profile's, which is why the login's unlocks
    // were copied out first and are put back into both below.
    ClearNewlyUnlockedSkins();
    for (const int id : earnedByLogin) LocalUser::Update([=] { LocalUser::AddNewlyUnlockedSkin(id); });
    currentSessionUnlockedSkinIds = std::move(earnedByLogin);
    LoadSkins();
    SetupEquippedSkin();
}

std::vector<int> SkinController::SessionUnlocksEarnedByLogin() {
    std::vector<int> earned = currentSessionUnlockedSkinIds;
    std::erase_if(earned, [this](int id) {
        const SkinPtr skin = GetSkin(id);
        // The first test is false for a null skin too, so the type is read only from a skin that
        // was found.
        return !SkinHelper::IsSkinUnlockedExternally(skin) ||
               skin->UnlockType() != UnlockConditionType::ConsecutiveLogin;
    });
    return earned;
}

void SkinController::SetupAIUsableSkins() {
    if (!liveevents::LiveEventManager::Current) return;
    const std::vector<int> eventSkins = liveevents::LiveEventManager::Current->GetAllLiveEventSkinIDs();
    for (const SkinPtr& skin : GetAllSkins()) {
        if (std::ranges::count(eventSkins, skin->ID) == 0) continue;
        // Called for its effect: it fills the optional list, which the next line dereferences.
        AIUsableSkins();
        _aiUsableSkins->push_back(skin);
    }
}

/// A revive counts before the equipped skin is checked, since it may unlock that very skin; the spawn then wears it.
void SkinController::OnGameWillStart(const game::OnGameWillStartEvent&) {
    const game::CoreGameController* match = game::CoreGameController::current;
    if (match && match->RestartType == game::RestartType::fromLastLength) UnlockConditionTracker::OnRevive();
    SetupEquippedSkin();
}

void SkinController::SetupEquippedSkin() {
    // Asks the whole database, not just the skins with art, so that a skin still without its art
    // can be told from one that is unknown or disabled.
    const SkinPtr chosen = GetSkin(LocalUser::EquippedSkin(), true);
    if (chosen && !chosen->IsReady()) {
        // The profile keeps its choice for when the art arrives.
        EquippedSkinID = defaultSkinID();
    } else if (SkinHelper::IsSkinUnlocked(chosen)) {
        EquippedSkinID = chosen->ID;
    } else {
        // Reached when the skin is unknown, disabled or locked. Unlike the case of missing art,
        // this overwrites the choice in the profile.
        EquipDefaultSkin(true);
    }
}

void SkinController::EquipSkin(int skinID, bool ignoreTracker) {
    // The flag marks a change that the player did not make: it is not tracked, and the skin is not
    // added to the profile's unlocked ones.
    if (!ignoreTracker) UnlockConditionTracker::OnSkinChange();
    EquippedSkinID = skinID;
    // A merge with the cloud save takes off any skin that the profile does not list, and nothing else lists a free one.
    const bool needsListing =
        !ignoreTracker && SkinHelper::IsSkinUnlocked(skinID) && !LocalUser::IsSkinUnlocked(skinID);
    LocalUser::Update([=] {
        if (needsListing) LocalUser::AddUnlockedSkin(skinID);
        LocalUser::EquipSkin(skinID);
    });
}

void SkinController::IncreaseSkinUseCount(int skinID) {
    // The saturating sum keeps a count at the top of its range from overflowing. A skin that is
    // disabled or lacks its art is not counted.
    if (const SkinPtr skin = GetSkin(skinID)) skin->SetSkinUseCount(engine::SaturatingAdd(skin->SkinUseCount(), 1));
}

void SkinController::ClearNewlyUnlockedSkins() {
    LocalUser::Update(LocalUser::ClearNewlyUnlockedSkins);
    currentSessionUnlockedSkinIds.clear();
    NewSkinsLoaded = false;
}

void SkinController::OnSkinUpdate(Skin& skin) {
    AddOnce(_updatedSkins, skin.shared_from_this());
    // One routine serves the whole frame: if three skins change, the first starts it and the other
    // two only join the list.
    if (!_saving) _saving = StartRoutine(SaveAtEndOfFrame());
}

Routine SkinController::SaveAtEndOfFrame() {
    co_await engine::EndOfFrame();
    // The list may be empty by now, since a reload saves it early and a replaced profile clears
    // it.
    if (!_updatedSkins.empty()) SaveUpdatedSkins();
}

void SkinController::SaveUpdatedSkins() {
    const auto merge = [this] {
        // The exchange empties the list before the loop, so a change reported during the merge is
        // kept for the next one and does not disturb the iteration. Skins without a record are
        // passed over.
        for (const SkinPtr& skin : std::exchange(_updatedSkins, {})) {
            if (const auto record = skin->GetUserInfo()) LocalUser::MergeAddSkinUserInfo(*record);
        }
    };
    // During a match the progress is merged without asking for a save.
    LocalUser::Update(merge, {.save = !game::CoreGameController::IsInState(game::gameState::inGame)});
}

void SkinController::OnSkinComplete(Skin& skin) {
    const int id = skin.ID;
    // A repeated completion ends here, and so does that of a skin already granted, so neither is
    // announced.
    if (LocalUser::IsSkinUnlocked(id)) return;
    LocalUser::Update([=] { LocalUser::AddUnlockedSkin(id); });
    GlobalObserver::NotifyObservers(OnSkinUnlockedEvent{.SkinID = id});
    UnlockConditionTracker::OnUnlockedSkin(id);
    OnSkinUnlocked(id, skin.UnlockConditionName());
    LocalUser::Update([=] { LocalUser::AddNewlyUnlockedSkin(id); });
    AddOnce(currentSessionUnlockedSkinIds, id);
    if (const auto& menu = ui::CenterBannerEndMenuUI::Current) menu->UpdateUnlockedSkinIndicator();
    EndQuestFor(id);
}

void SkinController::OnSkinUnlocked(int skinID, std::string source) {
    StartRoutine(LogUnlockSoon(skinID, std::move(source)));
    // The lookup in the configuration also finds a skin whose art is missing.
    const SkinPtr skin = GetSkinFromConfig(skinID);
    analytics::LogManager* log = analytics::LogManager::SharedInstance;
    if (!skin || !log) return;
    // An event skin cannot complete the base set, so unlocking one later does not log that
    // milestone again.
    if (!skin->IsEventSkin() && HasUnlockedAllBaseSkins()) log->LogAllBaseSkinsUnlocked();
    if (HasUnlockedAllSkins()) log->LogAllSkinsUnlocked();
}

// Takes the source by value, since the routine outlives the call that started it. The log manager
// and the unlock count are read after the wait, so they are those of that moment.
Routine SkinController::LogUnlockSoon(int skinID, std::string source) {
    co_await engine::Seconds(UnlockLogDelay);
    if (const auto& log = analytics::LogManager::SharedInstance)
        log->LogSkinUnlocked(skinID, GetSkinUnlockCount(), source);
}

void SkinController::UnlockSkin(int skinID, std::string_view /*source*/) {
    // A skin that the profile already lists is left alone, and its quest is not ended again.
    if (SkinHelper::IsSkinUnlockedExternally(skinID)) return;
    LocalUser::Update([=] { LocalUser::AddUnlockedSkin(skinID); });
    EndQuestFor(skinID);
}

}  // namespace skins
