/*
 * Keeps one suggested skin in _skin and tells listeners when a new one is drawn. A draw happens at
 * each change to the end menu state, on a forced request, or when CurrentSkin finds nothing held,
 * as it may when skins finish loading.
 */
#include "ui/menus/banners/random_skin_manager.h"

#include "game/match/match_events.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_events.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace ui {

using app::GlobalObserver;
using skins::SkinController;

void RandomSkinManager::OnEnable() {
    GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(this, &RandomSkinManager::OnGameStateChanged);
    GlobalObserver::AddObserver<skins::OnFinishLoadingSkinEvent>(this, &RandomSkinManager::OnSkinsLoaded);
}

void RandomSkinManager::OnDisable() {
    GlobalObserver::RemoveObserver<game::OnGameStateChangedEvent>(this, &RandomSkinManager::OnGameStateChanged);
    GlobalObserver::RemoveObserver<skins::OnFinishLoadingSkinEvent>(this, &RandomSkinManager::OnSkinsLoaded);
}

void RandomSkinManager::OnGameStateChanged(const game::OnGameStateChangedEvent& event) {
    if (event.currentGameState == game::gameState::onEndMenu) RandomizeSkin();
}

RandomSkinManager::SkinPtr RandomSkinManager::CurrentSkin() {
    // Reading can thus cause a draw and raise OnRandomizeSkin. While no skin can be drawn, each
    // call tries again.
    if (!_skin) RandomizeSkin();
    return _skin;
}

void RandomSkinManager::RandomizeSkin() {
    if (!SkinController::Current) return;
    // Without a catalogue the held skin stays, but a draw that finds none clears it, and listeners
    // are not told.
    _skin = SkinController::Current->GetRandomUnlockedSkin();
    // Listeners get a separate pointer, so one that calls SetCurrentSkin does not change the
    // argument under the others.
    if (_skin) OnRandomizeSkin.Invoke(SkinPtr(_skin));
}

bool RandomSkinManager::ShouldShowRandomSkinPanel() {
    const auto& challenge = skins::DailySkinChallengeManager::Current;
    const auto& events = liveevents::LiveEventManager::Current;
    // A manager that does not exist counts as not wanting the room.
    return !(challenge && challenge->ShouldShowChallengePanel()) && !(events && events->IsEventActive());
}

void RandomSkinManager::ForceToSkinId(int skinId) {
    if (!Current || !SkinController::Current) return;
    Current->SetCurrentSkin(SkinController::Current->GetSkin(skinId));
    // SetCurrentSkin raises no event, so listeners are told here, after the skin is in place.
    Current->OnSkinForced.Invoke();
}

void RandomSkinManager::ForceRandomizeSkin() {
    if (Current) Current->RandomizeSkin();
}

}  // namespace ui
