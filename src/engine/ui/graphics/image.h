#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

struct Paint;

enum class ImageType {
    Sliced,  ///< keeps the sprite's borders, if it has any, and stretches the rest
    Simple,
    Tiled,
};
DESCRIBE_ENUM(ImageType, Sliced, Simple, Tiled)

/// How an image that is only partly filled grows.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
DESCRIBE_ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

/// A sprite in its object's rectangle, or without one a plain colour.
class Image : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Sliced;
    /// Fits the whole sprite into the rectangle without distorting it.
    bool preserveAspect = false;
    /// Canvas units per sprite pixel, for borders and tiles.
    float pixelScale = 1;

    /// From 0 to 1. A sliced bar keeps its rounded ends; any other image is cut off.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;
    /// Where a radial fill begins, in degrees: 90 is the top.
    float fillStart = 90;

    bool greyscale = false;
    /// Only the sprite's shape, in the image's colour.
    bool silhouette = false;
    bool additive = false;
    /// These multiply the colour, from the top to the bottom.
    Color gradientTop;
    Color gradientBottom;

    /// Unlike assigning, this also tells a layout that depends on the sprite's size.
    void SetSprite(SpritePtr value);
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();
    /// For controls: drawn in place of the sprite until it is set to null.
    void SetOverrideSprite(SpritePtr value) { _overrideSprite = std::move(value); }

    float PreferredLength(Axis axis) const override;
    void Draw(Painter& painter, Color tint) const override;
    Rect2 OpaqueArea(Color tint) const override;

private:
    Paint PaintFor(Color tint) const;
    bool IsSliced(const Sprite& shown) const;
    void DrawFilled(Painter& painter, const Sprite& shown, const Rect2& area, const Paint& paint) const;
    /// The filled part of the unit square.
    Rect2 FilledPart(float amount) const;

    SpritePtr _overrideSprite;

    DESCRIBE(Image, (Graphic), sprite, type, preserveAspect, pixelScale, fillAmount, fillMethod, fillStart, greyscale,
             silhouette, additive, gradientTop, gradientBottom, SetSprite, SetFillAmount)
};

}  // namespace engine
