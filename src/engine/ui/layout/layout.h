#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace engine {

/// The room that something asks for along one axis. What is left over is shared out by `flexible`.
struct LayoutLength {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Runs the layout groups and size fitters, but only where something has changed: widths first, then heights.
class Layout {
public:
    /// Lays out that object and all that is active below it, inside this call.
    static void RebuildNow(RectTransform& rect);
    /// Does all that is waiting, inside this call. Every frame does so before it draws.
    static void Flush();

    /// For when the rectangle's size, or what it asks for, has changed.
    static void Request(RectTransform& rect);
    /// For when it has come or gone, which concerns the group around it.
    static void RequestAround(RectTransform& rect);

    /// What the object's layout element asks for, or else its group, or else its graphic.
    static LayoutLength Measure(const RectTransform& rect, Axis axis);
};

/// Overrides the room that its object asks of a layout group or size fitter. A negative number overrides nothing.
class LayoutElement : public UiComponent {
public:
    Vec2 Min() const { return _min; }
    Vec2 Preferred() const { return _preferred; }
    Vec2 Flexible() const { return _flexible; }
    void SetMinLength(Axis axis, float length);
    void SetPreferredLength(Axis axis, float length);
    void SetFlexibility(Axis axis, float share);

    /// The group around it leaves the object alone.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignoreLayout = false;

    DESCRIBE(LayoutElement, (UiComponent), _min, _preferred, _flexible, _ignoreLayout)
};

/// Makes its rectangle as wide or as high as its content would like to be.
class SizeFitter : public UiComponent {
public:
    bool Fits(Axis axis) const { return axis == AxisX ? _width : _height; }
    void SetFits(Axis axis, bool fits);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _width = false;
    bool _height = false;

    DESCRIBE(SizeFitter, (UiComponent), _width, _height)
};

}  // namespace engine
