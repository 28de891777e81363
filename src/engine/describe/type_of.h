/*
 * Builds, at first use, the run-time description of a C++ type. TypeOf keeps the result of
 * MakeType, which lets DescribeKind choose the kind and fill in its operations, then adds the
 * type's own JSON functions, copying, defaults and the text form. The operations are lambdas
 * without captures, stored as plain function pointers that cast a void pointer back to the type.
 * Descriptions refer to each other through the address of TypeOf, so building one does not build
 * those of its fields or elements.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/strings.h"
#include "engine/describe/type.h"

namespace engine {

/// The description of `T`. Every type that its fields name must be complete here, so use it in source files.
/// A large description can be built in a file of its own: instantiate it there and declare it `extern template`
/// where it is used.
template <class T>
const Type& TypeOf();

/// The name of `T` with its namespaces, known at compile time.
template <class T>
constexpr std::string_view QualifiedTypeName() {
    // The compiler's text holds "[T = engine::Color]" or "[with T = engine::Color; ...]". The name
    // therefore ends at the first semicolon after it or, without one, before the closing bracket,
    // which is the last character.
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t begin = signature.find("T = ") + 4;
    return signature.substr(begin, std::min(signature.find(';', begin), signature.size() - 1) - begin);
}

template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = QualifiedTypeName<T>();
    // Looks for the scope only before the first '<', or the "::" of a template argument would be
    // taken: "std::vector<engine::Color>" gives "vector<engine::Color>".
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == name.npos ? name : name.substr(scope + 2);
}

// Numbers apart by blanks. One number stands for all; a Vec3 may leave out z; a rotation is in degrees.
template <>
struct TextForm<Rotation> {
    static bool Parse(std::string_view text, Rotation& value);
};
template <>
struct TextForm<Rect2> {
    static bool Parse(std::string_view text, Rect2& value);
};
template <>
struct TextForm<Color> {
    static bool Parse(std::string_view text, Color& value);
};

namespace detail {

// Matches templates whose parameters are all types. The size of a std::array is a value, hence
// IsArray.
template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IsArray = false;
template <class T, std::size_t N>
inline constexpr bool IsArray<std::array<T, N>> = true;

template <class T>
inline constexpr bool IsVec = false;
template <glm::length_t N, class T>
inline constexpr bool IsVec<glm::vec<N, T>> = true;

// TextForm itself is only declared, so this holds just for types with a specialisation. That must
// be visible before `T` is first tested, because the answer may not change later in the program.
template <class T>
concept HasTextForm = requires(T& value) {
    TextForm<T>::Parse("", value);
};

template <class T>
concept HasWriteHook = requires(T& value) {
    value.OnBeforeSerialize();
};

template <class T>
concept HasReadHook = requires(T& value) {
    value.OnAfterDeserialize();
};

// False, not an error, for a type without these member types. Both must be assignable.
template <class T>
concept IsMap = std::is_copy_assignable_v<typename T::key_type> && std::is_copy_assignable_v<typename T::mapped_type>;

// Inserting at the end suits both: a set takes the position as a hint, a queue appends there.
// Vectors and strings would match too, so DescribeKind tests for those earlier.
template <class T>
concept IsSetOrQueue =
    !IsMap<T> && std::is_copy_assignable_v<typename T::value_type> && requires(T & items, typename T::value_type item) {
    items.insert(items.end(), item);
};

// The address can be taken only of a public ReadJson that is not overloaded; with any other the
// type counts as having none.
template <class T>
concept ReadsJson = requires {
    &T::ReadJson;
};

template <class T>
concept WritesJson = requires(const T& value) {
    value.WriteJson(true);
};

// Nothing is checked here: `value` must point at a real `T`, not at a base or a member of another
// type.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

/// The one-line form of the kinds that the type's own operations are enough to read.
bool ParseByKind(const Type& type, std::string_view text, void* value);
bool ParseVector(const Type& type, std::string_view text, void* value);

// The trait is chosen first and its `type` read afterwards, because std::underlying_type may not
// be asked about a type that is no enumeration.
template <class T>
void DescribeInteger(Type& type) {
    using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    type.isUnsigned = std::is_unsigned_v<Number>;
    // An unsigned 64-bit value beyond the signed range comes out negative, with the same bits;
    // `isUnsigned` lets the caller tell.
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(As<T>(value)); };
    type.setInteger = [](void* value, std::int64_t number) {
        // Narrowing and widening again shows whether the number fits. For an unsigned 8-bit type
        // 300 comes back as 44 and is refused; for a bool 2 comes back as 1.
        if (static_cast<std::int64_t>(static_cast<Number>(number)) != number) return false;
        As<T>(value) = static_cast<T>(number);
        return true;
    };
}

template <class T>
void DescribeList(Type& type) {
    type.kind = Type::Kind::List;
    type.element = &TypeOf<typename T::value_type>;
    type.count = [](const void* value) { return As<T>(value).size(); };
    // The pointer holds until the list is reset. The items need an address, so a std::vector<bool>
    // does not compile here.
    type.item = [](void* value, std::size_t index) -> void* { return &As<T>(value)[index]; };
    type.reset = [](void* value, [[maybe_unused]] std::size_t count) {
        // Starting from a new list matters: resizing alone would keep old items. An array keeps
        // its length whatever `count` says.
        As<T>(value) = T();
        if constexpr (!IsArray<T>) As<T>(value).resize(count);
    };
}

template <class T>
void DescribeNullable(Type& type) {
    using Element = std::remove_cvref_t<decltype(*std::declval<T>())>;
    type.kind = Type::Kind::Nullable;
    type.element = &TypeOf<Element>;
    type.count = [](const void* value) -> std::size_t { return As<T>(value) ? 1 : 0; };
    // Valid only while `count` gives 1. The cast also serves a shared pointer to const, since
    // Element has lost its const.
    type.item = [](void* value, std::size_t) -> void* { return const_cast<Element*>(&*As<T>(value)); };
    // Any count but 0 makes one new default item. Other owners of a shared pointer's old object
    // keep it unchanged.
    type.reset = [](void* value, std::size_t count) {
        As<T>(value).reset();
        if (count == 0) return;
        if constexpr (IsA<T, std::optional>) {
            As<T>(value).emplace();
        } else {
            As<T>(value) = std::make_shared<Element>();
        }
    };
}

template <class T>
void DescribeMap(Type& type) {
    type.key = &TypeOf<typename T::key_type>;
    type.element = &TypeOf<typename T::mapped_type>;
    type.forEach = [](const void* value, const std::function<void(const void*, const void*)>& visit) {
        for (const auto& [key, item] : As<T>(value)) visit(&key, &item);
    };
    type.insert = [](void* value, const void* key, const void* item) {
        const auto& newKey = As<typename T::key_type>(key);
        const auto& newItem = As<typename T::mapped_type>(item);
        // A map with a Set function decides itself what a repeated key does. With emplace, a
        // std::map keeps the item it already has.
        if constexpr (requires(T & map) { map.Set(newKey, newItem); }) {
            As<T>(value).Set(newKey, newItem);
        } else {
            As<T>(value).emplace(newKey, newItem);
        }
    };
}

template <class T>
void DescribeSetOrQueue(Type& type) {
    type.element = &TypeOf<typename T::value_type>;
    type.forEach = [](const void* value, const std::function<void(const void*, const void*)>& visit) {
        // There is no key, so visitors get null for it and must not read it.
        for (const auto& item : As<T>(value)) visit(nullptr, &item);
    };
    type.insert = [](void* value, const void*, const void* item) {
        As<T>(value).insert(As<T>(value).end(), As<typename T::value_type>(item));
    };
}

// The second argument carries no data; it is there so that the compiler can work out Target from
// the Ref type.
template <class Target>
void DescribeReference(Type& type, std::type_identity<Ref<Target>>) {
    type.kind = Type::Kind::Reference;
    // The name is that of the target, not of the Ref around it.
    type.name = TypeName<std::remove_const_t<Target>>();
    type.getObject = [](const void* value) {
        // The const is cast away because a Ref may point at a const target, while the description
        // hands out plain objects.
        return const_cast<Object*>(dynamic_cast<const Object*>(As<Ref<Target>>(value).Get()));
    };
    type.setObject = [](void* value, Object* object) {
        Target* target = dynamic_cast<Target*>(object);
        // The cast gives null both for a null object and for one of the wrong type. Only the
        // second is refused; a null object clears the reference.
        if (object && !target) return false;
        As<Ref<Target>>(value) = target;
        return true;
    };
}

// The member pointer is a template argument, so the lambda needs no capture and can be stored as a
// function pointer.
template <class T, auto Pointer>
Field MakeField(std::string_view name, bool isWritten = true) {
    using Member = std::remove_cvref_t<decltype(std::declval<T&>().*Pointer)>;
    return {name, &TypeOf<Member>, [](void* record) -> void* { return &(As<T>(record).*Pointer); }, isWritten};
}

// Declared for decltype alone and never called. It drops const and reference, so that a `const
// std::string&` parameter gives a std::string to parse into. Const member functions do not match.
template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));

template <class T, auto Pointer>
Method MakeMethod(std::string_view name) {
    // Asks whether the function can be called on the object alone, which decides between the two
    // forms.
    if constexpr (std::is_invocable_v<decltype(Pointer), T&>) {
        return {name, nullptr, [](void* record, std::string_view) {
                    // With a null record nothing is called, and the text is ignored in either
                    // case.
                    if (record) (As<T>(record).*Pointer)();
                    return true;
                }};
    } else {
        using Argument = decltype(ArgumentOf(Pointer));
        return {name, &TypeOf<Argument>, [](void* record, std::string_view text) {
                    // Given a default first, because parsing may set only part of it: two numbers
                    // for a Vec3 leave z as it is here.
                    Argument argument{};
                    const auto parse = TypeOf<Argument>().parse;
                    // An argument type without a text form has no parser, so such a method refuses
                    // every text.
                    if (!parse || !parse(text, &argument)) return false;
                    if (record) (As<T>(record).*Pointer)(std::move(argument));
                    return true;
                }};
    }
}

// The modifier tells in which list of the DESCRIBE macros a member stands, not its access in C++:
// the written ones are passed to Boost as public and the unwritten ones as private. The fold adds
// them in the order of the list.
template <class T, template <class...> class List, class... Members>
void AddFields([[maybe_unused]] Type& type, List<Members...>) {
    (type.fields.push_back(
         MakeField<T, Members::pointer>(Members::name, Members::modifiers & boost::describe::mod_public)),
     ...);
}

template <class T, template <class...> class List, class... Members>
void AddMethods([[maybe_unused]] Type& type, List<Members...>) {
    (type.methods.push_back(MakeMethod<T, Members::pointer>(Members::name)), ...);
}

// Vectors and Color get their fields by hand, other records from their description. The order of
// the fields is part of the text format, since ParseVector gives the first word to the first
// field.
template <class T>
void DescribeRecord(Type& type) {
    using namespace boost::describe;
    type.kind = Type::Kind::Record;
    if constexpr (IsVec<T>) {
        type.fields = {MakeField<T, &T::x>("x"), MakeField<T, &T::y>("y")};
        if constexpr (T::length() > 2) type.fields.push_back(MakeField<T, &T::z>("z"));
        if constexpr (T::length() > 3) type.fields.push_back(MakeField<T, &T::w>("w"));
    } else if constexpr (std::is_same_v<T, Color>) {
        type.fields = {MakeField<T, &T::r>("r"), MakeField<T, &T::g>("g"), MakeField<T, &T::b>("b"),
                       MakeField<T, &T::a>("a")};
    } else {
        // Any access has to be asked for, or the members in the unwritten list, which count as
        // private, would be missing.
        AddFields<T>(type, describe_members<T, mod_any_access | mod_inherited>());
        AddMethods<T>(type, describe_members<T, mod_any_access | mod_inherited | mod_function>());
    }
    if constexpr (HasWriteHook<T>) type.beforeWrite = [](void* record) { As<T>(record).OnBeforeSerialize(); };
    if constexpr (HasReadHook<T>) type.afterRead = [](void* record) { As<T>(record).OnAfterDeserialize(); };
}

// The first branch that fits wins, so the order matters. Strings and vectors must come before the
// test for sets and queues, which they would pass as well, and a described class that also looks
// like a container is a record. A type that fits no branch stays Opaque.
template <class T>
void DescribeKind(Type& type) {
    using enum Type::Kind;
    if constexpr (std::is_enum_v<T>) {
        type.kind = Enum;
        type.enumerators = Enumerators<T>();
        DescribeInteger<T>(type);
    } else if constexpr (std::is_integral_v<T>) {
        // A bool is an integral type too, and shares the integer operations; only its kind
        // differs.
        type.kind = std::is_same_v<T, bool> ? Bool : Integer;
        DescribeInteger<T>(type);
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = Float;
        type.getFloat = [](const void* value) -> double { return As<T>(value); };
        type.setFloat = [](void* value, double number) { As<T>(value) = static_cast<T>(number); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Text;
    } else if constexpr (IsA<T, std::vector> || IsArray<T>) {
        DescribeList<T>(type);
    } else if constexpr ((IsA<T, std::optional> || IsA<T, std::shared_ptr>)&&!HasTextForm<T>) {
        // An optional or shared pointer that has a TextForm of its own does not get here and stays
        // Opaque.
        DescribeNullable<T>(type);
    } else if constexpr (IsA<T, Ref>) {
        DescribeReference(type, std::type_identity<T>());
    } else if constexpr (std::is_base_of_v<EventWiring, T>) {
        type.kind = Wiring;
        // Converts from the full type, so the address is right even where EventWiring is not its
        // first base.
        type.wiring = [](void* value) -> EventWiring& { return As<T>(value); };
    } else if constexpr (IsVec<T> || std::is_same_v<T, Color> || boost::describe::has_describe_members<T>::value) {
        DescribeRecord<T>(type);
    } else if constexpr (IsMap<T>) {
        DescribeMap<T>(type);
    } else if constexpr (IsSetOrQueue<T>) {
        DescribeSetOrQueue<T>(type);
    }
}

template <class T>
void DescribeOwnJson([[maybe_unused]] Type& type) {
    if constexpr (ReadsJson<T>) {
        type.readJson = [](void* value, const void* json) {
            // The type behind `json` is taken from ReadJson's own parameter, so the caller must
            // pass the address of exactly that type.
            return As<T>(value).ReadJson(As<decltype(ArgumentOf(&T::ReadJson))>(json));
        };
    }
    if constexpr (WritesJson<T>) {
        type.writeJson = [](const void* value, bool pretty) { return As<T>(value).WriteJson(pretty); };
    }
}

template <class T>
Type MakeType() {
    Type type{.name = TypeName<T>(), .size = sizeof(T)};
    DescribeKind<T>(type);
    DescribeOwnJson<T>(type);
    if constexpr (std::is_copy_assignable_v<T>) {
        type.copy = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
        if constexpr (std::is_default_constructible_v<T>) {
            type.withDefault = [](const std::function<void(void*)>& use) {
                // T() also clears plain numbers, which a bare declaration would leave unset.
                T value = T();
                use(&value);
            };
        }
    }
    // A type's own form goes before the built-in ones, so a specialisation can replace them.
    if constexpr (HasTextForm<T>) {
        type.parse = [](std::string_view text, void* value) { return TextForm<T>::Parse(text, As<T>(value)); };
    } else if constexpr (IsVec<T>) {
        // TypeOf is called when text is parsed, not now: its static is still being built at this
        // point, and asking for it here would enter that initialisation again.
        type.parse = [](std::string_view text, void* value) { return ParseVector(TypeOf<T>(), text, value); };
    } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
        type.parse = [](std::string_view text, void* value) { return ParseByKind(TypeOf<T>(), text, value); };
    }
    return type;
}

}  // namespace detail

// The static is built once, even if several threads ask at the same time, and lasts until the
// program ends, so references and pointers to it may be kept.
template <class T>
const Type& TypeOf() {
    static const Type type = detail::MakeType<T>();
    return type;
}

}  // namespace engine
