#pragma once

#include <string>

#include "engine/describe/type.h"
#include "engine/scene/asset_object.h"

namespace app {

/// One value as an asset, for objects to share or for a GameEvent to carry.
template <class T>
class Variable : public engine::AssetObject {
public:
    T Value{};

private:
    DESCRIBE(Variable, (engine::AssetObject), Value)
};

/// A field that is either a constant or a link to a variable of kind `V`.
template <class T, class V>
struct VariableReference {
    bool UseConstant = true;
    T ConstantValue{};
    Ref<V> Variable;

    const T& Value() const { return UseConstant ? ConstantValue : Variable->Value; }
    /// Sets the constant, and the variable too when there is one.
    void SetValue(T value) {
        ConstantValue = std::move(value);
        if (Variable) Variable->Value = ConstantValue;
    }
    operator const T&() const { return Value(); }

    DESCRIBE(VariableReference, (), UseConstant, ConstantValue, Variable)
};

class Int32Variable : public Variable<int> {
    DESCRIBE(Int32Variable, (Variable<int>))
};

class FloatVariable : public Variable<float> {
    DESCRIBE(FloatVariable, (Variable<float>))
};

class StringVariable : public Variable<std::string> {
public:
    std::string ToString() const { return Value; }

private:
    DESCRIBE(StringVariable, (Variable<std::string>))
};

using Int32Reference = VariableReference<int, Int32Variable>;
using FloatReference = VariableReference<float, FloatVariable>;
using StringReference = VariableReference<std::string, StringVariable>;

}  // namespace app

/// In a scene file a plain text is a constant.
template <>
struct engine::TextForm<app::StringReference> {
    static bool Parse(std::string_view text, app::StringReference& value) {
        value = {.ConstantValue = std::string(text)};
        return true;
    }
};
