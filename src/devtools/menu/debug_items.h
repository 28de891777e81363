#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/describe/describe.h"

namespace devtools {

/// The most permissive kind of build in which something is on.
enum class EnableLevel { Disabled = 0, Editor = 1, DebugBuild = 2, ReleaseBuild = 3 };
DESCRIBE_ENUM(EnableLevel, Disabled, Editor, DebugBuild, ReleaseBuild)

/// How a menu item shows itself: a button with an optional argument, an on/off button, or a choice of names.
enum class ItemType { ValueItem = 0, Toggle = 1, Dropdown = 2 };
DESCRIBE_ENUM(ItemType, ValueItem, Toggle, Dropdown)

/// What a developer method takes. An enumeration travels as its number, with its names kept by the method.
enum class ArgType { None, Bool, Int, Float, String, Enum };
using ArgValue = std::variant<std::monostate, bool, int, float, std::string>;

/// One name and number of an enumeration argument.
struct EnumOption {
    std::string name;
    int value = 0;
};

/// A static method that the developer menu may call, found by class and method name. C++ has no reflection, so each
/// folder's callable methods are listed by hand in the menu's registration; the menu's records only name them.
struct StaticMethod {
    ArgType argType = ArgType::None;
    /// The names and numbers of an enumeration argument, in declaration order.
    std::vector<EnumOption> enumOptions;
    /// The parameter's default, when it has one.
    ArgValue defaultValue;
    /// A method with a parameter gets its value; one without gets monostate.
    std::function<void(const ArgValue&)> call;
    /// Set instead of `call` for a getter of a default value: no parameters, and its result.
    std::function<ArgValue()> get;
    ArgType returnType = ArgType::None;

    /// The name of an enumeration value, or empty.
    std::string NameOf(int value) const;
};

/// The table of callable methods.
class StaticMethods {
public:
    static void Add(std::string className, std::string methodName, StaticMethod method);
    static bool HasClass(std::string_view className);
    /// Null when unknown.
    static const StaticMethod* Find(std::string_view className, std::string_view methodName);
    /// For tests.
    static void Clear();
};

/// One item of the menu, as the menu's settings store it, resolved against the table on first use.
class FunctionInfo {
public:
    using ArgumentsCallback = std::function<ArgValue(ArgType)>;

    std::string path;
    int uiPriority = 0;
    std::string methodName;
    std::string className;
    std::string getterMethodName;
    std::string getterClassName;
    std::string onValue = "On";
    std::string offValue = "Off";
    ItemType itemType = ItemType::ValueItem;

    const std::string& Path() const { return path; }
    int UIPriority() const { return uiPriority; }
    ItemType GetItemType() const { return itemType; }
    /// The last segment of the path.
    std::string Name() const;

    /// Null, with an error line, when the class or the method is unknown; a failure is tried again next time.
    const StaticMethod* Method() const;
    const StaticMethod* GetterMethod() const;
    ArgType MethodArgType() const;
    /// The parameter's own default; monostate when the method does not resolve.
    ArgValue ArgDefaultValue() const;
    /// The getter's result when there is a valid getter, else the parameter's default.
    ArgValue GetArgDefaultValue() const;
    /// That value when it holds a T, else T's default.
    template <class T>
    T GetArgDefaultValue() const {
        const ArgValue value = GetArgDefaultValue();
        const T* held = std::get_if<T>(&value);
        return held ? *held : T{};
    }

    /// The control that shows the item supplies the argument through this.
    void SetArgumentsCallback(ArgumentsCallback callback) { _argumentsCallback = std::move(callback); }
    /// Asks the control for the argument and calls the method; nothing when it does not resolve.
    void Invoke();

    engine::Event<const FunctionInfo&> OnBeforeInvoke;
    engine::Event<const FunctionInfo&, const ArgValue&> OnAfterInvoke;

    DESCRIBE(FunctionInfo, (), path, uiPriority, methodName, className, getterMethodName, getterClassName, onValue,
             offValue, itemType)

private:
    static const StaticMethod* Resolve(const std::string& className, const std::string& methodName);

    mutable const StaticMethod* _method = nullptr;
    mutable const StaticMethod* _getter = nullptr;
    ArgumentsCallback _argumentsCallback = [](ArgType) { return ArgValue{}; };
};

/// Builders for the table, from plain function pointers.
StaticMethod Bind(void (*function)());
StaticMethod Bind(void (*function)(bool), bool defaultValue = false);
StaticMethod Bind(void (*function)(int), int defaultValue = 0);
StaticMethod Bind(void (*function)(float), float defaultValue = 0);
StaticMethod Bind(void (*function)(const std::string&), std::string defaultValue = {});
/// An enumeration argument, passed as its number.
StaticMethod BindEnum(void (*function)(int), std::vector<EnumOption> options, int defaultValue);
StaticMethod BindGetter(bool (*function)());

}  // namespace devtools
