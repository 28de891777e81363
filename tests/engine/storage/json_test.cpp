#include "engine/storage/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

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
    int timesRead = 0;

    void OnAfterDeserialize() { ++timesRead; }

    DESCRIBE(Save, (), id, count, mood, name, tuning, rows, next)
};

TEST(EngineJson, WritesFieldsInOrderAndReadsThemBack) {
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
    EXPECT_EQ(ToJson(save),
              R"({"id":-9007199254740993,"count":3,"mood":1,"name":"12","tuning":{"speed":5.0,"on":true},)"
              R"("rows":[{"speed":1.5,"on":false}],"next":null})");
    EXPECT_EQ(save.timesRead, 1);
}

TEST(EngineJson, BadTextChangesNothing) {
    std::string deep;
    for (int level = 0; level < 20'000; ++level) deep += R"({"count":9,"next":)";
    deep += "null" + std::string(20'000, '}');
    for (const std::string json :
         {"", "[]", "null", R"({"count": 9)", R"({"count": 9} x)", "{\"\xFF\":1}", deep.c_str()}) {
        Save save;
        std::string error;
        EXPECT_FALSE(OverwriteFromJson(json, save, &error)) << json.substr(0, 20);
        EXPECT_EQ(save.count, 3);
        EXPECT_NE(error, "");
    }

    Save save;
    EXPECT_FALSE(OverwriteFromJson(std::string_view("{\"count\": 9}\0{", 14), save)) << "the NUL is not the end";
    EXPECT_EQ(save.count, 3);
}

}  // namespace
}  // namespace engine
