/*
 * Turns segments, circles and quadrilaterals into grid cells, one for each successful MoveNext,
 * without storing a list of cells. For lines and circles, Prepare starts a walk, and Current names
 * a reported cell only after MoveNext has returned true. The line walker spends a number of steps
 * fixed in advance, the circle walker repeats one octant in eight mirrored frames, and the quad
 * walker hands its edges to a line walker in turn.
 */
#include "core/foundation/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// What x and y of an octant's own frame add to the x and y of the cell.
constexpr std::array X_X{1, 0, 0, -1, -1, 0, 0, 1};
constexpr std::array X_Y{0, 1, -1, 0, 0, -1, 1, 0};
constexpr std::array Y_X{0, 1, 1, 0, 0, -1, -1, 0};
constexpr std::array Y_Y{1, 0, 0, 1, -1, 0, 0, -1};
constexpr int Octants = 8;

Vec2i Truncated(Vec2 point) {
    return {engine::SaturatingCast(point.x), engine::SaturatingCast(point.y)};
}

bool IsFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

// Swapped bounds are put in order. Equal x bounds count as no bounds at all, because that is how
// IsInBounds recognises an unbounded walker.
LineDrawer LineDrawer::WithBounds(int xmin, int ymin, int xmax, int ymax) {
    LineDrawer walker;
    walker.xmin = std::min(xmin, xmax);
    walker.xmax = std::max(xmin, xmax);
    walker.ymin = std::min(ymin, ymax);
    walker.ymax = std::max(ymin, ymax);
    return walker;
}

LineDrawer& LineDrawer::Prepare(int ax, int ay, int bx, int by) {
    sx = x = ax;
    sy = y = ay;
    _end = {bx, by};
    _hasStarted = false;
    if (!IsInBounds()) {
        x = xmin;
        y = ymin;
        i = 0;
        return *this;
    }

    // Widened before subtracting, since the distance between two ints may not fit an int.
    const std::int64_t width = std::abs(std::int64_t{bx} - ax);
    const std::int64_t height = std::abs(std::int64_t{by} - ay);
    xinc = bx >= ax ? 1 : -1;
    yinc = by >= ay ? 1 : -1;
    dx = 2 * width;
    dy = 2 * height;
    // A diagonal step moves both axes, so (0,0) to (3,3) takes 3 steps, while (0,0) to (2,1) takes
    // 3 single-axis ones. The start is reported on top of these.
    i = width == height ? width : width + height;
    error = width - height;
    // At an error of 0, a walk towards higher x moves x first and one towards lower x moves y
    // first. That is what makes both directions pass a corner through the same cell.
    side = 1 - (width == 0 ? yinc : xinc);
    return *this;
}

LineDrawer& LineDrawer::Prepare(Vec2 a, Vec2 b) {
    // Ending at the start leaves no steps, which makes the walk empty.
    return Prepare(Truncated(a), Truncated(IsFinite(a) && IsFinite(b) ? b : a));
}

int LineDrawer::Count() const {
    if (!_hasStarted) return 0;
    const glm::dvec2 steps = engine::Abs(glm::dvec2(Current()) - glm::dvec2(Start()));
    // A diagonal walk stopped at a bound may have kept its last move on one axis only, so the
    // smaller distance counts the full steps.
    return engine::SaturatingCast(1 + (dx == dy ? std::min(steps.x, steps.y) : steps.x + steps.y));
}

float LineDrawer::DiagonalDistance() const {
    const Vec2 steps = Travelled();
    return std::abs(steps.x - steps.y) * D + std::min(steps.x, steps.y) * D2;
}

CircleDrawer& CircleDrawer::Prepare(int centerX, int centerY, float radius) {
    cx = centerX;
    cy = centerY;
    // The bias rounds up from a fraction of about 0.65: 4.7 becomes 5 and 4.6 becomes 4.
    r = std::isfinite(radius) ? engine::SaturatingCast(std::abs(radius) + RADIUS_BIAS) : 0;
    Reset();
    return *this;
}

CircleDrawer& CircleDrawer::Prepare(Vec2 center, float radius) {
    return Prepare(Truncated(glm::floor(center)), radius);
}

CircleDrawer& CircleDrawer::Prepare(Vec2i center, Vec2i point) {
    return Prepare(center, glm::distance(Vec2(center), Vec2(point)));
}

CircleDrawer& CircleDrawer::Prepare(Vec2 center, Vec2 point) {
    return Prepare(Truncated(center), glm::distance(center, point));
}

bool CircleDrawer::MoveNext() {
    if (r == 0 || oct >= Octants || !Advance()) return false;
    ++count;
    return true;
}

/// Neighbouring octants share their ends: an even one reports the diagonal, and an odd one the cell on the axis.
bool CircleDrawer::Advance() {
    // Keeps `error` equal to x² + y² - r² + 2(y - x) + r by adding growing odd numbers, without
    // multiplying coordinates.
    if (error < 0) {
        ++y;
        error += ey;
        ey += 2;
    } else {
        --x;
        ex += 2;
        error += ex - 2 * std::int64_t{r};
    }
    if (x > y || (x == y && oct % 2 == 0)) return true;

    if (++oct == Octants) return false;
    BeginOctant();
    // The nested call goes no deeper: a fresh octant has a negative error, so it steps to y = 1
    // and reports that cell. With radius 1 the walk runs (1,1), (0,1), (-1,1) and so on, ending at
    // (1,0).
    return oct % 2 == 1 || Advance();
}

void CircleDrawer::Reset() {
    oct = count = 0;
    BeginOctant();
}

void CircleDrawer::BeginOctant() {
    x = r;
    y = 0;
    error = -r;
    ex = ERROR_X;
    ey = ERROR_Y;
}

Vec2i CircleDrawer::Current() const {
    // After the walk `oct` equals Octants, which would index past the tables.
    const int octant = std::min(oct, Octants - 1);
    const Vec2i offset(x * X_X[octant] + y * X_Y[octant], x * Y_X[octant] + y * Y_Y[octant]);
    // Unsigned sums wrap around near the ends of the int range, where signed ones would be
    // undefined.
    return glm::uvec2(Center()) + glm::uvec2(offset);
}

bool QuadDrawer::MoveNext() {
    // The initial edge is empty, so the first call loads the first one. The loop also skips edges
    // that lie within one cell, and the modulo joins the last corner to the first.
    while (!_edge.MoveNext()) {
        if (_nextEdge == _corners.size()) return false;
        _edge.Prepare(_corners[_nextEdge], _corners[(_nextEdge + 1) % _corners.size()]);
        ++_nextEdge;
    }
    return true;
}

}  // namespace core
