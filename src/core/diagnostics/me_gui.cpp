#include "core/diagnostics/me_gui.h"

#include <algorithm>

#include "core/foundation/aabbs.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/text/text_layout.h"

namespace core {

using engine::Rect2;
using engine::Screen;

namespace {

constexpr float FontSize = 13;
constexpr float ReportLineStep = 24;
constexpr float ReportLineHeight = 22;

Vec2 currentScale{1};
Vec2 currentPivot{0};

/// Between the screen's upward y and the downward one used here.
Vec2 Flipped(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Height()) - point.y};
}

Vec2 ToScreen(Vec2 point) {
    return Flipped(currentPivot + (point - currentPivot) * currentScale);
}

Vec2 FromScreen(Vec2 point) {
    return currentPivot + (Flipped(point) - currentPivot) / currentScale;
}

Rect2 ToScreen(const Rect2& box) {
    return AABBs::WithAbsArea(Rect2::FromCorners(ToScreen(box.Min()), ToScreen(box.Max())));
}

}  // namespace

GUIStyle MeGUI::TextStyle() {
    return {{.fontSize = FontSize, .alignment = engine::TextAlignment::UpperLeft, .wrap = false}};
}

GUIStyle MeGUI::ButtonStyle() {
    GUIStyle style = TextStyle();
    style.format.alignment = engine::TextAlignment::MiddleCenter;
    style.background = Colors::Boring;
    return style;
}

GUIStyle MeGUI::BoxStyle() {
    GUIStyle style = TextStyle();
    style.background = Colors::Background;
    return style;
}

Rect2 MeGUI::SafeArea() {
    return AABBs::FlipY(Screen::SafeArea(), static_cast<float>(Screen::Height()) / 2);
}

std::vector<Rect2> MeGUI::Cutouts() {
    const Vec2 size = Screen::Size();
    const Vec2 min = SafeArea().Min();
    const Vec2 max = SafeArea().Max();
    std::vector<Rect2> strips{{0, 0, size.x, min.y},
                              {0, 0, min.x, size.y},
                              Rect2::FromCorners({0, max.y}, size),
                              Rect2::FromCorners({max.x, 0}, size)};
    std::erase_if(strips, [](const Rect2& strip) { return AABBs::Area(strip) == 0; });
    return strips;
}

void MeGUI::SetScale(Vec2 scale, Vec2 pivot) {
    currentScale = scale;
    currentPivot = pivot;
}

Vec2 MeGUI::CalcContentScale(std::string_view content, const GUIStyle& style, float widthFill) {
    engine::TextLayout layout;
    layout.Set(content, style.format);
    const float width = layout.PreferredWidth();
    return Vec2(width > 0 ? static_cast<float>(Screen::Width()) * widthFill / width : 1);
}

Rect2 MeGUI::NormalizeGUIScale(Vec2 referenceSize) {
    const Vec2 size = Screen::Size();
    const bool shapesDiffer = (size.y > size.x) != (referenceSize.y > referenceSize.x);
    const float scale = shapesDiffer ? size.y / referenceSize.y : size.x / referenceSize.x;
    SetScale(Vec2(scale));
    return Rect2::FromCorners(Vec2(0), size / scale);
}

bool MeGUI::IsTapped(const Rect2& pos) {
    return std::ranges::any_of(engine::Input::Touches(), [&](const engine::Touch& touch) {
        return touch.phase == engine::TouchPhase::Ended && pos.Contains(FromScreen(touch.startPosition)) &&
               pos.Contains(FromScreen(touch.position));
    });
}

void MeGUI::Label(Painter& painter, const Rect2& box, std::string_view text, const GUIStyle& style) {
    DrawBox(painter, box, style.background);
    engine::TextFormat format = style.format;
    format.fontSize *= currentScale.y;
    engine::TextLayout layout;
    layout.Set(text, format);
    layout.Draw(painter, ToScreen(box), Color::FromBytes(style.textColor));
}

void MeGUI::DrawReportLine(Painter& painter, std::string_view text, float originY, int line) {
    const float width = static_cast<float>(Screen::Width()) - 2 * ReportMargin;
    Label(painter, {ReportMargin, originY + ReportLineStep * static_cast<float>(line), width, ReportLineHeight}, text);
}

void MeGUI::DrawLine(Painter& painter, Vec2 from, Vec2 to, Rgba32 color) {
    painter.DrawLine(ToScreen(from), ToScreen(to), Color::FromBytes(color));
}

void MeGUI::DrawLineStrip(Painter& painter, std::span<const Vec2> points, Rgba32 color) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(painter, points[i - 1], points[i], color);
}

void MeGUI::DrawOutline(Painter& painter, const Rect2& box, Rgba32 color) {
    if (AABBs::ApproximatelyZero(box) || Colors::IsClear(color)) return;
    const Vec2 corners[] = {box.Min(), {box.x, box.Max().y}, box.Max(), {box.Max().x, box.y}, box.Min()};
    DrawLineStrip(painter, corners, color);
}

void MeGUI::DrawBox(Painter& painter, const Rect2& box, Rgba32 fill, Rgba32 outline) {
    if (AABBs::ApproximatelyZero(box)) return;
    if (!Colors::IsClear(fill)) painter.FillRect(ToScreen(box), {Color::FromBytes(fill)});
    DrawOutline(painter, box, outline);
}

}  // namespace core
