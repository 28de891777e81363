#include "backend/storage/database.h"

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace backend {
namespace {

/// Each statement below has one text, so every call of it reuses what the connection compiled the first time.
class DatabaseTest : public testing::Test {
protected:
    std::vector<std::int64_t> Counts() {
        std::vector<std::int64_t> counts;
        for (const Row& row : database.Query("SELECT count FROM counts ORDER BY name"))
            counts.push_back(row.Integer(0));
        return counts;
    }
    int Add(const std::string& name) { return database.Execute("INSERT INTO names VALUES (?)", {name}); }

    test::TempFolder folder;
    Database database{folder / "test.db"};
};

TEST_F(DatabaseTest, AKeptStatementFollowsTheSchemaThatChangesAfterIt) {
    database.Script("CREATE TABLE names (name TEXT PRIMARY KEY); CREATE TABLE counts (name TEXT, count INTEGER)");
    EXPECT_EQ(Add("ann"), 1);
    EXPECT_EQ(Counts(), std::vector<std::int64_t>());

    // A trigger added after the insert was compiled runs with it, as does one added from another connection.
    database.Script(R"(INSERT INTO counts VALUES ('a', 0);
        CREATE TRIGGER counted AFTER INSERT ON names BEGIN UPDATE counts SET count = count + 1 WHERE name = 'a'; END)");
    EXPECT_EQ(Add("bob"), 1);
    EXPECT_EQ(Counts(), std::vector<std::int64_t>{1});
    Database(folder / "test.db").Script(R"(INSERT INTO counts VALUES ('b', 0);
        CREATE TRIGGER counted_too AFTER INSERT ON names BEGIN UPDATE counts SET count = count + 10 WHERE name = 'b';
        END)");
    EXPECT_EQ(Add("cy"), 1);
    EXPECT_EQ(Counts(), (std::vector<std::int64_t>{2, 10}));

    // A table made anew, with other columns, is read as it is now.
    database.Script(
        "DROP TABLE counts; CREATE TABLE counts (count INTEGER, name TEXT); INSERT INTO counts VALUES (7, 'z')");
    EXPECT_EQ(Counts(), std::vector<std::int64_t>{7});
}

TEST_F(DatabaseTest, AKeptStatementForgetsItsLastValuesAndItsFailures) {
    database.Script("CREATE TABLE names (name TEXT PRIMARY KEY); CREATE TABLE counts (name TEXT, count INTEGER)");
    const auto echo = [&](const std::vector<SqlValue>& values) { return database.QueryOne("SELECT ?", values); };
    EXPECT_EQ(echo({std::string("kept?")})->Text(0), "kept?");
    EXPECT_TRUE(echo({})->IsNull(0));

    // A failed run leaves the statement as good as new, and the transaction around it undone.
    EXPECT_EQ(Add("ann"), 1);
    EXPECT_THROW(database.Transaction([&] {
        Add("bob");
        Add("ann");
    }),
                 std::runtime_error);
    EXPECT_EQ(Add("cy"), 1);
    EXPECT_EQ(database.QueryOne("SELECT group_concat(name) FROM names")->Text(0), "ann,cy");

    // A kept statement that is read no further holds nothing that keeps the table from being dropped.
    EXPECT_EQ(database.Query("SELECT name FROM names").size(), 2u);
    EXPECT_NO_THROW(database.Script("DROP TABLE names"));
    EXPECT_THROW(Add("dee"), std::runtime_error);
}

}  // namespace
}  // namespace backend
