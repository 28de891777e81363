#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace core {

class Json;
struct JsonMember;

using JsonList = std::vector<Json>;

/// Named values in the order they were added. `[]` only reads, and gives null for a missing name; Set writes.
///
///     JsonMap log{{"name", "start"}, {"score", 12}};
///     log.Set("skins", JsonList{1, 2});
///     for (const auto& [key, value] : log) ...
class JsonMap {
public:
    JsonMap();
    JsonMap(std::initializer_list<JsonMember> members);
    JsonMap(const JsonMap& other);
    JsonMap(JsonMap&& other) noexcept;
    /// The new map may be a part of the old one.
    JsonMap& operator=(JsonMap other) noexcept;
    ~JsonMap();

    const Json& operator[](std::string_view key) const;
    /// Null when the name is missing. Good until the next change of the map.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// A name that is already there keeps its place and takes the new value.
    Json& Set(std::string key, Json value);
    /// False, and no change, when the name is already there.
    bool Add(std::string key, Json value);
    bool Remove(std::string_view key);
    void RemoveNulls();
    /// Takes the members of `other` that are missing here, and with `overwrite` all of them.
    void Merge(const JsonMap& other, bool overwrite = true);
    void Clear();
    void Reserve(std::size_t capacity);

    std::size_t size() const;
    bool empty() const;
    const JsonMember* begin() const;
    const JsonMember* end() const;

    /// The order of the members plays no part.
    bool operator==(const JsonMap& other) const;

private:
    Json& Append(std::string&& key, Json&& value);
    void Reindex();
    std::size_t SlotOf(std::string_view key) const;

    std::vector<JsonMember> _members;
    /// A hash table of positions counted from 1. A small map has none and is searched in order.
    std::vector<std::uint32_t> _index;
};

/// A value whose kind is known only at run time: what a reply, a saved table or an analytics record is made of. It is
/// copied deeply. Reading never fails, so `reply["result"]["code"].AsText()` is safe whatever the reply holds.
class Json {
public:
    enum class Kind { Null, Bool, Int, Double, Text, List, Map };

    /// No reader or writer goes deeper than this many containers.
    static constexpr int MaxDepth = 128;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool value) : _value(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    template <std::floating_point Float>
    Json(Float value) : _value(static_cast<double>(value)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(JsonList list) : _value(std::move(list)) {}
    Json(JsonMap map) : _value(std::move(map)) {}
    template <class T>
    requires(!std::same_as<T, Json>) Json(const std::vector<T>& items) : _value(JsonList(items.begin(), items.end())) {}
    template <class T>
    requires(!std::same_as<T, Json>) Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    /// The new value may be a part of the old one.
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Reads with the library's lenient reader. Never throws: what cannot be read is null.
    static Json Parse(std::string_view text);
    /// The JSON text, in ASCII.
    std::string Dump(bool pretty = false) const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// The value if it is exactly a bool, std::int64_t, double, std::string, JsonList or JsonMap; otherwise null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&_value);
    }

    // The value, or for another kind the fallback or an empty one. The two kinds of number stand in for each other; a
    // double is truncated.
    bool AsBool(bool fallback = false) const;
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsText() const;
    const JsonList& AsList() const;
    const JsonMap& AsMap() const;

    // The value converted from whichever kind it has, so "12" is 12; nothing when it cannot be.
    /// A text is true unless it is empty or begins with "0", "f" or "F".
    std::optional<bool> ToBool() const;
    /// A double goes to the nearest integer, ties to even. An empty text is 0.
    std::optional<std::int64_t> ToInt() const;
    std::optional<double> ToDouble() const;
    /// A text as it is, null as an empty text, and anything else as its JSON.
    std::string ToText() const;

    /// Null for a missing member or item, and for a value that is no map or list.
    const Json& operator[](std::string_view key) const { return AsMap()[key]; }
    const Json& operator[](std::size_t index) const;
    bool Contains(std::string_view key) const { return AsMap().Contains(key); }

    /// The kinds must agree too: 1 is not 1.0.
    bool operator==(const Json& other) const;

    static const Json& Null();

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, JsonList, JsonMap> _value;
};

struct JsonMember {
    std::string key;
    Json value;
};

inline std::size_t JsonMap::size() const {
    return _members.size();
}
inline bool JsonMap::empty() const {
    return _members.empty();
}
inline const JsonMember* JsonMap::begin() const {
    return _members.data();
}
inline const JsonMember* JsonMap::end() const {
    return _members.data() + _members.size();
}

/// A type that reads itself from a parsed value, and says whether it took it. Typed binding then leaves its fields be.
template <class T>
concept IReadJson = requires(T& value, const Json& json) {
    { value.ReadJson(json) } -> std::same_as<bool>;
};

/// A type that gives its own JSON text, which the writer inserts unchanged.
template <class T>
concept IWriteJson = requires(const T& value, bool pretty) {
    { value.WriteJson(pretty) } -> std::same_as<std::string>;
};

}  // namespace core
