#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/text/strings.h"
#include "engine/base/object.h"
#include "engine/describe/type.h"

namespace core {

/// Marks a field with a tag type: `template <> inline constexpr bool core::HasAttribute<&Foo::bar, Obsolete> = true;`
template <auto Member, class Attribute>
inline constexpr bool HasAttribute = false;

struct HideInEditor {};
struct Obsolete {};

/// Questions about types: their readable names, how to make one, and what their DESCRIBE lists. Callable from any
/// thread.
class TypeMembers {
public:
    /// Without namespaces or default arguments, and with short names for numbers: "HashMap<int,string>", "Outer.Inner".
    static const std::string& NiceName(const std::type_info& type);
    /// "null" for null.
    static std::string NiceName(const std::type_info* type) { return type ? NiceName(*type) : "null"; }
    template <class T>
    static const std::string& NiceName() {
        return NiceName(typeid(T));
    }
    static void AppendNiceName(std::string& builder, const std::type_info& type) { builder += NiceName(type); }

    template <auto Member, class Attribute>
    static constexpr bool IsDefined() {
        return HasAttribute<Member, Attribute>;
    }
    template <auto Member, class... Attributes>
    static constexpr bool AreAnyDefined() {
        return (HasAttribute<Member, Attributes> || ...);
    }
    template <auto Member>
    static constexpr bool IsHidden() {
        return AreAnyDefined<Member, HideInEditor, Obsolete>();
    }

    static bool IsArrayOrList(const engine::Type& type) { return type.kind == engine::Type::Kind::List; }
    /// Null for a type that is no list.
    static const engine::Type* GetListElementType(const engine::Type& type) {
        return IsArrayOrList(type) ? &type.element() : nullptr;
    }
    /// A vector, colour or other plain value of the engine's, or a list of them.
    template <class T>
    static bool IsEngineStruct() {
        if constexpr (std::is_array_v<T>) {
            return IsEngineStruct<std::remove_extent_t<T>>();
        } else if constexpr (requires(T list) {
                                 *list.begin();
                                 typename T::value_type;
                             }) {
            return IsEngineStruct<typename T::value_type>();
        } else {
            return std::is_class_v<T> && !std::is_polymorphic_v<T> && IsDeclaredByEngine(typeid(T));
        }
    }

    template <class T>
    static constexpr bool IsDefaultConstructible() {
        return std::is_default_constructible_v<T>;
    }
    /// Nothing for an engine object, which only the engine makes.
    template <class T>
    static auto ConstructDefault() {
        if constexpr (std::is_base_of_v<engine::Object, T> || !IsDefaultConstructible<T>()) {
            return std::nullopt;
        } else {
            return std::optional<T>(std::in_place);
        }
    }
    /// A text is made from the argument's text form.
    template <class T, class Argument>
    static auto ConstructWith(const Argument& arg) {
        if constexpr (std::is_null_pointer_v<Argument> || std::is_base_of_v<engine::Object, T>) {
            return ConstructDefault<T>();
        } else if constexpr (std::same_as<T, std::string>) {
            return std::optional(Strings::ToInvariant(arg));
        } else {
            return std::optional<T>(std::in_place, arg);
        }
    }

    /// Among the described fields of the type and its bases, public or not. A null type has none.
    static bool TryGetField(const engine::Type* type, std::string_view name, const engine::Field*& field);
    /// Describing a field is what has it stored, so this finds the same fields as TryGetField.
    static bool TryGetSerializableField(const engine::Type* type, std::string_view name, const engine::Field*& field) {
        return TryGetField(type, name, field);
    }
    /// The value of a described static field of `Owner`, if it is a `T`.
    template <class Owner, class T>
    static bool TryGetStaticValue(std::string_view name, T& value) {
        using namespace boost::describe;
        bool isFound = false;
        value = T();
        boost::mp11::mp_for_each<describe_members<Owner, mod_any_access | mod_static>>([&](auto member) {
            if constexpr (std::same_as<std::remove_cvref_t<decltype(*member.pointer)>, T>) {
                if (name != member.name) return;
                value = *member.pointer;
                isFound = true;
            }
        });
        return isFound;
    }

private:
    static bool IsDeclaredByEngine(const std::type_info& type);
};

}  // namespace core
