#include <random>

#include "backend/storage/table_bounds.h"
#include "support/engine_test.h"

namespace backend {
namespace {

constexpr TableBound Notes = {"notes", 10, 1000, 24, "title body"};

constexpr Sql NoteTable = R"(
    CREATE TABLE IF NOT EXISTS notes (
        id INTEGER PRIMARY KEY, title TEXT NOT NULL UNIQUE, body TEXT NOT NULL, stars INTEGER NOT NULL))";

class TableSizesTest : public testing::Test {
protected:
    TableSizesTest() {
        database.Script(NoteTable);
        CountSize<Notes>(database);
    }

    /// The rows and bytes of the table as read from every row, the way its description says.
    std::pair<std::int64_t, std::int64_t> Counted() {
        std::int64_t bytes = 0;
        const std::vector<Row> rows = database.Query("SELECT title, body FROM notes");
        for (const Row& row : rows) bytes += Notes.rowBytes + std::ssize(row.Text(0)) + std::ssize(row.Text(1));
        return {std::ssize(rows), bytes};
    }

    test::TempFolder folder;
    Database database{folder / "notes.db"};
};

TEST_F(TableSizesTest, TheCountAfterManyChangesIsAFreshCount) {
    std::mt19937 draw(7);
    const auto text = [&] { return std::string(draw() % 300, static_cast<char>('a' + draw() % 26)); };
    const auto title = [&] { return "t" + std::to_string(draw() % 40); };
    for (int change = 0; change < 2000; ++change) {
        switch (draw() % 5) {
            case 0: database.Execute("INSERT OR IGNORE INTO notes VALUES (NULL, ?, ?, 0)", {title(), text()}); break;
            case 1:  // A row that stands in the way of a title is deleted first, and counted out.
                database.Execute("INSERT OR REPLACE INTO notes VALUES (NULL, ?, ?, 1)", {title(), text()});
                break;
            case 2:
                database.Execute("UPDATE OR IGNORE notes SET title = ?, body = ? WHERE title = ?",
                                 {title(), text(), title()});
                break;
            case 3: database.Execute("UPDATE notes SET stars = stars + 1 WHERE title = ?", {title()}); break;
            default: database.Execute("DELETE FROM notes WHERE title = ?", {title()});
        }
    }
    EXPECT_GT(Counted().first, 10);
    EXPECT_EQ(TableSize(database, "notes"), Counted());
}

TEST_F(TableSizesTest, TriggersOfAnOlderCountAreMadeAgainAndTheTableCountedAfresh) {
    database.Execute("INSERT INTO notes VALUES (NULL, 'a', 'one', 0), (NULL, 'b', 'two', 0)");
    // As an older version counted: the title alone, with no trigger for a change.
    database.Script(R"(
        DROP TRIGGER notes_changed;
        DROP TRIGGER notes_added;
        CREATE TRIGGER notes_added AFTER INSERT ON notes BEGIN
            UPDATE table_sizes SET rows = rows + 1, bytes = bytes + 24 + length(NEW.title) WHERE name = 'notes';
        END;
        UPDATE table_sizes SET bytes = 3 WHERE name = 'notes')");
    CountSize<Notes>(database);
    EXPECT_EQ(TableSize(database, "notes"), Counted());
    database.Execute("UPDATE notes SET body = 'three' WHERE title = 'a'");
    database.Execute("INSERT INTO notes VALUES (NULL, 'c', 'four', 0)");
    EXPECT_EQ(TableSize(database, "notes"), Counted());

    // Triggers that are current are kept, with their count, so that a start reads no table through.
    database.Execute("UPDATE table_sizes SET rows = 99 WHERE name = 'notes'");
    CountSize<Notes>(database);
    EXPECT_EQ(TableSize(database, "notes").first, 99);
}

}  // namespace
}  // namespace backend
