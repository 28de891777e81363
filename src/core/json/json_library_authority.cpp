#include "core/json/json_library_authority.h"

#include <algorithm>
#include <limits>
#include <ostream>

#include <nlohmann/json.hpp>

#include "core/json/json_authority.h"
#include "core/json/json_binder.h"
#include "core/logging/konsole.h"

namespace core {

namespace {

using Token = nlohmann::ordered_json;
using Kind = engine::Type::Kind;

/// Builds generic values straight from what the library's parser reports, so none of its tokens is ever left in them.
class Genericizer final : public nlohmann::json_sax<Token> {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(Token::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonAuthority::JsonObjMaker()(1)); }
    bool start_array(std::size_t) override { return Open(JsonAuthority::JsonArrMaker()(1)); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        _open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The library's own message quotes the text, which may hold secrets.
        throw JsonError(fmt::format("Malformed JSON at byte {}.", position));
    }

private:
    bool Open(Json container) {
        if (_open.size() == Json::MaxDepth) throw JsonError("The JSON is nested too deeply.");
        _open.push_back({"", std::move(container)});
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(container));
    }

    bool Put(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (JsonMap* map = _open.back().value.If<JsonMap>()) {
            map->Set(std::move(_open.back().key), std::move(value));
        } else {
            _open.back().value.If<JsonList>()->push_back(std::move(value));
        }
        return true;
    }

    /// Each unfinished container, with the name of the member that is being read.
    std::vector<JsonMember> _open;
};

/// Turns described values into the library's tokens.
class Tokenizer {
public:
    explicit Tokenizer(const JsonSerializerSettings& settings) : _settings(settings) {}

    Token Make(JsonData data) {
        const std::pair<const engine::Type*, const void*> identity(&data.type, data.value);
        if (_path.size() >= Json::MaxDepth || std::ranges::find(_path, identity) != _path.end()) return nullptr;
        _path.push_back(identity);
        Token token = data.type.writeJson ? MakePlain(data) : MakeByKind(data);
        _path.pop_back();
        return token;
    }

private:
    static Token MakePlain(JsonData data) { return Token::parse(PlinthJson::Serialize(data)); }

    Token MakeByKind(JsonData data) {
        const engine::Type& type = data.type;
        switch (type.kind) {
            case Kind::Enum: return type.getInteger(data.value);
            case Kind::Float: return type.getFloat(data.value);
            case Kind::Nullable:
                return type.count(data.value) ? Make({type.element(), type.Item(data.value, 0)}) : Token();
            case Kind::List: return MakeList(data);
            case Kind::Record: return MakeRecord(data);
            default: return type.forEach ? MakeContainer(data) : MakePlain(data);
        }
    }

    Token MakeList(JsonData list) {
        Token token = Token::array();
        for (std::size_t i = 0; i < list.type.count(list.value); ++i) {
            token.push_back(Make({list.type.element(), list.type.Item(list.value, i)}));
        }
        return token;
    }

    Token MakeContainer(JsonData container) {
        const engine::Type& type = container.type;
        Token token = type.key ? Token::object() : Token::array();
        type.forEach(container.value, [&](const void* key, const void* item) {
            if (!key) return token.push_back(Make({type.element(), item}));
            if (const auto name = PlinthJson::KeyText({type.key(), key})) token[*name] = Make({type.element(), item});
        });
        return token;
    }

    Token MakeRecord(JsonData record) {
        Token token = Token::object();
        if (_settings.explicitTypes) token["$type"] = record.type.name;
        for (const engine::Field& field : record.type.fields) {
            if (!field.isWritten) continue;
            Token member = Make({field.type(), field.In(record.value)});
            const bool isZero = field.type().kind != Kind::Nullable && (member == 0 || member == false);
            if ((_settings.omitNulls && member.is_null()) || (_settings.omitDefaults && isZero)) continue;
            token[std::string(field.name)] = std::move(member);
        }
        return token;
    }

    const JsonSerializerSettings& _settings;
    std::vector<std::pair<const engine::Type*, const void*>> _path;
};

/// Null, after a report, for malformed text.
Json ParseOrReport(std::string_view rawJson) {
    try {
        return JsonLibraryAuthority::GenericParse(rawJson);
    } catch (const JsonError& error) {
        Konsole::NFE(error);
        return {};
    }
}

JsonBinder Binder() {
    return JsonBinder(JsonBinder::Rules::Library);
}

}  // namespace

JsonSerializerSettings& JsonLibraryAuthority::SerializerSettings() {
    thread_local JsonSerializerSettings settings;
    return settings;
}

JsonSerializerSettings JsonLibraryAuthority::EnableExplicitTypes(JsonSerializerSettings settings, bool enable) {
    settings.explicitTypes = enable;
    return settings;
}

std::string JsonLibraryAuthority::Serialize(JsonData obj, const JsonSerializerSettings* serializer) {
    const JsonSerializerSettings& settings = serializer ? *serializer : SerializerSettings();
    return Tokenizer(settings).Make(obj).dump(settings.indented ? 2 : -1);
}

void JsonLibraryAuthority::SerializeTo(std::ostream& stream, JsonData data, const JsonSerializerSettings* serializer) {
    stream << Serialize(data, serializer) << std::flush;
}

Json JsonLibraryAuthority::GenericParse(std::string_view rawJson) {
    if (engine::Trim(rawJson).empty()) return {};
    Genericizer genericizer;
    Token::sax_parse(rawJson, &genericizer, Token::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(genericizer.result);
}

JsonMap JsonLibraryAuthority::GenericParseObject(std::string_view rawJson) {
    Json parsed = GenericParse(rawJson);
    return parsed.IsMap() ? std::move(*parsed.If<JsonMap>()) : JsonAuthority::JsonObjMaker()(1);
}

JsonList JsonLibraryAuthority::GenericParseArray(std::string_view rawJson) {
    Json parsed = GenericParse(rawJson);
    return parsed.IsList() ? std::move(*parsed.If<JsonList>()) : JsonAuthority::JsonArrMaker()(1);
}

Json JsonLibraryAuthority::DeserializeStream(std::istream& stream) {
    return GenericParse(ReadToEnd(stream));
}

bool JsonLibraryAuthority::TryDeserializeObject(std::string_view rawJson, JsonTarget obj) {
    const Json parsed = ParseOrReport(rawJson);
    return !parsed.IsNull() && Binder().ConvertValue(parsed, obj);
}

bool JsonLibraryAuthority::TryDeserializeStream(std::istream& stream, JsonTarget obj) {
    return TryDeserializeObject(ReadToEnd(stream), obj);
}

bool JsonLibraryAuthority::TryDeserializeOverwrite(std::string_view rawJson, JsonTarget obj) {
    const Json parsed = ParseOrReport(rawJson);
    if (parsed.IsMap()) Binder().ReflectFields(parsed.AsMap(), obj);
    return parsed.IsMap();
}

bool JsonLibraryAuthority::TryMakeObject(const JsonMap& data, JsonTarget obj) {
    return Binder().ConvertValue(data, obj);
}

}  // namespace core
