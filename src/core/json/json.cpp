/*
 * Converts, compares and prints a value held as a variant of seven kinds. The As methods hand back
 * what is stored, or a fallback when the kind does not suit, and the To methods build on them to
 * convert between kinds. Text is parsed and written by PlinthJson; nothing here walks the syntax
 * itself.
 */
#include "core/json/json.h"

#include <cmath>

#include "core/json/plinth_json.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace core {

namespace {

template <class T>
const T& OrEmpty(const T* value) {
    // One constant for each type, shared by all callers, so the As methods can return a reference
    // even when there is no value to refer to.
    static const T empty;
    return value ? *value : empty;
}

}  // namespace

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    // The parameter already owns its value, so j = j["a"] still works when this assignment
    // destroys the old tree that held "a".
    _value = std::move(other._value);
    return *this;
}

Json Json::Parse(std::string_view text) {
    try {
        return PlinthJson::Deserialize(text);
    } catch (const JsonError&) {
        return {};
    }
}

std::string Json::Dump(bool pretty) const {
    return PlinthJson::Serialize(*this, pretty);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? *If<bool>() : fallback;
}

std::int64_t Json::AsInt(std::int64_t fallback) const {
    if (IsInt()) return *If<std::int64_t>();
    return IsDouble() ? engine::SaturatingCast<std::int64_t>(*If<double>()) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsDouble()) return *If<double>();
    return IsInt() ? static_cast<double>(*If<std::int64_t>()) : fallback;
}

const std::string& Json::AsText() const {
    return OrEmpty(If<std::string>());
}

const JsonList& Json::AsList() const {
    return OrEmpty(If<JsonList>());
}

const JsonMap& Json::AsMap() const {
    return OrEmpty(If<JsonMap>());
}

std::optional<bool> Json::ToBool() const {
    if (IsBool()) return AsBool();
    if (IsNumber()) return AsDouble() != 0;
    if (!IsText()) return std::nullopt;
    // Only the first character counts: "0.5" and "false" are false, "no" is true.
    return !AsText().empty() && std::string_view("0fF").find(AsText().front()) == std::string_view::npos;
}

std::optional<std::int64_t> Json::ToInt() const {
    if (IsInt()) return AsInt();
    if (IsBool()) return AsBool() ? 1 : 0;
    if (IsText()) return AsText().empty() ? 0 : engine::ParseNumber<std::int64_t>(AsText());
    if (!IsDouble()) return std::nullopt;
    const double rounded = std::nearbyint(AsDouble());
    // 2^63 itself does not fit, hence the strict upper bound; a NaN fails both comparisons and
    // gives nothing.
    if (rounded >= -0x1p63 && rounded < 0x1p63) return engine::SaturatingCast<std::int64_t>(rounded);
    return std::nullopt;
}

std::optional<double> Json::ToDouble() const {
    if (IsNumber()) return AsDouble();
    if (IsBool()) return AsBool() ? 1 : 0;
    if (IsText()) return AsText().empty() ? 0 : engine::ParseNumber<double>(AsText());
    return std::nullopt;
}

std::string Json::ToText() const {
    return IsText() || IsNull() ? AsText() : Dump();
}

const Json& Json::operator[](std::size_t index) const {
    return index < AsList().size() ? AsList()[index] : Null();
}

bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

const Json& Json::Null() {
    return OrEmpty<Json>(nullptr);
}

}  // namespace core
