#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/enum_names.h"

namespace engine {

class EventWiring;
class Object;
struct Type;

/// Types are named through their getter so that one may contain itself.
using TypeGetter = const Type& (*)();

struct Field {
    std::string_view name;
    TypeGetter type;
    void* (*address)(void* record);
    /// False for a member of DESCRIBE_WITH_UNWRITTEN's second list.
    bool isWritten = true;

    void* In(void* record) const { return address(record); }
    const void* In(const void* record) const { return address(const_cast<void*>(record)); }
};

/// A member function that data can call.
struct Method {
    std::string_view name;
    /// Null when it takes none.
    TypeGetter argument;
    /// False, without a call, when the text is no value of the argument's type. A null record only tests the text.
    bool (*call)(void* record, std::string_view argument);
};

/// What a described type looks like at run time. Readers and writers walk values through this alone, so each format is
/// written once, in a source file, for all types. TypeOf<T>() in type_of.h makes one. Only the operations of its kind
/// are set.
struct Type {
    enum class Kind {
        Bool,       ///< bool
        Integer,    ///< any other integer
        Float,      ///< float or double
        Text,       ///< std::string
        Enum,       ///< stored as an integer
        List,       ///< std::vector, std::array
        Nullable,   ///< std::optional, std::shared_ptr
        Record,     ///< a class with DESCRIBE, or a vector or colour
        Reference,  ///< Ref<T>
        Wiring,     ///< WiredEvent: the value is an EventWiring
        Opaque,     ///< anything else; it has at most a text form
    };

    Kind kind = Kind::Opaque;
    /// Without namespaces.
    std::string_view name;
    /// In bytes, which tells the number types apart.
    std::size_t size = 0;

    /// Assignment; null for types that have none.
    void (*copy)(void* to, const void* from) = nullptr;
    /// Lends `use` a default value for the length of the call; null for types that have none or cannot be assigned.
    void (*withDefault)(const std::function<void(void* value)>& use) = nullptr;
    /// Its public ReadJson and WriteJson, where it has them. `json` points at what ReadJson takes.
    bool (*readJson)(void* value, const void* json) = nullptr;
    std::string (*writeJson)(const void* value, bool pretty) = nullptr;
    /// Reads the one-line form that scene files use; null for types that have none.
    bool (*parse)(std::string_view text, void* value) = nullptr;

    // Bool, Integer and Enum. Setting is false when the number does not fit.
    std::int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, std::int64_t number) = nullptr;
    std::span<const Enumerator> enumerators;
    bool isUnsigned = false;

    // Float
    double (*getFloat)(const void* value) = nullptr;
    void (*setFloat)(void* value, double number) = nullptr;

    // List and Nullable, which is a list of at most one. Resetting leaves `count` default items, or an array's own
    // number of them.
    TypeGetter element = nullptr;
    std::size_t (*count)(const void* value) = nullptr;
    void (*reset)(void* value, std::size_t count) = nullptr;
    void* (*item)(void* value, std::size_t index) = nullptr;

    // Opaque containers of `element`s: maps, and sets and queues, which have no key.
    TypeGetter key = nullptr;
    void (*forEach)(const void* value, const std::function<void(const void* key, const void* item)>& visit) = nullptr;
    void (*insert)(void* value, const void* key, const void* item) = nullptr;

    // Record: the members of its bases come first.
    std::vector<Field> fields;
    std::vector<Method> methods;
    /// Its public OnBeforeSerialize() and OnAfterDeserialize(), where it has them.
    void (*beforeWrite)(void* record) = nullptr;
    void (*afterRead)(void* record) = nullptr;

    // Reference. Setting is false, and changes nothing, when the object is not of the target type.
    Object* (*getObject)(const void* value) = nullptr;
    bool (*setObject)(void* value, Object* object) = nullptr;

    // Wiring
    EventWiring& (*wiring)(void* value) = nullptr;

    const void* Item(const void* value, std::size_t index) const { return item(const_cast<void*>(value), index); }
    /// By its exact name; null when there is none.
    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
};

/// Gives a type a one-line form for scene files: specialise it, next to the type, with
/// `static bool Parse(std::string_view text, T& value)`. Parse may throw to give a better reason than "bad value".
template <class T>
struct TextForm;

}  // namespace engine
