#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A text in its object's rectangle. The text, its format and its effects are plain members: a change is noticed before
/// the next drawing. Pointers pass through it unless it is made a hit target.
class Text : public Graphic, public TextFormat, public TextEffects {
public:
    /// After the game's own late updates, which may still change the text.
    static constexpr int ExecutionOrder = 10'000;

    std::string text;

    Text() { hitTarget = false; }

    void SetText(std::string value) { text = std::move(value); }
    /// As the player reads it, without markup.
    std::string ShownText() const;

    /// Of the longest line, unwrapped.
    float PreferredWidth() const { return Lines().PreferredWidth(); }
    /// At the rectangle's width.
    float PreferredHeight() const { return Lines().PreferredHeight(Transform().Size().x); }
    /// Up to date, for questions about single characters.
    const TextLayout& Lines() const;

    Rect2 Extent() const override;
    /// Known before the layout.
    std::optional<Seed> ExtentSeed() const override;
    float PreferredLength(Axis axis) const override { return axis == AxisX ? PreferredWidth() : PreferredHeight(); }
    void Draw(Painter& painter, Color tint) const override;

protected:
    void LateUpdate() override;

private:
    /// How far the effects draw beyond the lines.
    Vec2 Reach() const;

    mutable TextLayout _lines;
    /// What the layout around it last heard of.
    std::string _laidOutText;
    TextFormat _laidOutFormat;

    DESCRIBE(Text, (Graphic, TextFormat, TextEffects), text, SetText)
};

}  // namespace engine
