#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/json/json.h"

namespace analytics::awx {

/// What a caller may put into a log: a final value, or a getter that is called whenever a log is made.
struct LogValue {
    using Getter = std::function<core::Json()>;

    template <std::convertible_to<core::Json> Value>
    LogValue(Value given) : value(std::move(given)) {}
    template <std::invocable Function>
    LogValue(Function function) : getter(std::move(function)) {}

    /// A getter that throws is reported as non-fatal, and gives null.
    core::Json Evaluate() const;

    core::Json value;
    Getter getter;
};

/// Named values and getters. A name is among the one or the other, never both.
struct ValueMap {
    /// A getter is called; a missing name gives null.
    core::Json operator[](std::string_view key) const;
    bool Contains(std::string_view key) const { return values.Contains(key) || getters.contains(key); }
    std::size_t Count() const { return values.size() + getters.size(); }

    void Set(const std::string& key, LogValue entry);
    bool Remove(const std::string& key);

    /// Adds what the getters give now, leaving out nulls.
    void EvaluateGettersInto(core::JsonMap& map) const;
    /// A pooled map of every entry that is not null now.
    core::JsonMap Evaluate() const;

    core::JsonMap values;
    std::map<std::string, LogValue, std::less<>> getters;
};

}  // namespace analytics::awx
