#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Marks on a coarse grid over a rectangle of the picture, from which come the few rectangles that cover the cells of
/// one mark. Kept from one use to the next, so that using it allocates nothing.
class CellGrid {
public:
    /// Cells of this many pixels: small enough to follow a frame about a clear middle, large enough to be few.
    static constexpr float Cell = 32;

    /// Unmarked cells over `bounds`, from its lower corner.
    void Reset(const Rect2& bounds);
    Vec2i Cells() const { return _cells; }
    /// Marks the cells that `area` reaches into.
    void Mark(const Rect2& area, std::uint8_t mark);
    /// The marks of a row of cells, to be set one by one.
    std::uint8_t* Row(int y) { return _marks.data() + static_cast<std::ptrdiff_t>(y) * _cells.x; }
    /// Appends rectangles that cover the cells marked just `mark`, within the bounds.
    void AddAreas(std::uint8_t mark, std::vector<Rect2>& areas);

private:
    Rect2 _bounds;
    Vec2i _cells{0};
    std::vector<std::uint8_t> _marks;
    /// The runs of marked cells of one row, and of the row before it.
    struct Span {
        int first;
        int end;
        std::size_t area;
    };
    std::vector<Span> _spans;
    std::vector<Span> _lastSpans;
};

}  // namespace engine
