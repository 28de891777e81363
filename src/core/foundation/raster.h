#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/base/math.h"

namespace core {

/// Runs a copy of a walker through its cells, so that a range-for leaves the walker itself where it was.
template <class Walker>
class CellIterator {
public:
    using value_type = Vec2i;
    using difference_type = std::ptrdiff_t;

    explicit CellIterator(const Walker& walker) : _walker(walker) { ++*this; }

    Vec2i operator*() const { return _walker.Current(); }
    CellIterator& operator++() {
        _isOnCell = _walker.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !_isOnCell; }

private:
    Walker _walker;
    bool _isOnCell = false;
};

/// Walks the grid cells of a segment from its start to its end, one axis at a time unless it is an exact diagonal. The
/// way back covers the same cells, and a segment within one cell covers none. A bounded walker stops at its bounds.
class LineDrawer {
public:
    static constexpr float D = 1;
    static constexpr float D2 = 1.4142135f;

    /// The upper bounds are excluded.
    static LineDrawer WithBounds(int xmin, int ymin, int xmax, int ymax);

    /// Begins a new walk. It is empty when the start lies outside the bounds.
    LineDrawer& Prepare(int ax, int ay, int bx, int by);
    LineDrawer& Prepare(Vec2i a, Vec2i b) { return Prepare(a.x, a.y, b.x, b.y); }
    /// Points are truncated towards zero, and one that is not finite gives an empty walk.
    LineDrawer& Prepare(Vec2 a, Vec2 b);
    LineDrawer& Prepare(Vec2 start, Vec2 direction, float distance) {
        return Prepare(start, start + direction * distance);
    }

    /// True when it has come to a cell. The first is the start.
    bool MoveNext();
    void Reset() { Prepare(sx, sy, _end.x, _end.y); }

    Vec2i Current() const { return {x, y}; }
    Vec2i Start() const { return {sx, sy}; }
    /// The cells reported so far.
    int Count() const;

    // From the start to the current cell.
    float EuclideanDistance() const { return glm::length(Travelled()); }
    float ManhattanDistance() const { return Travelled().x + Travelled().y; }
    float DiagonalDistance() const;
    float ChebychevDistance() const { return std::max(Travelled().x, Travelled().y); }

    CellIterator<LineDrawer> begin() const { return CellIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    bool IsInBounds() const { return xmin == xmax || (x >= xmin && x < xmax && y >= ymin && y < ymax); }
    Vec2 Travelled() const { return engine::Abs(Vec2(glm::dvec2(x, y) - glm::dvec2(sx, sy))); }

    int x = 0, y = 0;
    int sx = 0, sy = 0;
    Vec2i _end{0, 0};
    /// Twice the lengths. These three are wide so that a walk may span every int.
    std::int64_t dx = 0, dy = 0;
    std::int64_t error = 0;
    /// The steps still to take.
    std::int64_t i = 0;
    int xinc = 1, yinc = 1;
    /// The error at which x moves although it is not above 0, which settles a pass through a corner.
    int side = 0;
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool _hasStarted = false;
};

inline bool LineDrawer::MoveNext() {
    if (i <= 0) return false;
    if (!_hasStarted) {
        _hasStarted = true;
        return true;
    }

    --i;
    const Vec2i last = Current();
    if (dx == dy) {
        x += xinc;
        y += yinc;
    } else if (error > 0 || error == side) {
        x += xinc;
        error -= dy;
    } else {
        y += yinc;
        error += dx;
    }
    if (IsInBounds()) return true;

    if (x < xmin || x >= xmax) x = last.x;
    if (y < ymin || y >= ymax) y = last.y;
    i = -1;
    return false;
}

/// Walks the 8r cells on the outline of a circle, an octant at a time.
class CircleDrawer {
public:
    static constexpr int ERROR_X = 1;
    static constexpr int ERROR_Y = 3;
    static constexpr float RADIUS_BIAS = 0.35f;

    CircleDrawer& Prepare(int centerX, int centerY, float radius);
    CircleDrawer& Prepare(Vec2i center, float radius) { return Prepare(center.x, center.y, radius); }
    /// Rounds the centre down.
    CircleDrawer& Prepare(Vec2 center, float radius);
    // The circle through `point`. A real centre is truncated here.
    CircleDrawer& Prepare(Vec2i center, Vec2i point);
    CircleDrawer& Prepare(Vec2 center, Vec2 point);

    bool MoveNext();
    void Reset();

    Vec2i Current() const;
    Vec2i Center() const { return {cx, cy}; }
    int Count() const { return count; }

    CellIterator<CircleDrawer> begin() const { return CellIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    void BeginOctant();
    bool Advance();

    /// Within the octant's own frame.
    int x = 0, y = 0;
    int cx = 0, cy = 0, r = 0;
    std::int64_t ex = 0, ey = 0, error = 0;
    int oct = 0;
    int count = 0;
};

/// Walks the four edges of a quadrilateral. Each corner comes twice, as the end of one edge and the start of the next.
class QuadDrawer {
public:
    explicit QuadDrawer(const std::array<Vec2, 4>& corners) : _corners(corners) {}

    bool MoveNext();
    Vec2i Current() const { return _edge.Current(); }

    CellIterator<QuadDrawer> begin() const { return CellIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::array<Vec2, 4> _corners;
    std::size_t _nextEdge = 0;
    LineDrawer _edge;
};

/// The cells of simple shapes, as ranges without bounds. The arguments are those of each walker's Prepare.
class Raster {
public:
    using LineDrawer = core::LineDrawer;
    using CircleDrawer = core::CircleDrawer;

    static LineDrawer Line(auto... segment) { return LineDrawer().Prepare(segment...); }
    static CircleDrawer Circle(auto... circle) { return CircleDrawer().Prepare(circle...); }
    static QuadDrawer Quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) { return QuadDrawer({p0, p1, p2, p3}); }
};

}  // namespace core
