/*
 * Turns described values into JSON text and back by walking their Type. Writer appends the text
 * directly and calls itself for elements and members, while reading first parses the whole text
 * and then lets Read pick a helper by kind. Reading is lenient: a member or element that does not
 * fit is passed over and the rest is still read. ReadJson reports failure for text that cannot be
 * parsed and for an outermost value of the wrong shape.
 */
#include "engine/storage/json.h"

#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/storage/json_bounds.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Kind = Type::Kind;

constexpr int MaxDepth = 64;
constexpr std::size_t IndentWidth = 4;

// A list or nullable is judged by what it holds in the end, so a list of references is left out
// like a single one.
bool IsStored(const Type& type) {
    if (type.element) return IsStored(type.element());
    return type.kind != Kind::Reference && type.kind != Kind::Wiring && type.kind != Kind::Opaque;
}

class Writer {
public:
    explicit Writer(bool pretty) : _pretty(pretty) {}

    std::string Take() { return std::move(_text); }

    void Write(const Type& type, const void* value) {
        // Only pointers that lead in a circle get this deep.
        if (_depth >= MaxDepth) return Put("null");
        switch (type.kind) {
            case Kind::Bool: return Put(type.getInteger(value) ? "true" : "false");
            case Kind::Integer:
            case Kind::Enum: return WriteInteger(type.getInteger(value), type.isUnsigned);
            case Kind::Float: return WriteFloat(type.getFloat(value), type.size == sizeof(float));
            case Kind::Text: return WriteText(*static_cast<const std::string*>(value));
            case Kind::List: return WriteList(type, value);
            case Kind::Nullable: return type.count(value) ? Write(type.element(), type.Item(value, 0)) : Put("null");
            case Kind::Record: return WriteRecord(type, value);
            default: return Put("null");
        }
    }

private:
    void Put(std::string_view text) { _text += text; }

    void WriteInteger(std::int64_t number, bool isUnsigned) {
        // getInteger gives signed 64 bits; the cast brings back the upper half of the unsigned
        // range, so -1 is written as 18446744073709551615.
        Put(isUnsigned ? fmt::to_string(static_cast<std::uint64_t>(number)) : fmt::to_string(number));
    }

    /// JSON has no numbers for infinity and NaN; as texts they read back.
    void WriteFloat(double number, bool isSingle) {
        // Formatted as a float, 0.1f gives 0.1; as a double it would give 0.10000000149011612.
        const std::string digits = isSingle ? fmt::to_string(static_cast<float>(number)) : fmt::to_string(number);
        if (!std::isfinite(number)) return WriteText(digits);
        Put(digits);
        // A whole number such as 3 becomes 3.0 and so stays recognizable as a float; 1e+20 is left
        // alone.
        if (digits.find_first_of(".e") == std::string::npos) Put(".0");
    }

    // The library escapes the text, and its replace mode puts U+FFFD for broken UTF-8 where the
    // default would throw.
    void WriteText(std::string_view text) { Put(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)); }

    void WriteList(const Type& type, const void* list) {
        Open('[');
        const std::size_t count = type.count(list);
        for (std::size_t index = 0; index < count; ++index) {
            BeginItem(index == 0);
            Write(type.element(), type.Item(list, index));
        }
        Close(']', count == 0);
    }

    void WriteRecord(const Type& type, const void* record) {
        if (type.beforeWrite) type.beforeWrite(const_cast<void*>(record));
        Open('{');
        bool isEmpty = true;
        for (const Field& field : type.fields) {
            if (!IsStored(field.type())) continue;
            BeginItem(std::exchange(isEmpty, false));
            fmt::format_to(std::back_inserter(_text), "\"{}\":{}", field.name, _pretty ? " " : "");
            Write(field.type(), field.In(record));
        }
        Close('}', isEmpty);
    }

    void Open(char bracket) {
        _text += bracket;
        ++_depth;
    }

    void BeginItem(bool isFirst) {
        if (!isFirst) _text += ',';
        NewLine();
    }

    void Close(char bracket, bool isEmpty) {
        --_depth;
        if (!isEmpty) NewLine();
        _text += bracket;
    }

    void NewLine() {
        if (_pretty) _text.append("\n").append(_depth * IndentWidth, ' ');
    }

    std::string _text;
    bool _pretty;
    int _depth = 0;
};

std::optional<double> AsFloat(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
    if (!json.is_string()) return std::nullopt;
    const std::string_view text = Trim(json.get_ref<const std::string&>());
    if (EqualsIgnoringCase(text, "true")) return 1;
    if (EqualsIgnoringCase(text, "false")) return 0;
    return ParseNumber<double>(text);
}

