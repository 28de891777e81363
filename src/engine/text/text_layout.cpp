#include "engine/text/text_layout.h"

#include <limits>

#include "engine/render/painter.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {

// In ems, and the same for all faces, so that capitals and CJK characters sit in the middle of a line.
constexpr float LineHeight = 1.2f;
constexpr float Ascent = 0.95f;
constexpr float GradientTop = 0.75f;
constexpr float GradientBottom = 0;

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float FitTolerance = 0.01f;
constexpr int FitSearchSteps = 8;

float WidthOf(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

float HeightOf(const std::vector<TextLine>& lines, float lineSpacing) {
    float height = lines.back().scale * LineHeight * (1 - lineSpacing);
    for (const TextLine& line : lines) height += line.scale * LineHeight * lineSpacing;
    return height;
}

/// The point of a box that the text leans on, from 0 to 1 with y up.
Vec2 AnchorOf(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// A line in its box.
struct PlacedLine : TextLine {
    Rect2 area;
    float baseline;
};

/// One layer of a drawn text: its shadow, its outline or its face.
struct Layer {
    Vec2 offset{0};
    /// In ems.
    float growth = 0;
    Color color;
    /// Only the face has this, and only the face heeds colour tags.
    const TextEffects* gradient = nullptr;
};

Paint PaintOf(const Layer& layer, const ShapedCharacter& character, const Rect2& emArea) {
    if (!layer.gradient) return {layer.color};
    const Color color = character.color ? character.color->WithAlpha(character.color->a * layer.color.a) : layer.color;
    const auto colorAt = [&](float y) {
        const float share = InverseLerp(GradientBottom, GradientTop, y);
        return color * Lerp(layer.gradient->gradientBottom, layer.gradient->gradientTop, share);
    };
    return {.color = colorAt(emArea.Max().y), .bottomColor = colorAt(emArea.y)};
}

}  // namespace

struct TextLayout::State {
    std::string text;
    TextFormat format;

    // All that follows is worked out on demand.
    bool isShaped = false;
    ShapedText shaped;
    std::optional<float> preferredWidth;
    /// A width, and the preferred height for it.
    std::optional<Vec2> preferredSize;
    std::vector<TextLine> trialLines;

    std::optional<Vec2> arrangedFor;
    float size = 0;
    std::vector<TextLine> lines;

    bool Break(float width, float fontSize, std::vector<TextLine>& into) {
        if (!isShaped) shaped.Shape(text, format);
        isShaped = true;
        return shaped.BreakLines(format.wrap && fontSize > 0 ? width / fontSize : Unlimited, into);
    }

    bool Fits(Vec2 box, float fontSize) {
        return Break(box.x, fontSize, trialLines) && WidthOf(trialLines) * fontSize <= box.x + FitTolerance &&
               HeightOf(trialLines, format.lineSpacing) * fontSize <= box.y + FitTolerance;
    }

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
        Break(box.x, size, lines);
        while (format.truncate && lines.size() > 1 &&
               HeightOf(lines, format.lineSpacing) * size > box.y + FitTolerance) {
            lines.pop_back();
        }
        arrangedFor = box;
    }

    Rect2 Bounds(const Rect2& box) {
        Arrange(box.Size());
        const Vec2 extent = Vec2(WidthOf(lines), HeightOf(lines, format.lineSpacing)) * size;
        const Vec2 corner = box.Min() + (box.Size() - extent) * AnchorOf(format.alignment);
        return Rect2::FromCorners(corner, corner + extent);
    }

    /// From the top down.
    template <class Visit>
    void ForEachLine(const Rect2& box, Visit visit) {
        float top = Bounds(box).Max().y;
        for (const TextLine& line : lines) {
            const Vec2 extent = Vec2(line.width, line.scale * LineHeight) * size;
            const float left = box.x + (box.width - extent.x) * AnchorOf(format.alignment).x;
            visit(PlacedLine{line, {left, top - extent.y, extent.x, extent.y}, top - line.scale * Ascent * size});
            top -= extent.y * format.lineSpacing;
        }
    }

    std::size_t OffsetOf(std::size_t index) const {
        return index < shaped.Characters().size() ? shaped.Characters()[index].offset : text.size();
    }

    void DrawLine(Painter& painter, const PlacedLine& line, const Layer& layer) const {
        Vec2 pen = Vec2(line.area.x, line.baseline) + layer.offset;
        for (std::size_t index = line.begin; index < line.end; pen.x += shaped.StepOf(index++, line) * size) {
            const ShapedCharacter& character = shaped.Characters()[index];
            if (!character.shape.face || character.isSpace) continue;
            GlyphShape shape = character.shape;
            shape.growth += layer.growth / character.scale;
            const float em = size * character.scale;
            const GlyphImage image = FindGlyphImage(painter.GetAtlas(), shape, em * painter.PixelScale());
            if (image.area.width == 0) continue;

            Paint paint = PaintOf(layer, character, image.area);
            if (!layer.gradient && character.color) paint.color.a *= character.color->a;
            const Vec2 origin(pen.x + character.inset * size, pen.y);
            painter.DrawRegion(image.region,
                               Rect2::FromCorners(origin + image.area.Min() * em, origin + image.area.Max() * em),
                               paint);
        }
    }
};

TextLayout::TextLayout() : _state(std::make_unique<State>()) {}

TextLayout::~TextLayout() = default;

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
        if (line.begin > 0 && point.y > line.area.Max().y) return;
        float pen = line.area.x;
        for (nearest = line.begin; nearest < line.end; ++nearest) {
            const float step = state.shaped.StepOf(nearest, line) * state.size;
            if (point.x < pen + step / 2) break;
            pen += step;
        }
    });
    return state.OffsetOf(nearest);
}

void TextLayout::Draw(Painter& painter, const Rect2& box, Color color, const TextEffects& effects) const {
    State& state = *_state;
    if (color.a <= 0 || state.text.empty() || !(state.format.fontSize > 0)) return;
    const auto drawLayer = [&](const Layer& layer) {
        if (layer.color.a <= 0) return;
        state.ForEachLine(box, [&](const PlacedLine& line) { state.DrawLine(painter, line, layer); });
    };

    // What lies behind the face fades faster, or it would darken the face as it shows through.
    const auto behind = [&](Color effect) { return effect.WithAlpha(effect.a * color.a * color.a); };
    const float growth = std::max(effects.outlineWidth, 0.f) / state.format.fontSize;
    if (effects.shadowOffset != Vec2(0)) {
        const Vec2 offset = effects.shadowOffset * (FittedSize(box) / state.format.fontSize);
        drawLayer({offset, growth, behind(effects.shadowColor)});
    }
    if (growth > 0) drawLayer({Vec2(0), growth, behind(effects.outlineColor)});
    drawLayer({Vec2(0), 0, color, &effects});
}

}  // namespace engine
