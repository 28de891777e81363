/*
 * Records where the object has been and draws it as a ribbon. LateUpdate ages the joints, drops
 * the old ones and adds the present position; Draw and WorldBounds read the list as it stands.
 * Draw rebuilds the mesh in static buffers that all trails share.
 */
#include "engine/render/trail_renderer.h"

#include "engine/base/clock.h"
#include "engine/render/bounds.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// Each joint has a vertex on either edge and one in the middle.
constexpr int VerticesPerJoint = 3;

}  // namespace

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    // The last joint only marks the object's present place, so it comes off before the ageing and
    // goes back with age 0.
    if (!_joints.empty()) _joints.pop_back();
    for (Joint& joint : _joints) joint.age += Time::DeltaTime();
    std::erase_if(_joints, [this](const Joint& joint) { return joint.age >= time; });

    const Joint here{Owner().Position(), 0};
    // With a spacing of 0.5, a move of 0.3 from the last fixed joint adds only the moving end;
    // from 0.5 on, the place is pushed twice, once to stay and once to move.
    if (_joints.empty() || glm::distance(_joints.back().position, here.position) >= spacing) _joints.push_back(here);
    _joints.push_back(here);
}

Rect2 TrailRenderer::WorldBounds() const {
    const float reach = std::max(startWidth, endWidth) * std::abs(Owner().WorldScale().x) / 2;
    BoundsBuilder builder;
    for (const Joint& joint : _joints) builder.Add(joint.position, reach);
    return builder.Bounds();
}

void TrailRenderer::Draw(Painter& painter, const Affine& worldToScreen) const {
    static std::vector<MeshVertex> vertices;
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();

    const float scale = std::abs(Owner().WorldScale().x);
    const int count = static_cast<int>(_joints.size());
    Vec2 along(0);
    for (int index = 0; index < count; ++index) {
        const Joint& joint = _joints[index];
        const Vec2 step = _joints[std::min(index + 1, count - 1)].position - _joints[std::max(index - 1, 0)].position;
        // Neighbours coincide when a joint has just been fixed; the last direction then holds,
        // since a zero step has none.
        if (step != Vec2(0)) along = Normalized(step);
        const float life = InverseLerp(0, time, joint.age);
        const Vec2 side = Vec2(-along.y, along.x) * (Lerp(startWidth, endWidth, life) * scale / 2);
        const Color color = Lerp(startColor, endColor, life);
        const Color edge = sprite ? color : color.WithAlpha(0);
        vertices.push_back({joint.position - side, {1 - life, 0}, edge});
        vertices.push_back({joint.position, {1 - life, 0.5f}, color});
        vertices.push_back({joint.position + side, {1 - life, 1}, edge});
        if (index == 0) continue;
        // Vertices 0 to 2 are the previous joint's and 3 to 5 this one's; four triangles fill the
        // piece between.
        for (const int corner : {0, 3, 4, 0, 4, 1, 1, 4, 2, 4, 5, 2}) {
            indices.push_back((index - 1) * VerticesPerJoint + corner);
        }
    }
    painter.SetTransform(worldToScreen);
    painter.DrawMesh(sprite.get(), Vec2(std::max(startWidth, endWidth) * scale), vertices, indices, additive);
}

}  // namespace engine
