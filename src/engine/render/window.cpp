/*
 * Opens the window through SDL and gives the rest of the renderer its textures, clips, triangles
 * and pixel reads. The constructor starts the video system, then makes the window, then the
 * renderer, and the members are destroyed in the opposite order. A picture starts with
 * BeginPicture, which fixes the area and size that DrawInto, the clips and ReadPicture rely on,
 * and ends with Present. In between, DrawInto may switch to a texture and back. Failures to open
 * the window or make a texture throw, while CreateTarget and ReadTarget report theirs so that the
 * caller can do without.
 */
#include "engine/render/window.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/app/application.h"
#include "engine/app/project.h"

namespace engine {
namespace {

constexpr Vec2i SmallestWindow{160, 90};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Looking for a display in a bare environment would make the system's libraries print complaints of their own.
bool MayHaveDisplay() {
    // SDL_getenv gives null for a variable that is not set, so a single one that is set will do.
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
                               SDL_getenv);
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // A blind driver that was asked for by name is accepted: with SDL_VIDEODRIVER=dummy the driver
    // equals the wish and this is false.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!wanted || driver != wanted);
}

/// The X library ends the process when its connection breaks, as when the display server stops, and the program's
/// static objects would then be destroyed under the game that still runs. The game is ended here instead, before
/// that. The library is the one that SDL has loaded; without it there is nothing to do.
void EndAtOnceWhenTheDisplayGoes() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this never
    // loads a second copy or one that SDL does not use.
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    using Handler = int (*)(void* display);
    const auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(library, "XSetIOErrorHandler"));
    // The X library exits the process itself if this handler returns, so the handler must end the
    // game and not come back.
    if (setHandler) setHandler([](void*) -> int { Application::EndAtOnce(); });
    dlclose(library);
}

/// The graphics driver is unloaded with the window, and a leak checker would then take all it still held for lost.
void KeepDriverLoadedForLeakChecks() {
#ifdef __SANITIZE_ADDRESS__
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        // RTLD_NOLOAD with RTLD_NODELETE loads nothing new but marks the library as one to keep,
        // so a later dlclose does not unmap it.
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

/// To the nearest whole pixels.
SDL_Rect ToSdl(const Rect2& rect) {
    // The corners are rounded, not the size, so that rectangles sharing an edge still meet. From
    // 0.4 with a width of 1.2 the edges go to 0 and 2, two pixels wide, where the width alone
    // would round to 1.
    const Vec2i min(RoundToInt(rect.x), RoundToInt(rect.y));
    const Vec2i max(RoundToInt(rect.Max().x), RoundToInt(rect.Max().y));
    return {min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)};
}

/// For colours multiplied by their alpha, in textures and vertices alike.
SDL_BlendMode PremultipliedBlending() {
    // The source counts in full because its alpha is already in it: a colour of 0.5 with alpha 0.5
    // over 1 gives 0.5 + 1 * (1 - 0.5) = 1.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.size.x * static_cast<int>(sizeof(Rgba32));
}

}  // namespace

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface ViewAsSurface(const Bitmap& bitmap) {
    // SDL takes a pointer that is not const, hence the cast. The surface does not own the pixels,
    // so the bitmap must outlive it and keep its memory where it is.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba32*>(bitmap.pixels.data()), bitmap.size.x,
                                                      bitmap.size.y, 32, Pitch(bitmap), SDL_PIXELFORMAT_RGBA32));
}

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority beats SDL_VIDEODRIVER in the environment, which would win over an
        // ordinary hint. The hint is reset whether or not the start succeeds, so that it does not
        // bind a later one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) Fail("Cannot draw without a window");
        return;
    }
    // SDL otherwise asks the X11 window manager to switch off compositing for the window. The hint
    // must be set before the window is made.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (MayHaveDisplay() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!FellBackOnBlindDriver()) {
            EndAtOnceWhenTheDisplayGoes();
            return;
        }
        // The constructor is about to throw, and a destructor does not run for an object that was
        // never completed, so the system is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error(
        "There is no display to open a window on: the game needs a desktop session (X11 or Wayland); start it from "
        "one, "
        "or set DISPLAY to a display that this user may open");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options) : _video(options.offscreen), _screenSize(options.size) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_DisplayMode desktop;
    // Fullscreen takes the first display's desktop size in place of the requested one, and so its
    // shape for the picture. If that size cannot be read, an ordinary window of the requested size
    // opens.
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        _screenSize = {desktop.w, desktop.h};
    }
    _window.reset(SDL_CreateWindow(Project::Current().name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _screenSize.x, _screenSize.y, flags));
    if (!_window) Fail("Cannot open an OpenGL window");
    // The minimum never exceeds the window's own first size: for 100 by 200 it is 100 by 90.
    const Vec2i smallest = glm::min(SmallestWindow, _screenSize);
    SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);

    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!_renderer) Fail("Cannot draw with OpenGL");
    // They set a texture's first row at the bottom of their drawing space, and the window's at the top.
    SDL_RendererInfo info;
    // The prefix also matches the OpenGL ES renderers. If the query fails, the textures count as
    // upright.
    _fillsTargetsUpsideDown =
        SDL_GetRendererInfo(_renderer.get(), &info) == 0 && std::string_view(info.name).starts_with("opengl");
    KeepDriverLoadedForLeakChecks();
    // Making the hidden window queues window events of its own; they are dropped so that the game
    // does not take them for the player's doing.
    if (options.offscreen) SDL_FlushEvent(SDL_WINDOWEVENT);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(_window.get(), ViewAsSurface(icon).get());
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

