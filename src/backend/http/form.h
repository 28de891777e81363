#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

/// The fields of a URL-encoded form, in the order sent. Of two with one name the first counts.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    /// Long enough for any name or id.
    static constexpr std::size_t ShortText = 256;

    explicit Form(std::vector<Field> fields) : _fields(std::move(fields)) {}
    static Form Parse(std::string_view body);

    const std::vector<Field>& Fields() const { return _fields; }
    std::optional<std::string> Find(std::string_view name) const;

    // These three throw a ServiceError that names the field.

    /// Present, not empty and no longer than `maxBytes`.
    std::string Required(std::string_view name, std::size_t maxBytes = ShortText) const;
    /// Empty when it is missing.
    std::string Optional(std::string_view name, std::size_t maxBytes = ShortText) const;
    std::int64_t Integer(std::string_view name) const;

private:
    std::vector<Field> _fields;
};

}  // namespace backend
