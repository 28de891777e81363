// Feeds one text to both JSON readers, the typed binding and the core library's parsers.

#include <cstdlib>
#include <map>
#include <set>

#include "core/collections/lists.h"
#include "core/json/json_authority.h"
#include "core/json/json_library_authority.h"
#include "core/text/parsing.h"
#include "core/text/serial_version.h"
#include "core/text/strings.h"
#include "core/time/date_times.h"
#include "core/time/time_interval.h"
#include "engine/net/web_request.h"
#include "max_length.h"

namespace {

using namespace core;

enum class Mood : std::uint8_t { Calm, Wild = 2 };
DESCRIBE_ENUM(Mood, Calm, Wild)

/// A field of every kind that the binding knows, under names short enough to be guessed.
struct Node {
    bool b = false;
    char c = 0;
    std::int16_t i = 0;
    std::uint64_t u = 0;
    float f = 0;
    std::optional<std::string> s;
    Mood e = Mood::Calm;
    Vec2 p;
    DateTime d;
    TimeSpan t;
    TimeInterval w;
    SerialVersion v;
    std::array<double, 2> a{};
    std::map<int, std::set<std::string>> m;
    Json j;
    std::shared_ptr<Node> n;
    std::vector<Node> l;

    DESCRIBE(Node, (), b, c, i, u, f, s, e, p, d, t, w, v, a, m, j, n, l)
};

/// Asks for every member of a reply as each kind that callers read out of one.
void FindEveryKind(const JsonMap& reply) {
    for (const auto& [key, ignored] : reply) {
        bool flag = false;
        int number = 0;
        std::int64_t large = 0;
        float real = 0;
        std::string word;
        DateTime date;
        JsonMap nested;
        Lists::Find(reply, key, flag);
        Lists::Find(reply, key, number);
        Lists::Find(reply, key, large);
        Lists::Find(reply, key, real);
        Lists::Find(reply, key, word);
        Lists::Find(reply, key, date);
        if (Lists::Find(reply, key, nested)) FindEveryKind(nested);
    }
}

void FuzzJson(std::string_view text) {
    // The first writing mends bad bytes and so may merge names; from then on nothing may change.
    const Json value = Json::Parse(Json::Parse(text).Dump());
    if (Json::Parse(value.Dump(true)) != value) std::abort();
    if (JsonLibraryAuthority::GenericParse(value.Dump()) != value) std::abort();
    JsonAuthority::ResolvePath(value, text.substr(text.rfind(' ') + 1));
    if (value.IsMap()) FindEveryKind(value.AsMap());

    Node node;
    PlinthJson::Bind(Json::Parse(text), node);
    JsonLibraryAuthority::TryDeserializeOverwrite(text, node);
    JsonLibraryAuthority::GenericParse(PlinthJson::Serialize(node));
}

void FuzzParsers(std::string_view text) {
    float real = 0;
    double precise = 0;
    int number = 0;
    std::int64_t large = 0;
    TimeSpan span;
    engine::Rgba32 color;
    Parsing::TryParseFloat(text, real);
    Parsing::TryParseDouble(text, precise);
    Parsing::TryParseInt32(text, number);
    Parsing::TryParseInt64(text, large);
    Parsing::TryParseHex(text, number);
    Parsing::TryParseHex(text, large);
    Parsing::TryParseNextIndex(text, number);
    Parsing::TryParseLastIndex(text, number);
    Parsing::TryParseTimezoneOffset(text, real);
    Parsing::TryParseTimezoneOffset(text, span);
    Parsing::TryParseColor32(text, color);
    TimeInterval::SmolParse(text).ToString();
    DateTime::TryParseExact(text, "ddd, dd MMM yyyy HH:mm:ss.fffK");
    Strings::RemoveHypertextTags(text);
    try {
        DateTimes::FromISO8601(text);
    } catch (const FormatException&) {
    }
    try {
        Strings::FromBase64(text);
    } catch (const FormatException&) {
    }

    std::vector<std::pair<std::string, int>> parts;
    const SerialVersion version(text);
    version.SplitParts(parts);
    version.ToSemverString();
    version.DeepCompareTo(SerialVersion::ExtractOSVersion(text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // As much as a reply holds: the texts come in replies.
    return fuzz::MaxLength(argc, argv, engine::WebRequest::MaxReplyBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    FuzzJson({data, size});
    FuzzParsers({data, size});
    return 0;
}
