/*
 * Rebuilds tables from the flat rows of a reply. GetParsedData walks the rows and AddRow files
 * each under its dataType, once DictionaryFromDataValueString has cut the text into pairs and
 * KeyValueFromDelimitedString has cut each pair in two. Rows of one table need not stand together,
 * since the table is looked up by name each time. Broken pairs are dropped quietly, but a member
 * of the wrong kind throws and the whole result is lost.
 */
#include "app/flights/flights_server_response_parser.h"

#include "app/util/string_extensions.h"
#include "core/foundation/exceptions.h"

namespace app {
namespace {

using core::Json;
using core::JsonList;
using core::JsonMap;

/// The two pairs by which a row of a key/value table names a field and gives its value.
struct FieldRow {
    std::string_view key;
    std::string_view value;
};

/// The words count wherever they stand in the row, also inside a value.
std::optional<FieldRow> AsFieldRow(std::string_view row) {
    for (const FieldRow form : {FieldRow{"ConfigKey", "ConfigValue"}, FieldRow{"key", "value"}}) {
        if (row.find(form.key) != row.npos && row.find(form.value) != row.npos) return form;
    }
    return std::nullopt;
}

const std::string& RequireText(const Json& value, std::string_view name) {
    if (!value.IsText()) throw core::FormatException(fmt::format("Unable to parse {}", name));
    return value.AsText();
}

/// A table's first row decides whether it is a list or an object; a row of the other kind adds nothing.
void AddRow(JsonMap& tables, const std::string& tableName, std::string_view row) {
    const std::optional<FieldRow> field = AsFieldRow(row);
    // Made before the pairs are read, so a table whose rows hold no usable pairs still appears,
    // empty.
    tables.Add(tableName, field ? Json(JsonMap()) : Json(JsonList()));
    Json& table = *tables.Find(tableName);

    JsonMap pairs = FlightsServerResponseParser::DictionaryFromDataValueString(row, ";");
    if (pairs.empty()) return;
    if (!field) {
        if (JsonList* records = table.If<JsonList>()) records->emplace_back(std::move(pairs));
    } else if (pairs.Contains(field->key) && pairs.Contains(field->value)) {
        // With dataType "Shop", the row "key=speed;value=3" gives {"Shop":{"speed":"3"}}, the
        // number staying text. With "value=-" that pair is already gone, so speed is not set at
        // all.
        if (JsonMap* fields = table.If<JsonMap>()) fields->Set(pairs[field->key].AsText(), pairs[field->value]);
    }
}

}  // namespace

JsonMap FlightsServerResponseParser::GetParsedData(const JsonMap& result) {
    JsonMap tables;
    // An absent member is no error: its part is left out of the tables.
    if (const Json* flight = result.Find("flight")) tables.Set("FlightVersion", RequireText(*flight, "flight version"));

    if (const Json* rows = result.Find("summaryData")) {
        if (!rows->IsList()) throw core::FormatException("Unable to parse summaryData");
        for (const Json& row : rows->AsList()) {
            AddRow(tables, RequireText(row["dataType"], "dataType"), RequireText(row["dataValue"], "dataValue"));
        }
    }

    if (const Json* hash = result.Find("lastUpdateHash")) {
        tables.Set("LastUpdateHash", RequireText(*hash, "last update hash"));
    }
    return tables;
}

JsonMap FlightsServerResponseParser::DictionaryFromDataValueString(std::string_view dataValue,
                                                                   std::string_view delimiter) {
    JsonMap pairs;
    for (const std::string_view piece : StringExtensions::SplitNonEmpty(dataValue, delimiter)) {
        auto [key, value] = KeyValueFromDelimitedString(piece, "=");
        if (!key.empty() && !CheckIgnoreValue(value)) pairs.Set(std::move(key), std::move(value));
    }
    return pairs;
}

std::pair<std::string, std::string> FlightsServerResponseParser::KeyValueFromDelimitedString(
    std::string_view categoryString, std::string_view delimiter) {
    const auto parts = StringExtensions::SplitNonEmpty(categoryString, delimiter);
    // "a=b=c" has three parts and is refused, so a value with the delimiter inside it is dropped
    // together with its key.
    if (parts.size() != 2) return {};
    return {std::string(parts[0]), std::string(parts[1])};
}

}  // namespace app
