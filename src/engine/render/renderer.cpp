#include "engine/render/renderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

struct QueuedRenderer {
    /// The sorting order above the instance id.
    std::int64_t key;
    Renderer* renderer;
};

/// In drawing order, which holds from one frame to the next until a renderer comes, goes or changes its sorting
/// order; culling and drawing then take one pass. Leaving only clears an entry, so that the rest keep their order.
std::vector<Renderer*> enabled;
std::size_t gaps = 0;
/// While drawing walks the list, no one else closes its gaps.
bool isDrawing = false;

struct Walk {
    Walk() { isDrawing = true; }
    ~Walk() { isDrawing = false; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
};
/// Room for sorting, kept so that a frame allocates nothing.
std::vector<QueuedRenderer> sorting;

}  // namespace

void Renderer::DrawAll(const Camera& camera, Painter& painter) {
    if (CloseGaps()) Renumber();
    // The order is checked as the renderers are drawn, which reads each of them once a frame rather than twice. Where
    // an order changed since the last picture, what was drawn is taken back and the list drawn again, sorted.
    const Painter::Mark mark = painter.MarkPicture();
    if (DrawInOrder(camera, painter, true)) return;
    painter.RewindTo(mark);
    CloseGaps();
    Sort();
    DrawInOrder(camera, painter, false);
}

bool Renderer::DrawInOrder(const Camera& camera, Painter& painter, bool checks) {
    const Rect2 view = camera.View();
    const Affine worldToScreen = camera.WorldToScreen();
    // By index and skipping gaps, in case drawing enables or disables a renderer; a newcomer waits for the next frame.
    const Walk walk;
    std::int64_t lastKey = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i = 0, count = enabled.size(); i < count; ++i) {
        const Renderer* renderer = enabled[i];
        if (!renderer) continue;
        const std::int64_t key = renderer->DrawingKey();
        if (checks && key <= lastKey) return false;
        lastKey = key;
        if (camera.Sees(renderer->Owner().Layer())) renderer->DrawIfSeen(view, painter, worldToScreen);
    }
    return true;
}

bool Renderer::CloseGaps() {
    if (gaps == 0) return false;
    std::erase(enabled, nullptr);
    gaps = 0;
    return true;
}

void Renderer::Renumber() {
    for (std::size_t i = 0; i < enabled.size(); ++i) enabled[i]->_listIndex = i;
}

bool Renderer::IsInDrawingOrder() {
    for (std::size_t i = 1, count = enabled.size(); i < count; ++i) {
        if (enabled[i - 1]->DrawingKey() >= enabled[i]->DrawingKey()) return false;
    }
    return true;
}

void Renderer::Sort() {
    sorting.clear();
    for (Renderer* renderer : enabled) sorting.push_back({renderer->DrawingKey(), renderer});
    std::ranges::sort(sorting, {}, &QueuedRenderer::key);
    std::ranges::transform(sorting, enabled.begin(), &QueuedRenderer::renderer);
    Renumber();
}

void Renderer::DrawNone() {
    if (CloseGaps()) Renumber();
    if (!IsInDrawingOrder()) Sort();
}

void Renderer::OnEnable() {
    // Where nothing is drawn, as in a run without a window, gaps are closed here once they are the most.
    if (!isDrawing && 2 * gaps > enabled.size() && CloseGaps()) Renumber();
    _listIndex = enabled.size();
    enabled.push_back(this);
}

void Renderer::OnDisable() {
    if (_listIndex == NotListed) return;
    enabled[_listIndex] = nullptr;
    ++gaps;
    _listIndex = NotListed;
}

}  // namespace engine
