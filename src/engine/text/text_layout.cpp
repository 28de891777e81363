/*
 * Turns styled text into lines set in a box, answers questions about size and caret, and paints
 * the result. Shaping comes first, then breaking into lines, then fitting and placing; each stage
 * runs when a question needs it and is kept in the shared state until the text, format or box size
 * changes. Shaped lengths are in ems and are multiplied by the fitted font size when lines are
 * placed. Drawing walks the placed lines once for each layer, from the shadow through the outline
 * to the face, and cuts glyphs where a gradient changes colour. The colour arithmetic of gradients
 * is at the end.
 */
#include "engine/text/text_layout.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/render/painter.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {

// In ems, and the same for all faces, so that capitals and CJK characters sit in the middle of a line.
constexpr float LineHeight = 1.2f;
// From a line's top down to its baseline, which leaves 1.2 - 0.95 = 0.25 em beneath it.
constexpr float Ascent = 0.95f;
// Heights above the baseline, in ems of the character, between which the face's two vertical
// colours blend.
constexpr float GradientTop = 0.75f;
constexpr float GradientBottom = 0;

// No pen position exceeds this, so only line feeds then end a line.
constexpr float Unlimited = std::numeric_limits<float>::infinity();
// In the units of the box, not in ems: it is added after lengths are multiplied by the font size.
constexpr float FitTolerance = 0.01f;
// Each step halves the range, so eight leave 1/256 of it: from 8 to 20 that is about 0.05.
constexpr int FitSearchSteps = 8;

