/*
 * Fits pictures to the view once at start-up and turns an object a little every frame. The sizes
 * are worked out a single time, so a later change of screen or camera isn't followed.
 */
#include "ui/shell/launch/loading_visuals.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace ui {

void LoadingSceneTileBackground::Awake() {
    constexpr float PixelsPerUnit = 50;
    constexpr Vec2 CoveredSize{28.44f, 17.28f};
    if (!texture) return;
    spriteRenderer->sprite = texture;
    spriteRenderer->size = CoveredSize;
    // Copies per axis: 28.44 units at 50 pixels each are 1422 pixels, so a texture 128 pixels wide
    // repeats about 11.1 times.
    spriteRenderer->tiling = CoveredSize * PixelsPerUnit / texture->Size();
}

void FullscreenSprite::Start() {
    const auto* renderer = Owner().GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;

    // The camera's size is half the height of its view.
    const float height = 2 * _camera->size;
    const float width = height * engine::Screen::Aspect();
    const Vec2 spriteSize = renderer->sprite->Bounds().Size();
    // One factor serves both axes, keeping the picture's proportions.
    const float factor = height <= width ? width / spriteSize.x : height / spriteSize.y;
    Owner().SetPosition(Vec3(0));
    Owner().SetLocalScale({Vec2(Owner().LocalScale()) * factor, 0});
}

void RotateIndefinitely::Update() {
    // Scaled by frame time, so the speed doesn't depend on the frame rate.
    const float degrees = Owner().LocalRotation().Degrees() + Direction.z * Speed * engine::Time::DeltaTime();
    Owner().SetLocalRotation(engine::Rotation::FromDegrees(degrees));
}

}  // namespace ui
