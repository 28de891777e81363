#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/layout/rect_transform.h"

namespace ui {

struct TransformSelectorConstants {
    static constexpr std::string_view Original = "original";
    static constexpr std::string_view SmallerInGameUI = "visibility";
};

enum class SpecificTrait { Position, Rotation, Scale };
DESCRIBE_ENUM(SpecificTrait, Position, Rotation, Scale)

struct SpecificAttribute {
    SpecificTrait _trait = SpecificTrait::Position;
    /// A rotation is in degrees, about z.
    Vec3 _vector{0};

    DESCRIBE(SpecificAttribute, (), _trait, _vector)
};

/// One named placement of a rectangle.
struct SpecificTransform {
    std::string _name;
    std::vector<SpecificAttribute> _attributes;
    /// The lower left anchor and the upper right one.
    Vec4 _anchorPosition{0.5f};
    /// Left, top, right, bottom. It counts only where the anchors stretch from edge to edge.
    Vec4 _padding{0};
    Vec2 _widthAndHeight{0};

    DESCRIBE(SpecificTransform, (), _name, _attributes, _anchorPosition, _padding, _widthAndHeight)
};

/// Switches a rectangle between named placements. A name that it does not know brings back the one it started with.
class TransformSelectorComponent : public engine::Component {
public:
    /// Takes effect a frame later, or a frame after the object is next enabled.
    void ApplySpecificTransform(std::string_view name);

private:
    void OnEnable() override;
    void Start() override;

    void Apply(std::string_view name);
    Routine ApplyNextFrame(SpecificTransform variant);

    Ref<engine::RectTransform> _targetTransform;
    std::vector<SpecificTransform> _swappableTransforms;
    SpecificTransform originalSpecificTransform;
    std::string currentTransformName;
    std::string transformNameToApply;

    DESCRIBE(TransformSelectorComponent, (engine::Component), _targetTransform, _swappableTransforms)
};

/// Switches a group of rectangles at once.
class TransformSelectorHandler : public engine::Component {
public:
    std::vector<Ref<TransformSelectorComponent>> TransformSelectors;

    void ApplyTransform(std::string_view name);

    DESCRIBE(TransformSelectorHandler, (engine::Component), TransformSelectors)
};

}  // namespace ui
