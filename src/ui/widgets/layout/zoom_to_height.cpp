/*
 * Fits the content to the height of this object's rectangle at every late update, and writes only
 * on a change.
 */
#include "ui/widgets/layout/zoom_to_height.h"

#include "engine/ui/layout/rect_transform.h"

namespace ui {

void ZoomToHeight::LateUpdate() {
    if (!_content || _designHeight <= 0) return;
    const Vec2 room = engine::RectTransform::Of(Owner()).Size();
    // A room of 500 by 320 with a design height of 256 gives a zoom of 1.25 and a content size of
    // 400 by 256.
    const float zoom = std::clamp(room.y / _designHeight, 1.f, _largestZoom);
    const Vec2 size = room / zoom;
    if (_content->SizeDelta() == size && _content->Owner().LocalScale() == Vec3(zoom, zoom, 1)) return;
    _content->SetAnchorMin(Vec2(0.5f));
    _content->SetAnchorMax(Vec2(0.5f));
    _content->SetAnchoredPosition(Vec2(0));
    _content->SetSizeDelta(size);
    _content->Owner().SetLocalScale(Vec3(zoom, zoom, 1));
}

}  // namespace ui