std::optional<std::int64_t> AsInteger(const Json& json, const Type& type) {
    // A number above the signed range fits only an unsigned type; there the get below wraps it,
    // 18446744073709551615 to -1, and WriteInteger reverses that.
    const bool isHuge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (isHuge && !type.isUnsigned) return std::nullopt;
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        // Tried before the detour through double, which would turn 9007199254740993 into
        // 9007199254740992.
        if (const auto exact = ParseNumber<std::int64_t>(text)) return exact;
        for (const Enumerator& item : type.enumerators) {
            if (item.name == text) return item.value;
        }
    }
    const std::optional<double> number = AsFloat(json);
    // Written as a negation so that NaN fails too.
    if (!number || !(std::abs(*number) < 0x1p63)) return std::nullopt;
    return SaturatingCast<std::int64_t>(*number);
}

bool Read(const Json& json, const Type& type, void* value);

bool ReadText(const Json& json, std::string& text) {
    if (json.is_structured()) return false;
    // Numbers and booleans are taken as their JSON text, 12 as "12", and null as an empty text.
    text = json.is_string() ? json.get<std::string>() : json.is_null() ? "" : json.dump();
    return true;
}

bool ReadList(const Json& json, const Type& type, void* list) {
    if (!json.is_array() && !json.is_null()) return false;
    type.reset(list, json.size());
    // The list may hold fewer elements than asked for; surplus JSON elements are then ignored.
    const std::size_t count = std::min(json.size(), type.count(list));
    for (std::size_t index = 0; index < count; ++index) Read(json[index], type.element(), type.item(list, index));
    return true;
}

bool ReadNullable(const Json& json, const Type& type, void* value) {
    if (json.is_null()) {
        type.reset(value, 0);
        return true;
    }
    // An empty nullable is given a value to read into, which is taken away again if the JSON does
    // not fit. A value already present is read over, so members that the JSON lacks stay as they
    // were.
    const bool wasEmpty = type.count(value) == 0;
    if (wasEmpty) type.reset(value, 1);
    const bool fits = Read(json, type.element(), type.item(value, 0));
    if (wasEmpty && !fits) type.reset(value, 0);
    return fits;
}

bool ReadRecord(const Json& json, const Type& type, void* record) {
    // Driven by the described fields: those the JSON lacks keep their value, and names unknown to
    // the type are ignored.
    for (const Field& field : type.fields) {
        if (const auto member = json.find(field.name); member != json.end()) {
            Read(*member, field.type(), field.In(record));
        }
    }
    if (type.afterRead) type.afterRead(record);
    return true;
}

/// False, with the value as it was, when the JSON does not fit it.
bool Read(const Json& json, const Type& type, void* value) {
    switch (type.kind) {
        case Kind::Bool: {
            // Numbers other than 0 count as true, so 0.5 is true and the text "false" is false.
            const std::optional<double> number = AsFloat(json);
            return number && type.setInteger(value, *number != 0);
        }
        case Kind::Integer:
        case Kind::Enum: {
            const std::optional<std::int64_t> number = AsInteger(json, type);
            return number && type.setInteger(value, *number);
        }
        case Kind::Float: {
            const std::optional<double> number = AsFloat(json);
            if (number) type.setFloat(value, *number);
            return number.has_value();
        }
        case Kind::Text: return ReadText(json, *static_cast<std::string*>(value));
        case Kind::List: return ReadList(json, type, value);
        case Kind::Nullable: return ReadNullable(json, type, value);
        // The test keeps an array from passing as a record: find on it gives end(), and ReadRecord
        // would report success.
        case Kind::Record: return json.is_object() && ReadRecord(json, type, value);
        default: return false;
    }
}

Json Parse(std::string_view text) {
    if (const char* reason = JsonOutOfBounds(text, MaxDepth)) throw std::runtime_error(reason);
    return Json::parse(text);
}

}  // namespace

std::string WriteJson(const Type& type, const void* value, bool pretty) {
    Writer writer(pretty);
    writer.Write(type, value);
    return writer.Take();
}

bool ReadJson(std::string_view json, const Type& type, void* value, std::string* error) {
    try {
        // Parsing finishes before Read touches the value, so malformed text leaves it unchanged.
        if (Read(Parse(json), type, value)) return true;
        if (error) *error = fmt::format("JSON does not describe a {}", type.name);
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
    }
    return false;
}

}  // namespace engine
