#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace ui {

/// Covers the loading scene's view with copies of one picture.
class LoadingSceneTileBackground : public engine::Component {
    void Awake() override;

    Ref<engine::SpriteRenderer> spriteRenderer;
    engine::SpritePtr texture;

    DESCRIBE(LoadingSceneTileBackground, (engine::Component), spriteRenderer, texture)
};

/// Scales its object's sprite to the longer side of a camera's view.
class FullscreenSprite : public engine::Component {
    void Start() override;

    Ref<engine::Camera> _camera;

    DESCRIBE(FullscreenSprite, (engine::Component), _camera)
};

class RotateIndefinitely : public engine::Component {
public:
    /// Degrees a second, anticlockwise along +z.
    float Speed = 100;
    Vec3 Direction{0, 0, 1};

private:
    void Update() override;

    DESCRIBE(RotateIndefinitely, (engine::Component), Speed, Direction)
};

}  // namespace ui
