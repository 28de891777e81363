/*
 * Copies object trees in two passes. The first builds every object and component of the copy and
 * notes which original each stands for; the second copies the fields, so a reference finds its
 * counterpart even when that comes later in the tree. A Detached holds the tree until
 * Detached::Place puts it under its parent, so a placement can be set on its root first.
 */
#include "engine/scene/templates.h"

#include "engine/scene/loading/detached.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

/// Copies one object tree, and then turns the references that point into it towards the copy.
class TreeCopier {
public:
    Detached Copy(const SceneObject& original) {
        Detached tree(original.Name());
        CopyShape(original, tree.Root());
        // The cast to void* gives the start of the whole object, which may differ from the address
        // of its Component part when a class has several bases.
        for (const auto& [from, to, type] : _components)
            CopyFields(*type, dynamic_cast<void*>(to), dynamic_cast<void*>(from));
        return tree;
    }

private:
    struct ComponentCopy {
        Component* from;
        Component* to;
        const Type* type;
    };

    void CopyShape(const SceneObject& original, SceneObject& copy) {
        _copies[&original] = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.ActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const auto& component : original.Components()) {
            // The copy comes from the class's registered factory, not from a C++ copy constructor,
            // so members that are not described hold what the factory gave them.
            const RegisteredClass* entry = Registry::Find(*component);
            if (!entry) throw std::logic_error(fmt::format("cannot copy the unregistered {}", Identify(*component)));
            std::unique_ptr<Component> made(static_cast<Component*>(entry->create().release()));
            Component& added = copy.Attach(std::move(made), entry->traits);
            _copies[component.get()] = &added;
            _components.push_back({component.get(), &added, entry->type});
        }
        for (const SceneObject* child : original.Children())
            CopyShape(*child, SceneObject::Create(child->Name(), &copy));
    }

    // beforeWrite runs on the original, afterRead on the copy. Components later in the tree have
    // yet to get their fields at that point, so afterRead cannot count on theirs.
    void CopyFields(const Type& type, void* to, void* from) {
        if (type.beforeWrite) type.beforeWrite(from);
        for (const Field& field : type.fields) CopyValue(field.type(), field.In(to), field.In(from));
        if (type.afterRead) type.afterRead(to);
    }

    void CopyValue(const Type& type, void* to, void* from) {
        if (type.kind == Type::Kind::Reference) {
            type.setObject(to, Counterpart(type.getObject(from)));
        } else if (type.kind == Type::Kind::Wiring) {
            // Listeners that were added in code stay with the original.
            auto& wires = type.wiring(to).wires = type.wiring(from).wires;
            // The method needs no change, since the counterpart is of the same class.
            for (EventWiring::Wire& wire : wires) wire.target = Counterpart(wire.target);
        } else if (type.kind == Type::Kind::Record) {
            CopyFields(type, to, from);
        } else if (type.kind == Type::Kind::List) {
            type.reset(to, type.count(from));
            for (std::size_t i = 0; i < type.count(from); ++i)
                CopyValue(type.element(), type.item(to, i), type.item(from, i));
        } else if (type.copy) {
            type.copy(to, from);
        }
    }

    // Null and objects outside the tree are not in the map and come back unchanged: a button's
    // reference to its own label turns to the copied label, one to a camera elsewhere stays.
    Object* Counterpart(Object* object) const {
        const auto found = _copies.find(object);
        return found == _copies.end() ? object : found->second;
    }

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<ComponentCopy> _components;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return Detached::Place(TreeCopier().Copy(original), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Rotation rotation, SceneObject* parent) {
    Detached copy = TreeCopier().Copy(original);
    // The root is not under `parent` yet, so the world placement is converted here: with an
    // unturned, unscaled parent at (10, 0), a position of (12, 5) becomes (2, 5).
    copy.Root().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.Root().SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    return Detached::Place(std::move(copy), parent);
}

// Finds the component by its index, which relies on CopyShape attaching the copies in the order of
// the originals.
Component& detail::Counterpart(const Component& original, SceneObject& copy) {
    const auto components = original.Owner().Components();
    const auto found = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    return *copy.Components()[found - components.begin()];
}

}  // namespace engine
