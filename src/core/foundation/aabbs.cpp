#include "core/foundation/aabbs.h"

#include <bit>
#include <stdexcept>

#include "core/foundation/bitwise.h"
#include "core/foundation/floats.h"
#include "engine/base/random.h"

namespace core {

using engine::Box3;
using engine::Random;
using engine::Rect2;

namespace {

template <class Sides>
unsigned ValidBits(Sides sides) {
    return static_cast<unsigned>(Bitwise::Mask(sides, Sides::All));
}

template <class Sides>
Sides Lowest(Sides sides) {
    return Sides(Bitwise::LSB(ValidBits(sides)));
}

template <class Sides>
Sides DrawSide(Sides sides) {
    if (std::popcount(ValidBits(sides)) < 2) return sides;
    const Sides drawn = Sides(1 << Random::Range(0, std::popcount(ValidBits(Sides::All))));
    return Bitwise::HasFlag(sides, drawn) ? drawn : Lowest(sides);
}

template <class Shape, class Segment, class Sides>
int ListSides(const Shape& shape, std::span<Segment> list, Sides sides, auto getSide, const char* tooShort) {
    std::size_t count = 0;
    for (unsigned left = ValidBits(sides); left != 0; left = Bitwise::LSBye(left)) {
        if (count == list.size()) throw std::out_of_range(tooShort);
        list[count++] = getSide(shape, Sides(left));
    }
    return static_cast<int>(count);
}

/// Braces draw from left to right, which keeps a seeded run the same with every compiler.
Vec3 RandomPointBetween(Vec3 a, Vec3 b) {
    return a + (b - a) * Vec3{Random::Value(), Random::Value(), Random::Value()};
}

}  // namespace

Box3 AABBs::To3D(Rect2 rect, float thickness, float z) {
    return Box3::FromSize(Vec3(rect.Center(), z), Vec3(rect.Size(), thickness));
}

Rect2 AABBs::Expanded(Rect2 rect, float up, float right, float down, float left) {
    return {rect.x - left, rect.y - down, rect.width + (left + right), rect.height + (up + down)};
}

Box3 AABBs::Expanded(const Box3& box, float up, float right, float down, float left, float front, float back) {
    return FromMinMax(box.Min() - Vec3(left, down, back), box.Max() + Vec3(right, up, front));
}

Box3 AABBs::Expanded(const Box3& box, float dx, float dy, float dz) {
    return {box.center, box.extents + Vec3(dx, dy, dz) / 2.f};
}

bool AABBs::ApproximatelyZero(Rect2 rect) {
    return Floats::ApproximatelyZero(rect.width) && Floats::ApproximatelyZero(rect.height);
}

bool AABBs::ApproximatelyZero(const Box3& box) {
    return Floats::ApproximatelyZero(engine::SquaredLength(box.extents), Floats::Epsilon2);
}

Rect2 AABBs::WithAbsArea(Rect2 rect) {
    const Vec2 corner = glm::min(rect.Min(), rect.Max());
    return {corner.x, corner.y, std::abs(rect.width), std::abs(rect.height)};
}

AABBs::Segment2 AABBs::GetEdge(Rect2 rect, Edge edge) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    switch (Lowest(edge)) {
        case Edge::Up: return {{min.x, max.y}, max};
        case Edge::Right: return {{max.x, min.y}, max};
        case Edge::Down: return {min, {max.x, min.y}};
        case Edge::Left: return {min, {min.x, max.y}};
        default: return {rect.Center(), rect.Center()};
    }
}

AABBs::Segment3 AABBs::GetFaceDiagonal(const Box3& box, Face face) {
    const Vec3 min = box.Min();
    const Vec3 max = box.Max();
    switch (Lowest(face)) {
        case Face::Up: return {{min.x, max.y, min.z}, max};
        case Face::Right: return {{max.x, min.y, min.z}, max};
        case Face::Front: return {{min.x, min.y, max.z}, max};
        case Face::Down: return {min, {max.x, min.y, max.z}};
        case Face::Left: return {min, {min.x, max.y, max.z}};
        case Face::Back: return {min, {max.x, max.y, min.z}};
        default: return {box.center, box.center};
    }
}

int AABBs::GetEdges(Rect2 rect, std::span<Segment2> outList, Edge edges) {
    return ListSides(rect, outList, edges, GetEdge, "outList array must be pre-sized. Use size=4 to be safe.");
}

int AABBs::GetFaceDiagonals(const Box3& box, std::span<Segment3> outList, Face faces) {
    return ListSides(box, outList, faces, GetFaceDiagonal, "outList array must be pre-sized. Use size=6 to be safe.");
}

Vec2 AABBs::RandomPoint(Rect2 rect) {
    return rect.Min() + rect.Size() * Vec2{Random::Value(), Random::Value()};
}

Vec3 AABBs::RandomPoint(const Box3& box) {
    return RandomPointBetween(box.Min(), box.Max());
}

AABBs::Segment2 AABBs::RandomEdge(Rect2 rect, Edge edges) {
    return GetEdge(rect, DrawSide(edges));
}

AABBs::Segment3 AABBs::RandomFaceDiagonal(const Box3& box, Face faces) {
    return GetFaceDiagonal(box, DrawSide(faces));
}

Vec2 AABBs::RandomPointOnEdge(Rect2 rect, Edge edges) {
    const auto [a, b] = RandomEdge(rect, edges);
    return engine::LerpUnclamped(a, b, Random::Value());
}

Vec3 AABBs::RandomPointOnFace(const Box3& box, Face faces) {
    const auto [a, b] = RandomFaceDiagonal(box, faces);
    return RandomPointBetween(a, b);
}

}  // namespace core
