/*
 * Works out how much room a group's children want and sets them out in a row, a column or a grid,
 * one axis at a time. The setters store a value and request layout; the real work happens in
 * Measure and Arrange. Both gather the children through Members(), which refills one vector kept
 * by the group. StartOf() turns padding and alignment into a distance from the left or top edge,
 * and PlaceAlong() applies it to the child.
 */
#include "engine/ui/layout/layout_group.h"

namespace engine {

void LayoutGroup::SetPadding(Vec4 padding) {
    _padding = padding;
    RequestLayout();
}

void LayoutGroup::SetAlignment(TextAlignment alignment) {
    _alignment = alignment;
    RequestLayout();
}

void LayoutGroup::OnEnable() {
    // SetPart comes first because it finds or creates the RectTransform, and RequestLayout does
    // nothing until that is known.
    SetPart(&UiParts::layout, this);
    RequestLayout();
}

void LayoutGroup::OnDisable() {
    ClearPart(&UiParts::layout);
    RequestLayout();
}

const std::vector<RectTransform*>& LayoutGroup::Members() {
    _members.clear();
    for (const SceneObject* child : Owner().Children()) {
        // ActiveSelf looks at the child's own switch, so the list does not depend on whether the
        // parents are active.
        RectTransform* rect = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const LayoutElement* element = rect->Parts().element;
        if (!element || !element->IgnoresLayout()) _members.push_back(rect);
    }
    return _members;
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
    const int place = static_cast<int>(_alignment);
    // The enum is read as a 3 by 3 table, row by row. Value 5 gives 5 % 3 = 2, so 1 across, and 5
    // / 3 = 1, so 0.5 down. The division by 3 has to stay an integer one.
    return (axis == AxisX ? place % 3 : place / 3) / 2.f;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // With 200 inside, a length of 120, left padding 10 and alignment 0.5, this gives 10 + 80 *
    // 0.5 = 50. Content longer than the inside makes the difference negative and sticks out
    // according to the alignment.
    return (axis == AxisX ? _padding.x : _padding.w) + (InnerLength(axis) - length) * AlignmentAlong(axis);
}

void LinearLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    RequestLayout();
}

LayoutLength LinearLayout::MeasureMember(const RectTransform& member, Axis axis) const {
    LayoutLength length;
    const SizeFitter* fitter = member.Parts().fitter;
    // A fitter decides its object's own size, so the member counts with its preferred length as a
    // fixed one, even where the group controls the axis.
    if (fitter && fitter->Fits(axis)) {
        length.min = length.preferred = Layout::Measure(member, axis).preferred;
    } else if (Controls(axis)) {
        length = Layout::Measure(member, axis);
    } else {
        length.min = length.preferred = member.Size()[axis];
    }
    if (axis == AxisX ? _expandWidth : _expandHeight) length.flexible = std::max(length.flexible, 1.f);
    return length;
}

