/*
 * Fills tables to their bounds of rows or bytes with plain SQL, then sends a call through the
 * service and checks which rows gave way. The sizes come from counts kept in the database, which
 * Size compares with the real number of rows, and Has tells whether a given row is still there.
 * Either old rows go in a set order to make room, or, where those left belong to recent players,
 * the newcomer is refused with the code 507001. ShiftClock sets the time counted from StartTime,
 * so logins, inserts and shifts have to follow the order of the story. The last test compares the
 * kept counts with those of a fresh start.
 */
#include <nlohmann/json.hpp>

#include "backend/keys.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "support/test_backend.h"

namespace backend {
namespace {

using engine::FormFields;
using engine::Settings;
using test::Sign;

constexpr const char* App = "com.orvane.snakehalvaneandroid";
constexpr std::int64_t MB = 1 << 20;

FormFields Account(const std::string& udid) {
    return {{"udid", udid}, {"appName", App}, {"password", App}};
}

/// Each table is filled to its bound straight in the database, as years of players would, and one call through the
/// service then has to make room.
class TableBoundsTest : public test::EngineTest {
protected:
    // The analytics key goes with each request, forms included, so one helper serves both kinds of
    // path. The text comes back unparsed because some replies, such as a refusal by submitScore,
    // are not JSON.
    std::string SendText(const std::string& path, std::string body, const std::string& type) {
        const auto request = engine::WebRequest::Post(Settings::Get(UrlSetting) + path, std::move(body), type);
        request->SetHeader("x-ashwing-cloud-api-key", Settings::Get(AnalyticsKeySetting));
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request->Text();
    }
    // With exceptions off, a reply that is not JSON becomes a discarded value instead of a throw.
    // It can be dropped or dumped, but asking it for a field with value() throws.
    Json Send(const std::string& path, std::string body, const std::string& type) {
        return Json::parse(SendText(path, std::move(body), type), nullptr, false);
    }
    Json Call(const std::string& path, const FormFields& fields) {
        return Send(path, engine::EncodeForm(Sign(fields)), "application/x-www-form-urlencoded");
    }
    Json Log(const std::string& uuid) {
        return Send("/analytics/sendRawData", Json{{"uuid", uuid}, {"type", "e"}}.dump(), "application/json");
    }
    // Goes past the services, so nothing is trimmed or refused here, and a table can stand over
    // its bound until the next call. The kept counts follow these statements as well, which Size
    // depends on.
    void Run(Sql statement, const std::vector<SqlValue>& values = {}) {
        backend.server->WithSite([&](Site& site) { site.database.Execute(statement, values); });
    }
    /// The rows and bytes counted, after checking the rows against the table itself.
    std::pair<std::int64_t, std::int64_t> Size(const char* table, Sql count) {
        std::pair<std::int64_t, std::int64_t> size;
        backend.server->WithSite([&](Site& site) {
            size = TableSize(site.database, table);
            EXPECT_EQ(site.database.QueryOne(count)->Integer(0), size.first) << table;
        });
        return size;
    }
    std::int64_t Bytes(const char* table) {
        std::int64_t bytes = 0;
        backend.server->WithSite([&](Site& site) { bytes = TableSize(site.database, table).second; });
        return bytes;
    }
    bool Has(Sql statement, const std::string& value) {
        bool has = false;
        backend.server->WithSite([&](Site& site) { has = site.database.QueryOne(statement, {value}).has_value(); });
        return has;
    }
    // The reply to the creation is dropped, so for an account that exists already this is simply
    // another login with a new token.
    Json Login(const std::string& udid) {
        Call("/orvaneAuthentication/createWithUdid.php", Account(udid));
        return Call("/orvaneAuthentication/loginWithUdid.php", Account(udid))["result"];
    }
    Json ReadSave(const Json& login) {
        return Call("/orvaneMultiplayer/getUserShareData.php",
                    {{"appName", App},
                     {"ovUserId", login["ovUserId"].get<std::string>()},
                     {"authToken", login["token"].get<std::string>()},
                     {"type", "p:cloudSaveData"},
                     {"getDataForovUserId", login["ovUserId"].get<std::string>()}});
    }
    // The type names the slot: a second write with the same type replaces the first, while another
    // type adds a row.
    Json WriteSave(const Json& login, const std::string& type, std::size_t bytes) {
        return Call("/orvaneMultiplayer/updateUserShareDataLarge.php",
                    {{"appName", App},
                     {"ovUserId", login["ovUserId"].get<std::string>()},
                     {"authToken", login["token"].get<std::string>()},
                     {"type", type},
                     {"userDataS3", std::string(bytes, 's')}});
    }

