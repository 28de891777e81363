#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/events/variables.h"
#include "engine/net/url.h"

namespace app {

/// One form field. A value that is linked to a variable is read whenever a request is built.
struct QueryItem {
    std::string Name;
    StringReference Value;

    QueryItem() = default;
    QueryItem(std::string name, std::string value) : Name(std::move(name)), Value{.ConstantValue = std::move(value)} {}

    const std::string& Text() const { return Value.Value(); }
    /// Drops any link to a variable.
    void SetValue(std::string value) { Value = {.ConstantValue = std::move(value)}; }
    /// For the log, so a secret's value is left out.
    std::string ToString() const;

    DESCRIBE(QueryItem, (), Name, Value)
};

struct Query {
    std::vector<QueryItem> QueryItems;

    std::string ToString() const;
};

struct UrlComponents {
    /// Without a query part.
    std::string Url;
    app::Query Query;

    engine::FormFields GetFormData() const;
    /// For the log only.
    std::string GetFullUrl() const;
};

/// The address of a script on the back end that the setting "backend.url" names. Empty when there is none, which makes
/// a request end like one without a connection.
std::string BackendUrl(std::string_view path);

/// A reply as it may stand in the log: without the values of tokens, passwords, keys and signatures.
std::string WithoutSecrets(std::string_view reply);

}  // namespace app
