#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/text/text_style.h"

namespace engine {

class Painter;

/// A text set into a box, for the world and the interface alike. It works out only what a question needs and remembers
/// it, so asking again with the same text, format and box size is cheap. Only drawing needs a screen.
class TextLayout {
public:
    TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    /// Only compares when neither has changed, so it can be called before every use.
    void Set(std::string_view text, const TextFormat& format);

    /// Of the longest line, unwrapped and at the full font size.
    float PreferredWidth() const;
    /// At the full font size, and wrapped at `width` if the format wraps.
    float PreferredHeight(float width) const;

    /// What the lines cover when set into `box`; they may reach out of it.
    Rect2 Bounds(const Rect2& box) const;
    int LineCount(const Rect2& box) const;
    /// The font size after fitting.
    float FittedSize(const Rect2& box) const;

    /// A line-high rectangle without width, before the character at that byte of the text or after the last.
    Rect2 CaretAt(const Rect2& box, std::size_t offset) const;
    /// The byte offset of the caret position nearest to the point.
    std::size_t OffsetAt(const Rect2& box, Vec2 point) const;

    /// `color` is for the characters outside colour tags, but its alpha fades everything, effects too.
    void Draw(Painter& painter, const Rect2& box, Color color, const TextEffects& effects = {}) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace engine
