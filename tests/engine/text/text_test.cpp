/*
 * Tests text from markup to laid-out lines: parsing and escaping tags, choosing a typeface for a
 * character, breaking lines, and sizing and caret lookup in a box. Positions in the source text
 * are byte offsets throughout, while lines count shaped characters, so several tests check that
 * the two are matched correctly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// The text's lines at a width in ems, apart by "|".
std::string Wrapped(std::string_view text, float width) {
    ShapedText shaped;
    shaped.Shape(text, {});
    std::vector<TextLine> lines;
    shaped.BreakLines(width, lines);
    // Lines hold character indices and the text is cut by bytes. A line's end may lie one past the
    // last character, which has no offset of its own, so the text's size stands in.
    const auto offset = [&](std::size_t index) {
        return index < shaped.Characters().size() ? shaped.Characters()[index].offset : text.size();
    };
    std::vector<std::string_view> parts;
    // What lies between one line's end and the next one's begin, such as spaces or a newline,
    // appears in neither part.
    for (const TextLine& line : lines)
        parts.push_back(text.substr(offset(line.begin), offset(line.end) - offset(line.begin)));
    return fmt::to_string(fmt::join(parts, "|"));
}

TEST(Markup, TagsNestAndAnythingElseIsText) {
    std::vector<StyledCharacter> text;
    // The base size is 20, so size 40 gives b a scale of 2. Closing the inner colour brings back
    // the red of a for c, while the bold opened outside it still holds.
    ParseMarkup("<color=#F00>a<b><color=#00FF0080><size=40>b</size></color>c</b></color>d", 20, text);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color->Hex(), "00FF0080");
    EXPECT_EQ(text[1].scale, 2);
    EXPECT_EQ(text[2].color, text[0].color);
    EXPECT_TRUE(text[2].bold);
    EXPECT_FALSE(text[3].bold || text[3].color);

    // Each character knows where it begins, an escaped "<" at its tag; a sequence cut by a tag is no character.
    ParseMarkup("a<b>\xC3\xA9<lt>z\xC3</b>\xA9", 20, text);
    // The vector still held the four characters of the first parse, so ParseMarkup must replace
    // what it is given. Bytes: a at 0, the tag at 1 to 3, é at 4 and 5, the escape at 6 to 9, z at
    // 10, the lone lead byte at 11, the closing tag at 12 to 15, the stray byte at 16.
    std::vector<std::pair<char32_t, std::size_t>> placed;
    for (const StyledCharacter& character : text) placed.emplace_back(character.codePoint, character.offset);
    EXPECT_THAT(placed,
                testing::ElementsAre(std::pair(U'a', 0u), std::pair(U'é', 4u), std::pair(U'<', 6u),
                                     std::pair(U'z', 10u), std::pair(U'\uFFFD', 11u), std::pair(U'\uFFFD', 16u)));
    EXPECT_TRUE(text[1].bold && text[4].bold && !text[5].bold);

    // Unknown tags and known ones with a bad value stay in the text as written.
    for (const char* plain : {"1 < 2 > 0", "<", "<>", "<color=nope>", "<size=-1>", "<blink>"}) {
        EXPECT_EQ(StripMarkup(plain), plain);
    }
    // A closing tag with nothing to close vanishes. The first "<" opens no tag and stays, while
    // the one after it begins a real tag and goes.
    EXPECT_EQ(StripMarkup("</b><<i>3"), "<3");
    // Without a tag too, a byte that is no UTF-8 reads as U+FFFD, as it would on screen.
    EXPECT_EQ(StripMarkup("caf\xC3\xA9 \xFF"), "caf\xC3\xA9 \xEF\xBF\xBD");
    EXPECT_EQ(StripMarkup("<b>caf\xC3\xA9</b> \xFF"), "caf\xC3\xA9 \xEF\xBF\xBD");
    EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup("<size=99><lt></b>") + "</b>"), "<size=99><lt></b>");
}

TEST(Fonts, FallBackForEachCharacterInTheFontsOwnForms) {
    for (const char32_t latin : std::u32string_view(U"aœłğİß¿")) {
        // Comparing addresses shows that it is the very same typeface: Latin letters stay with the
        // main one even when Korean is asked for.
        EXPECT_EQ(&TypefaceFor(latin, Font::Korean), &MainTypeface());
    }
    for (const char32_t other : std::u32string_view(U"한あ龍Ж")) {
        // Glyph 0 is what a font gives for a character it lacks.
        EXPECT_NE(TypefaceFor(other, Font::Default).GlyphOf(other), 0u);
    }
    EXPECT_NE(TypefaceFor(U'直', Font::Japanese).GlyphOf(U'直'),
              TypefaceFor(U'直', Font::TraditionalChinese).GlyphOf(U'直'));
}

TEST(Fonts, AFallbackLetGoOfReadsItsFileAgainAlike) {
    Typeface& cjk = TypefaceFor(U'直', Font::Japanese);
    const unsigned glyph = cjk.GlyphOf(U'直');
    const float advance = cjk.Advance(glyph);
    const GlyphMask mask = cjk.Render(glyph, 32, false);
    // With glyph 0 the comparisons below would hold for a missing character too and prove nothing.
    ASSERT_NE(glyph, 0u);

    // The reference taken above must outlive the closing: the same object is handed out again, and
    // its glyph numbers, advances and pixels may not change.
    CloseFallbackTypefaces();
    EXPECT_FALSE(cjk.IsOpen());
    EXPECT_TRUE(MainTypeface().IsOpen());
    EXPECT_EQ(&TypefaceFor(U'直', Font::Japanese), &cjk);
    EXPECT_EQ(cjk.GlyphOf(U'直'), glyph);
    EXPECT_EQ(cjk.Advance(glyph), advance);
    const GlyphMask again = cjk.Render(glyph, 32, false);
    EXPECT_EQ(again.corner, mask.corner);
    EXPECT_EQ(again.coverage, mask.coverage);
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    EXPECT_EQ(Wrapped("one two  three", 4.5f), "one two|three");
    // An empty line counts as a line, and a newline at the end starts one more, which makes four
    // here.
    EXPECT_EQ(Wrapped("a\n\nb\n", 9), "a||b|");
    // A word wider than the line is cut between characters, and even at width 0 a line takes one
    // character, so breaking comes to an end.
    EXPECT_EQ(Wrapped("mmmmm", 2), "mm|mm|m");
    EXPECT_EQ(Wrapped("ab", 0), "a|b");
    // Where no space parts the words, one character alone, punctuation beside, would end a paragraph cut off.
    EXPECT_EQ(Wrapped("あいう。えお", 3), "あい|う。|えお");
    // Four characters would fit, but that leaves う with just its punctuation, so the break moves
    // one character forward in the text's favour: three, then ろう！.
    EXPECT_EQ(Wrapped("がんばろう！", 4.5f), "がんば|ろう！");
    EXPECT_EQ(Wrapped("がんばろう！\nあいうえお", 4.5f), "がんば|ろう！|あいう|えお");
    // Korean has spaces between words, so the line ends at the space and the second word stays
    // whole.
    EXPECT_EQ(Wrapped("뱀을 키우세요", 4.5f), "뱀을|키우세요");
    EXPECT_EQ(Wrapped("", 1), "");
}

TEST(TextLayout, FitsItsPreferredSizeAndShrinksRatherThanCutAWord) {
    TextLayout layout;
    layout.Set("Play the next round", {.fontSize = 30});
    const float width = layout.PreferredWidth();
    // The preferred width is just enough: at that width the text takes one line, and one unit less
    // makes it two. The box is lower than the text, which does not change the count.
    EXPECT_EQ(layout.LineCount({0, 0, width, 10}), 1);
    EXPECT_FLOAT_EQ(layout.PreferredHeight(width - 1), 2 * layout.PreferredHeight(width));

    layout.Set("Einstellungen", {.fontSize = 30, .alignment = TextAlignment::UpperRight, .bestFit = true});
    const Rect2 box{10, 10, 100, 200};
    EXPECT_EQ(layout.LineCount(box), 1);
    // The fitted word fills the width to within two units, so the size is shrunk no further than
    // needed.
    EXPECT_NEAR(layout.Bounds(box).width, 99, 1);
    EXPECT_LT(glm::distance(layout.Bounds(box).Max(), box.Max()), 1e-3f);
    // The font size is the upper limit, however large the box; 8 is the lower one, even where the
    // text still does not fit.
    EXPECT_EQ(layout.FittedSize({0, 0, 900, 900}), 30);
    EXPECT_EQ(layout.FittedSize({0, 0, 1, 1}), 8);

    layout.Set("a\nb\nc", {.fontSize = 10, .truncate = true});
    EXPECT_EQ(layout.LineCount({0, 0, 50, 25}), 2);
}

TEST(TextLayout, EveryCaretPositionIsFoundAgainByItsPoint) {
    TextLayout layout;
    layout.Set("é<b>\n\n한 ", {.richText = false});
    const Rect2 box{5, 5, 300, 100};
    // With rich text off the tag is three plain characters. The offsets are the character starts:
    // é takes bytes 0 and 1, 한 takes 7 to 9, and 11 is the end, so 1, 8 and 9 are left out.
    for (const std::size_t offset : {0, 2, 3, 4, 5, 6, 7, 10, 11}) {
        EXPECT_EQ(layout.OffsetAt(box, layout.CaretAt(box, offset).Center()), offset);
    }
    // Points far outside go to the nearest end; y grows upwards, so the upper left is the start
    // and the lower right the end.
    EXPECT_EQ(layout.OffsetAt(box, {-900, 900}), 0u);
    EXPECT_EQ(layout.OffsetAt(box, {900, -900}), 11u);
}

}  // namespace
}  // namespace engine
