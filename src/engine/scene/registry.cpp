/*
 * Keeps the registered classes in two tables, one that owns each entry by name and one that finds
 * it by C++ type, and throws if a second class claims a taken name.
 */
#include "engine/scene/registry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::map<std::string_view, RegisteredClass> byName;
// Points into `byName`, whose map nodes stay put as more are added.
std::unordered_map<std::type_index, const RegisteredClass*> byIdentity;

}  // namespace

void Registry::Add(const RegisteredClass& entry) {
    // A class added again gets its first entry back, which then passes the identity test.
    const RegisteredClass& stored = byName.try_emplace(entry.type->name, entry).first->second;
    if (*stored.identity != *entry.identity) {
        throw std::logic_error(fmt::format("two registered classes are named {}", entry.type->name));
    }
    byIdentity[*entry.identity] = &stored;
}

const RegisteredClass* Registry::Find(std::string_view name) {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const RegisteredClass* Registry::Find(const Object& object) {
    const auto found = byIdentity.find(typeid(object));
    return found == byIdentity.end() ? nullptr : found->second;
}

std::string Identify(const Component& component) {
    const RegisteredClass* entry = Registry::Find(component);
    return fmt::format("{} on {}", entry ? entry->type->name : typeid(component).name(), component.Owner().Path());
}

}  // namespace engine
