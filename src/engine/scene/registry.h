#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/describe/type_of.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

/// A class that files can name.
struct RegisteredClass {
    const Type* type;
    const std::type_info* identity;
    std::unique_ptr<Object> (*create)();
    ComponentTraits traits;
};

/// The component and asset classes that files can name and Instantiate can copy. Each folder lists its own in one
/// function, `RegisterClasses()`.
class Registry {
public:
    /// Each class has a DESCRIBE and goes by its name without namespaces. Adding one twice is harmless; adding two of
    /// one name throws.
    template <class... Classes>
    static void Add() {
        (Add(Describe<Classes>()), ...);
    }

    static const RegisteredClass* Find(std::string_view name);
    static const RegisteredClass* Find(const Object& object);

private:
    template <class T>
    static RegisteredClass Describe() {
        static_assert(boost::describe::has_describe_members<T>::value, "a registered class needs its own DESCRIBE");
        RegisteredClass entry{&TypeOf<T>(), &typeid(T),
                              []() -> std::unique_ptr<Object> { return std::make_unique<T>(); }};
        if constexpr (std::is_base_of_v<Component, T>) entry.traits = ComponentTraits::Of<T>();
        return entry;
    }

    static void Add(const RegisteredClass& entry);
};

/// A component by its class and its object, for messages.
std::string Identify(const Component& component);

}  // namespace engine
