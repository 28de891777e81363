#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/atlas_region.h"
#include "engine/render/cell_grid.h"
#include "engine/render/drawn_picture.h"
#include "engine/render/window.h"

namespace engine {

class Atlas;
class ShapeSender;

/// Shapes drawn alike one after another, kept as a picture of their own.
struct KeptPicture {
    std::uint64_t key;
    /// Of the screen's picture, with the run's bounds, whose lower corner on the screen is `origin`, in its first
    /// `size` pixels.
    Texture picture;
    Vec2 origin;
    Vec2i size;
    AtlasGeneration atlasGeneration;
    /// Of the screen's picture when it was made.
    Vec2i pictureSize;
    bool isUsed;
    /// In pixels: the rectangles outside which the picture is clear, all that drawing it changes. Those that it
    /// covers opaquely are drawn without blending.
    std::vector<Rect2> areas;
    std::vector<Rect2> opaqueAreas;
    float areaPixels;
};

/// Finds the runs of shapes that a picture draws one after another just as the last picture did, such as the
/// translucent layers that a menu lays over a moving scene, and blends those that pay once into a picture of their
/// own, which is then drawn in their stead while they stay the same: one layer of blending instead of many. Six panels
/// over a moving scene take 22.5% fewer instructions kept than moving, the rasteriser's included (Painter/layers kept
/// against Painter/layers moving in bench/painter_bench.cpp).
class KeptLayers {
public:
    KeptLayers(Window& window, Atlas& atlas) : _window(window), _atlas(atlas) {}

    /// A run of shapes of this picture that the last one also drew one after another.
    struct Run {
        std::size_t first;
        std::size_t end;
        std::uint64_t key;
        /// In pixels, on the picture.
        Rect2 bounds;
        /// What the shapes paint of the picture, and what the tally counts for them.
        float pixels;
        float counted;
        int sent;
        /// Among the guessed areas: where the shapes lie, which is all of the kept picture that is not clear.
        std::size_t firstArea;
        std::size_t areaCount;
        float areaPixels;
        /// Among the kept pictures, if it is kept; else -1.
        int still;
        /// For how many pictures, this one included, the run has been drawn alike.
        int age;
    };

    /// Finds the picture's runs and makes the kept pictures that pay, drawing into them through `sender`. Gives the
    /// runs in order, those that are not kept too.
    std::span<const Run> Prepare(const DrawnPicture& picture, ShapeSender& sender);
    const KeptPicture& PictureOf(const Run& run) const { return _stills[run.still]; }
    /// Once the picture is sent: the next is matched against it, and what it did not use is let go.
    void Remember(const DrawnPicture& picture);
    /// Lets go of every kept picture and of the memory kept for making more. A run is kept again only as one that
    /// first appears would be.
    void Forget();
    /// The textures held, kept pictures and spare ones, each of the screen's picture's size.
    int TextureCount() const { return static_cast<int>(_stills.size() + _spares.size()); }
    /// Whether the shapes of the picture being drawn are to be matched with the last one's, and so need their keys.
    /// Where nothing at all has been drawn alike for a while, as where everything moves, two pictures in a row are
    /// matched only now and then: the matching would cost each picture and find nothing.
    bool IsLooking() const { return _isLooking; }

private:
    struct RunAge {
        std::uint64_t key;
        int age;
    };
    /// Runs worth keeping, in order.
    void FindStillRuns(const DrawnPicture& picture);
    /// Where the last picture drew a shape of that key: right after `lastOfPrevious` if it did, as along a run, or
    /// else where it drew the first; -1 for nowhere.
    std::ptrdiff_t LastIndexOf(std::uint64_t key, std::ptrdiff_t lastOfPrevious) const;
    /// The keys of the picture, in order and sorted, for the next to be matched against.
    void RememberKeys(const DrawnPicture& picture);
    /// Adds the run to `_runs` if it has shapes enough and blends more than its areas would.
    void Consider(const DrawnPicture& picture, Run& run);
    /// Appends to `_stillAreas` rectangles that hold the run's shapes, as few as a coarse grid gives, and returns
    /// their pixels.
    float AddAreasOf(const DrawnPicture& picture, Run& run);
    /// The index of the run's kept picture in `_stills`, made now if it is worth it; -1 when it is not kept, or
    /// cannot be.
    int StillPictureOf(const DrawnPicture& picture, const Run& run, ShapeSender& sender);
    /// Whether making a picture of the run now would pay for itself.
    static bool IsWorthKeeping(const Run& run);
    /// A texture to draw a kept picture into: all are of the screen's picture's size, so that one let go serves the
    /// next, and the driver's memory is not taken anew in ever other sizes.
    Texture TargetFor(Vec2i pictureSize);
    /// The areas where the new picture of the run is not clear, and where it is opaque.
    void FindAreasOf(KeptPicture& still, const Run& run);

    Window& _window;
    Atlas& _atlas;
    /// The keys of the last picture's shapes, in order, and sorted with where each was. Sought there, they take 1.1%
    /// fewer of the painter's instructions in Painter/shapes (bench/painter_bench.cpp) than in a table of their own
    /// that each picture made anew; a filter of their bits in front of the search saved nothing more.
    std::vector<std::uint64_t> _lastKeys;
    struct LastKey {
        std::uint64_t key;
        std::int32_t index;
        auto operator<=>(const LastKey&) const = default;
    };
    std::vector<LastKey> _lastSorted;
    /// Those runs of the last picture worth keeping: a run is kept once it has been drawn alike twice.
    std::vector<RunAge> _lastRuns;
    std::vector<Run> _runs;
    std::vector<Rect2> _stillAreas;
    CellGrid _grid;
    std::vector<KeptPicture> _stills;
    /// Textures of kept pictures let go, all of `_spareSize`: a texture is made only when none is spare, so there are
    /// never more than the most pictures kept at once.
    std::vector<Texture> _spares;
    Vec2i _spareSize{0};
    /// What was drawn into the last kept picture made, kept for the next.
    Bitmap _readBack;
    bool _canKeepStills = true;
    bool _isLooking = true;
    /// Of the shapes of this picture, those that the last one drew too.
    std::size_t _matched = 0;
    /// For how many pictures in a row no shape was drawn alike.
    std::uint32_t _unmatchedPictures = 0;
};

}  // namespace engine
