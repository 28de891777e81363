/*
 * Moves a rectangle to one of its named placements, or back to the one it had at Start. A request
 * is stored first and, if the object is active, handed to Apply, which finds the placement; a
 * routine then writes it to the target in the next frame. OnEnable takes up the request stored
 * while the object was inactive. Capture and ApplyPadding must agree on the order and signs of the
 * padding, since one records the original and the other restores it.
 */
#include "ui/widgets/layout/transform_selector.h"

#include "core/foundation/floats.h"

namespace ui {
namespace {

using engine::RectTransform;

struct PaddedSides {
    bool leftAndRight = false;
    bool topAndBottom = false;
};

/// Padding belongs to the anchorings that stretch from edge to edge, which the sum of the anchors tells apart.
PaddedSides SidesToPad(Vec4 anchors) {
    const auto is = [](float value, float wanted) { return core::Floats::Approximately(value, wanted); };
    const float x0 = anchors.x, y0 = anchors.y, x1 = anchors.z, y1 = anchors.w;
    const float sum = x0 + y0 + x1 + y1;

    if (sum > 3) return {};
    // 0,1,1,1 stretches along the top edge and gets left and right; 1,0,1,1 stretches along the
    // right edge and gets top and bottom. The point 0.5,1,0.5,1 has the same sum but neither lower
    // anchor at 0, so it gets no padding.
    if (is(sum, 3)) return {is(x0, 0), !is(x0, 0) && is(y0, 0)};
    if (is(sum, 1)) return {is(x1, 1), !is(x1, 1) && is(y1, 1)};
    if (!is(sum, 2)) return {};
    if (is(x1, 1) && is(y1, 1)) return {true, true};
    // The strips through the middle also sum to 2: 0,0.5,1,0.5 is padded left and right,
    // 0.5,0,0.5,1 top and bottom, and the centre point not at all.
    return {is(y0, 0.5f) && is(x1, 1) && is(y1, 0.5f), is(x0, 0.5f) && is(x1, 0.5f) && is(y1, 1)};
}

void ApplyPadding(RectTransform& target, const SpecificTransform& variant) {
    const PaddedSides sides = SidesToPad(variant._anchorPosition);
    const float left = variant._padding.x, top = variant._padding.y;
    const float right = variant._padding.z, bottom = variant._padding.w;
    // The upper right offset is negative inwards, so a right padding of 10 is written as -10.
    if (sides.leftAndRight) target.SetOffsets({left, target.OffsetMin().y}, {-right, target.OffsetMax().y});
    if (sides.topAndBottom) target.SetOffsets({target.OffsetMin().x, bottom}, {target.OffsetMax().x, -top});
}

void ApplyAttribute(RectTransform& target, const SpecificAttribute& attribute) {
    switch (attribute._trait) {
        case SpecificTrait::Position: return target.SetAnchoredPosition(attribute._vector);
        case SpecificTrait::Rotation:
            return target.Owner().SetRotation(engine::Rotation::FromDegrees(attribute._vector.z));
        case SpecificTrait::Scale: return target.Owner().SetLocalScale(attribute._vector);
    }
}

SpecificTransform Capture(const RectTransform& target) {
    // A negative angle is recorded as its positive equal, so -90 becomes 270.
    const float degrees = target.Owner().Rotation().Degrees();
    const Vec2 min = target.OffsetMin();
    const Vec2 max = target.OffsetMax();
    return {._name = std::string(TransformSelectorConstants::Original),
            ._attributes = {{SpecificTrait::Position, {target.AnchoredPosition(), 0}},
                            {SpecificTrait::Rotation, {0, 0, degrees < 0 ? degrees + 360 : degrees}},
                            {SpecificTrait::Scale, target.Owner().LocalScale()}},
            ._anchorPosition = {target.AnchorMin(), target.AnchorMax()},
            ._padding = {min.x, -max.y, -max.x, min.y},
            // Not the size itself, which would make a rectangle that spans part of its parent grow by that span.
            ._widthAndHeight = target.SizeDelta()};
}

}  // namespace

void TransformSelectorComponent::Start() {
    originalSpecificTransform = Capture(*_targetTransform);
    currentTransformName = originalSpecificTransform._name;
}

void TransformSelectorComponent::OnEnable() {
    if (!transformNameToApply.empty()) Apply(transformNameToApply);
}

void TransformSelectorComponent::ApplySpecificTransform(std::string_view name) {
    // Also when it is applied now, or the next enabling would bring back an older request.
    transformNameToApply = name;
    if (Owner().ActiveInHierarchy()) Apply(name);
}

void TransformSelectorComponent::Apply(std::string_view name) {
    if (name == currentTransformName) return;
    const auto known = std::ranges::find(_swappableTransforms, name, &SpecificTransform::_name);
    const bool isKnown = known != _swappableTransforms.end();
    if (!isKnown) engine::LogInfo("[Transform] returned Original transform from: {}", Name());

    const SpecificTransform& variant = isKnown ? *known : originalSpecificTransform;
    // The original has no name until Start has captured it, so falling back on it earlier changes
    // nothing.
    if (!variant._name.empty()) StartRoutine(ApplyNextFrame(variant));
}

// The placement is taken by value, because the routine outlives the call that started it.
Routine TransformSelectorComponent::ApplyNextFrame(SpecificTransform variant) {
    co_await engine::NextFrame();
    RectTransform& target = *_targetTransform;
    for (const SpecificAttribute& attribute : variant._attributes) ApplyAttribute(target, attribute);
    target.SetAnchorMin({variant._anchorPosition.x, variant._anchorPosition.y});
    target.SetAnchorMax({variant._anchorPosition.z, variant._anchorPosition.w});
    target.SetSizeDelta(variant._widthAndHeight);
    // Comes after the anchors and the size, because it keeps the offsets they leave on the sides
    // without padding.
    ApplyPadding(target, variant);
    currentTransformName = variant._name;
}

void TransformSelectorHandler::ApplyTransform(std::string_view name) {
    for (TransformSelectorComponent* selector : TransformSelectors) {
        if (selector) selector->ApplySpecificTransform(name);
    }
}

}  // namespace ui
