#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace engine {

class Camera;
class Painter;

/// Something in the world that cameras draw. While it is disabled or its object inactive, a frame does not touch it.
class Renderer : public Component {
public:
    /// Higher is drawn later. Among equals the younger renderer is.
    int sortingOrder = 0;

    /// Holds all that it draws, in world coordinates.
    virtual Rect2 WorldBounds() const = 0;

    /// For the render system: draws the enabled renderers that the camera sees.
    static void DrawAll(const Camera& camera, Painter& painter);
    /// For a picture that draws none of them: the list still lets go of the disabled, so that it never grows.
    static void DrawNone();

protected:
    /// A class that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the painter's transform and draws.
    virtual void Draw(Painter& painter, const Affine& worldToScreen) const = 0;
    /// Draws if the bounds overlap `view`, in world coordinates. A renderer whose bounds and drawing come from the same
    /// placement may work that out once for both.
    virtual void DrawIfSeen(const Rect2& view, Painter& painter, const Affine& worldToScreen) const {
        if (view.Overlaps(WorldBounds())) Draw(painter, worldToScreen);
    }

private:
    static constexpr std::size_t NotListed = ~std::size_t{0};

    /// The sorting order above the instance id.
    std::int64_t DrawingKey() const { return (std::int64_t{sortingOrder} << 32) + _age; }
    static bool IsInDrawingOrder();
    static void Sort();
    /// Draws the list as it stands; with `checks`, only until it finds it out of order, and then says so.
    static bool DrawInOrder(const Camera& camera, Painter& painter, bool checks);
    /// Whether there were gaps to close.
    static bool CloseGaps();
    static void Renumber();

    /// The instance id, beside the sorting order: the order of every renderer is read every frame, and then it takes
    /// one read from one place.
    const std::int32_t _age = InstanceId();
    std::size_t _listIndex = NotListed;

    DESCRIBE(Renderer, (Component), sortingOrder)
};

}  // namespace engine
