#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// Places its object's active children, in their order, and hangs them from its upper left corner.
class LayoutGroup : public UiComponent {
public:
    /// Left, bottom, right, top.
    Vec4 Padding() const { return _padding; }
    void SetPadding(Vec4 padding);
    /// Where the children gather when there is room to spare.
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);

    virtual LayoutLength Measure(Axis axis) = 0;
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The children that take part. Good until the next call.
    const std::vector<RectTransform*>& Members();
    float PaddingAlong(Axis axis) const { return _padding[axis] + _padding[axis + 2]; }
    float InnerLength(Axis axis) const { return Transform().Size()[axis] - PaddingAlong(axis); }
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentAlong(Axis axis) const;
    /// From the left or top edge to where something of that length begins.
    float StartOf(Axis axis, float length) const;

private:
    Vec4 _padding{0};
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    std::vector<RectTransform*> _members;

    DESCRIBE(LayoutGroup, (UiComponent), _padding, _alignment)
};

/// Children in a row or a column. Along an axis that it controls they get the room they ask for; along any other they
/// keep their own size. Expanding shares out the spare room among all of them.
class LinearLayout : public LayoutGroup {
public:
    /// May be negative.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    LayoutLength Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    bool Controls(Axis axis) const { return axis == AxisX ? _controlWidth : _controlHeight; }
    LayoutLength MeasureMember(const RectTransform& member, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;

    DESCRIBE(LinearLayout, (LayoutGroup), _spacing, _controlWidth, _controlHeight, _expandWidth, _expandHeight)
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}

    DESCRIBE(HorizontalLayout, (LinearLayout))
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}

    DESCRIBE(VerticalLayout, (LinearLayout))
};

/// Children in cells of one size. With a number of rows it fills column after column and grows sideways; otherwise it
/// fills row after row, with the given number of columns or as many as fit.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    /// 0 when the number is free.
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    void SetColumns(int columns);
    void SetRows(int rows);

    LayoutLength Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    Vec2i Shape(int cellCount) const;
    float LengthOf(Axis axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;
    int _rows = 0;

    DESCRIBE(GridLayout, (LayoutGroup), _cellSize, _spacing, _columns, _rows)
};

}  // namespace engine
