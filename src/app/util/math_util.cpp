/*
 * Turns a RectTransform's world corners into a Rect2, using only corners 0 and 2.
 */
#include "app/util/math_util.h"

#include "engine/ui/layout/rect_transform.h"

namespace app {

engine::Rect2 RectTransformExtensions::GetWorldRect(const engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return engine::Rect2::FromCorners(corners[0], corners[2]);
}

}  // namespace app
