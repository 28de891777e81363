/*
 * Drives the JSON front end through its providers: binding text to described records, populating
 * existing ones, scoped settings, path lookup and CSV. The provider, the pretty form and the map
 * factory come from nested Scope objects, so the same call can give different text depending on
 * which scopes are alive on the current thread. Tests without a provider scope show the default
 * behaviour. Record and Slot carry unusual initial values, which makes an untouched field visible.
 */
#include "core/json/json_authority.h"

#include <set>
#include <thread>

#include "core/collections/hash_map.h"
#include "core/json/json_library_authority.h"
#include "core/runtime/komponent.h"
#include "core/time/time_interval.h"
#include "support/core_test.h"

namespace core {
namespace {

using testing::HasSubstr;
using Scope = JsonAuthority::Scope;

enum class Mood { Calm, Wild };
DESCRIBE_ENUM(Mood, Calm, Wild)

struct Slot {
    int score = 9;
    std::optional<std::string> name;
    Mood mood = Mood::Calm;

    DESCRIBE(Slot, (), score, name, mood)
};

struct Record {
    int count = -1;
    std::uint64_t large = 1;
    bool flag = false;
    float real = -1;
    std::string text = "old";
    std::vector<std::int64_t> ticks{9};
    std::optional<std::vector<Slot>> slots;
    HashMap<int, std::string> names;
    std::set<int> ids;
    Mood mood = Mood::Calm;
    DateTime date{0, DateTimeKind::Utc};
    TimeInterval wait;
    Json any;
    // Listed as unwritten: it is left out of output but can still be read, as the populate test
    // shows.
    int secret = 0;

    DESCRIBE_WITH_UNWRITTEN(Record, (),
                            (count, large, flag, real, text, ticks, slots, names, ids, mood, date, wait, any), (secret))
};

struct Link {
    std::shared_ptr<Link> next;

