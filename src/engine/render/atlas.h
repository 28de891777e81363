#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/atlas_region.h"
#include "engine/render/window.h"

namespace engine {

/// Packs rasterised sprites and glyphs into a few large textures, so that they can be drawn together. Nothing is taken
/// out singly: when it has grown too large it starts afresh, and whatever is still in use comes back as it is drawn.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    /// Each picture's edge is repeated this far, so that filtering never reaches its neighbour.
    static constexpr int Padding = 2;
    static constexpr int LargestPicture = PageSize - 16;

    explicit Atlas(Window& window);

    /// Changes whenever all regions become void, and never repeats.
    int Generation() const { return _generation; }
    /// Only between pictures.
    void Clear();

    /// A picture that must be `exact` takes all the time it needs.
    void BeginPicture(bool exact);
    /// False once this frame has rasterised its share. What exists in another size should then do for now.
    bool HasTimeToRefine() const;

    /// The bitmap's colours are multiplied by their alpha.
    AtlasRegion Add(const Bitmap& bitmap);
    /// A white spot, which every page has.
    AtlasRegion Plain(int page) const;
    SDL_Texture& PageTexture(int page) const { return *_pages[page].texture; }

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    struct Page {
        Texture texture;
        int size;
        /// Large pictures keep to pages of their own, so that the many small ones stay in one batch.
        bool holdsLarge;
        std::vector<Shelf> shelves;

        std::optional<Vec2i> Reserve(Vec2i size);
    };

    void AddPage(bool holdsLarge, int size);

    Window& _window;
    std::vector<Page> _pages;
    std::size_t _pageLimit;
    int _generation = 0;
    int _picturesSinceClear = 0;
    std::size_t _pixelsAdded = 0;
    bool _isExact = false;
};

/// The level of a scale given by its square, which spares a square root where the scale comes from a length.
inline int SizeLevelOfSquare(float squaredScale) {
    constexpr float Smallest = 1.f / (64 * 64);
    constexpr float Largest = 4096.f * 4096;
    const float bounded = squaredScale > Smallest ? std::min(squaredScale, Largest) : Smallest;
    // The exponent, read from its bits: this runs for every sprite of every frame.
    return (std::bit_cast<std::int32_t>(bounded) >> 23) - 126;
}

/// Pictures are kept at sizes that lie a factor of √2 apart, since the renderer has no mipmaps. This is the lowest
/// level whose scale exceeds the given one.
inline int SizeLevel(float scale) {
    return SizeLevelOfSquare(scale > 0 ? scale * scale : 0);
}

inline float ScaleOfLevel(int level) {
    return std::exp2(static_cast<float>(level) / 2);
}

}  // namespace engine
