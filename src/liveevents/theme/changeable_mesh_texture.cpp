/*
 * Picks the floor's picture for the match or menus and puts it on the renderer. The Apply methods
 * first pass the inherited record of what was applied last and skip a repeat; the Update methods
 * go straight to SetTexture. On both paths a missing picture leaves the floor as it is.
 */
#include "liveevents/theme/changeable_mesh_texture.h"

#include "engine/render/sprite_renderer.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"

namespace liveevents {

using engine::SpritePtr;
using game::CoreGameController;
using game::GameType;

void ChangeableMeshTexture::ApplyEventTexture() {
    ApplyNewTexure(GetTextureForEvent(GameType::Event), GameType::Event);
}

void ChangeableMeshTexture::ApplyLeaderboardTexture() {
    ApplyNewTexure(GetTextureForEvent(GameType::Leaderboard), GameType::Leaderboard);
}

void ChangeableMeshTexture::ApplyEventTexture(const SnakeLiveEvent* liveEvent) {
    ApplyNewTexture(GetEventTexture(liveEvent), liveEvent);
}

void ChangeableMeshTexture::ApplyTexture(const SpritePtr& texture) {
    // Recorded as Normal whatever the picture is, so the call is skipped while Normal was the last
    // game type applied.
    ApplyNewTexure(texture, GameType::Normal);
}

void ChangeableMeshTexture::ApplyNewTexture(const SpritePtr& texture, const SnakeLiveEvent* liveEvent) {
    // The picture is tested before the record, so an event whose picture is missing is not noted
    // as applied and can be tried again.
    if (!texture || !ShouldApplyNewTexture(liveEvent)) return;
    CurrentTexturedEvent = Hold(liveEvent);
    isFirstTimeChecking = false;
    SetTexture(texture);
}

void ChangeableMeshTexture::ApplyNewTexure(const SpritePtr& texture, GameType gameType) {
    // The order matters: ShouldApplyNewTexture stores the game type as it answers, so a null
    // picture must not get that far.
    if (texture && ShouldApplyNewTexture(gameType)) SetTexture(texture);
}

void ChangeableMeshTexture::SetTexture(const SpritePtr& texture) {
    if (texture && meshRenderer) meshRenderer->sprite = texture;
}

SpritePtr ChangeableMeshTexture::GetTexture() const {
    if (!player::LocalUser::HasPlayedFirstGame()) return defaultTexture;

    if (const CoreGameController* match = CoreGameController::current; match && match->IsInGame()) {
        // In a match the game type alone decides. An event game without a picture gives null here,
        // not the default.
        return IsGameTypeLiveEvent(match->GameType()) ? GetTextureForEvent(match->GameType()) : defaultTexture;
    }

    const LiveEventManager* events = LiveEventManager::Current;
    if (!events || !events->IsEventActive()) return defaultTexture;
    // Comes before the ongoing test below, which would refuse an event that has ended, and Last
    // Chance is played for such an event.
    if (events->IsLastChanceActive()) return GetEventTexture(events->LastChanceEvent());
    const SnakeLiveEvent* event = events->ActiveLiveEvent();
    return event && event->IsOngoing() ? GetEventTexture(event) : defaultTexture;
}

SpritePtr ChangeableMeshTexture::GetTextureForEvent(GameType gameType) const {
    if (gameType == GameType::Event) return GetEventTexture();
    const LiveEventManager* events = LiveEventManager::Current;
    // Normal games end up here with null, as does a leaderboard game without an active leaderboard
    // event.
    if (gameType != GameType::Leaderboard || !events || !events->ActiveLeaderboardEvent()) return nullptr;
    return GetEventTexture(events->ActiveLeaderboardEvent());
}

SpritePtr ChangeableMeshTexture::GetTextureForEventOrDefault(GameType gameType) const {
    // Unlike GetTextureForEvent, this gives a leaderboard game the default picture.
    return gameType == GameType::Event ? GetEventTexture() : defaultTexture;
}

SpritePtr ChangeableMeshTexture::GetEventTexture(const SnakeLiveEvent* liveEvent) const {
    const SnakeLiveEventSprites* sprites = liveEvent ? &liveEvent->Sprites : LiveEventManager::Sprites();
    return sprites ? sprites->GetTextureOfType(eventTextureType) : nullptr;
}

}  // namespace liveevents
