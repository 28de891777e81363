/*
 * Keeps a table of callable functions under class and method names, and lets menu items find and
 * call them by those names. The Bind functions wrap a typed function pointer into an entry that
 * takes an ArgValue, and Add stores it. A FunctionInfo looks up its names on first use and keeps a
 * pointer into the table. Invoke then gets the argument from the item's control and passes it to
 * the entry, with an event before and after.
 */
#include "devtools/menu/debug_items.h"

#include <map>

#include "engine/base/log.h"

namespace devtools {
namespace {

using MethodKey = std::pair<std::string, std::string>;

// Built on the first call, so code that registers during static initialisation finds it ready. A
// map does not move its elements when others are added, which keeps the pointers held by
// FunctionInfo valid.
std::map<MethodKey, StaticMethod, std::less<>>& Table() {
    static std::map<MethodKey, StaticMethod, std::less<>> table;
    return table;
}

// The numbers follow the order of the alternatives in ArgValue and must change with it. Enum never
// comes out, since an enumeration travels as an int.
ArgType TypeOf(const ArgValue& value) {
    switch (value.index()) {
        case 1: return ArgType::Bool;
        case 2: return ArgType::Int;
        case 3: return ArgType::Float;
        case 4: return ArgType::String;
        default: return ArgType::None;
    }
}

}  // namespace

std::string StaticMethod::NameOf(int value) const {
    // When two names share a number, the first one listed wins.
    for (const EnumOption& option : enumOptions) {
        if (option.value == value) return option.name;
    }
    return {};
}

void StaticMethods::Add(std::string className, std::string methodName, StaticMethod method) {
    // Adding a name again replaces the entry in place, so items that have already resolved it call
    // the new function.
    Table().insert_or_assign({std::move(className), std::move(methodName)}, std::move(method));
}

bool StaticMethods::HasClass(std::string_view className) {
    const auto& table = Table();
    const auto next = table.lower_bound(MethodKey(className, ""));
    // Pairs compare by class first, so the search for an unknown class stops at a later class or
    // at the end. With only "Cheats" in the table, "Cheat" stops at "Cheats" and this comparison
    // rejects it.
    return next != table.end() && next->first.first == className;
}

const StaticMethod* StaticMethods::Find(std::string_view className, std::string_view methodName) {
    const auto found = Table().find(MethodKey(className, methodName));
    return found == Table().end() ? nullptr : &found->second;
}

// Pointers that items have already resolved end with the entries, so those items must not be used
// afterwards.
void StaticMethods::Clear() {
    Table().clear();
}

std::string FunctionInfo::Name() const {
    // "Cheats/Player/Heal" gives "Heal"; a path without a slash is returned whole.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const StaticMethod* FunctionInfo::Resolve(const std::string& className, const std::string& methodName) {
    // Blank names fail without an error line, so an item that simply has no getter stays quiet.
    if (className.empty() || methodName.empty()) return nullptr;
    if (!StaticMethods::HasClass(className)) {
        engine::LogError("Could not find type in {}.{}", className, methodName);
        return nullptr;
    }
    const StaticMethod* method = StaticMethods::Find(className, methodName);
    if (!method) engine::LogError("Could not find method in {}.{}", className, methodName);
    return method;
}

const StaticMethod* FunctionInfo::Method() const {
    if (!_method) _method = Resolve(className, methodName);
    // An entry made by BindGetter has no call and counts as no method here.
    return _method && _method->call ? _method : nullptr;
}

const StaticMethod* FunctionInfo::GetterMethod() const {
    if (!_getter) _getter = Resolve(getterClassName, getterMethodName);
    return _getter;
}

ArgType FunctionInfo::MethodArgType() const {
    const StaticMethod* method = Method();
    return method ? method->argType : ArgType::None;
}

ArgValue FunctionInfo::ArgDefaultValue() const {
    const StaticMethod* method = Method();
    return method ? method->defaultValue : ArgValue{};
}

ArgValue FunctionInfo::GetArgDefaultValue() const {
    const StaticMethod* getter = GetterMethod();
    if (!getter) return ArgDefaultValue();
    // A getter that is a method with parameters, or that answers another type, is no getter.
    if (!getter->get) {
        engine::LogError("Item {} default value getter of name {}.{} should not have parameters.", path,
                         getterClassName, getterMethodName);
        return ArgDefaultValue();
    }
    // An enumeration's default arrives as its number, so the getter has to answer an int.
    const ArgType wanted = MethodArgType() == ArgType::Enum ? ArgType::Int : MethodArgType();
    if (getter->returnType != wanted) {
        engine::LogError(
            "Item {} does not have a valid default value getter of name {}.{}. A valid default value getter "
            "is a static method with no arguments and returns the same type as the menu item's parameter.",
            path, getterClassName, getterMethodName);
        return ArgDefaultValue();
    }
    return getter->get();
}

void FunctionInfo::Invoke() {
    const StaticMethod* method = Method();
    if (!method) return;
    // Must come before the argument is fetched: a toggle flips its value in this event, so a
    // button showing off passes true. Fetched first, the argument would be the old value.
    OnBeforeInvoke.Invoke(*this);
    const ArgValue argument = _argumentsCallback(method->argType);
    method->call(argument);
    OnAfterInvoke.Invoke(*this, argument);
}

StaticMethod Bind(void (*function)()) {
    return {.call = [function](const ArgValue&) { function(); }};
}

namespace {

template <class T>
StaticMethod BindOne(void (*function)(T), ArgType type, ArgValue defaultValue) {
    using Value = std::remove_cvref_t<T>;
    return {.argType = type, .defaultValue = std::move(defaultValue), .call = [function](const ArgValue& value) {
                // A value of another type, or monostate, becomes T's zero value and not the
                // entry's default: a dropdown with nothing chosen passes 0.
                const Value* held = std::get_if<Value>(&value);
                function(held ? *held : Value{});
            }};
}

}  // namespace

StaticMethod Bind(void (*function)(bool), bool defaultValue) {
    return BindOne(function, ArgType::Bool, defaultValue);
}
StaticMethod Bind(void (*function)(int), int defaultValue) {
    return BindOne(function, ArgType::Int, defaultValue);
}
StaticMethod Bind(void (*function)(float), float defaultValue) {
    return BindOne(function, ArgType::Float, defaultValue);
}
StaticMethod Bind(void (*function)(const std::string&), std::string defaultValue) {
    return BindOne(function, ArgType::String, std::move(defaultValue));
}

StaticMethod BindEnum(void (*function)(int), std::vector<EnumOption> options, int defaultValue) {
    // The function takes an int and reads the int alternative; only the Enum tag tells the
    // controls to offer names.
    StaticMethod method = BindOne(function, ArgType::Enum, defaultValue);
    method.enumOptions = std::move(options);
    return method;
}

StaticMethod BindGetter(bool (*function)()) {
    // The type is taken from a sample bool, which keeps it in step with what get returns. Leaving
    // call empty is what marks the entry as a getter.
    return {.get = [function] { return ArgValue(function()); }, .returnType = TypeOf(ArgValue(true))};
}

}  // namespace devtools
