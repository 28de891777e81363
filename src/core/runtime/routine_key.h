#pragma once

#include <concepts>
#include <string>
#include <variant>

#include "engine/base/object.h"

namespace core {

class RoutineRunnerBuffer;

/// What routines are filed under: a text, or an object whose destruction ends them.
class RoutineKey {
public:
    /// The null key, under which nothing runs. An empty text is a key like any other.
    RoutineKey() = default;
    RoutineKey(std::string text) : _key(std::move(text)) {}
    RoutineKey(const char* text);
    RoutineKey(const engine::Object* object) : RoutineKey(Ref<const engine::Object>(object)) {}
    template <std::derived_from<engine::Object> T>
    RoutineKey(const Ref<T>& object) {
        if (object.InstanceId() != 0) _key = Contract{object};
    }
    RoutineKey(const RoutineRunnerBuffer* buffer) : _key(buffer) {}

    bool IsNull() const { return _key.index() == 0; }
    /// True when the key is an object and that is gone.
    bool IsDestroyed() const;
    bool IsObject() const { return std::holds_alternative<Contract>(_key); }

    /// An object's key stays equal to itself after the object's death.
    bool operator==(const RoutineKey&) const = default;

private:
    struct Contract {
        Ref<const engine::Object> object;

        bool operator==(const Contract& other) const { return object.InstanceId() == other.object.InstanceId(); }
    };

    std::variant<std::monostate, std::string, Contract, const RoutineRunnerBuffer*> _key;
};

}  // namespace core
