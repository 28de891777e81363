#pragma once

#include <filesystem>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/painter.h"

namespace engine {

/// The screen that the game sees: as large as the window was at launch, in pixels from the bottom left. When the window
/// is resized it is scaled to fit, between black bars, and still drawn at the display's own density.
class Screen {
public:
    static Vec2i Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    /// What no notch or system bar covers; on a desktop, everything.
    static Rect2 SafeArea() { return Rect2::FromCorners(Vec2(0), Size()); }
    /// In hertz; 60 when unknown.
    static int RefreshRate();
    /// 96 when unknown.
    static float Dpi();

    /// Keeps the display from going to sleep while the game runs.
    static void KeepAwake();

    /// From the window's coordinates as its events give them, from the top left. A point on a bar lies off the screen.
    static Vec2 FromWindow(Vec2 point);
    static Vec2 ToWindow(Vec2 point);
    static Vec2i WindowSize();

    /// Draws the present state of the game, also when headless. Throws when nothing can draw.
    static Bitmap Capture();
    /// The same into a PNG file. Throws when it cannot be written.
    static void Screenshot(const std::filesystem::path& path);
    /// What the last picture drawn cost; nothing before the first.
    static Painter::Tally LastPictureTally();
};

}  // namespace engine
