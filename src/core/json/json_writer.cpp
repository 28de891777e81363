#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>

#include "core/json/plinth_json.h"
#include "core/text/recycled_string_builder.h"
#include "core/text/strings.h"
#include "core/time/date_times.h"
#include "engine/base/unicode.h"

namespace core {

using engine::Enumerator;
using Kind = engine::Type::Kind;

namespace {

constexpr int IndentIncrement = 2;

/// An enumeration that only counts upwards has no combinations.
bool HasFlags(std::span<const Enumerator> names) {
    const auto isGap = [](const Enumerator& a, const Enumerator& b) { return b.value - 1 > a.value; };
    return std::ranges::adjacent_find(names, isGap) != names.end();
}

/// Its name, the names of its flags, or else its number.
std::string EnumText(std::span<const Enumerator> names, std::int64_t value) {
    const auto exact = std::ranges::find(names, value, &Enumerator::value);
    if (exact != names.end()) return std::string(exact->name);

    std::vector<Enumerator> descending(names.begin(), names.end());
    std::ranges::stable_sort(descending, std::greater(), &Enumerator::value);
    std::string text;
    std::int64_t rest = value;
    for (const auto& [name, bits] : descending) {
        if (bits == 0 || (rest & bits) != bits) continue;
        rest &= ~bits;
        text = text.empty() ? std::string(name) : fmt::format("{}, {}", name, text);
    }
    return rest == 0 && !text.empty() && HasFlags(names) ? text : std::to_string(value);
}

}  // namespace

class PlinthJson::RecursiveSerializer {
public:
    RecursiveSerializer(std::string& out, bool pretty) : _out(out), _pretty(pretty) {}

    void WriteValue(JsonData data) {
        if (const auto* json = data.If<Json>()) return Write(*json);
        if (const auto* map = data.If<JsonMap>()) return Write(*map);
        if (const auto* text = data.If<std::string_view>()) return Write(*text);
        if (const auto* character = data.If<char>()) return Write(std::string_view(character, 1));
        if (const auto* span = data.If<TimeSpan>()) return Write(span->Ticks());
        if (const auto* date = data.If<DateTime>()) {
            return Write(std::string_view(DateTimes::ToISO8601(date->ToUniversalTime())));
        }
        if (data.type.writeJson) {
            _out += data.type.writeJson(data.value, _pretty);
        } else {
            WriteByKind(data.type, data.value);
        }
    }

private:
    void WriteByKind(const engine::Type& type, const void* value) {
        switch (type.kind) {
            case Kind::Bool: return Write(type.getInteger(value) != 0);
            case Kind::Integer:
                if (type.isUnsigned) return Write(static_cast<std::uint64_t>(type.getInteger(value)));
                return Write(type.getInteger(value));
            case Kind::Float: return Write(type.getFloat(value));
            case Kind::Text: return Write(std::string_view(*static_cast<const std::string*>(value)));
            case Kind::Enum: return Write(std::string_view(EnumText(type.enumerators, type.getInteger(value))));
            case Kind::List: return WriteArray(type, value);
            case Kind::Nullable:
                if (type.count(value) == 0) return WriteNull();
                return WriteValue({type.element(), type.Item(value, 0)});
            case Kind::Record: return WriteReflectedFields(type, value);
            case Kind::Reference:
            case Kind::Wiring: return WriteNull();
            case Kind::Opaque: return type.forEach ? WriteContainer(type, value) : Write(type.name);
        }
    }

    void WriteArray(const engine::Type& type, const void* list) {
        Enclose("[]", [&] {
            for (std::size_t i = 0; i < type.count(list); ++i) {
                BeginItem();
                WriteValue({type.element(), type.Item(list, i)});
            }
        });
    }

    void WriteContainer(const engine::Type& type, const void* container) {
        Enclose(type.key ? "{}" : "[]", [&] {
            type.forEach(container, [&](const void* key, const void* item) {
                if (key) {
                    const std::optional<std::string> name = KeyText({type.key(), key});
                    if (!name) return;
                    BeginMember(*name);
                } else {
                    BeginItem();
                }
                WriteValue({type.element(), item});
            });
        });
    }

