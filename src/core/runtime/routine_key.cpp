/*
 * Builds keys from C strings and detects keys whose object is gone.
 */
#include "core/runtime/routine_key.h"

namespace core {

RoutineKey::RoutineKey(const char* text) {
    // A null pointer leaves the null key, while "" becomes a text key.
    if (text) _key = std::string(text);
}

bool RoutineKey::IsDestroyed() const {
    const Contract* contract = std::get_if<Contract>(&_key);
    return contract && contract->object.IsDestroyed();
}

}  // namespace core
