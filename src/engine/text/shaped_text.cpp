#include "engine/text/shaped_text.h"

#include <array>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "engine/base/unicode.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

/// In ems on every side, for each weight and for the step above the last.
constexpr std::array WeightGrowth{0.f, 0.015f, 0.028f, 0.034f};
/// The strokes of CJK characters lie too close together for more.
constexpr float FallbackGrowthShare = 0.3f;
/// Lets a text fit a box that was given its preferred width, whatever the rounding.
constexpr float WidthTolerance = 1e-3f;

bool TakesNoRoom(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    return u_charType(character) == U_CONTROL_CHAR ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsHangul(char32_t codePoint) {
    return ublock_getCode(static_cast<UChar32>(codePoint)) == UBLOCK_HANGUL_SYLLABLES;
}

/// What a reader counts as a character of a line: punctuation such as "！" leans on the one before it.
bool CountsOnALine(const ShapedCharacter& character) {
    return !character.isSpace && !u_ispunct(static_cast<UChar32>(character.codePoint));
}

/// The fewest characters that a text without spaces leaves on a paragraph's last line: one kana alone reads as cut
/// off.
constexpr int LeastOnLastLine = 2;

bool IsDigit(char32_t codePoint) {
    return codePoint >= U'0' && codePoint <= U'9';
}

/// A zero's advance, in ems: the figure width of most faces, and not as loose as their widest digit.
float FigureWidth(Typeface& face) {
    return face.Advance(face.GlyphOf(U'0'));
}

/// Centres a digit in one figure's width, and gives a space or a full stop half of it.
void MakeTabular(ShapedCharacter& character, float figureWidth) {
    const bool isDigit = IsDigit(character.codePoint);
    if (!isDigit && character.codePoint != U' ' && character.codePoint != U'.') return;
    const float width = (isDigit ? figureWidth : figureWidth / 2) * character.scale;
    character.inset += (width - character.advance) / 2;
    character.advance = width;
}

ShapedCharacter ShapeCharacter(const StyledCharacter& styled, const TextFormat& format) {
    ShapedCharacter character{styled};
    if (character.codePoint == U'\t') character.codePoint = U' ';
    if (TakesNoRoom(character.codePoint)) return character;

    Typeface& face = TypefaceFor(character.codePoint, format.font);
    float growth = WeightGrowth.at(static_cast<std::size_t>(format.weight) + styled.bold);
    if (&face != &MainTypeface()) growth *= FallbackGrowthShare;
    character.shape = {&face, face.GlyphOf(character.codePoint), format.italic || styled.italic, growth};
    character.inset = growth * styled.scale;
    character.advance = (face.Advance(character.shape.glyph) + 1.5f * growth) * styled.scale;
    character.isSpace = IsWhiteSpace(character.codePoint);
    if (format.tabularFigures && &face == &MainTypeface()) {
        static const float figureWidth = FigureWidth(face);
        MakeTabular(character, figureWidth + 1.5f * growth);
    }
    return character;
}

/// Null when ICU lacks its rules; lines are then cut where they overflow.
UBreakIterator* LineBreaker() {
    static const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>(ubrk_open(UBRK_LINE, "", nullptr, 0, &status),
                                                                      ubrk_close);
    }();
    return breaker.get();
}

}  // namespace

void ShapedText::Shape(std::string_view text, const TextFormat& format) {
    static std::vector<StyledCharacter> styled;
    if (format.richText) {
        ParseMarkup(text, format.fontSize, styled);
    } else {
        ParsePlainText(text, styled);
    }

    _characters.clear();
    for (const StyledCharacter& source : styled) {
        ShapedCharacter character = ShapeCharacter(source, format);
        Typeface& main = MainTypeface();
        const bool isInColumn =
            format.tabularFigures &&
            (IsDigit(character.codePoint) || (!_characters.empty() && IsDigit(_characters.back().codePoint)));
        if (!_characters.empty() && _characters.back().shape.face == &main && character.shape.face == &main &&
            !isInColumn) {
            character.kerning = main.Kerning(_characters.back().codePoint, character.codePoint) * character.scale;
        }
        _characters.push_back(character);
    }
    if (format.wrap) FindLineBreaks();
}

void ShapedText::FindLineBreaks() {
    UBreakIterator* breaker = LineBreaker();
    if (!breaker || _characters.empty()) return;

    // One unit for each character keeps the positions alike; beyond the basic plane all break like an ideograph.
    static std::u16string units;
    units.clear();
    for (const ShapedCharacter& character : _characters) {
        units += U_IS_BMP(character.codePoint) ? static_cast<char16_t>(character.codePoint) : u'一';
    }
    const int count = static_cast<int>(units.size());
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaker, units.data(), count, &status);
    for (int index = ubrk_next(breaker); index != UBRK_DONE && index < count; index = ubrk_next(breaker)) {
        // Korean has spaces between its words, and reads better broken there.
        const bool isInKoreanWord = IsHangul(units[index]) && !_characters[index - 1].isSpace;
        _characters[index].mayBeginLine = !isInKoreanWord;
    }
    KeepLastLinesWhole();
}

void ShapedText::KeepLastLinesWhole() {
    // From each paragraph's end back: no break between characters, with no space before it, that would leave fewer
    // than the least on its last line. A break after a space leaves a whole word, however short.
    int counted = 0;
    for (std::size_t index = _characters.size(); index-- > 1;) {
        ShapedCharacter& character = _characters[index];
        if (character.codePoint == U'\n') {
            counted = 0;
            continue;
        }
        if (CountsOnALine(character)) ++counted;
        if (counted < LeastOnLastLine && character.mayBeginLine && !_characters[index - 1].isSpace)
            character.mayBeginLine = false;
    }
}

float ShapedText::StepOf(std::size_t index, const TextLine& line) const {
    return _characters[index].advance + (index + 1 < line.end ? _characters[index + 1].kerning : 0);
}

TextLine ShapedText::Measure(std::size_t begin, std::size_t end) const {
    TextLine line{begin, end, 0, begin < end ? 0.f : 1.f};
    for (std::size_t index = begin; index < end; ++index) {
        line.width += StepOf(index, line);
        line.scale = std::max(line.scale, _characters[index].scale);
    }
    return line;
}

std::size_t ShapedText::FindOverflow(std::size_t begin, float width) const {
    float pen = 0;
    for (std::size_t index = begin; index < _characters.size(); ++index) {
        const ShapedCharacter& character = _characters[index];
        if (character.codePoint == U'\n') return index;
        pen += character.advance + (index > begin ? character.kerning : 0);
        if (pen > width + WidthTolerance && index > begin && !character.isSpace) return index;
    }
    return _characters.size();
}

bool ShapedText::BreakLines(float width, std::vector<TextLine>& lines) const {
    lines.clear();
    bool areWordsWhole = true;
    for (std::size_t begin = 0; begin <= _characters.size();) {
        const std::size_t overflow = FindOverflow(begin, width);
        if (overflow == _characters.size() || _characters[overflow].codePoint == U'\n') {
            lines.push_back(Measure(begin, overflow));
            begin = overflow + 1;
            continue;
        }
        std::size_t next = overflow;
        while (next > begin && !_characters[next].mayBeginLine) --next;
        if (next == begin) {
            next = overflow;
            areWordsWhole = false;
        }
        std::size_t end = next;
        while (end > begin && _characters[end - 1].isSpace) --end;
        lines.push_back(Measure(begin, end));
        begin = next;
    }
    return areWordsWhole;
}

}  // namespace engine
