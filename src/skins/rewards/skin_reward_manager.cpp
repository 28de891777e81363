/*
 * Gives a returning player a random basic skin that is still locked. Reaching the end menu, or a
 * server time that arrives while that menu is up, starts the check; it compares the stored visit
 * with the current one, draws a skin and opens a popup. The skin is unlocked only when the popup
 * is dismissed, and `_freeSkinID` carries the choice from ShowPopup to OnPopupDismiss. Both the
 * menu and a server time are needed, and they may come in either order.
 */
#include "skins/rewards/skin_reward_manager.h"

#include "app/events/while_alive.h"
#include "app/prefs/long_pref.h"
#include "app/time/game_time.h"
#include "app/time/server_time.h"
#include "engine/base/random.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/menus/main_menu/center_banner_end_menu_ui.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/shell/popups/localized_native_popup.h"

namespace skins {
namespace {

using app::GameTime;
using app::GlobalObserver;
using app::OnServerTimeRequestCompleteEvent;
using game::OnGameStateChangedEvent;

/// -1 when nothing is left to give.
int DrawFreeSkin() {
    SkinList candidates = SkinController::Current->GetAllSkins();
    std::erase_if(candidates,
                  [](const SkinPtr& skin) { return !skin->IsBasicOrTutorial() || SkinHelper::IsSkinUnlocked(skin); });
    return candidates.empty() ? -1 : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]->ID;
}

}  // namespace

void SkinRewardManager::OnEnable() {
    GlobalObserver::AddObserver<OnServerTimeRequestCompleteEvent>(this, &SkinRewardManager::OnServerTime);
    GlobalObserver::AddObserver<OnGameStateChangedEvent>(this, &SkinRewardManager::OnGameStateChanged);
    // The server time may have arrived before this component was listening, and its event would
    // then have been missed.
    if (GameTime::IsServerTimeAvailable()) _currentLoginTimeStamp = GameTime::ServerTimeNowTicksInSecond();
}

void SkinRewardManager::OnDisable() {
    GlobalObserver::RemoveObserver<OnServerTimeRequestCompleteEvent>(this, &SkinRewardManager::OnServerTime);
    GlobalObserver::RemoveObserver<OnGameStateChangedEvent>(this, &SkinRewardManager::OnGameStateChanged);
}

void SkinRewardManager::OnServerTime(const OnServerTimeRequestCompleteEvent&) {
    _currentLoginTimeStamp = GameTime::ServerTimeNowTicksInSecond();
    // If the menu opened before the time was known, the check made then was refused, so it is made
    // again here.
    if (game::CoreGameController::IsInState(game::gameState::onEndMenu)) TryToShowPopup();
}

void SkinRewardManager::OnGameStateChanged(const OnGameStateChangedEvent& event) {
    if (event.currentGameState == game::gameState::onEndMenu) TryToShowPopup();
}

void SkinRewardManager::TryToShowPopup() {
    // ShouldShowPopup saves the visit as a side effect, so it stands last: when CanShowPopup
    // refuses, the stored time stays as it was.
    if (Current && CanShowPopup() && Current->ShouldShowPopup()) ShowPopup();
}

bool SkinRewardManager::CanShowPopup() {
    return SkinController::Current && !SkinController::Current->HasUnlockedAllBasicSkins();
}

bool SkinRewardManager::ShouldShowPopup() {
    if (!GameTime::IsServerTimeAvailable() || _currentLoginTimeStamp == 0) return false;
    // Without a stored visit the current stamp is the default, so a first visit measures zero
    // days. With 7 days required, a visit stored on day 10 and a stamp of day 17 give 7 and pass,
    // while day 16 gives 6 and fails. Asking again with the same stamp measures zero, because the
    // line below has stored it.
    const std::int64_t lastLogin = app::GetLongPref(LastLoginTimeStampKey, _currentLoginTimeStamp);
    app::SetLongPref(LastLoginTimeStampKey, _currentLoginTimeStamp);
    return GameTime::TimeSpanBetween(lastLogin, _currentLoginTimeStamp).TotalDays() >= RequiredDaysForSkinReward;
}

void SkinRewardManager::ShowPopup() {
    Current->_freeSkinID = DrawFreeSkin();
    // This method is public and can be reached without CanShowPopup, so an empty draw ends here
    // without a popup.
    if (Current->_freeSkinID < 0) return;
    Current->_alertPopup->Show({}, {}, app::WhileAlive(Current.Get(), &SkinRewardManager::OnPopupDismiss));
}

void SkinRewardManager::OnPopupDismiss() {
    // Taking the choice and clearing it in one step means that a second dismissal finds -1 and
    // gives nothing.
    const int skinID = std::exchange(_freeSkinID, -1);
    if (skinID < 0) return;
    // A skin that shares the gift's condition comes with it: that condition is not tracked any more.
    const SkinPtr gift = SkinController::Current->GetSkinFromConfig(skinID);
    // The gift itself is unlocked by this loop as well, since it is among the locked skins and
    // matches its own condition.
    for (const SkinPtr& skin : SkinController::Current->GetAllLockedSkins()) {
        if (!gift || skin->UnlockConditionID != gift->UnlockConditionID) continue;
        SkinController::Current->UnlockSkin(skin->ID, "Skin Reward");
        player::LocalUser::Update([&] { player::LocalUser::AddNewlyUnlockedSkin(skin->ID); });
    }
    // The gift may be the last colour that was missing.
    UnlockConditionTracker::OnUnlockedSkin(skinID);
    if (const auto& menu = ui::ClassicEndMenuUI::Current) menu->UpdateUnlockedSkinIndicator();
    if (const auto& menu = ui::CenterBannerEndMenuUI::Current) menu->UpdateUnlockedSkinIndicator();
}

}  // namespace skins
