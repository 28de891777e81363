/*
 * Chooses the sprites of pellets from two lists, with _isEventGame deciding which one applies.
 * Game starts set that flag, and the start of a live event can replace the event list. A change
 * that matters to the current game goes out as OnRandomPelletUpdatedEvent, on which observers can
 * ask for new sprites.
 */
#include "game/pellets/eatable_object_sprite_manager.h"

#include "core/logging/konsole.h"
#include "engine/base/random.h"
#include "engine/describe/enum_names.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"

namespace game {

using app::GlobalObserver;
using liveevents::BaseLiveEvent;
using liveevents::LiveEventManager;

void eatableObjectSpriteManager::Awake() {
    current = this;
    // Until a theme arrives the event list is a copy of the ordinary one, so an event game has
    // something to pick from.
    _eventSprites = sprites;
    InitWithGameType(GameType::Event, false);
}

void eatableObjectSpriteManager::OnEnable() {
    BaseLiveEvent::OnLiveEventStartedEvent.Add(this, &eatableObjectSpriteManager::UpdateLiveEventSprites);
    GlobalObserver::AddObserver<OnGameWillStartEvent>(this, &eatableObjectSpriteManager::OnGameWillStart);
}

void eatableObjectSpriteManager::OnDisable() {
    BaseLiveEvent::OnLiveEventStartedEvent.Remove(this, &eatableObjectSpriteManager::UpdateLiveEventSprites);
    GlobalObserver::RemoveObserver<OnGameWillStartEvent>(this, &eatableObjectSpriteManager::OnGameWillStart);
}

void eatableObjectSpriteManager::InitWithGameType(GameType gameType, bool eventSpritesChanged) {
    const bool isEventGame = IsGameTypeLiveEvent(gameType);
    // The exchange stores the new kind even when the method returns here. Going from one event
    // game to another sends nothing unless the caller says that the sprites changed.
    if (std::exchange(_isEventGame, isEventGame) == isEventGame && !eventSpritesChanged) return;
    GlobalObserver::NotifyObservers(OnRandomPelletUpdatedEvent{.GameType = gameType});
}

void eatableObjectSpriteManager::UpdateLiveEventSprites() {
    const liveevents::SnakeLiveEventSprites* themed = LiveEventManager::Sprites();
    // An empty theme is refused because the random picks index into the list.
    if (!themed || themed->Pellets.empty() || themed->Pellets == _eventSprites) return;
    _eventSprites = themed->Pellets;
    // An arena dressed for one event, as the last chance of an ended one starts, takes the other's pellets.
    if (_isEventGame) GlobalObserver::NotifyObservers(OnRandomPelletUpdatedEvent{.GameType = GameType::Event});
}

engine::SpritePtr eatableObjectSpriteManager::GetRandomPellet() const {
    return _isEventGame ? GetRandomEventPelletSprite() : GetRandomNormalPelletSprite();
}

engine::SpritePtr eatableObjectSpriteManager::GetRandomNormalPelletSprite() const {
    // The cast cuts the fraction off. With five sprites the value is scaled by 4, so 0.9 gives 3.6
    // and index 3, and index 4 takes a value of exactly 1.
    return sprites.at(static_cast<std::size_t>(engine::Random::Value() * static_cast<float>(std::ssize(sprites) - 1)));
}

engine::SpritePtr eatableObjectSpriteManager::GetRandomEventPelletSprite() const {
    return _eventSprites.at(engine::Random::Range(0, static_cast<int>(_eventSprites.size())));
}

engine::SpritePtr eatableObjectSpriteManager::GetRoamingPelletSprite() const {
    const GameType type = CoreGameController::current->GameType();
    engine::SpritePtr themed;
    if (type == GameType::Leaderboard) {
        if (const auto* event = CoreGameController::LiveEventWithGameType(type)) themed = event->Sprites.RoamingPellet;
    } else if (type == GameType::Event) {
        if (IsEventThemeReady() && LiveEventManager::Sprites()) themed = LiveEventManager::Sprites()->RoamingPellet;
    } else {
        core::Konsole::Warn<eatableObjectSpriteManager>(
            fmt::format("Game Type {0} shouldn't spawn Roaming Pellet.", engine::EnumName(type)));
    }
    // Reached for every game type, even after the warning above, so a missing theme still yields
    // an ordinary sprite.
    return themed ? themed : GetRandomNormalPelletSprite();
}

bool eatableObjectSpriteManager::IsEventThemeReady() {
    const LiveEventManager* events = LiveEventManager::Current;
    return events && events->IsEventActive() && liveevents::LiveEventAssetHelper::IsDoneLoading();
}

}  // namespace game
