#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/glyph_images.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace engine {

/// A character with its glyph. Lengths are in ems of the text's own font size.
struct ShapedCharacter : StyledCharacter {
    /// Without a face it shows nothing.
    GlyphShape shape;
    /// From the pen to the glyph's origin, and to the next pen position.
    float inset = 0;
    float advance = 0;
    /// Added before it, unless it begins a line.
    float kerning = 0;
    bool isSpace = false;
    bool mayBeginLine = false;
};

/// The characters from `begin` up to `end`, without the line feed or the spaces at which it was broken.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// That of its largest character.
    float scale = 1;
};

/// A text as a row of glyphs, which can be broken into lines of any width. It is the same at every font size.
class ShapedText {
public:
    void Shape(std::string_view text, const TextFormat& format);
    const std::vector<ShapedCharacter>& Characters() const { return _characters; }

    /// Replaces the content of `lines`; there is always one. False when a word had to be cut.
    bool BreakLines(float width, std::vector<TextLine>& lines) const;
    /// How far the character at `index` moves the pen on that line.
    float StepOf(std::size_t index, const TextLine& line) const;

private:
    void FindLineBreaks();
    void KeepLastLinesWhole();
    TextLine Measure(std::size_t begin, std::size_t end) const;
    /// The first character from `begin` that is a line feed or does not fit, or else the end.
    std::size_t FindOverflow(std::size_t begin, float width) const;

    std::vector<ShapedCharacter> _characters;
};

}  // namespace engine
