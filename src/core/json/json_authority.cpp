/*
 * Sends reads and writes of JSON to the back end that the calling thread has selected, with
 * PlinthJson standing in for some jobs the engine's JSON cannot do. Provider, layout and container
 * makers sit in one thread-local record, which Scope saves, changes and puts back. The typed
 * templates in the header make or reset a value and pass it on to ReadNew or TryReadNew, which
 * choose the back end. Path lookup and CSV output work on values that are already parsed.
 */
#include "core/json/json_authority.h"

#include <ostream>

#include "core/json/json_library_authority.h"
#include "core/logging/konsole.h"
#include "core/text/parsing.h"
#include "engine/storage/json.h"

namespace core {

namespace {

struct Settings {
    JsonProvider provider = JsonAuthority::DefaultProvider;
    bool prettyPrint = false;
    JsonAuthority::ObjMaker objMaker = &JsonAuthority::DefaultObjMaker;
    JsonAuthority::ArrMaker arrMaker = &JsonAuthority::DefaultArrMaker;
};

// A new thread starts from the defaults above, not from the settings of the thread that started
// it.
thread_local Settings settings;

constexpr std::string_view CannotMakeMap =
    "EngineJson cannot support {0} -> IDictionary; falling back to Provider {1}.";
constexpr std::string_view CannotMakeList = "EngineJson cannot support {0} -> IList; falling back to Provider {1}.";
constexpr std::string_view CannotMakeGeneric =
    "EngineJson cannot support {0} -> (anonymous/generic type); falling back to Provider {1}.";

/// The engine's JSON knows described types alone.
void WarnOfFallback(std::string_view pattern, std::string_view operation) {
    if (settings.provider != JsonProvider::EngineJson) return;
    Konsole::Warn<JsonProvider>(engine::Format(pattern, operation, engine::EnumName(JsonProvider::PlinthJson)));
}

template <class T>
std::optional<T> Take(Json json) {
    if (T* value = json.If<T>()) return std::move(*value);
    return std::nullopt;
}

bool AcceptsText(const engine::Type& type) {
    return &type == &engine::TypeOf<std::string>() || &type == &engine::TypeOf<Json>();
}

/// What reading means without a provider.
bool PassText(std::string_view text, JsonTarget obj) {
    // The text itself is the value and is not parsed: {"a":1} arrives in a std::string as those
    // seven characters.
    return AcceptsText(obj.type) && PlinthJson::ConvertValue(text, obj);
}

bool ReadWithEngine(std::string_view json, JsonTarget obj) {
    std::string error;
    if (engine::ReadJson(json, obj.type, obj.value, &error)) return true;
    Konsole::NFE(JsonError(error));
    return false;
}

void AppendCsvLine(std::string& csv, std::span<const std::string> colNames, auto fieldOf) {
    for (const std::string& name : colNames) {
        // Quotes are doubled, so a"b becomes "a""b". The last column is found by address, not by
        // content, so a repeated name does not end the line early. Without names nothing is
        // written, not even a line break.
        csv += fmt::format("\"{}\"{}", engine::ReplaceAll(fieldOf(name), "\"", "\"\""),
                           &name == &colNames.back() ? '\n' : ',');
    }
}

}  // namespace

JsonAuthority::Scope::Scope(JsonProvider provider, bool prettyPrint, ObjMaker objMaker, ArrMaker arrMaker)
    : m_Provider(Provider()), m_WasPretty(PrettyPrint()), m_ObjMaker(JsonObjMaker()), m_ArrMaker(JsonArrMaker()) {
    // The initialisers have saved the old settings by now; changing one before that would make
    // Dispose restore the new value.
    SetPrettyPrint(prettyPrint);
    TrySetProvider(provider);
    if (objMaker) settings.objMaker = std::move(objMaker);
    if (arrMaker) settings.arrMaker = std::move(arrMaker);
}

void JsonAuthority::Scope::Dispose() {
    // A second call does nothing, so the destructor cannot undo settings made after an early
    // Dispose. Scopes must end on their own thread and in reverse order, since each puts back what
    // it found at its start.
    if (!std::exchange(m_Disposable, false)) return;
    TrySetProvider(m_Provider);
    SetPrettyPrint(m_WasPretty);
    settings.objMaker = std::move(m_ObjMaker);
    settings.arrMaker = std::move(m_ArrMaker);
}

JsonProvider JsonAuthority::Provider() {
    return settings.provider;
}

bool JsonAuthority::TrySetProvider(JsonProvider provider) {
    settings.provider = provider;
    return true;
}

bool JsonAuthority::PrettyPrint() {
    return settings.prettyPrint;
}

void JsonAuthority::SetPrettyPrint(bool pretty) {
    settings.prettyPrint = pretty;
    // Write hands this back end no layout flag, so it has to learn of a change here. Code that
    // assigned the field directly would leave it out of step.
    JsonLibraryAuthority::SetPrettyPrint(pretty);
}

const JsonAuthority::ObjMaker& JsonAuthority::JsonObjMaker() {
    return settings.objMaker;
}

const JsonAuthority::ArrMaker& JsonAuthority::JsonArrMaker() {
    return settings.arrMaker;
}

JsonMap JsonAuthority::DefaultObjMaker(std::size_t capacity) {
    JsonMap map;
    map.Reserve(capacity);
    return map;
}

JsonList JsonAuthority::DefaultArrMaker(std::size_t capacity) {
    JsonList list;
    list.reserve(capacity);
    return list;
}

std::string JsonAuthority::Write(JsonData data, const JsonSerializerSettings* serializer) {
    switch (Provider()) {
        case JsonProvider::None: return PlinthJson::KeyText(data).value_or("null");
        case JsonProvider::JsonLibrary: return JsonLibraryAuthority::Serialize(data, serializer);
        case JsonProvider::EngineJson:
            if (data.type.kind == engine::Type::Kind::Record)
                return engine::WriteJson(data.type, data.value, PrettyPrint());
            [[fallthrough]];
        default: return PlinthJson::Serialize(data, PrettyPrint());
    }
}

std::ostream& JsonAuthority::Write(JsonData data, std::ostream& writer, const JsonSerializerSettings* serializer) {
    if (Provider() == JsonProvider::None) return writer << PlinthJson::KeyText(data).value_or("");
    return writer << Write(data, serializer) << std::flush;
}

Json JsonAuthority::Read(std::string_view json) {
    WarnOfFallback(CannotMakeGeneric, "Read");
    if (Provider() != JsonProvider::None && Provider() != JsonProvider::JsonLibrary)
        return PlinthJson::Deserialize(json);
    Json value;
    // Under None this yields a text value with the whole input, so [1] comes back as text and not
    // as a list.
    TryReadNew(json, value);
    return value;
}

std::optional<JsonMap> JsonAuthority::ReadDictionary(std::string_view json) {
    WarnOfFallback(CannotMakeMap, "ReadDictionary");
    if (Provider() == JsonProvider::JsonLibrary) return JsonLibraryAuthority::GenericParseObject(json);
    if (Provider() != JsonProvider::None) return Take<JsonMap>(PlinthJson::Deserialize(json));
    // Only None gets this far. The unparsed text becomes the single member "json", in a map from
    // the current maker.
    JsonMap map = JsonObjMaker()(1);
    map.Set("json", json);
    return map;
}

std::optional<JsonList> JsonAuthority::ReadArray(std::string_view json) {
    WarnOfFallback(CannotMakeList, "ReadArray");
    if (Provider() == JsonProvider::JsonLibrary) return JsonLibraryAuthority::GenericParseArray(json);
    if (Provider() != JsonProvider::None) return Take<JsonList>(PlinthJson::Deserialize(json));
    JsonList list = JsonArrMaker()(1);
    list.emplace_back(json);
    return list;
}

bool JsonAuthority::IsValidJson(std::string_view json) {
    // Parse gives null both for the word null and for text it cannot read, so the word needs a
    // test of its own.
    return json == "null" || !Json::Parse(json).IsNull();
}

bool JsonAuthority::ReadNew(std::string_view json, JsonTarget obj) {
    if (Provider() == JsonProvider::None || Provider() == JsonProvider::JsonLibrary) return TryReadNew(json, obj);
    if (Provider() == JsonProvider::EngineJson && obj.type.kind == engine::Type::Kind::Record)
        return ReadWithEngine(json, obj);
    WarnOfFallback(CannotMakeGeneric, "Read");
    const Json parsed = PlinthJson::Deserialize(json);
    PlinthJson::Bind(parsed, obj);
    // Bind's answer is not used: [1] read as an int parses, so the caller gets true and a value
    // still at 0.
    return !parsed.IsNull();
}

bool JsonAuthority::TryReadNew(std::string_view json, JsonTarget obj) {
    switch (Provider()) {
        case JsonProvider::None: return PassText(json, obj);
        case JsonProvider::JsonLibrary: return JsonLibraryAuthority::TryDeserializeObject(json, obj);
        case JsonProvider::EngineJson: return ReadWithEngine(json, obj);
        default: return !json.empty() && PlinthJson::Bind(PlinthJson::Deserialize(json), obj);
    }
}

bool JsonAuthority::TryPopulate(std::string_view json, JsonTarget obj) {
    // Checked before the choice of back end, so an empty text leaves obj as it is under all of
    // them.
    if (json.empty()) return false;
    switch (Provider()) {
        case JsonProvider::None: return PassText(json, obj);
        case JsonProvider::JsonLibrary: return JsonLibraryAuthority::TryDeserializeOverwrite(json, obj);
        case JsonProvider::EngineJson: return ReadWithEngine(json, obj);
        default: return PlinthJson::TryDeserializeOverwrite(json, obj);
    }
}

bool JsonAuthority::ReflectNew(const JsonMap& data, JsonTarget obj) {
    if (Provider() == JsonProvider::JsonLibrary) return JsonLibraryAuthority::TryMakeObject(data, obj);
    return PlinthJson::ReflectFields(data, obj);
}

const Json* JsonAuthority::ResolvePath(const Json& objectOrArray, std::string_view path) {
    if (!objectOrArray.IsMap() && !objectOrArray.IsList()) return nullptr;
    const Json* current = &objectOrArray;
    for (const std::string_view part : engine::Split(path, '.')) {
        // Skipping empty parts makes "a..b" the same as "a.b", and an empty path the root itself.
        if (part.empty()) continue;
        int index = 0;
        int bracket = 0;
        if (part.ends_with(']') && Parsing::TryParseLastIndex(part, index, bracket)) {
            // For "players[2].name", the first part gives index 2 and bracket 7, so "players" is
            // looked up and its third item taken; "name" is then a plain lookup. When the current
            // value is a list, as with "[2]" at the root, the index applies to it directly. A
            // missing name yields the shared null, whose list is empty, so index 2 finds nothing.
            const JsonList& list = (current->IsList() ? *current : (*current)[part.substr(0, bracket)]).AsList();
            current = std::cmp_less(index, list.size()) ? &list[index] : nullptr;
        } else {
            current = current->AsMap().Find(part);
        }
        if (!current) break;
    }
    // Points into objectOrArray, so it lasts only while that value is unchanged.
    return current;
}

bool JsonAuthority::ConvertResolved(const Json& found, JsonTarget value) {
    if (found.IsMap() && !value.If<Json>()) return ReflectNew(found.AsMap(), value);
    // ConvertValue would otherwise store the list's JSON text in the string.
    if (found.IsList() && value.If<std::string>()) return false;
    return !found.IsNull() && PlinthJson::ConvertValue(found, value);
}

std::string JsonAuthority::WriteCSV(std::span<const JsonMap> rows, std::span<const std::string> colNames) {
    std::vector<std::string> firstRowNames;
    if (colNames.empty() && !rows.empty()) {
        for (const JsonMember& member : rows.front()) firstRowNames.push_back(member.key);
        // The span refers to firstRowNames, which must therefore live until the end of the
        // function. Names that appear only in later rows get no column.
        colNames = firstRowNames;
    }
    std::string csv;
    AppendCsvLine(csv, colNames, std::identity());
    // A row that lacks one of the names gives null there, which is written as an empty quoted
    // field.
    for (const JsonMap& row : rows)
        AppendCsvLine(csv, colNames, [&](const std::string& name) { return row[name].ToText(); });
    return csv;
}

void JsonAuthority::WriteCSV(std::ostream& toStream, std::span<const std::string> colNames,
                             std::span<const JsonMap> rows) {
    if (!colNames.empty()) toStream << WriteCSV(rows, colNames);
}

Json JsonAuthority::Deserialize(std::string_view json, ObjMaker mapMaker, ArrMaker listMaker) {
    // The scope's destructor puts the makers back even when Read throws.
    const Scope scope(std::move(mapMaker), std::move(listMaker));
    return Read(json);
}

Json JsonAuthority::DeserializeStream(std::istream& source, ObjMaker mapMaker, ArrMaker listMaker) {
    return Deserialize(ReadToEnd(source), std::move(mapMaker), std::move(listMaker));
}

std::optional<JsonMap> JsonAuthority::DeserializeObject(std::string_view json, ObjMaker mapMaker, ArrMaker listMaker) {
    const Scope scope(std::move(mapMaker), std::move(listMaker));
    return ReadDictionary(json);
}

std::optional<JsonList> JsonAuthority::DeserializeArray(std::string_view json, ObjMaker mapMaker, ArrMaker listMaker) {
    const Scope scope(std::move(mapMaker), std::move(listMaker));
    return ReadArray(json);
}

void JsonAuthority::RefuseEngineObject(std::string_view typeName, std::string_view operation) {
    Konsole::Error(fmt::format("[{}] Engine objects cannot be passed to JsonAuthority.{}; use TryPopulate instead.",
                               typeName, operation));
}

void JsonAuthority::WarnIfUnreadable(const engine::Type& type) {
    // Without a provider only a std::string or a Json can take the raw text. This warns and lets
    // the read go on.
    if (Provider() != JsonProvider::None || AcceptsText(type)) return;
    Konsole::Warn(fmt::format("[{}] JsonProvider is set to None", type.name));
}

}  // namespace core