    DESCRIBE(Link, (), next)
};

using JsonAuthorityTest = test::CoreTest;

TEST_F(JsonAuthorityTest, BindingConvertsEachFieldOrLeavesIt) {
    // Each row is a field, the value given and the value written back. Halves round to even: 2.5
    // gives 2 and 3.5 gives 4. What does not fit leaves the initial value, and one bad element
    // rejects a whole list, so ticks stays [9]. In slots, a null name becomes empty text while an
    // absent one stays null. Enums are written by name but not read here, so mood stays Calm. A
    // bare number for a date is seconds since 1970.
    const std::array<const char*, 3> cases[] = {
        {"count", "2.5", "2"},
        {"count", "3.5", "4"},
        {"count", "3000000000", "-1"},
        {"count", "1e30", "-1"},
        {"count", R"("12")", "12"},
        {"count", R"("")", "0"},
        {"count", R"("abc")", "-1"},
        {"count", "true", "1"},
        {"count", "{}", "-1"},
        {"large", "-5", "1"},
        {"flag", R"("yes")", "true"},
        {"flag", R"("False")", "false"},
        {"real", R"("0.5")", "0.5"},
        {"text", "null", R"("")"},
        {"text", "1e20", R"("1E+20")"},
        {"ticks", R"([1,"2"])", "[1,2]"},
        {"ticks", R"([1,"x"])", "[9]"},
        {"slots", R"([{"name":null},{"score":1}])",
         R"([{"score":9,"name":"","mood":"Calm"},{"score":1,"name":null,"mood":"Calm"}])"},
        {"slots", "null", "null"},
        {"names", R"({"4":5})", R"({"4":"5"})"},
        {"ids", "[3,1,3]", "[1,3]"},
        {"mood", R"("Wild")", R"("Calm")"},
        {"mood", "1", R"("Calm")"},
        {"date", R"("2024-01-02T03:04:05.0000000Z")", R"("2024-01-02T03:04:05.0000000Z")"},
        {"date", "1.5", R"("1970-01-01T00:00:01.5000000Z")"},
        {"date", "1e300", R"("0001-01-01T00:00:00.0000000Z")"},
        {"wait", R"("2s")", "20000000"},
        {"any", R"([{"a":1}])", R"([{"a":1}])"},
    };
    for (const auto& [field, given, expected] : cases) {
        Record record;
        // Unknown keys are skipped, and the read succeeds even when the one known field could not
        // be converted.
        EXPECT_TRUE(JsonAuthority::TryRead(fmt::format(R"({{"{}":{},"extra":0}})", field, given), record));
        EXPECT_EQ(Json::Parse(JsonAuthority::Write(record))[field].Dump(), expected) << field << " from " << given;
    }
}

TEST_F(JsonAuthorityTest, ReadingMakesAnewAndPopulatingKeepsTheRest) {
    Record record{.count = 5};
    EXPECT_TRUE(JsonAuthority::TryPopulate(R"({"secret":7})", record));
    // An object is refused as well when none of its keys match, and keys are case-sensitive.
    for (const char* refused : {"", "[1]", "4", R"({"Count":1})"})
        EXPECT_FALSE(JsonAuthority::TryPopulate(refused, record));
    EXPECT_EQ(std::pair(record.count, record.secret), std::pair(5, 7));
    EXPECT_FALSE(JsonAuthority::TryRead("4", record));
    // A failed read still replaces the target with a new record, unlike a failed populate, which
    // left count at 5.
    EXPECT_EQ(record.count, -1);
    EXPECT_EQ(JsonAuthority::Read<std::vector<int>>("[1,2]"), (std::vector{1, 2}));

    Komponent& component = Spawn<Komponent>();
    // A component belongs to its scene object and cannot be replaced by a new one, so reading is
    // refused and the log points to TryPopulate.
    EXPECT_FALSE(JsonAuthority::TryRead("{}", component));
    EXPECT_THAT(log.Text(), HasSubstr("use TryPopulate"));
}

TEST_F(JsonAuthorityTest, ScopesNestRestoreOnceAndStayOnTheirThread) {
    int maps = 0;
    Scope pretty(true);
    {
        const Scope pooled([&](std::size_t) { return ++maps, JsonMap(); });
        // The new thread sees neither scope: its text is compact and its map is not counted.
        // Joining at once keeps its work inside the scopes' lifetime.
        std::jthread([] { EXPECT_EQ(JsonAuthority::Write(JsonAuthority::Read("[{}]")), "[{}]"); }).join();
        EXPECT_EQ(JsonAuthority::Write(JsonAuthority::ReadDictionary(R"({"a":[{}]})")->size()), "1");
    }
    EXPECT_EQ(JsonAuthority::Write(JsonAuthority::Read("[{}]")), "[\n  {\n\n  }\n]");
    // Two maps come from the dictionary read, the outer and the inner one. The reads on the thread
    // and after the block would have raised the count had the factory reached them.
    EXPECT_EQ(maps, 2);
    pretty.Dispose();
    EXPECT_FALSE(JsonAuthority::PrettyPrint());
    const Scope later(true);
    // A second Dispose does nothing. If it restored the old settings again, it would switch off
    // the later scope.
    pretty.Dispose();
    EXPECT_TRUE(JsonAuthority::PrettyPrint());
}

TEST_F(JsonAuthorityTest, OtherProvidersPassTextOrFallBack) {
    const Scope none(JsonProvider::None);
    // Nothing is parsed: the raw text, even when broken, is handed back under the key "json".
    EXPECT_EQ(JsonAuthority::ReadDictionary("{x"), (JsonMap{{"json", "{x"}}));
    EXPECT_EQ(JsonAuthority::Write(nullptr), "null");
    EXPECT_TRUE(JsonAuthority::IsValidJson("null") && !JsonAuthority::IsValidJson("{"));

    const Scope engineJson(JsonProvider::EngineJson);
    // Unlike the default provider, this one does bring an enum back from its own output.
    EXPECT_EQ(JsonAuthority::Read<Slot>(JsonAuthority::Write(Slot{.mood = Mood::Wild}))->mood, Mood::Wild);
    EXPECT_EQ(JsonAuthority::ReadArray("[1]"), JsonList{1});
    EXPECT_THAT(log.Text(),
                HasSubstr("EngineJson cannot support ReadArray -> IList; falling back to Provider PlinthJson."));
}

TEST_F(JsonAuthorityTest, TheLibraryIsStrictAndLeavesOutDefaultsAndLoops) {
    const Scope library(JsonProvider::JsonLibrary);
    const std::string text = JsonAuthority::Write(Slot{.score = 0, .mood = Mood::Wild});
    // A value is left out when it is zero for its type, not when it equals the member's initial
    // value. So a score of 0 is dropped and must come back as 0, not 9.
    EXPECT_EQ(text, R"({"mood":1})");
    Slot slot = JsonAuthority::Read<Slot>(text).value();
    EXPECT_EQ(std::pair(slot.score, slot.mood), std::pair(0, Mood::Wild));
    slot.name = "old";
    // The null clears the name, while the absent mood keeps its value. Comments are accepted here.
    EXPECT_TRUE(JsonAuthority::TryPopulate(R"({"name":null /* gone */})", slot));
    EXPECT_EQ(std::pair(slot.name, slot.mood), std::pair(std::optional<std::string>(), Mood::Wild));

    EXPECT_EQ(JsonAuthority::Read(R"({"a":[{"b":1.5}],"c":"é"})").Dump(), R"({"a":[{"b":1.5}],"c":"\u00e9"})");
    EXPECT_EQ(JsonAuthority::ReadDictionary("[1]"), JsonMap());
    // The doubled comma is an error here, whereas the lenient reader skips it.
    EXPECT_THROW(JsonAuthority::ReadArray("[1,,2]"), JsonError);
    // Extreme nesting has to end in an exception, not in an exhausted stack.
    EXPECT_THROW(JsonAuthority::ReadArray(std::string(100'000, '[')), JsonError);

    const auto loop = std::make_shared<Link>();
    // Two links now point at each other. This provider leaves out the link that leads back, while
    // the Plinth writer ends the loop with a null.
    loop->next = std::make_shared<Link>(loop);
    EXPECT_EQ(JsonAuthority::Write(*loop), R"({"next":{}})");
    EXPECT_THAT(PlinthJson::Serialize(*loop), HasSubstr("null"));
    // Breaks the cycle; otherwise the two shared pointers would keep each other alive for good.
    loop->next = nullptr;
}

TEST_F(JsonAuthorityTest, ResolvesPathsAndWritesCsv) {
    const Json game = Json::Parse(R"({"players":[{"name":"Ann"},{"name":"Bo","score":"12"}]})");
    std::string name;
    int score = 0;
    Slot slot;
    // The doubled dot is tolerated. A path may also start with an index when the root is a list,
    // and text converts to the type of the target.
    EXPECT_TRUE(JsonAuthority::ResolvePath(game, "players[1]..name", name) && name == "Bo");
    EXPECT_TRUE(JsonAuthority::ResolvePath(game["players"], "[1].score", score) && score == 12);
    EXPECT_TRUE(JsonAuthority::ResolvePath(game, "players[0]", slot) && slot.name == "Ann");
    // An index past the end, a key on a list and a key on a text all fail without throwing.
    for (const char* path : {"players[5].name", "players.name", "players[0].name.first"}) {
        EXPECT_FALSE(JsonAuthority::ResolvePath(game, path, name)) << path;
    }

    const JsonMap rows[] = {{{"a", 1}, {"b", "say \"hi\""}}, {{"a", true}}};
    // Every cell is quoted, inner quotes are doubled, and a key the second row lacks gives an
    // empty cell.
    EXPECT_EQ(JsonAuthority::WriteCSV(rows), "\"a\",\"b\"\n\"1\",\"say \"\"hi\"\"\"\n\"true\",\"\"\n");
}

}  // namespace
}  // namespace core
