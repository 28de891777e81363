#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/match/game_state.h"

namespace liveevents {
class ChangeableMeshTexture;
class ChangeableTexture;
struct UpdateUIEvent;
}  // namespace liveevents

namespace game {

/// Dresses the floor, the pellets and the re-skinnable widgets for a game type.
class StageManager : public engine::Component {
public:
    static inline Ref<StageManager> current;

    GameType CurrentGameType = GameType::Normal;

    /// When an event begins or ends.
    void InitializeStageWithGameType(GameType gameType, bool isEventActive);
    /// When the menu previews another game type; the pellets stay as they are.
    void UpdateStageWithGameType(GameType gameType);
    void UpdateGameFieldTexture();
    static void ChangeTextureForGameType(liveevents::ChangeableTexture* texture, GameType gameType);

private:
    void Awake() override { current = this; }
    void OnEnable() override;
    void OnDisable() override;

    void UpdateUIEventHandler(const liveevents::UpdateUIEvent& event);
    void InitializeChangeableTextures(GameType gameType);

    std::vector<Ref<liveevents::ChangeableTexture>> changeableTextures;
    Ref<liveevents::ChangeableMeshTexture> GameFieldTexture;

    DESCRIBE(StageManager, (engine::Component), changeableTextures, GameFieldTexture)
};

}  // namespace game
