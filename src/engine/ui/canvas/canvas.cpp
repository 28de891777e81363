/*
 * Keeps the enabled canvases in the order they were enabled and fits each root canvas to the
 * screen. Fit runs again when the canvas wakes, is enabled or changes parent, and when its scaler
 * changes. Nested canvases take their scale from the root's scaler.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/kinds.h"

namespace engine {
namespace {

std::vector<Canvas*> enabledCanvases;

}  // namespace

std::span<Canvas* const> Canvas::AllEnabled() {
    return enabledCanvases;
}

const Canvas& Canvas::Root() const {
    // Each drawing asks this of every canvas, and most objects above have none.
    const Canvas* root = this;
    // The walk goes on to the top, so the last canvas found is the outermost.
    for (const SceneObject* object = Owner().Parent(); object; object = object->Parent()) {
        if (const Canvas* outer = ComponentOfKind<Canvas>(*object)) root = outer;
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Root().Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1;
}

Rect2 Canvas::PixelRect() const {
    return Rect2::FromCorners(Vec2(0), Screen::Size());
}

void Canvas::Awake() {
    SetPart(&UiParts::canvas, this);
    Fit();
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

void Canvas::OnDestroy() {
    ClearPart(&UiParts::canvas);
}

void Canvas::Fit() {
    RectTransform& rect = Transform();
    // Only a canvas that has just stopped being the root is reset below; one that was nested all
    // along keeps its own rectangle.
    const bool coveredScreen = std::exchange(_coversScreen, IsRoot());
    if (_coversScreen) {
        const float scale = ScaleFactor();
        const Vec2 screen = Screen::Size();
        Owner().SetLocalScale(Vec3(scale));
        // On a screen 1600 wide at scale 2 the canvas is 800 units wide, which its local scale
        // brings back to 1600.
        rect.SetLength(AxisX, screen.x / scale);
        rect.SetLength(AxisY, screen.y / scale);
        Owner().SetPosition({screen * rect.Pivot(), 0});
    } else if (coveredScreen) {
        Owner().SetLocalScale(Vec3(1));
        rect.SetAnchorMin(Vec2(0));
        rect.SetAnchorMax(Vec2(1));
        rect.SetOffsets(Vec2(0), Vec2(0));
    }
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    OnEnable();
}

void CanvasScaler::SetMatch(float match) {
    _match = match;
    OnEnable();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Vec2(Screen::Size()) / glm::max(_referenceResolution, Vec2(1));
    // 1600x1200 against 800x450 gives ratios 2 and 2.67; taking 2 makes the canvas 800x600.
    if (_match < 0) return std::min(ratio.x, ratio.y);
    // Blending logarithms treats doubling and halving alike: ratios 1 and 4 at a match of 0.5 give
    // 2, not 2.5.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), _match));
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = Owner().GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace engine
