#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {

class Painter;
class Window;
struct Bitmap;
struct EngineOptions;

/// What is drawn over the cameras' pictures, in this order.
enum class Overlay { Interface, Diagnostics, Count };

/// Listeners get a painter in screen coordinates, without a clip. They must only draw: a headless game calls them for
/// screenshots alone. They are dropped when the engine stops.
Event<Painter&>& OnDraw(Overlay overlay);
/// What the overlays will paint over opaquely, and the cameras need not draw.
struct CameraCover {
    /// The whole screen: the cameras are not drawn at all.
    bool isWhole = false;
    /// Areas of the screen.
    std::vector<Rect2> areas;
};
/// Asked before each picture, with nothing covered yet: a listener adds what its overlay will cover.
Event<CameraCover&>& OnAskCovered();

/// Opens the window and draws every frame into it: the cameras by depth, then the overlays. Headless, it does nothing
/// until a screenshot is asked for.
class RenderSystem {
public:
    /// Throws, with a message for the player, when there is no display.
    explicit RenderSystem(const EngineOptions& options);
    ~RenderSystem();

private:
    friend class Screen;
    struct Output;

    /// Null while there is no window to see.
    static const Window* VisibleWindow();
    void ShowFrame();
    Bitmap Capture();
    const Painter* CurrentPainter() const;

    static inline RenderSystem* _current = nullptr;
    Vec2i _screenSize;
    bool _isHeadless;
    std::unique_ptr<Output> _output;
};

}  // namespace engine
