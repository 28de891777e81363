#pragma once

#include <span>

#include "engine/ui/layout/rect_transform.h"

namespace engine {

/// Shows the graphics below it over the world, parents before children. The topmost canvas of a tree covers the screen
/// and owns its object's place and scale. Disabling a canvas hides all below it, while the objects stay active.
class Canvas : public UiComponent {
public:
    static constexpr int ExecutionOrder = RectTransform::ExecutionOrder - 1;

    /// Higher is in front; among equals, the one enabled last. Inside another canvas, 0 draws it in its place, and any
    /// other order lifts it out of that place and of the masks around it.
    int sortingOrder = 0;
    /// Without this, pointers pass through all below it.
    bool hitTesting = true;

    static std::span<Canvas* const> AllEnabled();

    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    Rect2 PixelRect() const;
    void SetHitTesting(bool on) { hitTesting = on; }

private:
    friend class CanvasScaler;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override { Fit(); }
    void Fit();

    bool _coversScreen = false;

    DESCRIBE(Canvas, (UiComponent), sortingOrder, hitTesting, SetHitTesting)
};

/// Scales its canvas so that a screen designed at the reference resolution suits any window.
class CanvasScaler : public Component {
public:
    /// As a match: the canvas is never smaller than the reference, and grows along the side that has room.
    static constexpr float Expand = -1;

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    /// From 0, where the canvas is as wide as the reference, to 1, where it is as high.
    float Match() const { return _match; }
    void SetMatch(float match);

    float ScaleFactor() const;

private:
    void OnEnable() override;

    Vec2 _referenceResolution{800, 450};
    float _match = Expand;

    DESCRIBE(CanvasScaler, (Component), _referenceResolution, _match)
};

/// Fades all below it, or keeps it from being used. Nested groups multiply.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    /// Without this, the controls below it still catch pointers but do not react.
    bool interactable = true;
    /// Without this, pointers pass through. An alpha of 0 alone does not let them.
    bool blocksHits = true;

    void SetAlpha(float value) { alpha = value; }

private:
    void OnEnable() override { SetPart(&UiParts::group, this); }
    void OnDisable() override { ClearPart(&UiParts::group); }

    DESCRIBE(CanvasGroup, (UiComponent), alpha, interactable, blocksHits, SetAlpha)
};

/// What lies below its object is drawn and hit only inside the object's rectangle.
class RectMask : public UiComponent {
    void OnEnable() override { SetPart(&UiParts::isMask, true); }
    void OnDisable() override { ClearPart(&UiParts::isMask); }

    DESCRIBE(RectMask, (UiComponent))
};

}  // namespace engine
