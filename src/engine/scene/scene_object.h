#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/describe/describe.h"

namespace engine {

class Component;
class Scene;
struct ComponentTraits;

/// A node of a scene: a named place in the plane (y up) that carries components and child objects. Its scene owns it;
/// Destroy() ends it. The z of positions and scales is kept for callers but plays no part in drawing.
class SceneObject final : public Object {
public:
    /// A new active object under `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of that name or tag in any loaded scene.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);

    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31; a camera draws the layers of its mask.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = static_cast<std::uint8_t>(layer & 31); }
    /// The names from the top down, apart by "/".
    std::string Path() const;

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Creation, enable and disable callbacks run inside this call, and may themselves call it.
    void SetActive(bool active);

    /// Null for a template.
    Scene* GetScene() const;
    /// Lifts the object to the top and moves it to the scene that no load replaces.
    void KeepAcrossScenes();
    void MoveToScene(Scene& scene);

    SceneObject* Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or with null a top object of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// Good until the next change of children.
    std::span<SceneObject* const> Children() const { return _children; }
    /// A child by name, or a descendant by a path such as "Panel/Title"; inactive ones too.
    SceneObject* FindChild(std::string_view path) const;
    /// True also for the object itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position) { _position = position; }
    engine::Rotation LocalRotation() const { return _rotation; }
    void SetLocalRotation(engine::Rotation rotation) { _rotation = rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { _scale = scale; }

    Vec3 Position() const { return _parent ? _parent->TransformPoint(_position) : _position; }
    void SetPosition(Vec3 position) { _position = _parent ? _parent->InverseTransformPoint(position) : position; }
    engine::Rotation Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
    void SetRotation(engine::Rotation rotation) {
        _rotation = _parent ? _parent->Rotation().Inverse() * rotation : rotation;
    }
    Vec3 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

    Affine LocalToParent() const { return {_rotation.Right() * _scale.x, _rotation.Up() * _scale.y, Vec2(_position)}; }
    Affine LocalToWorld() const { return _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent(); }
    Vec3 TransformPoint(Vec3 local) const {
        const Vec3 point(LocalToParent().Point(local), local.z + _position.z);
        return _parent ? _parent->TransformPoint(point) : point;
    }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// On an active object its Awake and OnEnable run inside this call.
    template <class T, class Traits = ComponentTraits>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>(), Traits::template Of<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component, const ComponentTraits& traits);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// `T` is a component class or an interface. Null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    /// Searches this object and then upwards.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    /// Searches this object and then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* found = GetComponent<T>()) return found;
        for (const SceneObject* child : _children) {
            if (!includeInactive && !child->_active) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        Collect(all, includeInactive);
        return all;
    }

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class World;
    friend class Detached;

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<T*>& all, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const SceneObject* child : _children) {
            if (includeInactive || child->_active) child->Collect(all, includeInactive);
        }
    }

    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent, Scene* scene);
    void Unlink();
    void Notify(void (Component::*callback)(), const char* callbackName);
    static void RefreshActivity(std::span<SceneObject* const> objects);
    void RefreshActivity();
    void MarkActivity(bool parentIsActive);
    void MarkDying(std::vector<Ref<Component>>& components);
    void RequestDestroy() override;
    void DestroyNow();

    Vec3 _position{0};
    engine::Rotation _rotation;
    Vec3 _scale{1};
    SceneObject* _parent = nullptr;
    std::uint8_t _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isDying = false;
    /// Set on top objects only.
    Scene* _scene = nullptr;
    /// Owned.
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;

    DESCRIBE(SceneObject, (), SetActive)
};

}  // namespace engine