LayoutLength LinearLayout::Measure(Axis axis) {
    // Lengths add up along the direction of the layout, while across it the largest member counts.
    const auto combine = [&](float a, float b) { return axis == _direction ? a + b : std::max(a, b); };
    const std::vector<RectTransform*>& members = Members();
    LayoutLength total;
    for (const RectTransform* member : members) {
        const LayoutLength length = MeasureMember(*member, axis);
        total = {combine(total.min, length.min), combine(total.preferred, length.preferred),
                 combine(total.flexible, length.flexible)};
    }
    // The check for an empty group matters: size() is unsigned, so size() - 1 would wrap round to
    // a huge number.
    const float gaps = axis == _direction && !members.empty() ? _spacing * (members.size() - 1) : 0;
    total.min += gaps + PaddingAlong(axis);
    total.preferred += gaps + PaddingAlong(axis);
    return total;
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayout::ArrangeAlong() {
    const Axis axis = _direction;
    const LayoutLength total = Measure(axis);
    const float room = Transform().Size()[axis];
    // Tells how far the room reaches from the minimum to the preferred total: 150 between 100 and
    // 200 gives 0.5, and each member then gets the length halfway between its own two.
    const float comfort = InverseLerp(total.min, total.preferred, room);
    // Room beyond the preferred total is handed out only if some member is flexible. Otherwise it
    // stays out of `used`, and StartOf shifts the whole block by the alignment.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.f) : 0;
    const float used = Lerp(total.min, total.preferred, comfort) + spare;

    float start = StartOf(axis, used - PaddingAlong(axis));
    for (RectTransform* member : Members()) {
        const LayoutLength length = MeasureMember(*member, axis);
        float slot = Lerp(length.min, length.preferred, comfort);
        // Shared in proportion to flexibility: of 100 spare, a member with 1 out of a total of 2
        // gets 50.
        if (spare > 0) slot += spare * length.flexible / total.flexible;
        // A member whose length is not controlled keeps it and is aligned inside its slot: 50 in a
        // slot of 80, centred, starts 15 in.
        const float own = Controls(axis) ? slot : length.preferred;
        member->PlaceAlong(axis, start + (slot - own) * AlignmentAlong(axis), own);
        start += slot + _spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    const float room = InnerLength(axis);
    for (RectTransform* member : Members()) {
        const LayoutLength length = MeasureMember(*member, axis);
        const bool fills = Controls(axis) && length.flexible > 0;
        // In a room of 100, a member with minimum 20 and preferred 60 gets 60, or 100 if it fills.
        // A minimum of 120 wins over the room, and the inner max keeps the upper bound from
        // falling below the lower.
        const float own = Clamp(room, length.min, fills ? std::max(room, length.min) : length.preferred);
        member->PlaceAlong(axis, StartOf(axis, own), own);
    }
}

void GridLayout::SetCellSize(Vec2 size) {
    _cellSize = size;
    RequestLayout();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    RequestLayout();
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    // Shape looks at the rows first, so a leftover row count would override the columns.
    _rows = 0;
    RequestLayout();
}

void GridLayout::SetRows(int rows) {
    _rows = rows;
    _columns = 0;
    RequestLayout();
}

Vec2i GridLayout::Shape(int cellCount) const {
    // Rounds up, so a partly filled line counts: 7 cells at 3 a line make 3 lines.
    const auto linesFor = [cellCount](int perLine) { return (cellCount + perLine - 1) / perLine; };
    if (_rows > 0) return {linesFor(_rows), std::min(_rows, cellCount)};

    constexpr float Tolerance = 0.01f;
    // One spacing is added because n cells have n - 1 gaps: (320 + 10) / (100 + 10) gives 3. The
    // tolerance keeps a result just under a whole number from losing a column. The count follows
    // the current width, so a height measured before the width is set may be out of date.
    const int fitting = FloorToInt((InnerLength(AxisX) + _spacing.x + Tolerance) / (_cellSize.x + _spacing.x));
    // At least one column, since linesFor divides by it; at most one per cell, so that alignment
    // works on the width really taken up.
    const int columns = Clamp(_columns > 0 ? _columns : fitting, 1, std::max(cellCount, 1));
    return {columns, linesFor(columns)};
}

float GridLayout::LengthOf(Axis axis, int cells) const {
    return cells > 0 ? cells * _cellSize[axis] + (cells - 1) * _spacing[axis] : 0;
}

LayoutLength GridLayout::Measure(Axis axis) {
    const float length = LengthOf(axis, Shape(std::ssize(Members()))[axis]) + PaddingAlong(axis);
    return {length, length, 0};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<RectTransform*>& members = Members();
    const Vec2i shape = Shape(std::ssize(members));
    const float start = StartOf(axis, LengthOf(axis, shape[axis]));
    for (int index = 0; index < std::ssize(members); ++index) {
        // With 3 rows, index 4 lands in column 1, row 1. Shape.y can be 0 only without members,
        // and then the loop never runs.
        const Vec2i cell =
            _rows > 0 ? Vec2i(index / shape.y, index % shape.y) : Vec2i(index % shape.x, index / shape.x);
        members[index]->PlaceAlong(axis, start + cell[axis] * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
    }
}

}  // namespace engine