// In ems. The list must not be empty, which holds for whatever BreakLines has filled.
float WidthOf(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

// In ems. Line spacing stretches every line but the last, which counts with its plain height: two
// lines of scale 1 at a spacing of 1.5 give 1.2 * 1.5 + 1.2 = 3. The first term takes back what
// the loop adds too much for the last line.
float HeightOf(const std::vector<TextLine>& lines, float lineSpacing) {
    float height = lines.back().scale * LineHeight * (1 - lineSpacing);
    for (const TextLine& line : lines) height += line.scale * LineHeight * lineSpacing;
    return height;
}

/// A line in its box.
struct PlacedLine : TextLine {
    Rect2 area;
    float baseline;
};

/// One layer of a drawn text: its shadow, its outline or its face.
struct Layer {
    // In the units of the box, unlike the growth.
    Vec2 offset{0};
    /// In ems.
    float growth = 0;
    Color color;
    /// Only the face has this, and only the face heeds colour tags.
    const TextEffects* face = nullptr;
    /// Painted over the rest.
    const TextGradient* gradient = nullptr;
};

/// Where the gradient of each character is measured: the text's lines and the box, in the box's units.
struct GradientAreas {
    Rect2 text;
    Rect2 box;
};

// Behind the face, a colour tag passes on only its alpha, so a faded word has an equally faded
// shadow and outline but keeps their colours. On the face, the tag replaces the layer's colour
// while the layer's alpha still fades it.
Color BaseColorOf(const Layer& layer, const ShapedCharacter& character, float emHeight) {
    if (!layer.face) return character.color ? layer.color.WithAlpha(layer.color.a * character.color->a) : layer.color;
    const Color color = character.color ? character.color->WithAlpha(character.color->a * layer.color.a) : layer.color;
    const float share = InverseLerp(GradientBottom, GradientTop, emHeight);
    return color * Lerp(layer.face->gradientBottom, layer.face->gradientTop, share);
}

/// The gradient's shares at two sides of a glyph: left and right for a horizontal one, bottom and top for a vertical
/// one.
struct GradientRun {
    float startShare = 0;
    float endShare = 0;

    float ShareAt(float along) const { return Lerp(startShare, endShare, along); }
};

/// Beyond 0 and 1 for a value outside the range.
float ShareBetween(float from, float to, float value) {
    // A span without extent would otherwise divide by zero.
    return from == to ? 0 : (value - from) / (to - from);
}

// Shares run from the top down while y runs up, so a vertical run starts at the glyph's bottom
// with the larger share. For a span from y 0 to 40 and a glyph from 10 to 30, it goes from 0.75 to
// 0.25.
GradientRun RunOf(const TextGradient& gradient, const Rect2& glyph, const GradientAreas& areas) {
    const Rect2& span = gradient.span == GradientSpan::Local      ? glyph
                        : gradient.span == GradientSpan::TextArea ? areas.text
                                                                  : areas.box;
    if (gradient.direction == GradientDirection::Vertical) {
        return {ShareBetween(span.Max().y, span.y, glyph.y), ShareBetween(span.Max().y, span.y, glyph.Max().y)};
    }
    return {ShareBetween(span.x, span.Max().x, glyph.x), ShareBetween(span.x, span.Max().x, glyph.Max().x)};
}

/// Draws the glyph in pieces that each lie between two colours of the gradient, so that every colour is where it is
/// meant to be, however many lie over one glyph.
void DrawGlyph(Painter& painter, const AtlasRegion& region, const Quad& quad, const Layer& layer,
               const ShapedCharacter& character, const Rect2& emArea, const Rect2& glyph, const GradientAreas& areas) {
    // A gradient without colours is dropped here, which also keeps the colour count below from
    // wrapping around at zero minus one.
    const TextGradient* gradient = layer.gradient && layer.gradient->IsOn() ? layer.gradient : nullptr;
    const bool across = gradient && gradient->direction == GradientDirection::Horizontal;
    const GradientRun run = gradient ? RunOf(*gradient, glyph, areas) : GradientRun{};

    // The point is in the glyph's unit square with y up; its height is turned back into ems for
    // the face's vertical colours.
    const auto colorAt = [&](Vec2 point) {
        const Color color = BaseColorOf(layer, character, Lerp(emArea.y, emArea.Max().y, point.y));
        return gradient ? gradient->Apply(color, run.ShareAt(across ? point.x : point.y)) : color;
    };
    // Colours are taken at the piece's four corners, counter-clockwise from the lower left. A
    // piece without extent is left out.
    const auto drawPiece = [&](float from, float to) {
        if (to <= from) return;
        const Rect2 part = across ? Rect2{from, 0, to - from, 1} : Rect2{0, from, 1, to - from};
        const auto at = [&](Vec2 corner) { return colorAt(part.Min() + part.Size() * corner); };
        painter.DrawRegionPart(region, quad, part, {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})});
    };

    // The glyph is cut, from 0 to 1 along the gradient's axis with y up, wherever one of the inner colours lies.
    const std::size_t stops = gradient ? gradient->colors.size() - 1 : 0;
    float from = 0;
    // Three colours have one inner colour, at share 0.5; a local vertical run from 1 to 0 meets it
    // at 0.5, which makes two pieces. One or two colours need no cut, nor does a run whose share
    // stays the same.
    for (std::size_t step = 1; step < stops && run.endShare != run.startShare; ++step) {
        // When the shares fall along the glyph, the colours are taken from the last to the first,
        // so that the cuts still come in rising order.
        const std::size_t stop = run.endShare > run.startShare ? step : stops - step;
        const float along = InverseLerp(run.startShare, run.endShare, static_cast<float>(stop) / stops);
        // Colours that lie outside this glyph, as happens when the gradient spans the text or the
        // box, make no cut.
        if (along <= from || along >= 1) continue;
        drawPiece(from, along);
        from = along;
    }
    drawPiece(from, 1);
}

/// The rectangle lifted and turned as the bend has it at its middle, on the baseline.
Quad BentQuadOf(const Rect2& glyph, const TextBend& bend, const Rect2& line, float pivotX, float baseline) {
    constexpr float Step = 0.01f;
    // Keeps the divisions below finite for a line without width.
    const float width = std::max(line.width, 1e-3f);
    const float at = (pivotX - line.x) / width;
    const float lift = bend.curve.Evaluate(at) * bend.height;
    const float slope =
        (bend.curve.Evaluate(at + Step) - bend.curve.Evaluate(at - Step)) / (2 * Step) * bend.height / width;
    // Unit length keeps the glyph's size; it is only turned and moved.
    const Vec2 along = glm::normalize(Vec2(1, slope));
    const Vec2 normal(-along.y, along.x);
    const Vec2 pivot(pivotX, baseline);
    const Vec2 fromPivot = glyph.Min() - pivot;
    return {pivot + Vec2(0, lift) + along * fromPivot.x + normal * fromPivot.y, along * glyph.width,
            normal * glyph.height};
}

}  // namespace

