#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/foundation/hashing.h"
#include "core/foundation/type_members.h"
#include "engine/base/object.h"
#include "engine/describe/enum_names.h"

namespace core {

enum class TypeCode { Object, Boolean, Integer, Real, DateTime, Text };

/// Equality, hashing and order for a collection's elements, and which value stands for "nothing". A collection only
/// points at its comparator, which must outlive it.
template <class T>
class IComparator {
public:
    virtual TypeCode GetTypeCode(const T& obj) const = 0;
    virtual bool IsNone(const T& obj) const = 0;
    virtual bool Equals(const T& a, const T& b) const = 0;
    virtual int GetHashCode(const T& obj) const = 0;
    /// Negative when `a` comes first, positive when `b` does.
    virtual int Compare(const T& a, const T& b) const = 0;

    /// Whether the other is sure to decide as this one does, which only the very same comparator is.
    bool Equals(const IComparator* other) const { return other == this; }

protected:
    ~IComparator() = default;
};

/// A collection that tells which comparator decides equality in it.
template <class Collection, class T>
concept IUseComparator = requires(const Collection& collection) {
    { collection.Comparator() } -> std::convertible_to<const IComparator<T>&>;
};

/// How values answer for themselves. A described record without an `==` is compared field by field.
namespace plain {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
concept Text = std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <class T>
bool Equals(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        using namespace boost::describe;
        bool areEqual = true;
        boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
            [&](auto field) { areEqual = areEqual && Equals(a.*field.pointer, b.*field.pointer); });
        return areEqual;
    } else {
        return &a == &b;
    }
}

/// A destroyed object equals null, but not another destroyed one.
template <class T>
bool Equals(const Ref<T>& a, const Ref<T>& b) {
    return a.InstanceId() == b.InstanceId() || (!a && !b && (a.InstanceId() == 0 || b.InstanceId() == 0));
}

template <class T>
bool IsNone(const T& value) {
    if constexpr (Text<T> || !std::default_initializable<T>) {
        return false;
    } else if constexpr (IsOptional<T>) {
        return !value;
    } else {
        return Equals(value, T());
    }
}

/// The type's name for a value that has no text of its own.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return engine::EnumName(value);
    } else if constexpr (std::is_arithmetic_v<T> || Text<T>) {
        return Strings::ToInvariant(value);
    } else if constexpr (IsOptional<T>) {
        return value ? TextOf(*value) : "";
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.ToText(); }) {
        return value.ToText();
    } else {
        return TypeMembers::NiceName<T>();
    }
}

template <class T>
int Compare(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(b) - std::isnan(a);
    }
    if constexpr (std::totally_ordered<T> && !std::is_enum_v<T>) {
        return (b < a) - (a < b);
    } else {
        return TextOf(a).compare(TextOf(b));
    }
}

template <class T>
int Compare(const Ref<T>& a, const Ref<T>& b) {
    if (a && b) return a->Name().compare(b->Name());
    return static_cast<bool>(a) - static_cast<bool>(b);
}

template <class T>
constexpr TypeCode CodeOf() {
    if constexpr (IsOptional<T>) return CodeOf<typename T::value_type>();
    if (std::same_as<T, bool>) return TypeCode::Boolean;
    if (std::integral<T> || std::is_enum_v<T>) return TypeCode::Integer;
    if (std::floating_point<T>) return TypeCode::Real;
    if (std::same_as<T, DateTime>) return TypeCode::DateTime;
    return Text<T> ? TypeCode::Text : TypeCode::Object;
}

}  // namespace plain

/// Defers to the values themselves. None is a type's default value (0, null, an empty optional) or a destroyed object;
/// the empty text is a value like any other. Enumerations, and types without an order, are ordered by their texts.
template <class T>
class Comparator : public IComparator<T> {
public:
    static const Comparator Default;

    TypeCode GetTypeCode(const T&) const override { return plain::CodeOf<T>(); }
    bool IsNone(const T& obj) const override { return plain::IsNone(obj); }
    using IComparator<T>::Equals;
    bool Equals(const T& a, const T& b) const override { return plain::Equals(a, b); }
    int GetHashCode(const T& obj) const override { return Hashing::SafeGetHashCode(obj); }
    int Compare(const T& a, const T& b) const override { return plain::Compare(a, b); }

    std::string ToString() const { return TypeMembers::NiceName(typeid(*this)); }
};

template <class T>
constinit const Comparator<T> Comparator<T>::Default{};

/// For engine objects: asks only the engine, which knows whether one is alive and what its instance id is.
template <class T = engine::Object>
class EngineSavvyComparator : public Comparator<Ref<T>> {
public:
    static const EngineSavvyComparator Default;

    bool IsNone(const Ref<T>& obj) const override { return !obj; }
    int GetHashCode(const Ref<T>& obj) const override { return obj.InstanceId(); }
};

template <class T>
constinit const EngineSavvyComparator<T> EngineSavvyComparator<T>::Default{};

/// For texts that may be missing: a missing and an empty one differ, but hash alike.
class StringComparator : public Comparator<std::optional<std::string>> {
public:
    int GetHashCode(const std::optional<std::string>& str) const override {
        return Strings::IsEmpty(str) ? 0 : Comparator::GetHashCode(str);
    }
};

}  // namespace core
