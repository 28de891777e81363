/*
 * Keeps the tree of objects and tells components when it changes. A root is listed in its scene,
 * any other object in its parent, and the root of a template in neither. Creating, switching,
 * moving to another parent and destroying all pass through `RefreshActivity`, which settles the
 * activity flags of the objects below before any component hears of it. Components run code of
 * their own in these calls and may change the tree again, so links and flags are set first and
 * callbacks come after.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The components that a change of activity has yet to tell. Nested changes stack theirs on top, so that switching an
/// object needs no memory of its own.
std::vector<Component*> touched;

// Depth first, an object before its children. An inactive object is skipped with all that is below
// it, as nothing there can be active.
template <class Predicate>
SceneObject* FindActive(std::span<SceneObject* const> objects, const Predicate& matches) {
    for (SceneObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (matches(*object)) return object;
        if (SceneObject* found = FindActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

template <class Predicate>
SceneObject* FindActive(const Predicate& matches) {
    for (const Scene* scene : Scenes::All()) {
        if (SceneObject* found = FindActive(scene->Roots(), matches)) return found;
    }
    return nullptr;
}

float DividedOr(float dividend, float divisor, float fallback) {
    return divisor == 0 ? fallback : dividend / divisor;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    Expire();
    for (const auto& component : _components) component->Expire();
    // The list is emptied first, so a child's destructor cannot find half-deleted siblings in it.
    // Components go after the children, the last attached first.
    for (const SceneObject* child : std::exchange(_children, {})) delete child;
    while (!_components.empty()) _components.pop_back();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = *new SceneObject(std::move(name));
    // Without a parent the object becomes a root of the active scene.
    object.Link(parent, parent ? nullptr : &Scenes::Active());
    object.RefreshActivity();
    if (parent) parent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
    return object;
}

SceneObject* SceneObject::Find(std::string_view name) {
    return FindActive([name](const SceneObject& object) { return object._name == name; });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FindActive([tag](const SceneObject& object) { return object._tag == tag; });
}

// A Handle under a Door under a House gives "House/Door/Handle".
std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActivity();
}

// Only a root stores its scene, so this climbs to it. Null means the object belongs to a template.
Scene* SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

void SceneObject::KeepAcrossScenes() {
    MoveToScene(Scenes::Kept());
}

void SceneObject::MoveToScene(Scene& scene) {
    SetParent(nullptr);
    // Tested after `SetParent`, which does nothing for a dying object and whose callbacks may have
    // given this one a new parent.
    if (_isDying || _parent || _scene == &scene) return;
    Unlink();
    // Activity needs no refresh: a root's depends on having a scene, not on which one.
    Link(nullptr, &scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == _parent || _isDying) return;
    if (!GetScene()) throw std::logic_error(fmt::format("the template {} cannot be moved", Path()));
    // An object counts as its own child in `IsChildOf`, so this also catches `parent == this`.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(fmt::format("{} cannot be its own child", Path()));

    // Read while the old parent is still linked, as the world values depend on it.
    const Vec3 position = Position();
    const engine::Rotation rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject* const previous = _parent;
    // `Unlink` clears `_scene`, and an object that becomes a root has to stay in the scene it was
    // in.
    Scene* const scene = GetScene();
    Unlink();
    Link(parent, scene);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Under a parent scale of
        // 0 no value would fit, so the local one stays.
        for (int axis = 0; axis < 3; ++axis) _scale[axis] = DividedOr(scale[axis], parentScale[axis], _scale[axis]);
    }

    RefreshActivity();
    Notify(&Component::OnParentChanged, "OnParentChanged");
    if (previous) previous->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
    if (parent) parent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
}

// "Arm/Hand" takes the first child named Arm and looks for Hand in it. A second Arm is not tried
// if the first has no Hand.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (child == _children.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!_parent && !_scene) return 0;
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    std::vector<SceneObject*>& siblings = Siblings();
    // With three siblings, 7 becomes 2 and -5 becomes 0. The list holds at least this object, so
    // the upper limit is never below 0.
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    // Taken out first, so `index` is the final place: moving A to 2 in A, B, C leaves B, C and
    // then gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
}

// Undoes the ancestors' transforms first, then its own position, rotation and scale. At x = 10
// with a scale of 2 and no rotation, a world x of 14 gives 2. An axis scaled to 0 gives 0, and z
// is only shifted.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 offset = (_parent ? _parent->InverseTransformPoint(world) : world) - _position;
    const Vec2 turned = _rotation.Inverse() * Vec2(offset);
    return {DividedOr(turned.x, _scale.x, 0), DividedOr(turned.y, _scale.y, 0), offset.z};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentTraits& traits) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    attached._traits = traits;
    // Comes last, when owner and traits are set. The reference stays good even if more components
    // are attached meanwhile, as only the pointers in the list move.
    attached.Refresh();
    return attached;
}

// Needs a parent or a scene. Callers rule out the root of a template first.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

// Sets either a parent or a scene, never both. The object must not be in a list already.
void SceneObject::Link(SceneObject* parent, Scene* scene) {
    _parent = parent;
    _scene = parent ? nullptr : scene;
    Siblings().push_back(this);
}

void SceneObject::Unlink() {
    if (!_parent && !_scene) return;
    // From the back, where short-lived objects are.
    std::vector<SceneObject*>& siblings = Siblings();
    // The base of a reverse iterator lies one past the element it stands for, hence the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    _parent = nullptr;
    _scene = nullptr;
}

// The size and the activity are read again on each round: a callback may attach components, which
// are then visited too, or switch the object off, which ends the round.
void SceneObject::Notify(void (Component::*callback)(), const char* callbackName) {
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        if (_components[i]->_isAwake) _components[i]->Call(callback, callbackName);
    }
}

void SceneObject::RefreshActivity() {
    RefreshActivity(std::array{this});
}

// Every flag is set before the first callback, and each component then catches up with whatever holds when its turn
// comes. That is what lets a callback switch any object, its own included.
void SceneObject::RefreshActivity(std::span<SceneObject* const> objects) {
    // This call's batch starts here. If an outer call holds entries 0 to 4, a nested one uses 5
    // onwards and cuts back to 5 when done.
    const std::size_t first = touched.size();
    for (SceneObject* object : objects) {
        object->MarkActivity(object->_parent ? object->_parent->_activeInHierarchy : object->_scene != nullptr);
    }
    const std::size_t end = touched.size();
    const auto order = [](const Component* component) { return component->_traits.executionOrder; };
    // Sorting is skipped when the order is already right, since a stable sort may allocate.
    // Components of equal order keep the order of the hierarchy.
    if (const auto batch = std::span(touched).subspan(first); !std::ranges::is_sorted(batch, {}, order)) {
        std::ranges::stable_sort(batch, {}, order);
    }
    // Routines of all switched-off objects stop before the first component is refreshed.
    for (std::size_t i = first; i < end; ++i) {
        if (!touched[i]->_owner->_activeInHierarchy) touched[i]->StopAllRoutines();
    }
    // Goes by index, because a nested change may grow `touched` and move its elements.
    for (std::size_t i = first; i < end; ++i) touched[i]->Refresh();
    touched.resize(first);
}

void SceneObject::MarkActivity(bool parentIsActive) {
    const bool isActive = parentIsActive && _active && !_isDying;
    // Activity below depends on this flag, so if it stays the same the children need no visit.
    if (std::exchange(_activeInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) touched.push_back(component.get());
    for (SceneObject* child : _children) child->MarkActivity(isActive);
}

void SceneObject::MarkDying(std::vector<Ref<Component>>& components) {
    _isDying = true;
    for (const auto& component : _components) components.emplace_back(component.get());
    for (SceneObject* child : _children) child->MarkDying(components);
}

void SceneObject::RequestDestroy() {
    if (GetScene()) {
        World::DestroyLater(*this);
    } else {
        LogError("The template {} cannot be destroyed", Path());
    }
}

void SceneObject::DestroyNow() {
    // Set before the refresh, which then switches off the whole tree below while it is still
    // complete.
    _isDying = true;
    RefreshActivity();
    std::vector<Ref<Component>> components;
    // Collected after the refresh, so components and children added by its callbacks are finished
    // too.
    MarkDying(components);
    for (Component* component : components) component->Finish();

    SceneObject* const parent = _parent;
    // The destructor does not touch the parent's or scene's list, so the object has to leave it
    // here.
    Unlink();
    delete this;
    if (parent) parent->Notify(&Component::OnChildrenChanged, "OnChildrenChanged");
}

}  // namespace engine