// Holds the inputs and two separate sets of results: the preferred sizes, taken at the full font
// size, and the arrangement for one box size.
struct TextLayout::State {
    std::string text;
    TextFormat format;

    // All that follows is worked out on demand.
    bool isShaped = false;
    ShapedText shaped;
    std::optional<float> preferredWidth;
    /// A width, and the preferred height for it.
    std::optional<Vec2> preferredSize;
    // Scratch space for measuring, so that neither a preferred size nor a fitting trial disturbs
    // the arranged lines.
    std::vector<TextLine> trialLines;

    // The size and lines below are valid only while this holds the box size asked for.
    std::optional<Vec2> arrangedFor;
    float size = 0;
    std::vector<TextLine> lines;

    // Shapes the text if needed and breaks it at a width converted to ems: 300 units at size 20
    // are 15 ems. A font size of zero takes the unlimited width rather than dividing by it. False
    // when a word had to be cut.
    bool Break(float width, float fontSize, std::vector<TextLine>& into) {
        if (!isShaped) shaped.Shape(text, format);
        isShaped = true;
        return shaped.BreakLines(format.wrap && fontSize > 0 ? width / fontSize : Unlimited, into);
    }

    // Breaking must come first, since it fills the lines that the other two conditions measure.
    // The width still matters without wrapping, where no word is ever cut.
    bool Fits(Vec2 box, float fontSize) {
        return Break(box.x, fontSize, trialLines) && WidthOf(trialLines) * fontSize <= box.x + FitTolerance &&
               HeightOf(trialLines, format.lineSpacing) * fontSize <= box.y + FitTolerance;
    }

    // Halves the range between a size that fits and one that does not. The lower end is returned
    // without a trial of its own, so a text too large even for the minimum still gets the minimum.
    // From 20 down to 8, the first trial is at 14.
    float FitSize(Vec2 box) {
        if (!format.bestFit || Fits(box, format.fontSize)) return format.fontSize;
        float low = std::min(format.minFontSize, format.fontSize);
        float high = format.fontSize;
        for (int step = 0; step < FitSearchSteps; ++step) {
            const float middle = (low + high) / 2;
            (Fits(box, middle) ? low : high) = middle;
        }
        return low;
    }

    void Arrange(Vec2 box) {
        if (arrangedFor == box) return;
        size = FitSize(box);
        // Broken anew, because the last trial may have been at a size that did not fit.
        Break(box.x, size, lines);
        // The height is measured again after each removal, as the new last line then counts
        // without its spacing.
        while (format.truncate && lines.size() > 1 &&
               HeightOf(lines, format.lineSpacing) * size > box.y + FitTolerance) {
            lines.pop_back();
        }
        arrangedFor = box;
    }

    Rect2 Bounds(const Rect2& box) {
        Arrange(box.Size());
        const Vec2 extent = Vec2(WidthOf(lines), HeightOf(lines, format.lineSpacing)) * size;
        // A text larger than its box makes the difference negative and reaches out on the sides
        // away from its anchor: 140 units centred in 100 begin at -20.
        const Vec2 corner = box.Min() + (box.Size() - extent) * AnchorOf(format.alignment);
        return Rect2::FromCorners(corner, corner + extent);
    }

    /// From the top down.
    template <class Visit>
    void ForEachLine(const Rect2& box, Visit visit) {
        // Bounds also arranges the text, so it has to run before the lines are read.
        float top = Bounds(box).Max().y;
        for (const TextLine& line : lines) {
            const Vec2 extent = Vec2(line.width, line.scale * LineHeight) * size;
            // Each line is aligned on its own, not as part of the block.
            const float left = box.x + (box.width - extent.x) * AnchorOf(format.alignment).x;
            visit(PlacedLine{line, {left, top - extent.y, extent.x, extent.y}, top - line.scale * Ascent * size});
            top -= extent.y * format.lineSpacing;
        }
    }

    // An index past the last character stands for the end of the text, as for the empty line after
    // a final line feed.
    std::size_t OffsetOf(std::size_t index) const {
        return index < shaped.Characters().size() ? shaped.Characters()[index].offset : text.size();
    }

