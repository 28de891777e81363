/*
 * Gives the match one place to read its settings: two population targets held here as variables,
 * and the camera, background and snake values taken from the shared configuration. The getters
 * store nothing and ask Tuning() at each call.
 */
#pragma once

#include "app/config/shared_app_config.h"

namespace game {

/// The arena's population targets, and the tuning of camera and snakes as it stands now.
class metaManager {
public:
    // Both targets are writable and shared by the whole program, so a value set for one game stays
    // until something sets it again.
    static inline int eatableInGameCount = 1000;
    static inline int enemyInGameCount = 30;

    static float cameraStartSizeMultiplier() { return Tuning().CameraStartSizeMultiplier; }
    static int cameraZoomFactor() { return Tuning().CameraZoomFactor; }
    static float cameraMaxZoom() { return Tuning().CameraMaxZoom; }
    static double timeBeforeRestartingGameOnBackground() { return Tuning().TimeBeforeRestartingGameOnBackground; }
    static float backgroundTilingX() { return Tuning().BackgroundTilingSizeX; }
    static float backgroundTilingY() { return Tuning().BackgroundTilingSizeY; }

    static int SnakeMinBodyCount() { return Tuning().SnakeMinBodyCount; }
    static int SnakeMaxBodyCount() { return Tuning().SnakeMaxBodyCount; }
    static int SnakeBodyCountFactor() { return Tuning().SnakeBodyCountFactor; }
    static float SnakeMinBodySize() { return Tuning().SnakeMinBodySize; }
    static float SnakeMaxBodySize() { return Tuning().SnakeMaxBodySize; }
    static int SnakeBodySizeFactor() { return Tuning().SnakeBodySizeFactor; }
    // SnakeBoodyScale is the spelling of the configuration's own field, so it has to stay like
    // this here.
    static float SnakeBodyScale() { return Tuning().SnakeBoodyScale; }

private:
    static const app::GameConfig& Tuning() { return app::SharedAppConfig::Tuning(); }
};

}  // namespace game
