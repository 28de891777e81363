#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// An object tree outside every scene, where nothing wakes: a template, or a scene or a copy under construction.
class Detached {
public:
    explicit Detached(std::string name) : _root(new SceneObject(std::move(name))) {}

    SceneObject& Root() const { return *_root; }

    /// Wakes the tree under `parent`, or else at the top of the active scene.
    static SceneObject& Place(Detached tree, SceneObject* parent);
    /// Wakes all the trees together, in execution order.
    static void Place(std::vector<Detached> trees, Scene& scene);

private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace engine
