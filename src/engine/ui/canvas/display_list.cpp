/*
 * Flattens the trees of all root canvases into one list, which drawing walks from back to front
 * and hit testing from front to back. Collect settles the layout, visits each tree while handing a
 * Context down by value, sorts the items and then finds what opaque graphics cover. Draw and
 * HitTest use what the last Collect left. Pictures are placed by toPicture, which includes zoom,
 * and hits are tested through toScreen, which does not.
 */
#include "engine/ui/canvas/display_list.h"

#include "engine/render/bounds.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/kinds.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float FaintestAlpha = 1.f / 255;

Rect2 Intersection(const Rect2& a, const Rect2& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give a size of 0, never a negative one: 0 to 10 and 20 to 30
    // give 20 to 20.
    return Rect2::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// Whether an extent that grows from `seed`, however little, reaches into `window` under `map`. One without width or
/// height draws nothing, so that this only says what its growth decides.
bool Reaches(const Graphic::Seed& seed, const Affine& map, const Rect2& window) {
    // Turned or skewed, it would not grow along the screen's axes.
    if (map.x.y != 0 || map.y.x != 0) return false;
    const Vec2 point = map.Point(seed.point);
    const Vec2 scale(map.x.x, map.y.y);
    for (const int axis : {0, 1}) {
        // A mirroring map turns what lies below to above.
        const float below = scale[axis] > 0 ? seed.below[axis] : 1 - seed.below[axis];
        const float low = window.Min()[axis];
        const float high = window.Max()[axis];
        // A point inside the window settles this axis. On the low edge some of the growth must go
        // upward, so `below` must be less than 1. False means only that the seed does not decide:
        // the extent may still reach in from outside, and IsVisible then measures it.
        if (!(point[axis] > low || (point[axis] == low && below < 1))) return false;
        if (!(point[axis] < high || (point[axis] == high && below > 0))) return false;
    }
    return true;
}

Affine ZoomAbout(Vec2 center, float zoom) {
    // The center stays put: for 100 and a zoom of 0.9, 90 + 10 is 100 again.
    return {{zoom, 0}, {0, zoom}, center * (1 - zoom)};
}

void Apply(const RectTransform& rect, DisplayList::Context& context) {
    const UiParts& parts = rect.Parts();
    if (parts.canvas) {
        // Once a canvas or group above turns hits off, nothing further down can turn them on
        // again.
        context.takesHits &= parts.canvas->hitTesting;
        if (parts.canvas->sortingOrder != 0) {
            // The order replaces the inherited one and is not added to it; 0 keeps the inherited
            // order and clip.
            context.sortingOrder = parts.canvas->sortingOrder;
            context.clip.reset();
        }
    }
    if (parts.group) {
        context.tint.a *= Clamp01(parts.group->alpha);
        context.takesHits &= parts.group->blocksHits;
    }
    context.tint = context.tint * parts.tint;
    if (parts.zoom != 1) context.toPicture = context.toPicture * ZoomAbout(rect.Rect().Center(), parts.zoom);
}

}  // namespace

Rect2 DisplayList::Item::VisibleBounds() const {
    const Rect2 onScreen = Intersection(MappedBounds(toScreen, graphic->Transform().Rect()), Screen::SafeArea());
    return clip ? Intersection(onScreen, *clip) : onScreen;
}

bool DisplayList::Item::IsVisible() const {
    // A cross product of 0 means that the map flattens the graphic to a line or a point.
    if (tint.a * graphic->color.a < FaintestAlpha || Cross(toScreen.x, toScreen.y) == 0) return false;
    const Rect2 window = clip.value_or(Screen::SafeArea());
    if (window.width <= 0 || window.height <= 0) return false;
    // Where the extent grows from may settle it without the extent, which for a text takes a layout.
    if (const auto seed = graphic->ExtentSeed(); seed && Reaches(*seed, toPicture, window)) return true;
    return window.Overlaps(MappedBounds(toPicture, graphic->Extent()));
}

void DisplayList::Collect() {
    Layout::Flush();
    _items.clear();
    for (const Canvas* canvas : Canvas::AllEnabled()) {
        // Nested canvases are reached from their root, and would be listed twice if visited here
        // too.
        if (!canvas->IsRoot()) continue;
        const SceneObject* parent = canvas->Owner().Parent();
        // Visit applies the canvas's own transform, so it starts from that of the parent.
        const Affine around = parent ? parent->LocalToWorld() : Affine();
        Visit(canvas->Owner(), {.toScreen = around, .toPicture = around});
    }
    // The sort is not stable, so the sequence keeps graphics of equal order as they were visited.
    const auto depth = [](const Item& item) { return std::pair(item.sortingOrder, item.sequence); };
    if (!std::ranges::is_sorted(_items, {}, depth)) std::ranges::sort(_items, {}, depth);

    FindHidden();
}