    void DrawLine(Painter& painter, const PlacedLine& line, const Layer& layer, const TextBend& bend,
                  const GradientAreas& areas) const {
        Vec2 pen = Vec2(line.area.x, line.baseline) + layer.offset;
        // The pen moves in the loop's own step, so characters skipped by a continue still take
        // their room.
        for (std::size_t index = line.begin; index < line.end; pen.x += shaped.StepOf(index++, line) * size) {
            const ShapedCharacter& character = shaped.Characters()[index];
            if (!character.shape.face || character.isSpace) continue;
            GlyphShape shape = character.shape;
            // The layer's growth is in ems of the text and the shape's in ems of the character.
            // The division gives an outline one thickness throughout: 0.05 at scale 2 becomes
            // 0.025 of an em twice as large.
            shape.growth += layer.growth / character.scale;
            const float em = size * character.scale;
            const GlyphImage image = FindGlyphImage(painter.GetAtlas(), shape, em * painter.PixelScale());
            if (image.area.width == 0) continue;

            // The inset already contains the character's scale, so it takes the text's size and
            // not the character's em.
            const Vec2 origin(pen.x + character.inset * size, pen.y);
            const Rect2 glyph = Rect2::FromCorners(origin + image.area.Min() * em, origin + image.area.Max() * em);
            // The line handed to the bend is shifted by the layer's offset like the pen, so a
            // shadow reads the curve at the same place as its face.
            const Quad quad = bend.IsOn()
                                  ? BentQuadOf(glyph, bend, {line.area.x + layer.offset.x, 0, line.area.width, 0},
                                               pen.x + character.advance * size / 2, pen.y)
                                  : Quad::Of(glyph);
            DrawGlyph(painter, image.region, quad, layer, character, image.area, glyph, areas);
        }
    }
};

TextLayout::TextLayout() : _state(std::make_unique<State>()) {}

// Defined here because the state's type must be complete where it is destroyed.
TextLayout::~TextLayout() = default;

// Any difference, even in alignment alone, discards all results. The old lines stay in memory but
// are not read until arranged again.
void TextLayout::Set(std::string_view text, const TextFormat& format) {
    State& state = *_state;
    if (state.text == text && state.format == format) return;
    state.text = text;
    state.format = format;
    state.isShaped = false;
    state.preferredWidth.reset();
    state.preferredSize.reset();
    state.arrangedFor.reset();
}

float TextLayout::PreferredWidth() const {
    State& state = *_state;
    if (!state.preferredWidth) {
        state.Break(Unlimited, state.format.fontSize, state.trialLines);
        state.preferredWidth = WidthOf(state.trialLines) * state.format.fontSize;
    }
    return *state.preferredWidth;
}

float TextLayout::PreferredHeight(float width) const {
    State& state = *_state;
    // Only the last width is remembered, so alternating between two widths breaks the lines each
    // time.
    if (!state.preferredSize || state.preferredSize->x != width) {
        state.Break(width, state.format.fontSize, state.trialLines);
        state.preferredSize = Vec2(width, HeightOf(state.trialLines, state.format.lineSpacing) * state.format.fontSize);
    }
    return state.preferredSize->y;
}

Rect2 TextLayout::Bounds(const Rect2& box) const {
    return _state->Bounds(box);
}

int TextLayout::LineCount(const Rect2& box) const {
    _state->Arrange(box.Size());
    return static_cast<int>(_state->lines.size());
}

float TextLayout::FittedSize(const Rect2& box) const {
    _state->Arrange(box.Size());
    return _state->size;
}

Rect2 TextLayout::CaretAt(const Rect2& box, std::size_t offset) const {
    State& state = *_state;
    Rect2 caret;
    state.ForEachLine(box, [&](const PlacedLine& line) {
        // The last line that begins at or before the offset wins, and the first is always taken.
        // In "ab", a line feed and "cd", offset 2 stays behind the b and offset 3 begins the
        // second line.
        if (line.begin > 0 && state.OffsetOf(line.begin) > offset) return;
        caret = {line.area.x, line.area.y, 0, line.area.height};
        for (std::size_t index = line.begin; index < line.end && state.OffsetOf(index) < offset; ++index) {
            caret.x += state.shaped.StepOf(index, line) * state.size;
        }
    });
    return caret;
}

