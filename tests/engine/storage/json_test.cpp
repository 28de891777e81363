/*
 * Checks that described structs survive the trip to JSON text and back, that overwriting an
 * existing object converts or skips values one by one, and that broken text leaves the object as
 * it was. A second group tests the bounded parsers underneath, which refuse text nested deeper
 * than a given number of levels.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/json_bounds.h"

namespace engine {
namespace {

// Not described by name, and so written as its number.
enum class Mood { Calm, Hungry };

struct Tuning {
    float speed = 0.1f;
    bool on = false;

    DESCRIBE(Tuning, (), speed, on)
};

struct Save {
    std::int64_t id = 0;
    int count = 3;
    Mood mood = Mood::Calm;
    std::string name;
    Tuning tuning;
    std::vector<Tuning> rows;
    std::shared_ptr<Save> next;
    // Left out of DESCRIBE, so it never appears in the JSON and counts only how often the hook
    // ran.
    int timesRead = 0;

    void OnAfterDeserialize() { ++timesRead; }

    DESCRIBE(Save, (), id, count, mood, name, tuning, rows, next)
};

TEST(EngineJson, WritesFieldsInOrderAndReadsThemBack) {
    // The id is 2^53 + 1, which a double cannot hold; a detour through floating point would show
    // as a last digit of 2.
    const std::string json = ToJson(Save{.id = 9007199254740993, .mood = Mood::Hungry, .name = "\"é\n", .rows = {{2}}});
    EXPECT_EQ(json, R"({"id":9007199254740993,"count":3,"mood":1,"name":"\"é\n","tuning":{"speed":0.1,"on":false},)"
                    R"("rows":[{"speed":2.0,"on":false}],"next":null})");
    EXPECT_EQ(ToJson(FromJson<Save>(json).value()), json);
    EXPECT_EQ(ToJson(Tuning(), true), "{\n    \"speed\": 0.1,\n    \"on\": false\n}");
    EXPECT_TRUE(std::isnan(FromJson<Tuning>(ToJson(Tuning{NAN})).value().speed));
}

TEST(EngineJson, OverwritingConvertsTextsAndKeepsWhatIsNotNamedOrDoesNotFit) {
    Save save{.tuning = {.speed = 5}, .rows = {{1}, {2}}};
    ASSERT_TRUE(OverwriteFromJson(R"({"id": "-9007199254740993", "count": 5000000000, "mood": "1", "name": 12,
        "tuning": {"on": "True"}, "rows": [{"speed": "1.5"}], "next": 4, "unknown": []})",
                                  save));
    // A count beyond int and a number for an object pointer do not fit, so the old values stay.
    // The two old rows give way to the single new one, while tuning is merged and keeps its speed
    // of 5.
    EXPECT_EQ(ToJson(save),
              R"({"id":-9007199254740993,"count":3,"mood":1,"name":"12","tuning":{"speed":5.0,"on":true},)"
              R"("rows":[{"speed":1.5,"on":false}],"next":null})");
    // Once for the object as a whole, not once for each field.
    EXPECT_EQ(save.timesRead, 1);
}

TEST(EngineJson, BadTextChangesNothing) {
    std::string deep;
    for (int level = 0; level < 20'000; ++level) deep += R"({"count":9,"next":)";
    deep += "null" + std::string(20'000, '}');
    // Several of these offer a count of 9 before they go wrong, so a reader that stored values
    // while parsing would be caught by the check for 3. The deep text is passed as a C string
    // because the list needs elements of one type.
    for (const std::string json :
         {"", "[]", "null", R"({"count": 9)", R"({"count": 9} x)", "{\"\xFF\":1}", deep.c_str()}) {
        Save save;
        std::string error;
        EXPECT_FALSE(OverwriteFromJson(json, save, &error)) << json.substr(0, 20);
        EXPECT_EQ(save.count, 3);
        EXPECT_NE(error, "");
    }

    Save save;
    // The length is given since a view made from the bare literal would stop at the NUL and see
    // valid JSON.
    EXPECT_FALSE(OverwriteFromJson(std::string_view("{\"count\": 9}\0{", 14), save)) << "the NUL is not the end";
    EXPECT_EQ(save.count, 3);
}

TEST(BoundedJson, ATextNestedPastTheBoundIsRefusedWhateverItsStringsHold) {
    const auto nested = [](int depth, std::string_view inside = "1") {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    const struct {
        std::string text;
        int bound;
        bool isRead;
    } cases[] = {
        {nested(3), 3, true},
        {nested(4), 3, false},
        {R"({"a":{"b":{}}})", 3, true},
        {R"({"a":{"b":{"c":[]}}})", 3, false},
        {"7", 0, true},
        {"[]", 0, false},
        // Brackets in a string are text, also after an escaped quote; an escaped backslash ends no string.
        {R"({"a":"[[[[{{{{"})", 1, true},
        {R"({"a":"\"[[[[{{"})", 1, true},
        {R"(["\\",[[1]]])", 2, false},
        {nested(1'000'000), MaxJsonDepth, false},
        {nested(MaxJsonDepth), MaxJsonDepth, true},
        {"[[1]", 3, false},
        {std::string("{\"a\":1}\0{", 9), 3, false},
    };
    // Both parsers must agree. Depth counts open brackets of either kind, so a bare 7 passes at
    // bound 0 and "[]" does not. In the case with the escaped backslash the string closes at once,
    // and the brackets behind it reach depth 3 against a bound of 2.
    for (const auto& [text, bound, isRead] : cases) {
        const nlohmann::json tree = ParseBoundedJson(text, bound);
        EXPECT_EQ(!tree.is_discarded(), isRead) << text.substr(0, 40) << " within " << bound;
        EXPECT_EQ(!ParseBoundedOrderedJson(text, bound).is_discarded(), isRead) << text.substr(0, 40);
    }
    // The bracket inside the string adds no depth, and the values can still be read at exactly the
    // bound.
    EXPECT_EQ(ParseBoundedJson(R"({"a":"[","b":[2]})", 2)["b"][0], 2);
}

}  // namespace
}  // namespace engine
