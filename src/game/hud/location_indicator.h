#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// A panel of the display, such as the score or the boost button, that the screen-edge arrows keep out of while it
/// shows, so that an arrow never covers a number or a control.
class IndicatorClearZone : public engine::Component {
public:
    /// The shown zones, in the canvas's units.
    static const std::vector<IndicatorClearZone*>& Shown() { return _shown; }
    engine::Rect2 WorldRect() const;

protected:
    void OnEnable() override { _shown.push_back(this); }
    void OnDisable() override { std::erase(_shown, this); }

private:
    static inline std::vector<IndicatorClearZone*> _shown;

    DESCRIBE(IndicatorClearZone, (engine::Component))
};

/// An arrow at the edge of the screen that points at something out of view. It aims four times a second and glides in
/// between. A subclass chooses the target, and when the arrow shows.
class LocationIndicator : public engine::Component {
public:
    /// Goes on until it is disabled. A second call starts over.
    void StartUpdating();
    static bool IsTargetOnScreen(Vec2 targetPosition);

    virtual void SetTarget() = 0;
    /// Shows the arrow and aims it, unless there has never been a target.
    virtual void UpdateLocationIndicatorPosition();
    virtual void ShowLocationIndicator(bool isVisible);
    /// Leaves the accessory as it is.
    void ShowLocationIndicatorArrow(bool visible);

    bool ShouldSkipMoveAnimation() const { return _justEnabledImage; }
    void DoneSkippingMoveAnimation() { _justEnabledImage = false; }

protected:
    void OnEnable() override { StartUpdating(); }
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;

    /// The arrows stand still at all other times.
    static bool IsPlaying();
    /// The nearest place to `point`, within the bounds, where the arrow covers no shown clear zone.
    Vec2 ClearOfPanels(Vec2 point, Vec2 halfBounds) const;

    /// In the arena.
    Vec2 _targetPosition{0};

private:
    Routine StartUpdatingLocationIndicator();

    Ref<engine::RectTransform> _boundRectTransform;
    Ref<engine::RectTransform> _rectTransform;
    Ref<engine::Image> _arrowImage;
    /// Stays upright.
    Ref<engine::Image> _accessoryImage;
    /// Where the arrow's picture points, in degrees.
    int _arrowImageAngleOffset = 126;
    Vec2 _screenBoundsMult{0.97f, 0.95f};

    engine::Rect2 _boundsRect;
    engine::RoutineHandle _updates;
    bool _justEnabledImage = false;
    Vec2 _glideFrom{0};
    Vec2 _glideTo{0};
    /// From 0 to 1.
    float _glideProgress = 1;

    DESCRIBE(LocationIndicator, (engine::Component), _boundRectTransform, _rectTransform, _arrowImage, _accessoryImage,
             _arrowImageAngleOffset, _screenBoundsMult)
};

}  // namespace game
