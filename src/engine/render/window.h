#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Frees whatever SDL handed out.
struct SdlDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const;
};
using Texture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using Surface = std::unique_ptr<SDL_Surface, SdlDeleter>;

/// For SDL to read; it shares the bitmap's pixels.
Surface ViewAsSurface(const Bitmap& bitmap);

/// In real pixels from the top left of the picture. Colours, here and in textures, are multiplied by their alpha, so
/// that filtering leaves no dark fringes and a colour without alpha adds light, in the same batch as any other.
struct PixelVertex {
    Vec2 position;
    Rgba32 color;
    Vec2 uv;
};

/// The system's window, or an unseen stand-in for it, and the few things that are asked of the graphics card. The
/// picture is the largest rectangle of the screen's shape that fits into it.
class Window {
public:
    struct Options {
        Vec2i size{0};
        bool fullscreen = false;
        /// Needs no display.
        bool offscreen = false;
        bool vsync = false;
    };

    /// Throws with a message for the player.
    explicit Window(const Options& options);

    void SetIcon(const Bitmap& icon);

    /// What the window's size was at first.
    Vec2i ScreenSize() const { return _screenSize; }
    /// In the units of the system's events.
    Vec2i Size() const;
    /// Where the picture lies in a window of that size.
    Rect2 PictureIn(Vec2i size) const;
    /// Nothing when unknown.
    std::optional<int> RefreshRate() const;
    std::optional<float> Dpi() const;

    Texture CreateTexture(Vec2i size);
    static void Upload(SDL_Texture& texture, Vec2i corner, const Bitmap& bitmap);

    /// Gives the picture's size in real pixels.
    Vec2i BeginPicture(Color background);
    /// A clear texture of that size to draw into, with coordinates as in the picture; null where the renderer cannot.
    Texture CreateTarget(Vec2i size);
    /// Draws into `target` from here on, whose corner of `used` pixels is cleared first, or into the picture again when
    /// it is null. The clip is lifted either way.
    void DrawInto(SDL_Texture* target, Vec2i used = Vec2i(0));
    /// In real pixels from the top left of the picture.
    void SetClip(const std::optional<Rect2>& clip);
    /// The whole pixels that `SetClip` keeps of a clip.
    Rect2 WholePixelsOf(const Rect2& clip) const;
    /// Whether the renderer fills a texture from the other end than the window, as OpenGL's do. An edge that falls on
    /// the centres of a row of pixels takes that row on one side of the edge and not on the other, so a picture that
    /// must round as the window does is drawn into such a texture upside down.
    bool FillsTargetsUpsideDown() const { return _fillsTargetsUpsideDown; }
    /// Without `blends` the triangles replace what they cover, which is quicker where they are opaque.
    void DrawTriangles(SDL_Texture& texture, std::span<const PixelVertex> vertices, std::span<const int> indices,
                       bool blends = true);
    Bitmap ReadPicture();
    /// What was drawn into the corner of that `size` of the texture drawn into now, as it is, into `into`, whose memory
    /// serves again; false where the renderer cannot tell.
    bool ReadTarget(Vec2i size, Bitmap& into);
    void Present();

private:
    /// SDL's video system, for as long as it lives.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, SdlDeleter> _window;
    std::unique_ptr<SDL_Renderer, SdlDeleter> _renderer;
    Vec2i _screenSize{0};
    Vec2i _pictureSize{0};
    /// Where the picture lies in the window, in real pixels.
    Rect2 _pictureArea;
    bool _isClippedAway = false;
    bool _fillsTargetsUpsideDown = false;
};

}  // namespace engine
