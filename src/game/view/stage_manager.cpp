/*
 * Listens for event updates while enabled and applies the look of a game type to the corners, the
 * pellets, the widgets and the floor. CurrentGameType carries the choice from the widgets' step to
 * the floor's. The widgets fall back to the normal look when no event runs, while the floor has a
 * rule of its own for the last chance.
 */
#include "game/view/stage_manager.h"

#include "app/config/shared_app_config.h"
#include "game/pellets/eatable_object_sprite_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_mesh_texture.h"
#include "liveevents/theme/overlays.h"

namespace game {
namespace {

using liveevents::LiveEventManager;

bool IsThemed(GameType gameType) {
    return gameType == GameType::Event || gameType == GameType::Leaderboard;
}

void ShowEventCorners(bool isShown) {
    using liveevents::LiveEventCustomOverlay;
    if (LiveEventCustomOverlay::current) LiveEventCustomOverlay::current->EnableCustomOverlay(isShown);
}

}  // namespace

void StageManager::OnEnable() {
    app::GlobalObserver::AddObserver<liveevents::UpdateUIEvent>(this, &StageManager::UpdateUIEventHandler);
}

void StageManager::OnDisable() {
    app::GlobalObserver::RemoveObserver<liveevents::UpdateUIEvent>(this, &StageManager::UpdateUIEventHandler);
}

void StageManager::UpdateUIEventHandler(const liveevents::UpdateUIEvent& event) {
    const bool keepsHomeScreenPlain =
        app::SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::LELessProminentOnHomeScreenEnabled);
    // With this feature on, an update for the event type changes nothing at all, corners and
    // pellets included.
    if (keepsHomeScreenPlain && event.gameType == GameType::Event) return;
    InitializeStageWithGameType(event.gameType, event.isEventActive);
}

void StageManager::InitializeStageWithGameType(GameType gameType, bool isEventActive) {
    ShowEventCorners(IsThemed(gameType) || isEventActive);
    if (eatableObjectSpriteManager::current) eatableObjectSpriteManager::current->InitWithGameType(gameType, false);
    // Sets CurrentGameType, which the floor's update below reads, so it comes first.
    InitializeChangeableTextures(gameType);
    UpdateGameFieldTexture();
}

void StageManager::UpdateStageWithGameType(GameType gameType) {
    // Here a leaderboard shows no corners, unlike in InitializeStageWithGameType.
    ShowEventCorners(gameType == GameType::Event);
    InitializeChangeableTextures(gameType);
    GameFieldTexture->UpdateTextureWithGameType(gameType);
}

void StageManager::InitializeChangeableTextures(GameType gameType) {
    CurrentGameType = gameType;
    const bool isEventActive = LiveEventManager::Current && LiveEventManager::Current->IsEventActive();
    // A themed type without a running event dresses the widgets as Normal, but CurrentGameType
    // keeps the type asked for: Leaderboard stays Leaderboard there.
    const GameType look = IsThemed(gameType) && !isEventActive ? GameType::Normal : gameType;
    for (liveevents::ChangeableTexture* widget : changeableTextures) {
        if (widget) widget->ChangeTextureForGameType(look);
    }
}

void StageManager::UpdateGameFieldTexture() {
    // During a last chance the floor picks its own texture, and CurrentGameType is not consulted.
    if (LiveEventManager::Current && LiveEventManager::Current->IsLastChanceActive()) {
        GameFieldTexture->UpdateTextureAutomatically();
    } else {
        GameFieldTexture->UpdateTextureWithGameType(CurrentGameType);
    }
}

void StageManager::ChangeTextureForGameType(liveevents::ChangeableTexture* texture, GameType gameType) {
    if (!texture) return;
    const LiveEventManager* events = LiveEventManager::Current;
    // Without a manager there is no event to take a texture from, so even a themed type gets the
    // default.
    if (!events || !IsThemed(gameType)) return texture->ApplyDefaultTexture();
    texture->ApplyEventTexture(gameType == GameType::Event ? LiveEventManager::ThemedEvent()
                                                           : events->ActiveLeaderboardEvent());
}

}  // namespace game
