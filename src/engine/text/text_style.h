#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/text/font.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
DESCRIBE_ENUM(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight)

/// The point of a box that the text leans on, from 0 to 1 with y up. However long the text, its lines hold that point,
/// and this share of them lies below it and to its left.
inline Vec2 AnchorOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// What decides where a text's characters go. A component can derive from it to have these as stored fields.
struct TextFormat {
    Font font = Font::Default;
    /// The height of an em, in the units of the box.
    float fontSize = 20;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    /// Without this, tags are drawn as they stand.
    bool richText = true;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    /// Breaks lines at the box's width: between words, between CJK characters, and inside a word that is too long.
    bool wrap = true;
    /// Leaves out the lines below the box, but never the first.
    bool truncate = false;
    float lineSpacing = 1;
    /// Shrinks the text, from `fontSize` down to `minFontSize` at most, until it fits the box with its words whole.
    bool bestFit = false;
    float minFontSize = 8;
    /// Digits take one width, and spaces and full stops half of it, so that numbers padded with spaces line up in
    /// columns: for scores and ranks.
    bool tabularFigures = false;

    bool operator==(const TextFormat&) const = default;

    DESCRIBE(TextFormat, (), font, fontSize, weight, italic, richText, alignment, wrap, truncate, lineSpacing, bestFit,
             minFontSize, tabularFigures)
};

enum class GradientDirection { Vertical, Horizontal };
DESCRIBE_ENUM(GradientDirection, Vertical, Horizontal)

/// What a gradient runs across: each character on its own, the lines of the text, or the whole box.
enum class GradientSpan { Local, TextArea, FullRect };
DESCRIBE_ENUM(GradientSpan, Local, TextArea, FullRect)

/// How a gradient meets the colour it paints over: it takes its place, adds to it or multiplies it.
enum class GradientBlend { Override, Additive, Multiply };
DESCRIBE_ENUM(GradientBlend, Override, Additive, Multiply)

/// Colours spread evenly from the top, or from the left, to the other side. None is drawn without colours.
struct TextGradient {
    std::vector<Color> colors;
    GradientDirection direction = GradientDirection::Vertical;
    GradientSpan span = GradientSpan::Local;
    GradientBlend blend = GradientBlend::Override;

    bool IsOn() const { return !colors.empty(); }
    /// At `share` of the way, from 0 at the first colour to 1 at the last.
    Color At(float share) const;
    /// `base` painted over at that share; its alpha always fades the result.
    Color Apply(Color base, float share) const;

    bool operator==(const TextGradient&) const = default;

    DESCRIBE(TextGradient, (), colors, direction, span, blend)
};

/// Lifts each character of a line by the curve, read from 0 at the line's left end to 1 at its right, times `height`,
/// and turns it with the curve's slope. None at a zero height.
struct TextBend {
    AnimationCurve curve;
    float height = 0;

    bool IsOn() const { return height != 0 && curve.Length() > 0; }

    DESCRIBE(TextBend, (), curve, height)
};

/// What is drawn with a text without moving its characters, but for the bend. Lengths are in the units of the box, and
/// shrink with a text that is made to fit.
struct TextEffects {
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    /// The shadow has the shape of the outlined text. There is none at zero.
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Black.WithAlpha(0.5f);
    /// Blurs the shadow's edge over this length.
    float shadowSoftness = 0;
    /// Paints the shadow in place of its colour, whose alpha still fades it.
    TextGradient shadowGradient;
    /// These multiply the colour, from the top to the bottom of each line.
    Color gradientTop;
    Color gradientBottom;
    /// Applied over the colour tags and the two above.
    TextGradient gradient;
    TextBend bend;

    DESCRIBE(TextEffects, (), outlineWidth, outlineColor, shadowOffset, shadowColor, shadowSoftness, shadowGradient,
             gradientTop, gradientBottom, gradient, bend)
};

}  // namespace engine
