#include <algorithm>

#include "core/diagnostics/histogram.h"
#include "core/diagnostics/me_gui.h"
#include "core/foundation/aabbs.h"
#include "core/foundation/floats.h"
#include "core/text/strings.h"

namespace core {

using engine::Painter;
using engine::Rect2;
using Draw = Histogram::Draw;

namespace {

constexpr float LabelWidth = 30;
constexpr float LabelInset = 2;
// As shares of the graph's height: a label's distance from its edge, and how far it moves in when it is alone.
constexpr float LabelOffset = 0.325f;
constexpr float LoneLabelShift = 0.17f;
constexpr float DeviationBrightness = 0.55f;
constexpr float DeviationHeadroom = 1.15f;

bool HasAny(Draw flags, Draw wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

void DrawNumber(Painter& painter, Vec2 corner, float number, std::string_view format, Rgba32 color,
                engine::TextAlignment alignment) {
    GUIStyle style = MeGUI::TextStyle();
    style.textColor = color;
    style.format.alignment = alignment;
    MeGUI::Label(painter, {corner.x, corner.y, LabelWidth, style.LineHeight()}, Strings::FormatNumber(number, format),
                 style);
}

}  // namespace

void Histogram::DrawOnGUI(Painter& painter, Rect2 screenRect, Draw flags, Rgba32 line, Rgba32 background) const {
    using enum engine::TextAlignment;
    Rect2 plot = screenRect;
    if (HasAny(flags, Draw::Background)) {
        MeGUI::DrawBox(painter, plot, Colors::AlphaWash(background),
                       Colors::WithValue(background, Colors::Value(line)));
        plot = AABBs::Expanded(plot, -2);
    }
    if (m_Samples.empty()) return;
    if (HasAny(flags, Draw::Label)) {
        plot.width -= LabelWidth;
        MeGUI::DrawLine(painter, {plot.Max().x, plot.y}, plot.Max(), Colors::Alpha(line, 0.3f));
    }

    const float lineHeight = MeGUI::TextStyle().LineHeight();
    const Rgba32 faint = Colors::Alpha(line, 0.5f);
    if (HasAny(flags, Draw::CeilLabel)) DrawNumber(painter, plot.Min() + LabelInset, m_Ceiling, "F0", faint, UpperLeft);
    if (HasAny(flags, Draw::FloorLabel)) {
        DrawNumber(painter, {plot.x + LabelInset, plot.Max().y - lineHeight - LabelInset}, m_Floor, "F0", faint,
                   UpperLeft);
    }

    const auto [mean, deviation] = m_Samples.back();
    if (HasAny(flags, Draw::MeanLabel)) {
        const float share = LabelOffset + (HasAny(flags, Draw::StdDevLabel) ? 0 : LoneLabelShift);
        const Vec2 corner(plot.Max().x, plot.y + share * plot.height - lineHeight / 2);
        DrawNumber(painter, corner, mean, mean < 10 ? "0.#" : "F0", line, MiddleCenter);
    }
    if (HasAny(flags, Draw::MeanGraph)) DrawMeanLine(painter, plot, line);

    if (HasAny(flags, Draw::Mean)) line = Colors::MultValue(line, DeviationBrightness);
    if (HasAny(flags, Draw::StdDevLabel)) {
        const float share = LabelOffset + (HasAny(flags, Draw::MeanLabel) ? 0 : LoneLabelShift);
        const Vec2 corner(plot.Max().x, plot.Max().y - share * plot.height);
        DrawNumber(painter, corner, deviation, deviation < 90 ? "F1" : "F0", line, MiddleCenter);
    }
    if (HasAny(flags, Draw::StdDevGraph)) DrawStdDevLine(painter, plot, line);
}

void Histogram::DrawMeanLine(Painter& painter, const Rect2& bounds, Rgba32 color) const {
    DrawSeries(painter, bounds, color, &Sample::Mean, SampleCount(), m_Floor, std::max(m_Ceiling - m_Floor, 1.f));
}

void Histogram::DrawStdDevLine(Painter& painter, const Rect2& bounds, Rgba32 color) const {
    const float low = std::max(m_MinStdDev / DeviationHeadroom, 0.f);
    const float high = std::max(m_MaxStdDev * DeviationHeadroom, 1.f);
    // The very first sample has nothing to deviate from.
    const int count = SampleCount() == _capacity ? SampleCount() : SampleCount() - 1;
    DrawSeries(painter, bounds, color, &Sample::StdDev, count, low, high - low);
}

void Histogram::DrawSeries(Painter& painter, const Rect2& bounds, Rgba32 color, float Sample::*figure, int count,
                           float low, float span) const {
    const float step = bounds.width / static_cast<float>(std::max(_capacity - 1, 1));
    std::vector<Vec2> points;
    for (int age = 0; age < count; ++age) {
        const float share = Floats::Clamp01(Floats::NoNaN((m_Samples.rbegin()[age].*figure - low) / span));
        points.push_back(bounds.Max() - Vec2(step * static_cast<float>(age), bounds.height * share));
    }
    MeGUI::DrawLineStrip(painter, points, color);
}

}  // namespace core
