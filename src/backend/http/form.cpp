/*
 * Splits a URL-encoded body into decoded name and value pairs, and looks them up with checks. The
 * checked getters build on one another: an integer must first pass as a required field, which must
 * first pass the length limit. Failures leave as a ServiceError.
 */
#include "backend/http/form.h"

#include "backend/http/envelope.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"

namespace backend {
namespace {

constexpr std::ptrdiff_t MaxFields = 256;

}  // namespace

Form Form::Parse(std::string_view body) {
    // Counted before anything is split or decoded. 255 separators, so 256 pieces, still pass, and
    // empty pieces count too.
    if (std::ranges::count(body, '&') >= MaxFields) throw ServiceError(TooLarge, "Too many fields");
    std::vector<Field> fields;
    for (const std::string_view pair : engine::Split(body, '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const std::string_view value = equals == pair.npos ? "" : pair.substr(equals + 1);
        // Decoding follows the splitting, so an escaped "&" or "=" stays inside its field.
        // "a=b=c&d" gives a the value "b=c" and d an empty one.
        fields.emplace_back(engine::UnescapeUrl(pair.substr(0, equals)), engine::UnescapeUrl(value));
    }
    return Form(std::move(fields));
}

std::optional<std::string> Form::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::first);
    if (found == _fields.end()) return std::nullopt;
    return found->second;
}

std::string Form::Required(std::string_view name, std::size_t maxBytes) const {
    std::string value = Optional(name, maxBytes);
    // A field sent empty is refused just like one that was not sent.
    if (value.empty()) throw ServiceError(BadRequest, fmt::format("Missing field {}", name));
    return value;
}

std::string Form::Optional(std::string_view name, std::size_t maxBytes) const {
    std::string value = Find(name).value_or("");
    // Measures the decoded value, so "%41" counts as one byte.
    if (value.size() > maxBytes) throw ServiceError(TooLarge, fmt::format("Field {} is too long", name));
    return value;
}

std::int64_t Form::Integer(std::string_view name) const {
    const auto number = engine::ParseNumber<std::int64_t>(Required(name));
    if (!number) throw ServiceError(BadRequest, fmt::format("Field {} is no integer", name));
    return *number;
}

}  // namespace backend
