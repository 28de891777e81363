/*
 * Registers a graphic in its object's parts while it is enabled, and grows its rectangle by the
 * hit margin on every side for pointers.
 */
#include "engine/ui/graphics/graphic.h"

namespace engine {

Rect2 Graphic::HitArea() const {
    const Rect2 rect = Transform().Rect();
    return Rect2::FromCorners(rect.Min() - hitMargin, rect.Max() + hitMargin);
}

void Graphic::OnEnable() {
    if (Transform().Parts().graphic) LogError("{} has more than one graphic", Owner().Path());
    SetPart(&UiParts::graphic, this);
    RequestLayout();
}

void Graphic::OnDisable() {
    ClearPart(&UiParts::graphic);
    RequestLayout();
}

}  // namespace engine
