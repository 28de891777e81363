#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/scene/component.h"
#include "game/view/interest_management.h"

namespace engine {
class Camera;
}
namespace liveevents {
class BackgroundOverlay;
}

namespace game {

struct OnGameStateChangedEvent;

/// The arena's camera. It follows the player's head and pulls back as the snake grows, drifts to the middle behind the
/// menus, and chooses the layers that each app state shows.
class cameraController : public engine::Component {
public:
    /// After the snakes have moved, so that the followed head is steady on the screen.
    static constexpr int ExecutionOrder = 100;
    static constexpr Vec3 CameraTarget{500, 500, -10};
    static inline Ref<cameraController> current;

    Ref<engine::Camera> mainCamera;
    Ref<engine::SceneObject> mainCameraTransform;
    /// Without one, the view of a match slowly widens to `deadSize`.
    Ref<engine::SceneObject> followObject;
    /// Half heights of the view: as the scene has it, and after a death.
    float startSize = 0;
    float deadSize = 0;
    /// What is in view, flat in z.
    engine::Box3 bounds;

    engine::Camera* getMainCamera() const { return mainCamera; }
    void OnPlayerLengthUpdate(int length);
    void UpdateCameraSize(float newSize);
    void gotoMaxZoom() { UpdateCameraSize(deadSize); }

    // Each of these starts again from the scene's own layers.
    void ResetLayers() { HideLayers({}); }
    void HideSnakeNames();
    void HideObjectEaterLayer();
    void HideObjectEatLayerAndSnakeNames();
    void HideSnakesAndEatables();
    void ShowPlayerSnakeOnly();
    /// On a low-end device, also takes the snakes out of what is shown now.
    void HideSnakeLayerIfLED();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void MoveTowards(Vec2 target, float rate);
    bool IsNearSize(float size) const;
    void EaseSizeTowards(float size);
    void UpdateOrthographicBounds();
    void OnGameStateChanged(const OnGameStateChangedEvent& event);
    void HideLayers(std::initializer_list<std::string_view> names);

    /// Both are optional, and grow with the view.
    Ref<engine::SceneObject> overlay;
    Ref<liveevents::BackgroundOverlay> backgroundOverlay;
    std::int32_t originalCullingMask = ~0;
    InterestedPlayer interestedPlayer{0};

    DESCRIBE(cameraController, (engine::Component), mainCamera, mainCameraTransform, overlay, backgroundOverlay)
};

}  // namespace game
