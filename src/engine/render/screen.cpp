/*
 * Answers questions about the game's screen from the running render system and its visible window,
 * with fallbacks for when either is absent. Points pass between window and screen through one
 * affine map, which ToWindow applies and FromWindow inverts. Screenshot builds on Capture, which
 * needs a running render system.
 */
#include "engine/render/screen.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr int UsualRefreshRate = 60;
constexpr float UsualDpi = 96;

// The y scale is negative and the offset is the picture's lower edge, since the screen counts up
// and the window down. With an 800 by 600 screen shown unscaled at (100, 0), the point (0, 0)
// becomes (100, 600). Without a window only the flip remains.
Affine ScreenToWindow(const Window* window) {
    const Vec2 screen = Screen::Size();
    const Rect2 picture = window ? window->PictureIn(window->Size()) : Rect2::FromCorners(Vec2(0), screen);
    const Vec2 scale = picture.Size() / screen;
    return {{scale.x, 0}, {0, -scale.y}, {picture.x, picture.Max().y}};
}

}  // namespace

Vec2i Screen::Size() {
    // Read from the options on the first call and fixed from then on.
    static const Vec2i usual = EngineOptions().windowSize;
    return RenderSystem::_current ? RenderSystem::_current->_screenSize : usual;
}

void Screen::KeepAwake() {
    SDL_DisableScreenSaver();
}

int Screen::RefreshRate() {
    const Window* window = RenderSystem::VisibleWindow();
    return window ? window->RefreshRate().value_or(UsualRefreshRate) : UsualRefreshRate;
}

float Screen::Dpi() {
    const Window* window = RenderSystem::VisibleWindow();
    return window ? window->Dpi().value_or(UsualDpi) : UsualDpi;
}

Vec2 Screen::FromWindow(Vec2 point) {
    return ScreenToWindow(RenderSystem::VisibleWindow()).Inverse().Point(point);
}

Vec2 Screen::ToWindow(Vec2 point) {
    return ScreenToWindow(RenderSystem::VisibleWindow()).Point(point);
}

Vec2i Screen::WindowSize() {
    const Window* window = RenderSystem::VisibleWindow();
    return window ? window->Size() : Size();
}

Bitmap Screen::Capture() {
    if (!RenderSystem::_current) throw std::logic_error("there is no screen while the engine is stopped");
    return RenderSystem::_current->Capture();
}

void Screen::Screenshot(const std::filesystem::path& path) {
    const Bitmap bitmap = Capture();
    // A failure here needs no report of its own: if the folder is still missing, saving fails
    // below and throws.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (IMG_SavePNG(ViewAsSurface(bitmap).get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

Painter::Tally Screen::LastPictureTally() {
    const Painter* painter = RenderSystem::_current ? RenderSystem::_current->CurrentPainter() : nullptr;
    return painter ? painter->PictureTally() : Painter::Tally{};
}

}  // namespace engine
