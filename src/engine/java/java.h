#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A failure on the Java side: an unknown class, method or field, a null object, a value of the wrong type.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaValue;
class JavaArguments;

/// A shared handle to an object on the Java side, or null. Results are read as `bool`, any number, `std::string` (null
/// reads as empty), `std::optional<std::string>` or `JavaObject`. Any thread may use one; a call runs on the caller's.
class JavaObject {
public:
    JavaObject() = default;
    JavaObject(std::nullptr_t) {}

    explicit operator bool() const { return _body != nullptr; }
    bool operator==(const JavaObject&) const = default;

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const;
    template <class Result>
    Result Get(std::string_view field) const;
    /// For a proxy, the interface that it implements.
    const std::string& ClassName() const;

    // For the side that implements an object.

    /// An object without members. Made with the name of an interface, it is a proxy that the other side can call.
    static JavaObject Implement(std::string className);
    /// `body` takes nothing or `const JavaArguments&`, and returns nothing or anything that makes a JavaValue.
    template <class Body>
    const JavaObject& Define(std::string method, Body body) const;
    /// A method that always answers the same.
    const JavaObject& DefineConstant(std::string method, JavaValue result) const;
    const JavaObject& Set(std::string field, JavaValue value) const;
    /// Takes all members away, so that handles which outlive the implementation throw instead of reaching it.
    void Revoke() const;

private:
    struct Members;
    using Method = std::function<JavaValue(const JavaArguments&)>;

    Members& Target(std::string_view member) const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue Field(std::string_view field) const;
    const JavaObject& AddMethod(std::string name, Method method) const;

    std::shared_ptr<Members> _body;
};

/// What crosses the bridge: null, a bool, a number, a text or an object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : _value(value) {}
    JavaValue(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    JavaValue(std::floating_point auto value) : _value(static_cast<double>(value)) {}
    JavaValue(const char* text) : _value(std::string(text)) {}
    JavaValue(std::string_view text) : _value(std::string(text)) {}
    JavaValue(std::string text) : _value(std::move(text)) {}
    JavaValue(const std::optional<std::string>& text);
    JavaValue(const JavaObject& object);

    bool IsNull() const { return _value.index() == 0; }

    /// Throws JavaException for a value of another kind. A text read as an object has "toString".
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, void>)
            return;
        else if constexpr (std::same_as<T, JavaValue>)
            return *this;
        else if constexpr (std::same_as<T, bool>)
            return Bool();
        else if constexpr (std::integral<T>)
            return static_cast<T>(Integer());
        else if constexpr (std::floating_point<T>)
            return static_cast<T>(Real());
        else if constexpr (std::same_as<T, std::string>)
            return Text().value_or("");
        else if constexpr (std::same_as<T, std::optional<std::string>>)
            return Text();
        else
            return Object();
    }

private:
    bool Bool() const;
    std::int64_t Integer() const;
    double Real() const;
    std::optional<std::string> Text() const;
    JavaObject Object() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, JavaObject> _value;
};

/// The arguments of one call.
class JavaArguments {
public:
    explicit JavaArguments(std::vector<JavaValue> values = {}) : _values(std::move(values)) {}

    std::size_t Count() const { return _values.size(); }
    /// Throws JavaException when the caller gave too few.
    const JavaValue& operator[](std::size_t index) const;
    std::string Text(std::size_t index) const { return (*this)[index].As<std::string>(); }
    JavaObject Object(std::size_t index) const { return (*this)[index].As<JavaObject>(); }

private:
    std::vector<JavaValue> _values;
};

/// The way to the Java side: classes by name and the current activity. A class is an object whose members are the
/// static ones. On a desktop the classes are those that src/platform registers.
class Java {
public:
    /// The engine's own class; its static field "currentActivity" is the running activity.
    static constexpr std::string_view PlayerClass = "com.orvane.engine.EnginePlayer";
    /// The static method that stands for a class's constructors.
    static constexpr const char* Constructor = "<init>";

    /// Whether there is a Java side, which is what running on Android means to the game.
    static bool IsAvailable();
    /// Throws JavaException for an unknown class.
    static JavaObject Class(std::string_view name);
    template <class... Args>
    static JavaObject New(std::string_view className, const Args&... args) {
        return Class(className).Call<JavaObject>(Constructor, args...);
    }
    static JavaObject CurrentActivity();

    /// A new class without members, in place of any of that name until the class scope open now ends.
    static JavaObject RegisterClass(const std::string& name);
};

/// While it lives, the classes registered belong to it; when it ends they go, and those they stood in for are back.
/// Scopes nest: a class belongs to the latest scope still open. A class registered outside any stays for the process.
class JavaClassScope {
public:
    JavaClassScope();
    JavaClassScope(const JavaClassScope&) = delete;
    JavaClassScope& operator=(const JavaClassScope&) = delete;
    ~JavaClassScope();

private:
    std::uint64_t _id;
};

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... args) const {
    return Invoke(method, JavaArguments(std::vector<JavaValue>{JavaValue(args)...})).template As<Result>();
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
    return Field(field).As<Result>();
}

template <class Body>
const JavaObject& JavaObject::Define(std::string method, Body body) const {
    return AddMethod(std::move(method), [body]([[maybe_unused]] const JavaArguments& arguments) -> JavaValue {
        if constexpr (requires { JavaValue(body()); }) {
            return body();
        } else if constexpr (requires { JavaValue(body(arguments)); }) {
            return body(arguments);
        } else if constexpr (std::invocable<Body>) {
            body();
        } else {
            body(arguments);
        }
        return {};
    });
}

}  // namespace engine