Rect2 Window::PictureIn(Vec2i size) const {
    // The smaller scale makes the whole screen fit. A 1280 by 720 screen in 1600 by 1000 has
    // scales 1.25 and 1.39, so the picture is 1600 by 900 with its corner at (0, 50). Each side is
    // at least 1 pixel, even in a window of no size.
    const Vec2 scales = Vec2(size) / Vec2(_screenSize);
    const Vec2 fitted = glm::max(glm::round(Vec2(_screenSize) * std::min(scales.x, scales.y)), 1.f);
    const Vec2 corner = glm::floor((Vec2(size) - fitted) / 2.f);
    return Rect2::FromCorners(corner, corner + fitted);
}

std::optional<int> Window::RefreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) != 0) return std::nullopt;
    // SDL reports a rate of 0 when the display does not tell it.
    return mode.refresh_rate > 0 ? std::optional(mode.refresh_rate) : std::nullopt;
}

std::optional<float> Window::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr);
    return dpi > 0 ? std::optional(dpi) : std::nullopt;
}

Texture Window::CreateTexture(Vec2i size) {
    Texture texture(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture || SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending()) != 0) Fail("Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Texture Window::CreateTarget(Vec2i size) {
    if (!SDL_RenderTargetSupported(_renderer.get())) return nullptr;
    Texture texture(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!texture || SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending()) != 0) return nullptr;
    // It is drawn pixel for pixel.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
}

void Window::DrawInto(SDL_Texture* target, Vec2i used) {
    SDL_Renderer* renderer = _renderer.get();
    SDL_SetRenderTarget(renderer, target);
    if (target) {
        SDL_RenderSetViewport(renderer, nullptr);
        // Clearing the whole texture would cost as much as a screen for a corner of it.
        const SDL_Rect corner{0, 0, used.x, used.y};
        // Blending a colour with no alpha would leave the old pixels; without blending, the fill
        // overwrites them with clear ones.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &corner);
    } else {
        const SDL_Rect picture = ToSdl(_pictureArea);
        // The viewport moves the origin to the picture's corner, so callers use the same
        // coordinates whether or not there are bars.
        SDL_RenderSetViewport(renderer, &picture);
    }
    SetClip(std::nullopt);
}

void Window::Upload(SDL_Texture& texture, Vec2i corner, const Bitmap& bitmap) {
    const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(&texture, &area, bitmap.pixels.data(), Pitch(bitmap));
}

Vec2i Window::BeginPicture(Color background) {
    SDL_Renderer* renderer = _renderer.get();
    Vec2i output;
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    _pictureArea = PictureIn(output);
    const SDL_Rect picture = ToSdl(_pictureArea);
    _pictureSize = {picture.w, picture.h};
    SDL_RenderSetViewport(renderer, &picture);
    SetClip(std::nullopt);

    const bool hasBars = _pictureSize != output;
    if (hasBars) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        // SDL_RenderClear ignores the viewport and so blackens the bars too. The background must
        // then be filled through the viewport; without bars a single clear covers everything.
        SDL_RenderClear(renderer);
    }
    const Rgba32 color = background.Bytes();
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    if (hasBars) {
        SDL_RenderFillRect(renderer, nullptr);
    } else {
        SDL_RenderClear(renderer);
    }
    return _pictureSize;
}

void Window::SetClip(const std::optional<Rect2>& clip) {
    _isClippedAway = false;
    if (!clip) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    // SDL takes an empty clip for none.
    const SDL_Rect area = ToSdl(WholePixelsOf(*clip));
    // DrawTriangles checks this flag and draws nothing, since SDL would otherwise draw without a
    // clip.
    _isClippedAway = SDL_RectEmpty(&area);
    SDL_RenderSetClipRect(_renderer.get(), &area);
}

Rect2 Window::WholePixelsOf(const Rect2& clip) const {
    // SDL would let a clip reach into the bars.
    const Vec2 size = _pictureSize;
    // Both corners are clamped: in a picture 800 wide, a clip from -20 to 900 becomes 0 to 800,
    // and one wholly outside shrinks to a width of 0.
    const SDL_Rect area =
        ToSdl(Rect2::FromCorners(glm::clamp(clip.Min(), Vec2(0), size), glm::clamp(clip.Max(), Vec2(0), size)));
    return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
            static_cast<float>(area.h)};
}

void Window::DrawTriangles(SDL_Texture& texture, std::span<const PixelVertex> vertices, std::span<const int> indices,
                           bool blends) {
    if (_isClippedAway) return;
    // Each draw takes the texture's blending as it is queued.
    SDL_SetTextureBlendMode(&texture, blends ? PremultipliedBlending() : SDL_BLENDMODE_NONE);
    constexpr int Stride = sizeof(PixelVertex);
    // There must be at least one vertex. SDL gets a pointer to each field of the first and steps
    // by the whole vertex, so nothing is copied into separate arrays.
    const PixelVertex& first = vertices.front();
    SDL_RenderGeometryRaw(_renderer.get(), &texture, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

Bitmap Window::ReadPicture() {
    Bitmap bitmap(_pictureSize);
    // Must come before Present, after which SDL no longer vouches for what the back buffer holds.
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), Pitch(bitmap))) {
        Fail("Cannot read the picture");
    }
    for (Rgba32& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

bool Window::ReadTarget(Vec2i size, Bitmap& into) {
    // With no texture set as the target, the read would take the window's pixels instead.
    if (!SDL_GetRenderTarget(_renderer.get())) return false;
    into.size = size;
    into.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    const SDL_Rect corner{0, 0, size.x, size.y};
    return SDL_RenderReadPixels(_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, into.pixels.data(), Pitch(into)) == 0;
}

void Window::Present() {
    SDL_RenderPresent(_renderer.get());
}

}  // namespace engine
