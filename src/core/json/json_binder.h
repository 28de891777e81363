#pragma once

#include "core/json/json_data.h"

namespace core {

/// Puts parsed values into described types. This is the work behind the typed readers of PlinthJson, where its
/// operations are explained, and of JsonLibraryAuthority.
class JsonBinder {
public:
    enum class Rules {
        Plinth,
        /// Enumerations are read too, null leaves anything empty, and a field that a new record lacks is zero.
        Library
    };

    explicit JsonBinder(Rules rules) : _rules(rules) {}

    bool Bind(const Json& parsed, JsonTarget fresh);
    bool ReflectFields(const JsonMap& data, JsonTarget target);
    bool ConvertValue(const Json& value, JsonTarget target);

private:
    // These take a default value, and may leave it half filled when they fail.
    bool Fill(const Json& value, JsonTarget fresh);
    bool FillByKind(const Json& value, JsonTarget fresh);
    bool FillList(const JsonList& items, JsonTarget fresh);
    bool FillRecord(const JsonMap& data, JsonTarget fresh);

    bool Insert(const Json* key, const Json& item, JsonTarget container);

    Rules _rules;
    int _depth = 0;
};

}  // namespace core