void DisplayList::FindHidden() {
    _hidden.clear();
    _coversScreen = false;
    _firstShown = 0;
    const Rect2 screen = Rect2::FromCorners(Vec2(0), Screen::Size());
    // A canvas laid over the screen meets its edges only to within rounding.
    constexpr float Slack = 0.01f;
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        // Set before the item adds its own area, so that it never hides itself. If items 8 and 5
        // of nine each add one, item 8 gets 0, items 7 to 5 get 1 and the rest 2.
        item.hiddenBy = _hidden.size();
        // Whether it shows is asked only of what hides something: for a text it would take a layout.
        const Rect2 opaque = OpaqueArea(item);
        if (opaque.width <= 0 || opaque.height <= 0 || !item.IsVisible()) continue;
        if (opaque.x <= screen.x + Slack && opaque.y <= screen.y + Slack && opaque.Max().x >= screen.Max().x - Slack &&
            opaque.Max().y >= screen.Max().y - Slack) {
            _coversScreen = true;
            // The covering graphic is itself the first one drawn.
            _firstShown = i;
            return;
        }
        const Rect2 shown = Intersection(opaque, screen);
        if (shown.width > 0 && shown.height > 0) _hidden.push_back(shown);
    }
}

Rect2 DisplayList::OpaqueArea(const Item& item) {
    // Turned or skewed, its rectangle would need more than a comparison of corners.
    if (item.toPicture.x.y != 0 || item.toPicture.y.x != 0) return {};
    const Rect2 opaque = item.graphic->OpaqueArea(item.tint);
    if (opaque.width <= 0 || opaque.height <= 0) return {};
    const Rect2 covered = MappedBounds(item.toPicture, opaque);
    return item.clip ? Intersection(covered, *item.clip) : covered;
}

void DisplayList::Visit(const SceneObject& object, Context context) {
    const Affine toParent = object.LocalToParent();
    context.toScreen = context.toScreen * toParent;
    context.toPicture = context.toPicture * toParent;

    if (const auto* rect = ComponentOfKind<RectTransform>(object)) {
        const UiParts& parts = rect->Parts();
        // Returning here leaves out the whole subtree of a disabled nested canvas.
        if (parts.canvas && !parts.canvas->Enabled()) return;
        Apply(*rect, context);
        // Added before the mask below takes effect, so a mask clips its children but not the
        // graphic on its own object.
        if (parts.graphic) _items.push_back({context, parts.graphic, static_cast<int>(_items.size())});
        if (parts.isMask) {
            const Rect2 bounds = MappedBounds(context.toPicture, rect->Rect());
            // Nested masks narrow the clip to what they share.
            context.clip = context.clip ? Intersection(*context.clip, bounds) : bounds;
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) Visit(*child, context);
    }
}

void DisplayList::Draw(Painter& painter) const {
    // No item has this count, so the first one drawn always sets the hidden areas; after that they
    // are set only when the count changes.
    std::size_t hidden = ~std::size_t{0};
    for (const Item& item : std::span(_items).subspan(std::min(_firstShown, _items.size()))) {
        if (!item.IsVisible()) continue;
        if (item.hiddenBy != hidden) painter.SetHidden(std::span(_hidden).first(hidden = item.hiddenBy));
        painter.SetClip(item.clip);
        painter.SetTransform(item.toPicture);
        item.graphic->Draw(painter, item.tint);
    }
    painter.SetHidden({});
    painter.SetClip(std::nullopt);
    painter.SetTransform({});
}

SceneObject* DisplayList::HitTest(Vec2 screenPoint) const {
    // From the front, so the first match wins. Visibility is not asked, so a fully transparent
    // graphic can still take the hit.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (!item->takesHits || !item->graphic->hitTarget) continue;
        if (item->clip && !item->clip->Contains(screenPoint)) continue;
        // Such a map has no inverse to bring the point into the graphic's space.
        if (Cross(item->toScreen.x, item->toScreen.y) == 0) continue;
        if (item->graphic->HitArea().Contains(item->toScreen.Inverse().Point(screenPoint))) {
            return &item->graphic->Owner();
        }
    }
    return nullptr;
}

}  // namespace engine
