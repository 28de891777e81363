#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

struct QueuedRenderer {
    /// The sorting order above the instance id.
    std::int64_t key;
    const Renderer* renderer;
};

/// In no order.
std::vector<Renderer*> enabled;
std::vector<QueuedRenderer> drawQueue;

}  // namespace

void Renderer::DrawAll(const Camera& camera, Painter& painter) {
    const Rect2 view = camera.View();
    drawQueue.clear();
    for (const Renderer* renderer : enabled) {
        if (!camera.Sees(renderer->Owner().Layer()) || !view.Overlaps(renderer->WorldBounds())) continue;
        drawQueue.push_back({(std::int64_t{renderer->sortingOrder} << 32) + renderer->InstanceId(), renderer});
    }
    // A scene that enables its renderers in the order they are drawn leaves them in order.
    if (!std::ranges::is_sorted(drawQueue, {}, &QueuedRenderer::key))
        std::ranges::sort(drawQueue, {}, &QueuedRenderer::key);

    const Affine worldToScreen = camera.WorldToScreen();
    for (const QueuedRenderer& queued : drawQueue) queued.renderer->Draw(painter, worldToScreen);
}

void Renderer::OnEnable() {
    _listIndex = enabled.size();
    enabled.push_back(this);
}

void Renderer::OnDisable() {
    if (_listIndex == NotListed) return;
    enabled[_listIndex] = enabled.back();
    enabled[_listIndex]->_listIndex = _listIndex;
    enabled.pop_back();
    _listIndex = NotListed;
}

}  // namespace engine
