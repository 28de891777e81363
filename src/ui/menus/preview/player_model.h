#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace skins {
class Skin;
}

namespace ui {

enum class PlayerModelDirection { Down, Right };

/// Sways the parts of a snake preview in a wave that runs along them. The parts stand upside down, since the art faces
/// up and the preview down.
class PlayerModelWiggler : public engine::Component {
public:
    void StartWiggle() { _isAnimating = true; }
    /// With `reset` the parts go back in line.
    void StopWiggle(bool reset);

private:
    struct Rest {
        float x;
        engine::Rotation rotation;
    };

    void Update() override;
    void OnDisable() override { _isAnimating = false; }

    void Place(engine::SceneObject& part, float x, engine::Rotation rotation);

    /// The first gives the rest position of all.
    std::vector<Ref<engine::SceneObject>> _images;
    float propogationDelay = 1;
    float swingSize = 1;
    float wiggleFrequency = 1;
    float rotationMultiplier = 0.2f;
    float swingOffset = 0;

    /// Known from the first move on.
    std::optional<Rest> _rest;
    float _clock = 0;
    bool _isAnimating = false;

    DESCRIBE(PlayerModelWiggler, (engine::Component), _images, propogationDelay, swingSize, wiggleFrequency,
             rotationMultiplier, swingOffset)
};

/// Shows a skin as a short snake made of interface images. Every part but the body may be missing.
class PlayerModel : public engine::Component {
public:
    static constexpr float MinSpacing = -65;
    static constexpr float MaxSpacing = -45;

    /// The template decides which way it points, whatever `direction` says. Null is ignored; a skin without art
    /// hides the preview.
    void Setup(const std::shared_ptr<skins::Skin>& skin, PlayerModelDirection direction = PlayerModelDirection::Down,
               float scaleMultiplier = 1, bool shouldUpdateCanvas = false);
    void SetColor(Color color);
    /// Only for a preview whose parts a vertical layout places.
    void UpdateLayoutGroupSpacing();

    void StartWiggleAnimation();
    void StopWiggleAnimation(bool reset);
    void ResetTriggers();

private:
    void Awake() override;
    /// Those that the preview has.
    std::vector<engine::Image*> Images() const;

    Ref<engine::Image> _head;
    Ref<engine::Image> _neck;
    Ref<engine::Image> _tail;
    /// From the tail to the head.
    std::vector<Ref<engine::Image>> _body;
    Ref<PlayerModelWiggler> _wiggler;
    Ref<engine::Animator> _animator;

    DESCRIBE(PlayerModel, (engine::Component), _head, _neck, _tail, _body, _wiggler, _animator, StartWiggleAnimation)
};

}  // namespace ui