    test::TestBackend backend;
};

TEST_F(TableBoundsTest, AnalyticsLogsKeepTheNewestWithinTheirRowsAndBytes) {
    // The oldest log holds the whole bound by itself (hex doubles the length), and the newer ones the rows.
    Run("INSERT INTO analytics_logs VALUES (NULL, 'huge', 0, 'e', '', hex(zeroblob(32 << 20)))");
    // With the huge log that makes 50,001 rows, and the one sent below makes 50,002, two over the
    // bound. The oldest two go, huge and u1, and u2 is the first to stay.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "INSERT INTO analytics_logs SELECT NULL, 'u' || i, 0, 'e', '', '{}' FROM n");
    EXPECT_GT(Size("analytics_logs", "SELECT COUNT(*) FROM analytics_logs").second, 64 * MB);
    EXPECT_EQ(Log("newest")["accepted"], 1);
    const auto [rows, bytes] = Size("analytics_logs", "SELECT COUNT(*) FROM analytics_logs");
    EXPECT_EQ(rows, 50'000);
    EXPECT_LE(bytes, 64 * MB);
    for (const char* gone : {"huge", "u1"}) EXPECT_FALSE(Has("SELECT 1 FROM analytics_logs WHERE uuid = ?", gone));
    for (const char* kept : {"u2", "newest"}) EXPECT_TRUE(Has("SELECT 1 FROM analytics_logs WHERE uuid = ?", kept));
}

TEST_F(TableBoundsTest, DevicesSeenFirstLongestAgoGoFirst) {
    // hex turns 8 MB of zeros into 16 MB of text, the whole bound of bytes. The second column is 0
    // in all the rows put in here, so they differ in age only by the order in which they came in.
    Run("INSERT INTO analytics_devices VALUES (hex(zeroblob(8 << 20)), 0)");
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO analytics_devices SELECT 'd' || i, 0 FROM n");
    const Json reply =
        Send("/analytics/getBirthdate", Json{{"device_uuid", "new"}, {"birth_date", 5}}.dump(), "application/json");
    EXPECT_EQ(reply["birth_date"], 5);
    const auto [rows, bytes] = Size("analytics_devices", "SELECT COUNT(*) FROM analytics_devices");
    EXPECT_EQ(rows, 100'000);
    EXPECT_LE(bytes, 16 * MB);
    EXPECT_FALSE(Has("SELECT 1 FROM analytics_devices WHERE device = ?", "d1"));
    for (const char* kept : {"d2", "new"}) EXPECT_TRUE(Has("SELECT 1 FROM analytics_devices WHERE device = ?", kept));
}

TEST_F(TableBoundsTest, ErrorReportsKeepTheNewestWithinTheirRowsAndBytes) {
    Run("INSERT INTO error_reports VALUES (NULL, 0, 'a', '1', 'huge', hex(zeroblob(32 << 20)))");
    // These and the huge one are 501 rows, and the report sent below makes 502 against a bound of
    // 500, so huge and r1 go.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO error_reports SELECT NULL, 0, 'a', '1', 'r' || i, '' FROM n");
    EXPECT_EQ(Call("/orvaneErrorLog/submitError.php", {{"appName", App}, {"errorDescription", "newest"}})["status"],
              "ok");
    const auto [rows, bytes] = Size("error_reports", "SELECT COUNT(*) FROM error_reports");
    EXPECT_EQ(rows, 500);
    EXPECT_LE(bytes, 64 * MB);
    for (const char* gone : {"huge", "r1"}) {
        EXPECT_FALSE(Has("SELECT 1 FROM error_reports WHERE description = ?", gone));
    }
    EXPECT_TRUE(Has("SELECT 1 FROM error_reports WHERE description = ?", "newest"));
}

TEST_F(TableBoundsTest, OfAccountsNotSeenForAMonthThoseNeverSeenAgainGoFirstThenThoseSeenLongestAgo) {
    // Players who came back an hour or more after they began, the oldest first, and one newer who never did, all long
    // ago.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
        "INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "SELECT 'a', 'player' || i, '', '', '', i, i + 7200 FROM n");
    // Equal times for created and seen mark an account that never came back. It was seen later
    // than all the players, whose last is 99999 + 7200 = 107199, and still it goes before them.
    // With it the table holds 100,000 accounts, so the next creation needs a place.
    Run("INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "VALUES ('a', 'passing', '', '', '', 500000, 500000)");
    const auto create = [&](const std::string& udid) {
        return Call("/orvaneAuthentication/createWithUdid.php", Account(udid));
    };
    EXPECT_EQ(create("first")["status"], "ok");
    EXPECT_FALSE(Has("SELECT 1 FROM accounts WHERE udid = ?", "passing"));
    // One who began a minute ago and has not come back yet is no account that went unseen.
    EXPECT_EQ(create("second")["status"], "ok");
    EXPECT_FALSE(Has("SELECT 1 FROM accounts WHERE udid = ?", "player1"));
    EXPECT_TRUE(Has("SELECT 1 FROM accounts WHERE udid = ?", "first"));
    EXPECT_EQ(Size("accounts", "SELECT COUNT(*) FROM accounts").first, 100'000);

    // One that came back long ago and holds the whole bound of bytes: it goes with those seen before it.
    Run("INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "VALUES ('a', 'big', '', '', hex(zeroblob(32 << 20)), 0, 7204)");
    // Two rows have to go for the count, and player2 and player3 would do. The bytes are still
    // over while big is there, so the removal goes on to those seen at 7204, big and player4;
    // player5, seen at 7205, stays.
    EXPECT_EQ(create("third")["status"], "ok");
    EXPECT_LE(Size("accounts", "SELECT COUNT(*) FROM accounts").second, 64 * MB);
    for (const char* gone : {"big", "player4"}) EXPECT_FALSE(Has("SELECT 1 FROM accounts WHERE udid = ?", gone));
    for (const char* kept : {"player5", "first", "second"}) {
        EXPECT_TRUE(Has("SELECT 1 FROM accounts WHERE udid = ?", kept));
    }
}

TEST_F(TableBoundsTest, APlayerWhoKeepsPlayingOnOneLoginIsSeen) {
    // Logged in 31 days ago, and saving on that login two days ago; every other account was seen today.
    const Json playing = Login("playing");
    // ShiftClock counts from StartTime and not from the last shift: this is day 29, and the 31
    // below is two days later.
    backend.server->ShiftClock(29 * 86400);
    EXPECT_EQ(WriteSave(playing, "p:cloudSaveData", 10)["status"], "ok");
    backend.server->ShiftClock(31 * 86400);
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
        "INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "SELECT 'a', 'recent' || i, '', '', '', ?1, ?1 FROM n",
        {StartTime + 31 * 86400});
    // With 99,999 recent accounts and this player the table is full. The login is 31 days old but
    // the save only two; if saving did not renew the time seen, this account would give way and
    // the creation would succeed.
    const Json refused = Call("/orvaneAuthentication/createWithUdid.php", Account("new"));
    EXPECT_EQ(refused["error"]["code"], "507001") << refused;
    EXPECT_TRUE(Has("SELECT 1 FROM accounts WHERE udid = ?", "playing"));
    EXPECT_FALSE(Has("SELECT 1 FROM accounts WHERE udid = ?", "new"));
}

TEST_F(TableBoundsTest, LoginTokensThatExpireSoonestGoFirst) {
    const Json first = Login("player");
    // Tokens of other players that expire later.
    Run("INSERT INTO accounts (app, udid, password_hash, name, global_data) VALUES ('a', 'others', '', '', '')");
    // 199,999 tokens leave room for one under the bound of 200,000, so the second login pushes out
    // the token of the first, though that one has not expired yet.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
        "INSERT INTO tokens SELECT 't' || i, (SELECT id FROM accounts WHERE udid = 'others'), 9000000000 + i FROM n");
    const Json second = Login("player");
    EXPECT_EQ(Size("tokens", "SELECT COUNT(*) FROM tokens").first, 200'000);
    // Tried through a real call, since tokens are stored hashed and cannot be looked up by their
    // text. The player has written no save, and a valid login is answered with ok all the same.
    const auto accepted = [&](const Json& login) { return ReadSave(login).value("status", "") == "ok"; };
    EXPECT_FALSE(accepted(first));
    EXPECT_TRUE(accepted(second));
}

TEST_F(TableBoundsTest, CloudSavesOfAccountsNeverSeenAgainGoFirstAndTheWritersOwnStays) {
    const Json returned = Login("returned");
    const Json passing = Login("passing");
    // Created and last seen two hours apart, so this account came back. The other one gets equal
    // times and is due first, although it was seen later, at 9000.
    Run("UPDATE accounts SET created = 0, seen = 7200 WHERE udid = 'returned'");
    Run("UPDATE accounts SET created = 9000, seen = 9000 WHERE udid = 'passing'");
    // In hex the two saves take 80 and 48 MB, together the bound of 128, so the writer's half
    // megabyte does not fit. Dropping the 48 of passing is enough, and returned keeps its 80. The
    // id is text in the reply, hence stoll.
    Run("INSERT INTO cloud_saves VALUES (?, 'p:cloudSaveData', hex(zeroblob(40 << 20)))",
        {std::stoll(returned["ovUserId"].get<std::string>())});
    Run("INSERT INTO cloud_saves VALUES (?, 'p:cloudSaveData', hex(zeroblob(24 << 20)))",
        {std::stoll(passing["ovUserId"].get<std::string>())});

    const Json writer = Login("writer");
    EXPECT_EQ(WriteSave(writer, "p:cloudSaveData", 512 << 10)["status"], "ok");
    const auto [rows, bytes] = Size("cloud_saves", "SELECT COUNT(*) FROM cloud_saves");
    EXPECT_EQ(rows, 2);
    EXPECT_LE(bytes, 128 * MB);
    EXPECT_FALSE(Has("SELECT 1 FROM cloud_saves WHERE account = ?", passing["ovUserId"]));
    EXPECT_TRUE(Has("SELECT 1 FROM cloud_saves WHERE account = ?", returned["ovUserId"]));

    // Too many rows: the other account's all go at once.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO cloud_saves SELECT ?, 't' || i, '' FROM n",
        {std::stoll(returned["ovUserId"].get<std::string>())});
    // The writer's row is replaced, so this call adds none; it is the 100,000 rows put in above
    // that go over the bound. The account they belong to loses all its saves together, which
    // leaves the writer's single row.
    EXPECT_EQ(WriteSave(writer, "p:cloudSaveData", 10)["status"], "ok");
    EXPECT_EQ(Size("cloud_saves", "SELECT COUNT(*) FROM cloud_saves").first, 1);
}

TEST_F(TableBoundsTest, AFloodOfNewAccountsIsRefusedAndTakesNoRecentPlayersAccount) {
    // A player who began a minute ago with a save, and accounts seen today that fill the table.
    const Json player = Login("player");
    EXPECT_EQ(WriteSave(player, "p:cloudSaveData", 3000)["status"], "ok");
    // A minute on, the player's account is recent but has never come back, the kind that would go
    // first if it were a month old.
    backend.server->ShiftClock(60);
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
        "INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "SELECT 'a', 'flood' || i, '', '', '', ?1, ?1 FROM n",
        {StartTime + 60});
    // Tried twice, since a refusal must leave the table as it was: a first one that made room or
    // left an account behind would show in the second reply or in the count.
    for (const char* udid : {"new", "newer"}) {
        const Json refused = Call("/orvaneAuthentication/createWithUdid.php", Account(udid));
        EXPECT_EQ(refused["error"]["code"], "507001") << refused;
    }
    EXPECT_EQ(Size("accounts", "SELECT COUNT(*) FROM accounts").first, 100'000);
    EXPECT_EQ(ReadSave(player)["result"]["userDataS3"], std::string(3000, 's'));
}

/// Two hundred new accounts each send four saves of the largest size, a minute after a player saved.
TEST_F(TableBoundsTest, AFloodOfLargeSavesIsRefusedAndTakesNoRecentPlayersSave) {
    const Json player = Login("player");
    EXPECT_EQ(WriteSave(player, "p:cloudSaveData", 3000)["status"], "ok");
    backend.server->ShiftClock(60);
    int taken = 0;
    int refused = 0;
    for (int flood = 0; flood < 200; ++flood) {
        const Json login = Login("flood" + std::to_string(flood));
        for (const char* type : {"p:cloudSaveData", "a", "b", "c"}) {
            const Json reply = WriteSave(login, type, 512 << 10);
            reply.value("status", "") == "ok" ? ++taken : ++refused;
            // A reply without a status has to be the refusal for a full table; a failure of
            // another kind must not pass for one.
            if (!reply.contains("status")) {
                EXPECT_EQ(reply["error"]["code"], "507001") << reply;
            }
        }
    }
    // Three quarters of the bound went to whoever came first, and the last is kept for those who hold little.
    EXPECT_EQ(taken, 191);
    // Three quarters of 128 MB is 96 MB, exactly 192 saves of 512 KB. The player's save and what a
    // row counts besides its data take a little of that, so the 192nd no longer fits and 191 are
    // taken.
    EXPECT_EQ(refused, 800 - taken);
    EXPECT_LE(Size("cloud_saves", "SELECT COUNT(*) FROM cloud_saves").second, 128 * MB);
    EXPECT_EQ(ReadSave(player)["result"]["userDataS3"], std::string(3000, 's'));
    // The player who holds little still saves as the game grows; those who hold the most may not.
    EXPECT_EQ(WriteSave(player, "p:cloudSaveData", 6000)["status"], "ok");
    EXPECT_EQ(ReadSave(player)["result"]["userDataS3"], std::string(6000, 's'));
    // An account that holds the most may still write over a save of its own with a smaller one,
    // here a single byte shorter than before.
    EXPECT_EQ(WriteSave(Login("flood0"), "p:cloudSaveData", (512 << 10) - 1)["status"], "ok");

    // Once the flood has gone unseen for a month, its saves make room again.
    backend.server->ShiftClock(31 * 86400);
    const Json later = Login("later");
    for (const char* type : {"p:cloudSaveData", "a", "b", "c"}) {
        EXPECT_EQ(WriteSave(later, type, 512 << 10)["status"], "ok") << type;
    }
}

/// Each kind of event board, filled to its bound of bytes by players seen today, and by entries that may make room:
/// one of an event with no board any more, one of an account not seen for a month.
TEST_F(TableBoundsTest, FullEventBoardsRefuseNewEntriesAndKeepRecentPlayersOwn) {
    // The filler is on a board of its own, which no reply here lists.
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true, "startTimeUnix": {0},
        "durationSeconds": 86400, "bracketRewardTiers": "[{{\"percentile\":40}}]", "maxMembers": 500}},
        {{"eventKey": "8", "enable": true, "startTimeUnix": {0}, "durationSeconds": 86400, "bracketRewardTiers": "[]", "maxMembers": 500}}])",
                                                          StartTime - 3600));
    // Sends one score to both kinds of board and returns both replies. The bracket's is parsed and
    // dumped again; the other stays bare text, since its refusal starts with Error:: and is not
    // JSON.
    const auto submit = [&](const Json& login) {
        const FormFields fields = {{"appName", "com.orvane.snakehalvane"},
                                   {"ovUserId", login["ovUserId"].get<std::string>()},
                                   {"authToken", login["token"].get<std::string>()},
                                   {"eventKey", "7"},
                                   {"score", "5"},
                                   {"metaData", R"({"playerName": "Ann"})"},
                                   {"jsonData", R"({"playerName": "Ann"})"}};
        return std::pair(Call("/orvaneEventLeaderboard/submitBracketScore.php", fields).dump(),
                         SendText("/orvaneEventLeaderboard/submitScore.php", engine::EncodeForm(Sign(fields)),
                                  "application/x-www-form-urlencoded"));
    };
    const Json player = Login("player");
    submit(player);
    std::vector<Json> flood;
    for (int account = 0; account < 3; ++account) flood.push_back(Login("flood" + std::to_string(account)));
    // The account gone was last seen at time 0, far more than a month before StartTime, so its
    // entries may be dropped; filler counts as seen now, so its entry may not.
    Run("INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "VALUES ('a', 'gone', '', '', '', 0, 0), ('a', 'filler', '', '', '', ?1, ?1)",
        {StartTime});
    // Of each table, the filler's name takes it to its bound to the byte.
    const std::pair<const char*, Sql> fills[] = {
        {"event_scores",
         Sql("INSERT INTO event_scores (event, account, team, score, skin, name, uid, updated) SELECT "
             "?1, id, '', 1, '', substr(hex(zeroblob(?2)), 1, ?2), '', ?3 FROM accounts WHERE udid = ?4")},
        {"bracket_members",
         Sql("INSERT INTO bracket_members (event, account, bracket, score, skin, name, uid) SELECT "
             "?1, id, 0, 1, 0, substr(hex(zeroblob(?2)), 1, ?2), '' FROM accounts WHERE udid = ?4")}};
    // hex gives two characters a byte, so substr cuts the name to exactly ?2 characters. Both
    // statements are given the same four values; the second names no ?3, but its ?4 makes SQLite
    // count four parameters.
    for (const auto& [table, fill] : fills) {
        // Each makes room for one entry.
        Run(fill, {"over", 10, StartTime - 86400, "gone"});
        // This entry is on a board that is still open and may go because of its account; the one
        // above may go because no event is called over.
        Run(fill, {"7", 10, StartTime - 86400, "gone"});
        // Besides its name the filler's row counts 49 bytes, so this length uses up exactly what
        // is left. A change to what a row counts shows in the check on the next line.
        Run(fill, {"8", 128 * MB - Bytes(table) - 49, StartTime, "filler"});
        EXPECT_EQ(Bytes(table), 128 * MB) << table;
    }

    const auto ok = testing::Pair(testing::HasSubstr(R"("status":"ok")"), testing::HasSubstr(R"("status":"ok")"));
    // Of the four entries in each table two may go, and the first two submissions take their
    // places. For the third there is nothing left but entries of the player, the filler and the
    // flood, all seen today.
    EXPECT_THAT(submit(flood[0]), ok);
    EXPECT_THAT(submit(flood[1]), ok);
    EXPECT_THAT(submit(flood[2]), testing::Pair(testing::HasSubstr(R"("code":"507001")"),
                                                testing::StartsWith("Error::507001::The event boards are full")));
    // An entry that is there already still takes its points.
    EXPECT_THAT(submit(player), ok);
    for (const auto& [table, count] : {std::pair("event_scores", Sql("SELECT COUNT(*) FROM event_scores")),
                                       std::pair("bracket_members", Sql("SELECT COUNT(*) FROM bracket_members"))}) {
        const auto [rows, bytes] = Size(table, count);
        EXPECT_EQ(rows, 4) << table;
        EXPECT_LE(bytes, 128 * MB) << table;
    }
    for (const Json& kept : {player, flood[0], flood[1]}) {
        EXPECT_TRUE(Has("SELECT 1 FROM event_scores WHERE account = ?", kept["ovUserId"]));
        EXPECT_TRUE(Has("SELECT 1 FROM bracket_members WHERE account = ?", kept["ovUserId"]));
    }
    // Both of the player's submissions count here: 5 points from before the boards were full and 5
    // from after.
    EXPECT_EQ(backend
                  .Query("SELECT score FROM bracket_members WHERE account = (SELECT id FROM accounts WHERE udid = "
                         "'player')")[0]
                  .Integer(0),
              10);
}