std::size_t TextLayout::OffsetAt(const Rect2& box, Vec2 point) const {
    State& state = *_state;
    std::size_t nearest = 0;
    state.ForEachLine(box, [&](const PlacedLine& line) {
        // Lines wholly beneath the point are passed over, so the lowest remaining one wins; a
        // point above the text takes the first line and one below it the last.
        if (line.begin > 0 && point.y > line.area.Max().y) return;
        float pen = line.area.x;
        for (nearest = line.begin; nearest < line.end; ++nearest) {
            const float step = state.shaped.StepOf(nearest, line) * state.size;
            // The left half of a character's step leads to the position before it, the right half
            // to the one after.
            if (point.x < pen + step / 2) break;
            pen += step;
        }
    });
    return state.OffsetOf(nearest);
}

void TextLayout::Draw(Painter& painter, const Rect2& box, Color color, const TextEffects& effects) const {
    State& state = *_state;
    // The negated comparison also turns away a size that is not a number; the divisions below need
    // a positive one.
    if (color.a <= 0 || state.text.empty() || !(state.format.fontSize > 0)) return;
    const GradientAreas areas{Bounds(box), box};
    const auto drawLayer = [&](const Layer& layer) {
        if (layer.color.a <= 0) return;
        state.ForEachLine(box,
                          [&](const PlacedLine& line) { state.DrawLine(painter, line, layer, effects.bend, areas); });
    };

    // What lies behind the face fades faster, or it would darken the face as it shows through.
    const auto behind = [&](Color effect) { return effect.WithAlpha(effect.a * color.a * color.a); };
    const float shrink = FittedSize(box) / state.format.fontSize;
    // Expressed in ems of the full size, so multiplying by the fitted size when drawing shrinks
    // the outline along with the text.
    const float growth = std::max(effects.outlineWidth, 0.f) / state.format.fontSize;
    const float softness = std::max(effects.shadowSoftness, 0.f) * shrink / state.format.fontSize;
    if (effects.shadowOffset != Vec2(0) || softness > 0) {
        const Vec2 offset = effects.shadowOffset * shrink;
        const Color shadow = behind(effects.shadowColor);
        if (softness <= 0) {
            drawLayer({offset, growth, shadow, nullptr, &effects.shadowGradient});
        } else {
            // Rings that grow outwards, each as faint as makes the middle, where all of them lie, as dark as a hard
            // one.
            constexpr int Rings = 5;
            // Five layers of alpha a cover 1 - (1 - a)^5 together. For a shadow of 0.5 each ring
            // gets about 0.13. The limit of 0.999 keeps the rings translucent, as a full 1 would
            // make each of them opaque and the edge hard.
            const float ringAlpha = 1 - std::pow(1 - std::min(shadow.a, 0.999f), 1.f / Rings);
            for (int ring = 0; ring < Rings; ++ring) {
                drawLayer({offset, growth + softness * (ring + 1) / Rings, shadow.WithAlpha(ringAlpha), nullptr,
                           &effects.shadowGradient});
            }
        }
    }
    // Drawn after the shadow and before the face, which covers its inner part.
    if (growth > 0) drawLayer({Vec2(0), growth, behind(effects.outlineColor)});
    drawLayer({Vec2(0), 0, color, &effects, &effects.gradient});
}

// Shares outside 0 to 1 keep the end colours. With three colours, 0.75 gives position 1.5, halfway
// between the second and third; at 1 both indices stop at the last colour.
Color TextGradient::At(float share) const {
    if (colors.empty()) return Color::White;
    const float position = Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto below = std::min(static_cast<std::size_t>(position), colors.size() - 1);
    const std::size_t above = std::min(below + 1, colors.size() - 1);
    return Lerp(colors[below], colors[above], position - static_cast<float>(below));
}

Color TextGradient::Apply(Color base, float share) const {
    const Color paint = At(share);
    switch (blend) {
        case GradientBlend::Additive:
            // Sums are capped at full brightness, while the alphas multiply instead of adding up.
            return {std::min(base.r + paint.r, 1.f), std::min(base.g + paint.g, 1.f), std::min(base.b + paint.b, 1.f),
                    base.a * paint.a};
        case GradientBlend::Multiply: return base * paint;
        case GradientBlend::Override: break;
    }
    // The gradient's colour replaces the base, of which only the alpha remains.
    return paint.WithAlpha(paint.a * base.a);
}

}  // namespace engine
