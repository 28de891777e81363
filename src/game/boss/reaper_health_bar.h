#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class IHealth;

/// The boss's portrait and health, with a line between each two points. The part that a hit takes lights up before it
/// goes.
class ReaperHealthBar : public engine::Component {
public:
    /// The record must outlive its showing.
    void SetHealth(const IHealth& health);
    void SetReaperHeadImage(engine::SpritePtr sprite);
    void Show();
    void Hide() { Owner().SetActive(false); }
    void OnDamageTaken(bool hideOnDeath);

private:
    void OnEnable() override;
    void OnDisable() override;

    static void SetOrientation(engine::SceneObject& portrait);
    void SetupLines();
    void UpdateUI();
    Routine FlashOverlay();

    Ref<engine::SceneObject> reaperIcon;
    Ref<engine::Image> reaperHeadImage;
    Ref<engine::SceneObject> lineTemplate;
    /// Shares its width among its children. The first is a blank that always stays.
    Ref<engine::SceneObject> linesContainer;
    Ref<engine::Image> healthForegroundImage;
    Ref<engine::CanvasGroup> attackHitOverlayCanvasGroup;
    Ref<engine::Image> attackHitOverlayImage;
    Ref<engine::CanvasGroup> canvasGroup;
    float flashDuration = 0.5f;

    const IHealth* _health = nullptr;

    DESCRIBE(ReaperHealthBar, (engine::Component), reaperIcon, reaperHeadImage, lineTemplate, linesContainer,
             healthForegroundImage, attackHitOverlayCanvasGroup, attackHitOverlayImage, canvasGroup, flashDuration)
};

}  // namespace game
