/*
 * Fills C++ values from parsed JSON, guided by the engine's type descriptions. Bind, ReflectFields
 * and ConvertValue are the ways in; they lead to Fill, which handles the special types and leaves
 * the rest to FillByKind, and that comes back to Fill for items, fields and wrapped values.
 * ConvertValue and Insert work on a default-made value first, so a failed conversion does not
 * reach the target. One binder carries the rules and the nesting depth through the whole
 * recursion.
 */
#include "core/json/json_binder.h"

#include <algorithm>

#include "core/json/plinth_json.h"
#include "core/logging/konsole.h"
#include "core/time/date_times.h"

namespace core {

using Kind = engine::Type::Kind;

namespace {

/// Dates and self-reading types report a bad value by throwing, which here only fails that one value.
bool Attempt(auto convert) {
    try {
        return convert();
    } catch (const std::exception&) {
        return false;
    }
}

bool WithDefault(const engine::Type& type, auto use) {
    bool result = false;
    if (type.withDefault) type.withDefault([&](void* value) { result = use(JsonTarget(type, value)); });
    return result;
}

template <class T>
bool Store(const std::optional<T>& value, T& target) {
    if (value) target = *value;
    return value.has_value();
}

bool FillInteger(const Json& value, JsonTarget fresh) {
    const engine::Type& type = fresh.type;
    if (type.isUnsigned && type.size == sizeof(std::uint64_t) && value.IsText()) {
        const auto large = engine::ParseNumber<std::uint64_t>(value.AsText());
        // 18446744073709551615 is too large for ToInt, so it is parsed as unsigned and passed on
        // as the std::int64_t with the same bits, -1.
        if (large) return type.setInteger(fresh.value, static_cast<std::int64_t>(*large));
    }
    const std::optional<std::int64_t> number = value.ToInt();
    return number && (*number >= 0 || !type.isUnsigned) && type.setInteger(fresh.value, *number);
}

bool FillEnum(const Json& value, JsonTarget fresh) {
    for (const auto& [name, number] : fresh.type.enumerators) {
        // A value that is no text compares as an empty one, so 2 falls through to FillInteger, as
        // does the text "2".
        if (engine::EqualsIgnoringCase(name, value.AsText())) return fresh.type.setInteger(fresh.value, number);
    }
    return FillInteger(value, fresh);
}

std::optional<DateTime> ToDate(const Json& value) {
    // The kind of number decides the meaning: 1700000000 is read as a binary date, 1700000000.0 as
    // seconds of Unix time.
    if (value.IsInt()) return DateTime::FromBinary(value.AsInt());
    if (value.IsDouble()) return DateTimes::FromUnixSeconds(value.AsDouble());
    if (value.IsText()) return DateTimes::FromISO8601(value.AsText());
    return std::nullopt;
}

// Bind asks for an exact match, not a convertible one: a top-level 12 binds to std::int64_t but
// not to double, although ConvertValue would take it for either. A list also suits a container
// that inserts items without keys.
bool IsOfType(const Json& value, JsonTarget target) {
    switch (value.GetKind()) {
        case Json::Kind::Null: return false;
        case Json::Kind::Bool: return target.If<bool>();
        case Json::Kind::Int: return target.If<std::int64_t>();
        case Json::Kind::Double: return target.If<double>();
        case Json::Kind::Text: return target.If<std::string>();
        case Json::Kind::List: return target.type.kind == Kind::List || (target.type.insert && !target.type.key);
        case Json::Kind::Map: return target.If<JsonMap>();
    }
    return false;
}

}  // namespace

bool JsonBinder::Bind(const Json& parsed, JsonTarget fresh) {
    if (fresh.If<Json>() || IsOfType(parsed, fresh)) return Fill(parsed, fresh);
    // This runs outside Attempt, so an exception from the type reaches the caller here, while in
    // Fill it only fails the value.
    if (fresh.type.readJson) return fresh.type.readJson(fresh.value, &parsed);
    return parsed.IsMap() && ReflectFields(parsed.AsMap(), fresh);
}

bool JsonBinder::ReflectFields(const JsonMap& data, JsonTarget target) {
    if (target.type.readJson) {
        const Json whole = data;
        return Attempt([&] { return target.type.readJson(target.value, &whole); });
    }
    if (JsonMap* map = target.If<JsonMap>()) {
        // Names already in the target keep their values; only missing ones are added.
        map->Merge(data, false);
        return true;
    }
    if (target.type.key) {
        return std::ranges::all_of(data, [&](const JsonMember& member) {
            // The key goes through Fill like a value, so "7" can become an int key. The first
            // member that fails ends the loop, with the earlier ones already inserted.
            const Json key = member.key;
            return Insert(&key, member.value, target);
        });
    }
    bool matched = false;
    for (const engine::Field& field : target.type.fields) {
        const Json* member = data.Find(field.name);
        if (member) ConvertValue(*member, {field.type(), field.In(target.value)});
        // Counts names found, not values converted: "x" for an int field leaves the field alone
        // and still gives true.
        matched = matched || member;
    }
    return matched;
}

bool JsonBinder::ConvertValue(const Json& value, JsonTarget target) {
    return WithDefault(target.type, [&](JsonTarget fresh) {
        if (!Fill(value, fresh)) return false;
        // Fill accepts a null without touching the fresh value, so for an int or a record this
        // copies the type's default over the target.
        target.type.copy(target.value, fresh.value);
        return true;
    });
}

bool JsonBinder::Fill(const Json& value, JsonTarget fresh) {
    if (_depth > Json::MaxDepth) return false;
    // A nullable wraps the same JSON value and adds no level, so the depth follows the nesting of
    // the JSON alone.
    const int step = fresh.type.kind == Kind::Nullable ? 0 : 1;
    _depth += step;
    const bool filled = Attempt([&] {
        if (Json* json = fresh.If<Json>()) return Store<Json>(value, *json);
        if (value.IsNull() && fresh.type.kind != Kind::Nullable) return true;
        if (DateTime* date = fresh.If<DateTime>()) return Store(ToDate(value), *date);
        if (TimeSpan* span = fresh.If<TimeSpan>()) return value.IsInt() && Store({TimeSpan(value.AsInt())}, *span);
        // An empty text gives the terminating zero, and "abc" gives 'a'.
        if (char* character = fresh.If<char>(); character && value.IsText())
            return Store({value.AsText()[0]}, *character);
        return (fresh.type.readJson && fresh.type.readJson(fresh.value, &value)) || FillByKind(value, fresh);
    });
    _depth -= step;
    return filled;
}

bool JsonBinder::FillByKind(const Json& value, JsonTarget fresh) {
    const engine::Type& type = fresh.type;
    switch (type.kind) {
        case Kind::Bool: return Store(value.ToBool(), *fresh.If<bool>());
        case Kind::Integer: return FillInteger(value, fresh);
        // Under the Plinth rules an enum is refused here, and ConvertValue then leaves the field
        // as it was.
        case Kind::Enum: return _rules == Rules::Library && FillEnum(value, fresh);
        case Kind::Text: return Store({value.ToText()}, *fresh.If<std::string>());
        case Kind::Float: {
            const std::optional<double> number = value.ToDouble();
            if (number) type.setFloat(fresh.value, *number);
            return number.has_value();
        }
        case Kind::Nullable: {
            // Null reads as an empty text or a default record; only other things can stay absent.
            const Kind inner = type.element().kind;
            const bool hasDefault = _rules == Rules::Plinth && (inner == Kind::Text || inner == Kind::Record);
            if (value.IsNull() && !hasDefault) return true;
            // One element has to exist before it can be filled. With hasDefault, a null then
            // leaves it present at its default value.
            type.reset(fresh.value, 1);
            return Fill(value, {type.element(), type.item(fresh.value, 0)});
        }
        case Kind::List: return value.IsList() && FillList(value.AsList(), fresh);
        case Kind::Record:
        case Kind::Opaque:
            if (value.IsMap()) return FillRecord(value.AsMap(), fresh);
            if (value.IsList()) return type.insert && !type.key && FillList(value.AsList(), fresh);
            return value.IsText() && type.parse && type.parse(value.AsText(), fresh.value);
        case Kind::Reference:
        case Kind::Wiring: return false;
    }
    return false;
}

bool JsonBinder::FillList(const JsonList& items, JsonTarget fresh) {
    const engine::Type& type = fresh.type;
    if (type.insert) return std::ranges::all_of(items, [&](const Json& item) { return Insert(nullptr, item, fresh); });
    type.reset(fresh.value, items.size());
    // The smaller count covers a target that does not grow to fit: if its count stays at 2,
    // [1,2,3] fills both items and ignores the 3.
    for (std::size_t i = 0; i < std::min(items.size(), type.count(fresh.value)); ++i) {
        if (!Fill(items[i], {type.element(), type.item(fresh.value, i)})) return false;
    }
    return true;
}

bool JsonBinder::FillRecord(const JsonMap& data, JsonTarget fresh) {
    if (fresh.type.kind != Kind::Record) return ReflectFields(data, fresh);
    if (_rules == Rules::Library) {
        // Its writer leaves out what is zero, whatever the field's own initial value.
        for (const engine::Field& field : fresh.type.fields) {
            // The empty braces make a null, so this sets each written field to its type's default
            // before the data is laid over it.
            if (field.isWritten) ConvertValue({}, {field.type(), field.In(fresh.value)});
        }
    }
    ReflectFields(data, fresh);
    return true;
}

bool JsonBinder::Insert(const Json* key, const Json& item, JsonTarget container) {
    const engine::Type& type = container.type;
    return WithDefault(type.element(), [&](JsonTarget madeItem) {
        const auto insert = [&](const void* madeKey) {
            type.insert(container.value, madeKey, madeItem.value);
            return true;
        };
        // Item and key are both converted before insert runs, so a key that fails adds nothing to
        // the container.
        if (!Fill(item, madeItem)) return false;
        if (!key) return insert(nullptr);
        return WithDefault(type.key(),
                           [&](JsonTarget madeKey) { return Fill(*key, madeKey) && insert(madeKey.value); });
    });
}

bool PlinthJson::Bind(const Json& parsed, JsonTarget target) {
    return JsonBinder(JsonBinder::Rules::Plinth).Bind(parsed, target);
}

bool PlinthJson::ReflectFields(const JsonMap& data, JsonTarget target) {
    return JsonBinder(JsonBinder::Rules::Plinth).ReflectFields(data, target);
}

bool PlinthJson::ConvertValue(const Json& value, JsonTarget target) {
    return JsonBinder(JsonBinder::Rules::Plinth).ConvertValue(value, target);
}

bool PlinthJson::TryDeserializeOverwrite(std::string_view json, JsonTarget obj) {
    const Json parsed = Deserialize(json);
    if (!parsed.IsMap()) return false;
    // ReflectFields would keep the existing members of a JsonMap, so these two targets are
    // replaced whole instead.
    return obj.If<Json>() || obj.If<JsonMap>() ? ConvertValue(parsed, obj) : ReflectFields(parsed.AsMap(), obj);
}

void PlinthJson::WarnNotConstructible(std::string_view typeName) {
    Konsole::Warn(fmt::format("[{}] Given type is not default constructible!", typeName));
}

}  // namespace core
