#pragma once

#include <stdexcept>
#include <type_traits>

#include "core/json/json.h"
#include "engine/describe/type_of.h"

namespace core {

/// Text that a JSON reader refuses outright.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view of whatever can be written as JSON: a Json, JsonMap or JsonList, a number, a std::string, an enumeration, a
/// container, an IWriteJson or a described record. It is for parameters, and converts from all of these.
struct JsonData {
    const engine::Type& type;
    const void* value;

    JsonData(const engine::Type& type, const void* value) : type(type), value(value) {}
    template <class T>
    requires(std::is_class_v<T> || std::is_arithmetic_v<T> || std::is_enum_v<T>) JsonData(const T& data)
        : type(engine::TypeOf<T>()), value(&data) {}
    JsonData(std::nullptr_t) : JsonData(Json::Null()) {}

    /// Null when the value is of another type.
    template <class T>
    const T* If() const {
        return &type == &engine::TypeOf<T>() ? static_cast<const T*>(value) : nullptr;
    }
};

/// The same for a value that is to be filled.
struct JsonTarget {
    const engine::Type& type;
    void* value;

    JsonTarget(const engine::Type& type, void* value) : type(type), value(value) {}
    template <class T>
    requires(!std::is_const_v<T> && !std::is_same_v<T, JsonTarget>) JsonTarget(T& target)
        : type(engine::TypeOf<T>()), value(&target) {}

    template <class T>
    T* If() const {
        return &type == &engine::TypeOf<T>() ? static_cast<T*>(value) : nullptr;
    }
};

}  // namespace core
