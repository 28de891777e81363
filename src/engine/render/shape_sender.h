#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/drawn_picture.h"

namespace engine {

class Atlas;
struct KeptPicture;
class Window;

/// Sends the shapes of a drawn picture to the graphics card in as few batches as it can: shapes that follow one
/// another on one atlas page, within one clip and alike in their blending go as one.
class ShapeSender {
public:
    ShapeSender(Window& window, Atlas& atlas) : _window(window), _atlas(atlas) {}

    /// Drawing into a kept picture lifts the window's clip.
    void ForgetClip() { _windowClip = -1; }
    /// The shapes from `first` to `end`, onto the screen.
    void Send(const DrawnPicture& picture, std::size_t first, std::size_t end);
    /// The same, with cut quads whole, into a kept picture of that `height` whose lower corner on the screen is
    /// `origin`.
    void SendWhole(const DrawnPicture& picture, std::size_t first, std::size_t end, Vec2 origin, float height);
    /// Where it is not clear, and without blending where it is opaque.
    void SendKept(const KeptPicture& kept);

    /// Where a point of the screen lies in a kept picture of that `height` whose lower corner on the screen is
    /// `origin`: upside down where the renderer fills textures from their other end, so that the picture rounds as the
    /// screen does.
    Vec2 InPicture(Vec2 point, Vec2 origin, float height) const;

private:
    void UseClip(const DrawnPicture& picture, int clip);
    /// Those of the batch that begins with `head`, counted from its first vertex.
    std::span<const int> BatchIndices(const DrawnPicture& picture, const DrawnShape& head, int endIndex);
    /// What `SendWhole` sends of one shape.
    void AddWhole(const DrawnPicture& picture, std::size_t shape);

    Window& _window;
    Atlas& _atlas;
    int _windowClip = -1;
    /// Kept so that a picture allocates nothing.
    std::vector<int> _batchIndices;
    std::vector<PixelVertex> _wholeVertices;
};

}  // namespace engine