TEST_F(TableBoundsTest, FullSubmissionIdsLetOnlyExpiredOnesGoAndRefuseANewGameBeforeItsPoints) {
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true, "startTimeUnix": {},
        "durationSeconds": 86400, "bracketRewardTiers": "[{{\"percentile\":40}}]", "maxMembers": 500}}])",
                                                          StartTime - 3600));
    const auto submit = [&](const Json& login, const std::string& id) {
        return Call("/orvaneEventLeaderboard/submitBracketScore.php",
                    {{"appName", "com.orvane.snakehalvane"},
                     {"ovUserId", login["ovUserId"].get<std::string>()},
                     {"authToken", login["token"].get<std::string>()},
                     {"eventKey", "7"},
                     {"score", "5"},
                     {"submissionId", id}})
            .dump();
    };
    const auto score = [&](const Json& login) {
        std::int64_t points = -1;
        backend.server->WithSite([&](Site& site) {
            const std::string account = login["ovUserId"].get<std::string>();
            points =
                site.database.QueryOne("SELECT score FROM bracket_members WHERE account = ?", {account})->Integer(0);
        });
        return points;
    };
    const Json player = Login("player");
    EXPECT_THAT(submit(player, "game-1"), testing::HasSubstr(R"("status":"ok")"));
    const Json flood = Login("flood");
    Run("INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "VALUES ('a', 'filler', '', '', '', ?1, ?1)",
        {StartTime});
    const Sql fill =
        "INSERT INTO bracket_submissions (account, id, event, kept_until) SELECT id, "
        "substr(hex(zeroblob(?1)), 1, ?1), '7', ?2 FROM accounts WHERE udid = 'filler'";
    // An id whose event's grace is over makes room for one; the filler's, kept a day on, takes the table to its bound.
    Run(fill, {10, StartTime});
    Run(fill, {128 * MB - Bytes("bracket_submissions") - 49, StartTime + 86400});
    EXPECT_EQ(Bytes("bracket_submissions"), 128 * MB);

    // The 10-character id kept until StartTime, which is the present, has run out and goes;
    // flood-1 is shorter and fits in its place. flood-2 then finds game-1, flood-1 and the filler,
    // none of them expired.
    EXPECT_THAT(submit(flood, "flood-1"), testing::HasSubstr(R"("status":"ok")"));
    EXPECT_THAT(submit(flood, "flood-2"), testing::HasSubstr(R"("code":"507001")"));
    // Still 5 and not 10: the refusal comes before the points are added, so the game can be sent
    // again later without counting twice.
    EXPECT_EQ(score(flood), 5);
    // The player's game already taken is still known as such, and a new one keeps its points to send later.
    EXPECT_THAT(submit(player, "game-1"), testing::HasSubstr(R"("status":"ok")"));
    EXPECT_THAT(submit(player, "game-2"), testing::HasSubstr(R"("code":"507001")"));
    // game-1 sent again was answered with ok but added nothing, and game-2 was refused, so the 5
    // points of the first time stand.
    EXPECT_EQ(score(player), 5);
    const auto [rows, bytes] = Size("bracket_submissions", "SELECT COUNT(*) FROM bracket_submissions");
    EXPECT_EQ(rows, 3);
    EXPECT_LE(bytes, 128 * MB);
    EXPECT_TRUE(Has("SELECT 1 FROM bracket_submissions WHERE id = ?", "game-1"));
    EXPECT_TRUE(Has("SELECT 1 FROM bracket_submissions WHERE id = ?", "flood-1"));
}

