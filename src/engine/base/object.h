#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Thrown on going through a null Ref.
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("null reference") {}
};

/// Anything that a Ref can point at: scene objects, components, asset objects and whatever else may die while others
/// still remember it. Objects are made and destroyed on the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Positive, and never given to another object.
    std::int32_t InstanceId() const { return _id; }
    virtual const std::string& Name() const;

protected:
    /// Makes every Ref to this object read as null from now on, ahead of its destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;
    friend void Destroy(Object* object);

    virtual void RequestDestroy() {}

    /// For each slot the id of the object in it, or -1. Slot 0 is never used: it is where null points.
    static const std::int32_t* _occupants;

    std::uint32_t _slot;
    std::int32_t _id;
};

/// Disables and destroys a scene object (with all below it), a component or an asset object at the end of the frame.
/// Null is ignored.
void Destroy(Object* object);

/// A handle that reads as null once its target is destroyed. Hold one wherever a pointer would outlive the call. It
/// converts to and from a plain pointer; `T` may be only declared, and may be an interface that an Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
            if (target && !object) throw std::logic_error("a Ref needs an engine::Object");
        }
        if (!object) return;
        _slot = object->_slot;
        _id = object->_id;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _slot(other._slot), _id(other._id) {}

    T* Get() const { return Object::_occupants[_slot] == _id ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (Object::_occupants[_slot] != _id) ThrowNull();
        return *_target;
    }

    /// The target's id, also after its death; 0 if there never was one.
    std::int32_t InstanceId() const { return _id; }
    /// True when there was a target and it is gone.
    bool IsDestroyed() const { return _id != 0 && !Get(); }

private:
    template <class U>
    friend class Ref;

    [[noreturn]] static void ThrowNull() { throw NullReferenceError(); }

    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::int32_t _id = 0;
};

}  // namespace engine

using engine::Ref;
