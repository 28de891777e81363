/*
 * Covers the JSON value types and the Plinth reader and writer at the level of exact text. Many
 * cases parse a text and dump it again, so an expected string reflects both reader and writer.
 * Json::Parse turns a malformed escape into null where PlinthJson::Deserialize throws. Records are
 * written through their descriptions, which fix the order of fields and which of them stay out.
 */
#include <deque>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "core/collections/hash_map.h"
#include "core/json/plinth_json.h"
#include "core/json/static_members.h"
#include "core/time/time_interval.h"

namespace core {
namespace {

TEST(JsonMapTest, KeepsInsertionOrderAtAnySize) {
    for (const int size : {5, 500}) {
        JsonMap map;
        for (int i = size; i > 0; --i) map.Set(std::to_string(i), i);
        // Setting an existing key to null keeps its place; only RemoveNulls takes it out. With "3"
        // and "4" gone, the tail reads 5, 2, 1 and then the merged key.
        map.Set("3", nullptr);
        EXPECT_FALSE(map.Add("2", "refused"));
        EXPECT_TRUE(map.Remove("4"));
        map.RemoveNulls();
        // With false, the merge keeps the values already there and adds only new keys.
        map.Merge({{"1", "kept"}, {"", "new"}}, false);
        EXPECT_TRUE(Json(map).Dump().ends_with(R"("5":5,"2":2,"1":1,"":"new"})"));
        // The lookup must give the address of the very entry being iterated, also after the
        // removals have changed positions.
        for (const auto& [key, value] : map) EXPECT_EQ(map.Find(key), &value);
        EXPECT_FALSE(map.Contains("4"));
    }
}

TEST(JsonValueTest, ReadingNeverFailsAndAPartMayReplaceTheWhole) {
    Json json = JsonMap{{"a", JsonList{1.9, "12"}}};
    EXPECT_TRUE(json["b"][3]["c"].IsNull());
    EXPECT_EQ(json["a"][0].AsInt(), 1);
    // AsInt does not convert text and gives the fallback; ToInt parses it.
    EXPECT_EQ(json["a"][1].AsInt(-1), -1);
    EXPECT_EQ(json["a"][1].ToInt(), 12);
    // The right side lives inside the value being replaced, so it must outlast the release of the
    // old content.
    json = json["a"];
    EXPECT_EQ(json.Dump(), R"([1.9,"12"])");
}

TEST(JsonReaderTest, ReadsLeniently) {
    // Missing or doubled commas are forgiven, but an unknown word in a list spoils the whole text,
    // while as an object's value it only becomes null. A repeated key keeps its first place and
    // takes the last value. Numbers that are malformed or too large become 0, such as one past the
    // largest int64. Half of a surrogate pair is replaced by U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"", "null"},
        {" \t\u00a0", "null"},
        {"[1,,2,]", "[1,2]"},
        {"[1\u20032 true\u00a0null]", "[1,2,true,null]"},
        {R"({"a":1 "b":2,"a":3,"":4})", R"({"a":3,"b":2,"":4})"},
        {R"({"a":[x],"b":1})", "null"},
        {R"({"a" 1})", "null"},
        {"{a:1}", "null"},
        {"[tru]", "null"},
        {R"({"a":tru})", R"({"a":null})"},
        {"[1}]", "[1,null]"},
        {"[1:2]", "null"},
        {"[[1:2],3]", "null"},
        {"12 34", "12"},
        {"{}xyz", "{}"},
        {"[1e5,1E+5,-0,007,1.2.3,-,12abc,1e999,-nan(e)]", "[100000,100000,0,7,0,0,0,0,0]"},
        {"[9223372036854775807,9223372036854775808]", "[9223372036854775807,0]"},
        {"+1", "null"},
        {R"("a\qb\/\é")", R"("ab/")"},
        {R"("abc)", R"("abc")"},
        {R"("a\)", R"("a")"},
        {R"("\u00E9\ud83d\udc0d")", R"("\u00e9\ud83d\udc0d")"},
        {R"("\ud83d\u0041\udc0d")", R"("\ufffdA\ufffd")"},
        {R"("\u12)", "null"},
        {"[1,2", "null"},
        {R"({"a":)", "null"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(PlinthJson::Deserialize(text).Dump(), expected) << text;
    // The number stays a double although it would be dumped as 1.
    EXPECT_TRUE(Json::Parse("1.0").IsDouble());
    EXPECT_THROW(PlinthJson::Deserialize(R"("\u12xy")"), JsonError);
    EXPECT_TRUE(Json::Parse(R"("\u12xy")").IsNull());
}

TEST(JsonReaderTest, DepthIsBoundedBothWays) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const Json deepest = Json::Parse(nested(Json::MaxDepth));
    EXPECT_EQ(deepest.Dump(), nested(Json::MaxDepth));
    EXPECT_TRUE(Json::Parse(nested(Json::MaxDepth + 1)).IsNull());
    EXPECT_TRUE(Json::Parse(nested(1'000'000)).IsNull());
    // The extra list around the deepest value makes one level too many, so the writer puts null
    // where the innermost list would be, right after the last permitted bracket.
    EXPECT_EQ(Json(JsonList(1, deepest)).Dump(), nested(Json::MaxDepth).insert(Json::MaxDepth, "null"));
}

TEST(JsonWriterTest, WritesNumbersAndTextsInTheirWireForm) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // A float is widened to double first, which brings out the digits of 0.1f. Exponents begin at
    // 1E+15 and below 0.0001, and infinity and NaN have no JSON form, so they become null.
    EXPECT_EQ(Json(JsonList{0.1f, 0.5, 1.0, 1e14, 1e15, 1e20, 0.0001, 0.00001, infinity, infinity * 0}).Dump(),
              "[0.10000000149011612,0.5,1,100000000000000,1E+15,1E+20,0.0001,1E-05,null,null]");
    // The output is pure ASCII: the snake becomes a surrogate pair, and the stray byte 0xFF
    // becomes U+FFFD.
    EXPECT_EQ(Json("\"\\\t\v/\x7Fé🐍\xFF").Dump(), R"("\"\\\t\u000b/\u007f\u00e9\ud83d\udc0d\ufffd")");
    EXPECT_EQ(PlinthJson::Serialize(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(PlinthJson::Serialize('"'), R"("\"")");
}

TEST(JsonWriterTest, PrettyFormIndentsByTwo) {
    const Json json = JsonMap{{"a", JsonMap{}}, {"b", JsonList{true, nullptr}}};
    EXPECT_EQ(json.Dump(true), "{\n  \"a\": {\n\n  },\n  \"b\": [\n    true,\n    null\n  ]\n}");
}

enum class Side { None = 0, Left = 1, Right = 2, Top = 4 };
DESCRIBE_ENUM(Side, None, Left, Right, Top)

struct Written {
    std::optional<std::string> id;
    // Values combine as flags: 5 is Left plus Top and is written with both names, while 8 has no
    // name and is written as a number.
    std::deque<Side> sides{Side::Left, Side(5), Side(8)};
    HashMap<int, bool> hashed{{7, true}};
    // One second is 10,000,000 ticks of 100 nanoseconds.
    std::map<Side, TimeSpan> spans{{Side::Top, TimeSpan(0, 0, 1)}};
    DateTime date{2024, 1, 2, 3, 4, 5, DateTimeKind::Utc};
    TimeInterval frames = TimeInterval::OfFrames(60);
    int secret = 1;

    DESCRIBE_WITH_UNWRITTEN(Written, (), (id, sides, hashed, spans, date, frames), (secret))
};

TEST(JsonWriterTest, WritesDescribedRecordsInOrder) {
    EXPECT_EQ(PlinthJson::Serialize(Written()),
              R"({"id":null,"sides":["Left","Left, Top","8"],"hashed":{"7":true},"spans":{"Top":10000000},)"
              R"("date":"2024-01-02T03:04:05.0000000Z","frames":"60f"})");
}

struct Tuning {
    static inline Side side = Side::Top;
    static inline int secret = 1;
    // Described, but without an object there is no value to write, so it does not appear in the
    // dump.
    int perObject = 2;
    static std::string Name() { return "fast"; }
    // Returns nothing and so is not a getter; the dump passes over it.
    static void Reset() {}

    DESCRIBE_WITH_UNWRITTEN(Tuning, (), (Name, Reset, side, perObject), (secret))
};

TEST(JsonWriterTest, AClassIsDumpedByItsStaticFieldsAndThenItsGetters) {
    // Fields come before getters even though Name is listed first in the description.
    EXPECT_EQ(PlinthJson::Serialize(StaticMembersOf<Tuning>()), R"({"side":"Top","Name":"fast"})");
}

}  // namespace
}  // namespace core