TEST_F(TableBoundsTest, EventBoardsKeepTheirNewestEntriesAndTheCallersOwn) {
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true, "startTimeUnix": {},
        "durationSeconds": 86400, "bracketRewardTiers": "[{{\"percentile\":40}}]", "maxMembers": 500}}])",
                                                          StartTime - 3600));
    const Json player = Login("player");
    const FormFields event = {{"appName", "com.orvane.snakehalvane"},
                              {"ovUserId", player["ovUserId"].get<std::string>()},
                              {"authToken", player["token"].get<std::string>()},
                              {"eventKey", "7"},
                              {"team", ""},
                              {"score", "5"},
                              {"timestamp", std::to_string(StartTime)}};
    // Entries of events long over: the oldest holds the whole bound of bytes, the others the rows.
    Run("INSERT INTO accounts (app, udid, password_hash, name, global_data) VALUES ('a', 'others', '', '', '')");
    Run("INSERT INTO event_scores (event, account, team, score, skin, name, uid, updated) "
        "SELECT 'old', id, '', 1, '', hex(zeroblob(64 << 20)), '', 0 FROM accounts WHERE udid = 'others'");
    Run("INSERT INTO bracket_members (event, account, bracket, score, skin, name, uid) "
        "SELECT 'old', id, 0, 1, 0, hex(zeroblob(64 << 20)), '' FROM accounts WHERE udid = 'others'");
    // With the old entry that is 400,001 rows, and the caller's own makes 400,002 against a bound
    // of 400,000: old and e1 go, and e2 is the first to stay.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) "
        "INSERT INTO event_scores (event, account, team, score, skin, name, uid, updated) "
        "SELECT 'e' || i, (SELECT id FROM accounts WHERE udid = 'others'), '', 1, '', '', '', i FROM n");
    // The scores above carry their age in updated, but these rows are given no time, so the order
    // in which they came in has to tell old from new.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) "
        "INSERT INTO bracket_members (event, account, bracket, score, skin, name, uid) "
        "SELECT 'e' || i, (SELECT id FROM accounts WHERE udid = 'others'), 0, 1, 0, '', '' FROM n");

    EXPECT_EQ(Call("/orvaneEventLeaderboard/submitBracketScore.php", event)["status"], "ok");
    // Dumped instead of read by field, as a lookup in a reply that is not JSON would throw; this
    // way the match simply fails and shows the text.
    EXPECT_THAT(Send("/orvaneEventLeaderboard/submitScore.php", engine::EncodeForm(Sign(event)),
                     "application/x-www-form-urlencoded")
                    .dump(),
                testing::HasSubstr(R"("status":"ok")"));
    for (const auto& [table, count] : {std::pair("event_scores", Sql("SELECT COUNT(*) FROM event_scores")),
                                       std::pair("bracket_members", Sql("SELECT COUNT(*) FROM bracket_members"))}) {
        const auto [rows, bytes] = Size(table, count);
        EXPECT_EQ(rows, 400'000) << table;
        EXPECT_LE(bytes, 128 * MB) << table;
    }
    for (const char* gone : {"old", "e1"}) {
        EXPECT_FALSE(Has("SELECT 1 FROM event_scores WHERE event = ?", gone));
        EXPECT_FALSE(Has("SELECT 1 FROM bracket_members WHERE event = ?", gone));
    }
    for (const char* kept : {"e2", "7"}) {
        EXPECT_TRUE(Has("SELECT 1 FROM event_scores WHERE event = ?", kept));
        EXPECT_TRUE(Has("SELECT 1 FROM bracket_members WHERE event = ?", kept));
    }
}

