/*
 * Models Java classes and objects in C++: methods are functions and fields are values, both found
 * by name. Java::Class looks a class up in a global table, and Invoke or Field then works on the
 * object it returns. Failures throw a JavaException whose text starts with the name of the
 * matching Java exception. `classesMutex` guards the table and the open scopes, while an object's
 * own mutex guards its methods and fields. A JavaClassScope takes the classes registered under it
 * away again when it ends.
 */
#include "engine/java/java.h"

#include <map>
#include <mutex>

#include <fmt/format.h>

namespace engine {
namespace {

/// A class and the scope that registered it; 0 for none.
struct Registration {
    std::uint64_t scope;
    JavaObject object;
};

std::mutex classesMutex;
/// Under each name, the classes in the order registered; the last one answers.
std::map<std::string, std::vector<Registration>, std::less<>> classes;
// Ids of the scopes now alive, the newest last.
std::vector<std::uint64_t> openScopes;
std::uint64_t lastScope = 0;

[[noreturn]] void ThrowWrongType(std::string_view expected) {
    throw JavaException(fmt::format("java.lang.ClassCastException: the value is no {}", expected));
}

}  // namespace

struct JavaObject::Members {
    std::string className;
    std::mutex mutex;
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

JavaObject JavaObject::Implement(std::string className) {
    JavaObject object;
    // Copies of the handle share this body, so a method added through one can be called through
    // the others. That is also why adding works on a const handle.
    object._body = std::make_shared<Members>();
    object._body->className = std::move(className);
    return object;
}

const std::string& JavaObject::ClassName() const {
    return Target("getClass").className;
}

JavaObject::Members& JavaObject::Target(std::string_view member) const {
    // A handle without a body plays Java's null, and using a member of it fails as it would there.
    if (!_body) throw JavaException(fmt::format("java.lang.NullPointerException: {} of a null object", member));
    return *_body;
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    Members& members = Target(method);
    // The method is copied under the lock and called after it is released. A body may therefore
    // use or change its own object; with the mutex still held, that would deadlock.
    Method body;
    {
        const std::lock_guard lock(members.mutex);
        if (const auto found = members.methods.find(method); found != members.methods.end()) body = found->second;
    }
    if (body) return body(arguments);
    // Reached only if no toString was added, so a class can supply its own.
    if (method == "toString") return members.className;
    throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}", members.className, method));
}

JavaValue JavaObject::Field(std::string_view field) const {
    Members& members = Target(field);
    const std::lock_guard lock(members.mutex);
    const auto found = members.fields.find(field);
    if (found != members.fields.end()) return found->second;
    throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", members.className, field));
}

const JavaObject& JavaObject::AddMethod(std::string name, Method method) const {
    Members& members = Target(name);
    const std::lock_guard lock(members.mutex);
    members.methods[std::move(name)] = std::move(method);
    return *this;
}

const JavaObject& JavaObject::DefineConstant(std::string method, JavaValue result) const {
    return Define(std::move(method), [result] { return result; });
}

const JavaObject& JavaObject::Set(std::string field, JavaValue value) const {
    Members& members = Target(field);
    const std::lock_guard lock(members.mutex);
    members.fields[std::move(field)] = std::move(value);
    return *this;
}

void JavaObject::Revoke() const {
    // Empties the shared body, so every copy of the handle loses its members while the class name
    // stays. It also breaks the cycle of a method that holds its own object.
    if (!_body) return;
    const std::lock_guard lock(_body->mutex);
    _body->methods.clear();
    _body->fields.clear();
}

JavaValue::JavaValue(const std::optional<std::string>& text) {
    // Without a text the value stays null, and Text() turns that back into an empty optional.
    if (text) _value = *text;
}

JavaValue::JavaValue(const JavaObject& object) {
    // A null handle is stored as a null value, so the two look alike to IsNull().
    if (object) _value = object;
}

bool JavaValue::Bool() const {
    if (const auto* value = std::get_if<bool>(&_value)) return *value;
    ThrowWrongType("boolean");
}

std::int64_t JavaValue::Integer() const {
    if (const auto* value = std::get_if<std::int64_t>(&_value)) return *value;
    ThrowWrongType("integer");
}

double JavaValue::Real() const {
    if (const auto* value = std::get_if<double>(&_value)) return *value;
    // Integers widen, so 3 reads as 3.0. The reverse does not hold: Integer() refuses a stored
    // double.
    return static_cast<double>(Integer());
}

std::optional<std::string> JavaValue::Text() const {
    if (IsNull()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&_value)) return *value;
    ThrowWrongType("string");
}

JavaObject JavaValue::Object() const {
    if (IsNull()) return {};
    if (const auto* value = std::get_if<JavaObject>(&_value)) return *value;
    if (const auto* text = std::get_if<std::string>(&_value)) {
        // Strings and booleans are wrapped in a new object on each call, so what is added to one
        // wrapper does not show in the next. Numbers have no wrapper and throw.
        return JavaObject::Implement("java.lang.String").DefineConstant("toString", *text);
    }
    if (const auto* flag = std::get_if<bool>(&_value)) {
        return JavaObject::Implement("java.lang.Boolean")
            .DefineConstant("booleanValue", *flag)
            .DefineConstant("toString", *flag ? "true" : "false");
    }
    ThrowWrongType("object");
}

const JavaValue& JavaArguments::operator[](std::size_t index) const {
    if (index >= _values.size()) throw JavaException("java.lang.IllegalArgumentException: too few arguments");
    return _values[index];
}

bool Java::IsAvailable() {
    const std::lock_guard lock(classesMutex);
    // A name's presence is enough, because a scope that ends removes names with no classes left.
    return classes.contains(PlayerClass);
}

JavaObject Java::Class(std::string_view name) {
    const std::lock_guard lock(classesMutex);
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", name));
    // The newest registration wins. The list cannot be empty here, since emptied names are erased.
    return found->second.back().object;
}

JavaObject Java::CurrentActivity() {
    return Class(PlayerClass).Get<JavaObject>("currentActivity");
}

JavaObject Java::RegisterClass(const std::string& name) {
    const std::lock_guard lock(classesMutex);
    // The class belongs to the scope opened last. Scope ids start at 1, so a class registered
    // under 0 is removed by no scope.
    const std::uint64_t scope = openScopes.empty() ? 0 : openScopes.back();
    return classes[name].emplace_back(scope, JavaObject::Implement(name)).object;
}

JavaClassScope::JavaClassScope() {
    const std::lock_guard lock(classesMutex);
    _id = ++lastScope;
    openScopes.push_back(_id);
}

JavaClassScope::~JavaClassScope() {
    const std::lock_guard lock(classesMutex);
    // Erased by id instead of popped, so scopes may end in any order.
    std::erase(openScopes, _id);
    for (auto named = classes.begin(); named != classes.end();) {
        // Earlier registrations of the name stay: if a scope replaced a class registered before
        // it, the older one answers again afterwards.
        std::erase_if(named->second, [this](const Registration& registration) { return registration.scope == _id; });
        named = named->second.empty() ? classes.erase(named) : std::next(named);
    }
}

}  // namespace engine
