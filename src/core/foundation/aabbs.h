#pragma once

#include <span>
#include <utility>

#include "engine/base/math.h"

namespace core {

/// Works on axis-aligned rectangles and boxes, whose sizes may be negative. Expand changes its argument; everything
/// else returns a new value.
class AABBs {
public:
    using Rect2 = engine::Rect2;
    using Box3 = engine::Box3;
    using Segment2 = std::pair<Vec2, Vec2>;
    using Segment3 = std::pair<Vec3, Vec3>;

    /// The GUI names are for coordinates whose y grows downwards.
    enum class Edge { None = 0, Up = 1, Right = 2, Down = 4, Left = 8, All = 15, GUIUp = Down, GUIDown = Up };
    enum class Face { None = 0, Up = 1, Right = 2, Down = 4, Left = 8, Front = 16, Back = 32, All = 63 };

    friend constexpr Edge operator|(Edge a, Edge b) { return Edge(static_cast<int>(a) | static_cast<int>(b)); }
    friend constexpr Face operator|(Face a, Face b) { return Face(static_cast<int>(a) | static_cast<int>(b)); }

    static Box3 To3D(Rect2 rect, float thickness, float z = 0);
    static Rect2 To2D(const Box3& box) { return {box.Min().x, box.Min().y, box.Size().x, box.Size().y}; }
    static Rect2 FromMinMax(Vec2 min, Vec2 max) { return Rect2::FromCorners(min, max); }
    static Box3 FromMinMax(Vec3 min, Vec3 max) { return Box3::FromCorners(min, max); }

    static Rect2 Expanded(Rect2 rect, float up, float right, float down, float left);
    static Box3 Expanded(const Box3& box, float up, float right, float down, float left, float front, float back);
    // The size grows by these amounts, half on each side.
    static Rect2 Expanded(Rect2 rect, float dx, float dy) { return Expanded(rect, dy / 2, dx / 2, dy / 2, dx / 2); }
    static Rect2 Expanded(Rect2 rect, float amount) { return Expanded(rect, amount, amount); }
    static Box3 Expanded(const Box3& box, float dx, float dy, float dz);
    static Box3 Expanded(const Box3& box, float amount) { return Expanded(box, amount, amount, amount); }
    /// Takes the arguments of Expanded.
    static void Expand(auto& shape, auto... amounts) { shape = Expanded(shape, amounts...); }

    /// Whether it has next to no size, wherever it is.
    static bool ApproximatelyZero(Rect2 rect);
    static bool ApproximatelyZero(const Box3& box);
    static float Area(Rect2 rect) { return std::abs(rect.width * rect.height); }
    static float Volume(const Box3& box) { return std::abs(box.Size().x * box.Size().y * box.Size().z); }
    /// The same region, with sizes that are not negative.
    static Rect2 WithAbsArea(Rect2 rect);
    static Box3 WithAbsVolume(const Box3& box) { return {box.center, engine::Abs(box.extents)}; }
    static Rect2 FlipX(Rect2 rect, float about) { return {2 * about - rect.Max().x, rect.y, rect.width, rect.height}; }
    static Rect2 FlipY(Rect2 rect, float about) { return {rect.x, 2 * about - rect.Max().y, rect.width, rect.height}; }

    // Of several flags the lowest counts, and none gives the centre twice.
    static Segment2 GetEdge(Rect2 rect, Edge edge);
    static Segment3 GetFaceDiagonal(const Box3& box, Face face);
    // These tell how many they wrote, and throw std::out_of_range when the list is too short.
    static int GetEdges(Rect2 rect, std::span<Segment2> outList, Edge edges = Edge::All);
    static int GetFaceDiagonals(const Box3& box, std::span<Segment3> outList, Face faces = Face::All);

    static Vec2 RandomPoint(Rect2 rect);
    static Vec3 RandomPoint(const Box3& box);
    // A draw that falls on a side which was not asked for goes to the lowest that was.
    static Segment2 RandomEdge(Rect2 rect, Edge edges = Edge::All);
    static Segment3 RandomFaceDiagonal(const Box3& box, Face faces = Face::All);
    static Vec2 RandomPointOnEdge(Rect2 rect, Edge edges = Edge::All);
    static Vec3 RandomPointOnFace(const Box3& box, Face faces = Face::All);
};

}  // namespace core