TEST_F(TableBoundsTest, GlobalBoardsLoseTheRowsOfDaysOverFirstThenOtherAppsLowestScores) {
    std::int64_t today = 0;
    backend.server->WithSite([&](Site& site) { today = site.Now() / 86400; });
    // A row of a day that is over holds more than the bytes by itself; the other app's rows of now and the game's own
    // row fill the rows to their bound.
    Run("INSERT INTO global_bests VALUES ('other', 0, 0, ?, 'huge', hex(zeroblob(8 << 20)), 0, 100)", {today - 3});
    // 1 + 99,998 + 1 rows reach the bound of 100,000, and the new player's three need three
    // places. The row of the day that is over goes first, then u1 and u2 with the lowest scores, 1
    // and 2. ann has a score of 1 as well, but on the game's own board, and stays.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99998) "
        "INSERT INTO global_bests SELECT 'other', 0, 2, 0, 'u' || i, '', 0, i FROM n");
    Run("INSERT INTO global_bests VALUES (?, 0, 0, ?, 'ann', 'Ann', 0, 1)", {std::string(App), today});
    EXPECT_EQ(Size("global_bests", "SELECT COUNT(*) FROM global_bests").first, 100'000);

    std::string reply;
    // Dispatched inside the server instead of sent over HTTP; the reply is the bare word ok and
    // not a JSON envelope.
    backend.server->WithSite([&](Site& site) {
        const FormFields fields = Sign({{"appName", App}, {"uid", "new"}, {"name", "New"}, {"score", "5"}});
        const Request add{
            .method = "POST", .path = "/orvaneLeaderboard/addScore.php", .body = engine::EncodeForm(fields)};
        reply = site.router.Dispatch(add).body;
    });
    EXPECT_EQ(reply, "ok");
    const auto [rows, bytes] = Size("global_bests", "SELECT COUNT(*) FROM global_bests");
    EXPECT_EQ(rows, 100'000) << "the new player's three rows in, three others out";
    EXPECT_LE(bytes, 16 * MB);
    for (const char* gone : {"huge", "u1", "u2"}) EXPECT_FALSE(Has("SELECT 1 FROM global_bests WHERE uid = ?", gone));
    for (const char* kept : {"u3", "ann", "new"}) EXPECT_TRUE(Has("SELECT 1 FROM global_bests WHERE uid = ?", kept));
}

TEST_F(TableBoundsTest, GlobalBoardsLoseOverBoardsOfOtherAppsThenOfTheGameThenOtherAppsRowsOfNow) {
    std::int64_t today = 0;
    backend.server->WithSite([&](Site& site) { today = site.Now() / 86400; });
    // The number of the Monday that began this week. Day 0, 1 January 1970, was a Thursday, so
    // (today + 3) % 7 counts the days since Monday: day 4 gives 0 and is a Monday itself, day 10
    // gives 6 and leads back to 4.
    const std::int64_t week = today - (today + 3) % 7;
    // One row of each kind that goes before the rest, in other boards and sandboxes than the rows that fill the table.
    Run("INSERT INTO global_bests VALUES ('zeta', 1, 1, ?, 'week-over', '', 0, 900)", {week - 7});
    Run("INSERT INTO global_bests VALUES ('other', 0, 0, ?, 'day-over', '', 0, 800)", {today - 3});
    Run("INSERT INTO global_bests VALUES (?, 1, 1, ?, 'own-over', '', 0, 1)", {std::string(App), week - 7});
    Run("INSERT INTO global_bests VALUES ('zeta', 0, 0, ?, 'ahead', '', 0, 2)", {today + 2});
    Run("INSERT INTO global_bests VALUES ('zeta', 1, 2, 0, 'zeta-now', '', 0, 3)");
    Run("INSERT INTO global_bests VALUES (?, 0, 0, ?, 'ann', 'Ann', 0, 1)", {std::string(App), today});
    // The six rows above and these 99,994 make 100,000. The scores here start at 1001, so ahead
    // with 2 and zeta-now with 3 go before u1.
    Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99994) "
        "INSERT INTO global_bests SELECT 'other', 0, 2, 0, 'u' || i, '', 0, 1000 + i FROM n");

    // Each new player's three rows push out three others.
    const struct {
        const char* uid;
        std::vector<const char*> gone;
        std::vector<const char*> kept;
    } steps[] = {
        {"new", {"week-over", "day-over", "own-over"}, {"ahead", "zeta-now", "u1", "ann", "new"}},
        {"newer", {"ahead", "zeta-now", "u1"}, {"u2", "ann", "new", "newer"}},
    };
    for (const auto& step : steps) {
        std::string reply;
        backend.server->WithSite([&](Site& site) {
            const FormFields fields = Sign({{"appName", App}, {"uid", step.uid}, {"name", "New"}, {"score", "5"}});
            reply = site.router
                        .Dispatch({.method = "POST",
                                   .path = "/orvaneLeaderboard/addScore.php",
                                   .body = engine::EncodeForm(fields)})
                        .body;
        });
        EXPECT_EQ(reply, "ok");
        EXPECT_EQ(Size("global_bests", "SELECT COUNT(*) FROM global_bests").first, 100'000) << step.uid;
        for (const char* uid : step.gone) EXPECT_FALSE(Has("SELECT 1 FROM global_bests WHERE uid = ?", uid)) << uid;
        for (const char* uid : step.kept) EXPECT_TRUE(Has("SELECT 1 FROM global_bests WHERE uid = ?", uid)) << uid;
    }
}

