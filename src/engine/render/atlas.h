#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/atlas_region.h"
#include "engine/render/window.h"

namespace engine {

/// Packs rasterised sprites and glyphs into a few large textures, so that they can be drawn together. It is a cache of
/// what the screen shows: a picture not drawn for a while gives up its place once another needs room, free space in a
/// page is used before a page is added, and a page is added only when the pictures drawn of late fill all the others.
/// The screen sets how many pages it holds: past a few times what the last picture drew, what that picture did not
/// draw gives way before a page is added, and a page whose pictures all went undrawn for a while is given back,
/// wherever it lies.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    /// Each picture's edge is repeated this far, so that filtering never reaches its neighbour.
    static constexpr int Padding = 2;
    static constexpr int LargestPicture = PageSize - 16;
    /// A picture not drawn in this many pictures, three seconds, gives its place to one that needs it.
    static constexpr int UnusedPictures = 180;
    /// While its pages hold less than this many times the area of what one picture draws, the pictures drawn of late
    /// keep their places: those of the screen, of the one it just left, and the room that packing them leaves unused.
    static constexpr int ScreensHeld = 3;

    explicit Atlas(Window& window);

    /// Changes whenever all regions become void; never that of another atlas.
    const AtlasGeneration& Generation() const { return _generation; }
    /// Only between pictures.
    void Clear();

    /// A picture that must be `exact` takes all the time it needs.
    void BeginPicture(bool exact);
    /// False once this frame has rasterised its share. What exists in another size should then do for now.
    bool HasTimeToRefine() const;

    /// The bitmap's colours are multiplied by their alpha. The picture counts as drawn in this picture.
    AtlasRegion Add(const Bitmap& bitmap);
    /// Whether the region's picture is still there; it then counts as drawn in this picture.
    bool Use(const AtlasRegion& region);
    bool Holds(const AtlasRegion& region) const;
    /// A white spot, which every page has.
    AtlasRegion Plain(int page) const;
    SDL_Texture& PageTexture(int page) const { return *_pages[page].texture; }
    /// The pages held, each a texture.
    int PageCount() const {
        return static_cast<int>(std::ranges::count_if(_pages, [](const Page& page) { return page.size != 0; }));
    }

private:
    /// A run of free pixels along a shelf.
    struct Gap {
        int x;
        int width;
    };
    /// A row of pictures of about one height. One that is empty takes pictures of any height that fits it.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
        /// Left by pictures that gave up their places, before `usedWidth`.
        std::vector<Gap> gaps;

        bool HasRoom(int width, int pageSize) const;
        std::optional<int> Take(int width, int pageSize);
        void GiveBack(Gap gap);
    };
    /// One given back has no texture and no size, so that no picture finds room in it.
    struct Page {
        Texture texture;
        int size = 0;
        /// Large pictures keep to pages of their own, so that the many small ones stay in one batch.
        bool holdsLarge = false;
        /// In no order; one of no height is joined to the one above it, for the next row to take.
        std::vector<Shelf> shelves;
        /// Where the rows end.
        int bottom = 0;

        /// In a row of about the picture's height. The picture is no wider than the page.
        std::optional<Vec2i> Reserve(Vec2i size, int& shelf);
        /// In the lowest of the taller rows that has room.
        std::optional<Vec2i> ReserveInTallerRow(Vec2i size, int& shelf);
        /// Gives the empty row the height of the empty ones under it, and of the space below all when it is last.
        int JoinEmptyBelow(int shelf);
        int AddShelf(int top, int height, int usedWidth);
    };
    /// Where a picture lies, and who holds it: 0 when nobody does.
    struct Place {
        int page;
        int shelf;
        Gap span;
        std::uint32_t holder;
        int lastDrawn;
    };

    struct Spot {
        int page;
        int shelf;
        Vec2i corner;
    };

    /// On a page from `firstPage` on that holds pictures of that kind.
    std::optional<Spot> FindRoom(Vec2i size, bool isLarge, std::size_t firstPage);
    /// Gives its number.
    std::size_t AddPage(bool holdsLarge, int size);
    /// Whether a page of that size may be added while the pictures drawn before the last picture keep their places.
    bool IsWithinBound(int pageSize) const;
    /// Gives up the places of the pictures of that kind last drawn before that picture: those of the other kind would
    /// make no room. False when there were none.
    bool GiveUpDrawnBefore(int picture, bool isLarge);
    void GiveUp(std::uint32_t place);
    /// Every page but the first none of whose pictures was drawn of late.
    void GiveBackUnusedPages();
    /// The region of a picture `pictureSize` large, its padding about it `width` wide, at the spot.
    AtlasRegion Hold(const Spot& spot, int width, Vec2i pictureSize);

    Window& _window;
    std::vector<Page> _pages;
    /// The first is held by nobody, so that a region of 0 names none.
    std::vector<Place> _places;
    std::vector<std::uint32_t> _freePlaces;
    /// Which pages were drawn of late. It grows with the pages, so that looking for unused ones allocates nothing.
    std::vector<bool> _isPageDrawn;
    std::uint32_t _lastHolder = 0;
    std::shared_ptr<const int> _mark;
    AtlasGeneration _generation;
    int _pictures = 0;
    std::size_t _pixelsAdded = 0;
    bool _isExact = false;
};

/// The level of a scale given by its square, which spares a square root where the scale comes from a length.
inline int SizeLevelOfSquare(float squaredScale) {
    constexpr float Smallest = 1.f / (64 * 64);
    constexpr float Largest = 4096.f * 4096;
    const float bounded = squaredScale > Smallest ? std::min(squaredScale, Largest) : Smallest;
    // Between 2^(n-1) and 2^n.
    return std::ilogb(bounded) + 1;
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
