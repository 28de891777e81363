/*
 * Moves finished object trees into a scene, first linking them and then refreshing their activity.
 */
#include "engine/scene/loading/detached.h"

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

SceneObject& Detached::Place(Detached tree, SceneObject* parent) {
    tree._root->Link(parent, &Scenes::Active());
    SceneObject& root = *tree._root.release();
    root.RefreshActivity();
    if (parent) parent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
    return root;
}

void Detached::Place(std::vector<Detached> trees, Scene& scene) {
    std::vector<SceneObject*> roots;
    // Every root is linked before the first is refreshed, so an object that wakes finds the other
    // trees already in the scene.
    for (Detached& tree : trees) roots.emplace_back(tree._root.release())->Link(nullptr, &scene);
    SceneObject::RefreshActivity(roots);
}

}  // namespace engine
