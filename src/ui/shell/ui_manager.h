#pragma once

#include "engine/scene/component.h"
#include "game/match/core_game_controller.h"

namespace ui {

/// The screen router. No scene has one yet.
class UImanager : public engine::Component {
public:
    static inline Ref<UImanager> current;

    static bool IsWaitingForCloudDownload() {
        using enum game::gameState;
        const auto& controller = game::CoreGameController::current;
        const game::gameState state = controller ? controller->state() : unset;
        return state == onHalvaneProfileSwitching || state == onHalvaneProfileSignedOut ||
               state == onHalvaneProfileInitialLogin;
    }

    void ShowLoadingUI() {}
    void HideLoadingUI() {}
};

}  // namespace ui
