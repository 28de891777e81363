/*
 * Collects the rectangles whose layout is out of date and arranges them in rounds. `Request`
 * climbs to the outermost group and queues that root once, and `Flush` rebuilds the queued roots
 * from the top down, the whole tree along x before any of it along y, so that heights can depend
 * on final widths. Requests that come in during a round wait for the next one.
 */
#include "engine/ui/layout/layout.h"

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

/// Layouts that keep resizing one another go on in the next frame instead of hanging this one.
constexpr int MaxRounds = 8;

// `Flush` swaps this with `current`, so requests made during a round never touch the vector being
// walked. An entry can become null while it waits, hence the check there.
std::vector<Ref<RectTransform>> waiting;
std::vector<Ref<RectTransform>> current;
const RectTransform* rebuilding = nullptr;

bool Arranges(const RectTransform& rect) {
    return rect.Parts().layout || rect.Parts().fitter;
}

// Only the direct parent counts: an object without a group in between ends the chain.
RectTransform* GroupAround(const RectTransform& rect) {
    const SceneObject* parent = rect.Owner().Parent();
    RectTransform* above = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return above && above->Parts().layout ? above : nullptr;
}

void Arrange(RectTransform& rect, Axis axis) {
    const UiParts& parts = rect.Parts();
    // The fitter goes first, because the group then shares out the length set here among its
    // children.
    if (parts.fitter && parts.fitter->Fits(axis)) rect.SetLength(axis, Layout::Measure(rect, axis).preferred);
    if (!parts.layout) return;
    parts.layout->Arrange(axis);
    for (const SceneObject* child : rect.Owner().Children()) {
        RectTransform* inner = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (inner) Arrange(*inner, axis);
    }
}

void Rebuild(RectTransform& root) {
    rebuilding = &root;
    Guarded("layout", [&] {
        Arrange(root, AxisX);
        Arrange(root, AxisY);
    });
    rebuilding = nullptr;
}

}  // namespace

void Layout::RebuildNow(RectTransform& rect) {
    // Objects below may belong to groups of their own that a request for `rect` alone would not
    // reach. The flush also does whatever else was waiting.
    for (RectTransform* below : rect.Owner().GetComponentsInChildren<RectTransform>()) Request(*below);
    Flush();
}

void Layout::Flush() {
    // A flush from inside a rebuild does nothing; the loop already running picks up what was
    // queued.
    if (rebuilding) return;
    for (int count = 0; count < MaxRounds && !waiting.empty(); ++count) {
        current.swap(waiting);
        for (RectTransform* root : current) {
            if (root && root->Owner().ActiveInHierarchy()) Rebuild(*root);
        }
        current.clear();
    }
}

void Layout::Request(RectTransform& rect) {
    // For a label in a row in a column, all groups but the label, this ends at the column, as a
    // new size may move everything in it.
    RectTransform* root = &rect;
    while (RectTransform* group = GroupAround(*root)) root = group;
    // The root being rebuilt changes sizes itself, and without this check it would queue itself
    // again in each round.
    if (root == rebuilding || !Arranges(*root)) return;
    if (std::find(waiting.begin(), waiting.end(), root) == waiting.end()) waiting.emplace_back(root);
}

void Layout::RequestAround(RectTransform& rect) {
    if (RectTransform* group = GroupAround(rect)) Request(*group);
}

LayoutLength Layout::Measure(const RectTransform& rect, Axis axis) {
    const UiParts& parts = rect.Parts();
    LayoutLength length;
    if (parts.layout) {
        length = parts.layout->Measure(axis);
    } else if (parts.graphic) {
        length.preferred = parts.graphic->PreferredLength(axis);
    }
    if (const LayoutElement* element = parts.element) {
        // Zero is a real override; only negative values, such as the initial -1, leave the
        // measured length alone.
        if (element->Min()[axis] >= 0) length.min = element->Min()[axis];
        if (element->Preferred()[axis] >= 0) length.preferred = element->Preferred()[axis];
        if (element->Flexible()[axis] >= 0) length.flexible = element->Flexible()[axis];
    }
    // A minimum of 50 with a preferred length of 30 gives 50 for both.
    length.preferred = std::max(length.preferred, length.min);
    return length;
}

void LayoutElement::SetMinLength(Axis axis, float length) {
    _min[axis] = length;
    RequestLayout();
}

void LayoutElement::SetPreferredLength(Axis axis, float length) {
    _preferred[axis] = length;
    RequestLayout();
}

void LayoutElement::SetFlexibility(Axis axis, float share) {
    _flexible[axis] = share;
    RequestLayout();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    RequestLayout();
}

void LayoutElement::OnEnable() {
    SetPart(&UiParts::element, this);
    RequestLayout();
}

void LayoutElement::OnDisable() {
    ClearPart(&UiParts::element);
    RequestLayout();
}

void SizeFitter::SetFits(Axis axis, bool fits) {
    (axis == AxisX ? _width : _height) = fits;
    RequestLayout();
}

void SizeFitter::OnEnable() {
    SetPart(&UiParts::fitter, this);
    RequestLayout();
}

void SizeFitter::OnDisable() {
    ClearPart(&UiParts::fitter);
}

}  // namespace engine