TEST_F(TableBoundsTest, EveryTableIsCountedAsAFreshStartCountsIt) {
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true, "startTimeUnix": {},
        "durationSeconds": 86400, "bracketRewardTiers": "[{{\"percentile\":40}}]", "maxMembers": 500}}])",
                                                          StartTime - 3600));
    // Names, teams, ids and saves grow with the player's number, so a length that is counted
    // wrongly in one column changes the sum.
    for (int player = 0; player < 12; ++player) {
        const Json login = Login("player" + std::to_string(player));
        const FormFields event = {{"appName", "com.orvane.snakehalvane"},
                                  {"ovUserId", login["ovUserId"].get<std::string>()},
                                  {"authToken", login["token"].get<std::string>()},
                                  {"eventKey", "7"},
                                  {"team", std::string(player, 't')},
                                  {"score", "5"},
                                  {"metaData", fmt::format(R"({{"playerName": "P{}"}})", std::string(player, 'x'))},
                                  {"jsonData", fmt::format(R"({{"playerName": "Q{}"}})", player)},
                                  {"submissionId", std::string(player + 1, 'g')}};
        // The second round meets rows of the first: the same entries take another score, the
        // submission id comes again and the same device is sent once more, so updates are put to
        // the test and not inserts alone.
        for (int round = 0; round < 2; ++round) {
            WriteSave(login, round ? "p:cloudSaveData" : "extra", 100 * player + round);
            Call("/orvaneEventLeaderboard/submitBracketScore.php", event);
            Call("/orvaneEventLeaderboard/submitScore.php", event);
            Call("/orvaneLeaderboard/addScore.php", {{"appName", App},
                                                     {"uid", "u" + std::to_string(player % 5)},
                                                     {"name", std::string(round + player, 'n')},
                                                     {"score", std::to_string(player + round + 1)}});
            Call("/orvaneErrorLog/submitError.php", {{"appName", App}, {"errorDescription", std::string(player, 'e')}});
            Log("log" + std::to_string(player));
            Send("/analytics/getBirthdate",
                 Json{{"device_uuid", std::string(player + 1, 'd')}, {"birth_date", 5}}.dump(), "application/json");
        }
        // Players 0, 3, 6 and 9 are deleted, so what leaves with an account has to be taken off
        // the counts too.
        if (player % 3 == 0)
            Call("/orvaneAuthentication/deleteWithUdid.php", Account("player" + std::to_string(player)));
    }
    const std::vector<Row> counted = backend.Query("SELECT name, rows, bytes FROM table_sizes ORDER BY name");
    // One row for each counted table. A table added later needs this number raised and some rows
    // from the loop above, or the check for rows at the end fails.
    ASSERT_EQ(counted.size(), 10u);
    // With the kept counts gone, the next start has to count the tables anew; otherwise it could
    // read back the very numbers under test.
    backend.Query("DELETE FROM table_sizes");
    backend.Stop();
    backend.Start();
    const std::vector<Row> fresh = backend.Query("SELECT name, rows, bytes FROM table_sizes ORDER BY name");
    ASSERT_EQ(fresh.size(), counted.size());
    for (std::size_t table = 0; table < fresh.size(); ++table) {
        EXPECT_EQ(counted[table].columns, fresh[table].columns) << fresh[table].Text(0);
        // An empty table would match without proving anything, so each one must hold rows.
        EXPECT_GT(fresh[table].Integer(1), 0) << fresh[table].Text(0);
    }
}

}  // namespace
}  // namespace backend
