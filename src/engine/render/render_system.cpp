/*
 * Draws each picture in a fixed order: the listeners say what their overlays will cover, the
 * cameras draw around that, and the overlays are painted on top. One Output holds the window,
 * atlas and painter and serves both paths: ShowFrame draws and presents on the Draw phase, while
 * Capture draws and reads the pixels back. With a window the Output is made in the constructor;
 * headless it stays null until the first Capture. The listener lists are shared by the whole
 * program and emptied by the destructor.
 */
#include "engine/render/render_system.h"

#include <array>

#include "engine/app/application.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_images.h"
#include "engine/scene/frame.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_images.h"

namespace engine {
namespace {

constexpr std::string_view IconSprite = "logos/icon";
constexpr float IconWidth = 128;
std::array<Event<Painter&>, static_cast<std::size_t>(Overlay::Count)> overlays;
Event<CameraCover&> askCovered;

void ResetToScreen(Painter& painter) {
    painter.SetTransform({});
    painter.SetClip(std::nullopt);
    painter.SetHidden({});
}

}  // namespace

Event<Painter&>& OnDraw(Overlay overlay) {
    // Throws std::out_of_range for Overlay::Count, which has no slot.
    return overlays.at(static_cast<std::size_t>(overlay));
}

Event<CameraCover&>& OnAskCovered() {
    return askCovered;
}

/// Everything that needs the graphics card.
struct RenderSystem::Output {
    Window window;
    // The order of these members matters: the atlas needs the window and the painter needs both,
    // and they are destroyed in reverse.
    Atlas atlas{window};
    Painter painter{window, atlas};
    /// Kept from one picture to the next, so that a picture allocates nothing.
    CameraCover cover;

    explicit Output(const Window::Options& options) : window(options) {}
    Output(const Output&) = delete;
    ~Output() { ForgetGlyphImages(); }

    void Draw(bool exact) {
        const std::span<Camera* const> cameras = Camera::All();
        atlas.BeginPicture(exact);
        painter.Begin(cameras.empty() ? Color::Black : cameras.front()->background);
        cover.isWhole = false;
        cover.areas.clear();
        askCovered.InvokeGuarded("drawing", cover);
        // The renderers' list is tended even when no camera draws, since DrawAll would otherwise
        // do it.
        if (cover.isWhole) Renderer::DrawNone();
        for (const Camera* camera : cover.isWhole ? std::span<Camera* const>() : cameras) {
            // Set anew for each camera, because ResetToScreen clears it after the one before.
            painter.SetHidden(cover.areas);
            // The first camera's background already went to Begin, so only later cameras fill the
            // screen themselves.
            if (camera != cameras.front())
                painter.FillRect(Rect2::FromCorners(Vec2(0), window.ScreenSize()), {camera->background});
            Renderer::DrawAll(*camera, painter);
            ResetToScreen(painter);
        }
        for (const Event<Painter&>& overlay : overlays) {
            overlay.InvokeGuarded("drawing", painter);
            ResetToScreen(painter);
        }
        painter.Flush();
    }
};

RenderSystem::RenderSystem(const EngineOptions& options)
    : _screenSize(options.windowSize), _isHeadless(options.headless) {
    if (!_isHeadless) {
        // Every screen has text, so a player without a font is told before any window opens, and only once.
        MainTypeface();
        _output = std::make_unique<Output>(
            Window::Options{.size = _screenSize, .fullscreen = options.fullscreen, .vsync = !options.virtualTime});
        _screenSize = _output->window.ScreenSize();
        if (const SpritePtr icon = Sprite::TryLoad(IconSprite)) {
            // The scale brings the icon to 128 pixels wide: one 64 units wide is drawn at 2.
            _output->window.SetIcon(SpriteImages::Rasterize(*icon, IconWidth / icon->Size().x));
        }
        OnFrame(FramePhase::Draw).Add(this, &RenderSystem::ShowFrame);
    }
    Application::LowMemory.Add(this, [this] {
        Sprite::ForgetUnused();
        CloseFallbackTypefaces();
        if (!_output) return;
        _output->atlas.Clear();
        _output->painter.ForgetKept();
    });
    _current = this;
}

RenderSystem::~RenderSystem() {
    _current = nullptr;
    OnFrame(FramePhase::Draw).RemoveAll(this);
    Application::LowMemory.RemoveAll(this);
    for (Event<Painter&>& overlay : overlays) overlay.Clear();
    askCovered.Clear();
    Sprite::ForgetAll();
}

const Window* RenderSystem::VisibleWindow() {
    // The headless check comes first because `_output` may be null then, or hold the offscreen
    // window that Capture made.
    return _current && !_current->_isHeadless ? &_current->_output->window : nullptr;
}

void RenderSystem::ShowFrame() {
    _output->Draw(false);
    _output->window.Present();
}

const Painter* RenderSystem::CurrentPainter() const {
    return _output ? &_output->painter : nullptr;
}

Bitmap RenderSystem::Capture() {
    // Made once and kept, so later captures reuse it; with a window, the existing Output is drawn
    // into without being presented.
    if (!_output) _output = std::make_unique<Output>(Window::Options{.size = _screenSize, .offscreen = true});
    _output->Draw(true);
    return _output->window.ReadPicture();
}

}  // namespace engine
