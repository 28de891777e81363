#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/foundation/colors.h"
#include "engine/base/math.h"
#include "engine/text/text_style.h"

namespace engine {
class Painter;
}

namespace core {

/// The look of a developer's label.
struct GUIStyle {
    engine::TextFormat format;
    Rgba32 textColor = Colors::White;
    Rgba32 background = Colors::None;

    float LineHeight() const { return format.fontSize * 1.25f; }
};

/// Quick drawing for the developers' overlays, from a listener of engine::OnDraw(Overlay::Diagnostics). Its coordinates
/// run from the top left of the screen, and go through a scale that stays until it is set again.
class MeGUI {
public:
    using Painter = engine::Painter;
    using Rect2 = engine::Rect2;

    /// Between the screen's edge and the lines of a report.
    static constexpr float ReportMargin = 5;

    static GUIStyle TextStyle();
    static GUIStyle ButtonStyle();
    static GUIStyle BoxStyle();

    static Rect2 SafeArea();
    /// The strips of the screen outside the safe area.
    static std::vector<Rect2> Cutouts();

    static void SetScale(Vec2 scale, Vec2 pivot = Vec2(0));
    /// The scale at which the text fills that share of the screen's width.
    static Vec2 CalcContentScale(std::string_view content, const GUIStyle& style = TextStyle(),
                                 float widthFill = 0.85f);
    /// Scales to the reference's width, or to its height when only one of it and the screen is upright. Gives the
    /// screen in the new units.
    static Rect2 NormalizeGUIScale(Vec2 referenceSize);

    /// Whether a press that began inside ended inside in this frame. For Update, not for drawing.
    static bool IsTapped(const Rect2& pos);

    /// The text may reach out of the box.
    static void Label(Painter& painter, const Rect2& box, std::string_view text, const GUIStyle& style = TextStyle());
    /// A line as wide as the screen, that many lines below `originY`.
    static void DrawReportLine(Painter& painter, std::string_view text, float originY, int line);
    static void DrawLine(Painter& painter, Vec2 from, Vec2 to, Rgba32 color);
    static void DrawLineStrip(Painter& painter, std::span<const Vec2> points, Rgba32 color);
    // A box without size, and a part in a clear colour, are not drawn.
    static void DrawOutline(Painter& painter, const Rect2& box, Rgba32 color);
    static void DrawBox(Painter& painter, const Rect2& box, Rgba32 fill, Rgba32 outline = Colors::None);
};

}  // namespace core
