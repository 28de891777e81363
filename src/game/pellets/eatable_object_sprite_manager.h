#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/match/match_events.h"

namespace game {

/// The pellets' sprites have changed between the ordinary ones and an event's.
struct OnRandomPelletUpdatedEvent : app::Observable {
    game::GameType GameType = game::GameType::Normal;
};

/// Picks the pellets' sprites: the live event's in an event game, else the ordinary ones.
class eatableObjectSpriteManager : public engine::Component {
public:
    static inline Ref<eatableObjectSpriteManager> current;

    void InitWithGameType(GameType gameType, bool eventSpritesChanged);
    void UpdateLiveEventSprites();

    engine::SpritePtr GetRandomPellet() const;
    /// Next to never the last of the list.
    engine::SpritePtr GetRandomNormalPelletSprite() const;
    engine::SpritePtr GetRandomEventPelletSprite() const;
    engine::SpritePtr GetRoamingPelletSprite() const;
    /// A live event is active and its theme has loaded.
    static bool IsEventThemeReady();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameWillStart(const OnGameWillStartEvent& event) { InitWithGameType(event.GameType, false); }

    std::vector<engine::SpritePtr> sprites;
    std::vector<engine::SpritePtr> _eventSprites;
    bool _isEventGame = false;

    DESCRIBE(eatableObjectSpriteManager, (engine::Component), sprites)
};

}  // namespace game
