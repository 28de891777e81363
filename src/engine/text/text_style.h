#pragma once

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

    bool operator==(const TextFormat&) const = default;

    DESCRIBE(TextFormat, (), font, fontSize, weight, italic, richText, alignment, wrap, truncate, lineSpacing, bestFit,
             minFontSize)
};

/// What is drawn with a text without moving its characters. Lengths are in the units of the box, and shrink with a text
/// that is made to fit.
struct TextEffects {
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    /// The shadow has the shape of the outlined text. There is none at zero.
    Vec2 shadowOffset{0};
    Color shadowColor = Color::Black.WithAlpha(0.5f);
    /// These multiply the colour, from the top to the bottom of each line.
    Color gradientTop;
    Color gradientBottom;

    DESCRIBE(TextEffects, (), outlineWidth, outlineColor, shadowOffset, shadowColor, gradientTop, gradientBottom)
};

}  // namespace engine
