/*
 * Scans the enabled canvases afresh at each call, and a canvas counts once a direct child of its
 * owner is switched on.
 */
#include "platform/screen_layers.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas/canvas.h"

namespace platform {

bool IsShownFrom(int lowestOrder, const engine::SceneObject& own) {
    const engine::Canvas* ownCanvas = own.GetComponent<engine::Canvas>();
    for (const engine::Canvas* canvas : engine::Canvas::AllEnabled()) {
        const int order = canvas->sortingOrder;
        // With `lowestOrder` 20, orders 20 to 27989 count, 27990 to 29999 do not, and 30000
        // upwards do.
        const bool counts = (order >= lowestOrder && order < DebuggingOrder) || order >= AlertOrder;
        if (canvas == ownCanvas || !counts || !canvas->Owner().ActiveInHierarchy()) continue;
        if (std::ranges::any_of(canvas->Owner().Children(), &engine::SceneObject::ActiveSelf)) return true;
    }
    return false;
}

}  // namespace platform