    void WriteReflectedFields(const engine::Type& type, const void* record) {
        Enclose("{}", [&] {
            for (const engine::Field& field : type.fields) {
                if (!field.isWritten) continue;
                BeginMember(field.name);
                WriteValue({field.type(), field.In(record)});
            }
        });
    }

    void Write(const Json& json) {
        switch (json.GetKind()) {
            case Json::Kind::Null: return WriteNull();
            case Json::Kind::Bool: return Write(json.AsBool());
            case Json::Kind::Int: return Write(json.AsInt());
            case Json::Kind::Double: return Write(json.AsDouble());
            case Json::Kind::Text: return Write(std::string_view(json.AsText()));
            case Json::Kind::List: return Write(json.AsList());
            case Json::Kind::Map: return Write(json.AsMap());
        }
    }

    void Write(const JsonList& list) {
        Enclose("[]", [&] {
            for (const Json& item : list) {
                BeginItem();
                Write(item);
            }
        });
    }

    void Write(const JsonMap& map) {
        Enclose("{}", [&] {
            for (const auto& [key, value] : map) {
                BeginMember(key);
                Write(value);
            }
        });
    }

    void WriteNull() { _out += "null"; }
    void Write(std::integral auto value) { fmt::format_to(std::back_inserter(_out), "{}", value); }
    void Write(double value) { _out += std::isfinite(value) ? Strings::ToInvariant(value) : "null"; }

    void Write(std::string_view text) {
        constexpr std::string_view escaped = "\b\t\n\f\r\"\\";
        constexpr std::string_view letters = "btnfr\"\\";
        _out += '"';
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            if (c >= ' ' && c <= '~' && c != '"' && c != '\\') {
                _out += text[at++];
            } else if (const std::size_t which = escaped.find(c); which != escaped.npos) {
                _out += {'\\', letters[which]};
                ++at;
            } else {
                WriteCodeUnits(engine::NextCodePoint(text, at));
            }
        }
        _out += '"';
    }

    void WriteCodeUnits(std::uint32_t codePoint) {
        if (codePoint > 0xFFFF) {
            WriteCodeUnits(0xD800 + ((codePoint - 0x10000) >> 10));
            WriteCodeUnits(0xDC00 + (codePoint & 0x3FF));
        } else {
            fmt::format_to(std::back_inserter(_out), "\\u{:04x}", codePoint);
        }
    }

    void Enclose(std::string_view brackets, auto writeContent) {
        if (_depth == Json::MaxDepth) return WriteNull();
        ++_depth;
        _out += brackets.front();
        if (_pretty) _out += '\n';
        _isFirst = true;
        writeContent();
        _isFirst = false;
        --_depth;
        if (_pretty) _out += '\n';
        Indent();
        _out += brackets.back();
    }

    void BeginItem() {
        if (!std::exchange(_isFirst, false)) _out += _pretty ? ",\n" : ",";
        Indent();
    }

    void BeginMember(std::string_view name) {
        BeginItem();
        Write(name);
        _out += _pretty ? ": " : ":";
    }

    void Indent() {
        if (_pretty) _out.append(_depth * IndentIncrement, ' ');
    }

    std::string& _out;
    const bool _pretty;
    int _depth = 0;
    bool _isFirst = true;
};

std::string PlinthJson::Serialize(JsonData obj, bool pretty) {
    RecycledStringBuilder builder;
    RecursiveSerializer(*builder, pretty).WriteValue(obj);
    return *builder;
}

void PlinthJson::SerializeTo(std::ostream& writer, JsonData obj, bool pretty) {
    writer << Serialize(obj, pretty) << std::flush;
}

std::optional<std::string> PlinthJson::KeyText(JsonData key) {
    const std::string json = Serialize(key);
    if (json == "null") return std::nullopt;
    return json.starts_with('"') ? Deserialize(json).AsText() : json;
}

}  // namespace core
