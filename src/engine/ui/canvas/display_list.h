#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Graphic;
class Painter;
class SceneObject;

/// The graphics of all canvases from back to front, as drawing and hit testing both see them. It is good until the
/// scene next changes, and keeps its memory from one collection to the next.
class DisplayList {
public:
    /// What the canvases, groups, masks and controls above a graphic do to it.
    struct Context {
        Affine toScreen;
        /// The same with the zoom of pressed controls, which must not move the edge from under the finger.
        Affine toPicture;
        Color tint;
        std::optional<Rect2> clip;
        int sortingOrder = 0;
        bool takesHits = true;
    };

    struct Item : Context {
        Graphic* graphic = nullptr;
        int sequence = 0;
        /// How many of the hidden areas, from the first, graphics drawn after this one paint over.
        std::size_t hiddenBy = 0;

        /// The part of the screen that its rectangle may show in; empty when there is none.
        Rect2 VisibleBounds() const;
        bool IsVisible() const;
    };

    void Collect();
    std::span<const Item> Items() const { return _items; }
    /// Whether an opaque graphic covers the whole screen, so that nothing drawn before the interface shows.
    bool CoversScreen() const { return _coversScreen; }
    /// On the screen, what opaque graphics paint over wholly, those drawn last first: what is drawn before them there
    /// is not seen.
    std::span<const Rect2> Hidden() const { return _hidden; }

    void Draw(Painter& painter) const;
    /// The object of the frontmost graphic that takes a hit there; null for none.
    SceneObject* HitTest(Vec2 screenPoint) const;

private:
    void Visit(const SceneObject& object, Context context);
    /// On the screen; empty for none.
    static Rect2 OpaqueArea(const Item& item);
    void FindHidden();

    std::vector<Item> _items;
    /// What lies behind the frontmost graphic that covers the screen is not drawn.
    std::size_t _firstShown = 0;
    bool _coversScreen = false;
    std::vector<Rect2> _hidden;
};

}  // namespace engine
