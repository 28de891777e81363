/*
 * Checks the score boards of the back end over real requests: the global daily, weekly and
 * all-time boards, and the boards of timed events with their brackets, rewards and late scores. A
 * test serves an event by overriding a table, signs players up, sends signed forms and moves the
 * server's clock to reach the day, end or grace it needs. Replies are read as JSON or as the
 * boards' own text form, and a few tests look into the database or rewrite it while the server is
 * stopped.
 */
#include <nlohmann/json.hpp>

#include "backend/boards/event_brackets.h"
#include "backend/boards/rivals.h"
#include "backend/keys.h"
#include "backend/services/event_calendar.h"
#include "engine/app/settings.h"
#include "engine/base/digest.h"
#include "engine/base/strings.h"
#include "engine/net/web_request.h"
#include "support/test_backend.h"

namespace backend {
namespace {

using engine::FormFields;
using engine::Settings;
using test::Sign;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// Global boards and accounts are addressed under App and event calls under EventApp. A player
// signed up under the first is accepted by the second.
constexpr const char* App = "com.orvane.snakehalvaneandroid";
constexpr const char* EventApp = "com.orvane.snakehalvane";
constexpr const char* DailyPath = "/orvaneLeaderboard/getDailyScores.php";
constexpr const char* WeeklyPath = "/orvaneLeaderboard/getWeeklyScores.php";
constexpr const char* AllTimePath = "/orvaneLeaderboard/getAllTimeScores.php";
constexpr const char* AddPath = "/orvaneLeaderboard/addScore.php";
constexpr const char* SubmitPath = "/orvaneEventLeaderboard/submitBracketScore.php";
constexpr const char* ScoresPath = "/orvaneEventLeaderboard/getScoresByUserId.php";
constexpr const char* ClaimPath = "/orvaneEventLeaderboard/claimBracketReward.php";
constexpr std::int64_t Day = 86400;

/// A global board's reply, a row of fields per line.
using BoardRows = std::vector<std::map<std::string, std::string>>;

// Fields are separated by several semicolons, so splitting at each one leaves empty pieces, which
// have no equals sign and are dropped. Only the first equals sign splits a field, so a value may
// contain more of them. If a name comes twice in a row, the later value wins.
BoardRows ParseBoard(const std::string& text) {
    BoardRows rows;
    for (const std::string_view line : engine::Split(text, '\n')) {
        if (line.empty()) continue;
        auto& row = rows.emplace_back();
        for (const std::string_view field : engine::Split(line, ';')) {
            const std::size_t equals = field.find('=');
            if (equals != field.npos) row[std::string(field.substr(0, equals))] = field.substr(equals + 1);
        }
    }
    return rows;
}

// The udid is what the player signs in with, while the server hands out the user id and the token.
// Event calls need the last two to belong together.
struct Player {
    std::string udid;
    std::string userId;
    std::string token;
};

class BoardsTest : public test::EngineTest {
protected:
    // Returns the raw text, since global boards and some refusals do not answer in JSON. Frames
    // are run until the request is done, because nothing else would move it forward.
    std::string Send(const std::string& path, const FormFields& fields) {
        const auto request = engine::WebRequest::Post(Settings::Get(UrlSetting) + path, engine::EncodeForm(fields),
                                                      "application/x-www-form-urlencoded");
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request->Text();
    }
    // Signs the fields and parses the reply, and throws if the reply is not JSON. Calls that may
    // be refused in the text form have to go through Send.
    Json Call(const std::string& path, const FormFields& fields) { return Json::parse(Send(path, Sign(fields))); }

    BoardRows Board(const char* path, const std::string& uid) {
        return ParseBoard(Send(path, Sign({{"appName", App}, {"isSandbox", "0"}, {"uid", uid}})));
    }
    std::string AddScore(const std::string& uid, const std::string& name, int score, int skin = 4,
                         const std::string& app = App) {
        return Send(AddPath, Sign({{"appName", app},
                                   {"uid", uid},
                                   {"name", name},
                                   {"score", std::to_string(score)},
                                   {"isSandbox", "0"},
                                   {"stageNum", "1"},
                                   {"tag", fmt::format(R"({{"skinID":"{}","uid":"{}"}})", skin, uid)}}));
    }

    // The reply to the creation is ignored, so the same udid can be used again: the login then
    // gives the existing account, as a second device would get it.
    Player SignUp(const std::string& udid) {
        const FormFields account = {{"udid", udid}, {"appName", App}, {"password", App}};
        Call("/orvaneAuthentication/createWithUdid.php", account);
        const Json login = Call("/orvaneAuthentication/loginWithUdid.php", account)["result"];
        return {udid, login["ovUserId"], login["token"]};
    }
    // The caller's fields are added after the common ones and replace none of them, so a field
    // listed here should not be passed again. The key picks the event, 7 unless another is given.
    FormFields EventFields(const Player& player, FormFields fields, const std::string& key = "7") {
        FormFields common = {{"appName", EventApp}, {"ovUserId", player.userId}, {"authToken", player.token},
                             {"flight", "6835"},    {"version", "1.0.0"},        {"region", "global"},
                             {"eventKey", key}};
        common.insert(common.end(), fields.begin(), fields.end());
        return common;
    }
    // Sends neither a submission id nor the start of the game, as an older game does. Each call is
    // therefore counted, and none counts once the event has ended.
    Json Submit(const Player& player, int points) {
        const std::string meta = fmt::format(R"({{"skinID":"12","playerName":"Racer","uid":"{}"}})", player.udid);
        return Call(SubmitPath, EventFields(player, {{"score", std::to_string(points)},
                                                     {"metaData", meta},
                                                     {"timestamp", std::to_string(StartTime)}}));
    }
    /// As a game sends a pending submission: under its own id, with when its game began.
    Json SubmitOnce(const Player& player, int points, const std::string& id, std::int64_t gameStart) {
        return Call(SubmitPath, EventFields(player, {{"score", std::to_string(points)},
                                                     {"submissionId", id},
                                                     {"gameStart", std::to_string(gameStart)},
                                                     {"timestamp", std::to_string(StartTime)}}));
    }
    // The server shows ovUserId on the caller's own row alone, so at most one entry can match. The
    // score is text, and "none" means that the player has no row.
    std::string OwnScore(const Player& player) {
        const Json scores = Scores(player);
        for (const Json& entry : scores["result"]) {
            if (entry["ovUserId"] == player.userId) return entry["score"];
        }
        return "none";
    }
    Json Scores(const Player& player) { return Call(ScoresPath, EventFields(player, {{"isTeam", "0"}})); }
    Json Claim(const Player& player, const std::string& reward = "success") {
        return Call(ClaimPath, EventFields(player, {{"reward", reward}, {"timestamp", std::to_string(StartTime)}}));
    }

    /// Event 7 runs for ten days from an hour ago; its reward goes to the best 200 of a bracket of 500.
    void ServeEvent() {
        // The share is 500 * 40 / 100 = 200 places. The tiers are JSON text inside a JSON string,
        // hence the escaped quotes, and braces are doubled for fmt.
        backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true,
            "startTimeUnix": {}, "durationSeconds": {}, "bracketRewardTiers": "[{{\"percentile\":40}}]",
            "maxMembers": 500}}])",
                                                              StartTime - 3600, 10 * Day));
    }
    // ShiftClock sets the distance from the start time and does not add to an earlier shift. Ten
    // days is an hour past the end of event 7, which also has to be past the default grace, or a
    // claim would still be answered with EventOngoing.
    void EndEvent() { backend.server->ShiftClock(10 * Day); }

    test::TestBackend backend;
};

// Gives 0 for a reply without an error, so that success and refusal can be compared in the same
// way. The server sends the code as text.
int CodeOf(const Json& reply) {
    return reply.contains("error") ? std::stoi(reply["error"]["code"].get<std::string>()) : 0;
}

std::vector<std::string> Names(const BoardRows& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.at("name"));
    return names;
}

TEST_F(BoardsTest, EachGlobalBoardHasRivalsOfUniqueNamesWhoseScoresGrowAsDaysPass) {
    std::map<std::string, std::map<std::string, int>> before;
    for (const char* path : {DailyPath, WeeklyPath, AllTimePath}) {
        const BoardRows rows = Board(path, "me");
        ASSERT_GE(rows.size(), 50u) << path;
        const std::vector<std::string> names = Names(rows);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << path;
        // Scores are remembered by name, which works only because the names were just shown to be
        // unique.
        for (const auto& row : rows) before[path][row.at("name")] = std::stoi(row.at("score"));
        EXPECT_TRUE(
            std::ranges::is_sorted(rows, std::greater(), [](const auto& row) { return std::stoi(row.at("score")); }));
    }

    const auto grownOn = [&](const char* path) {
        int grown = 0;
        for (const auto& row : Board(path, "me")) {
            // A name that was not on the board before is compared with 0, as the map creates the
            // entry, and so counts as grown.
            EXPECT_GE(std::stoi(row.at("score")), before[path][row.at("name")]) << path;
            grown += std::stoi(row.at("score")) > before[path][row.at("name")];
        }
        return grown;
    };
    // Five hours is enough for the daily board, which would start afresh if the clock went on to
    // later days. The all-time board can be given a month.
    backend.server->ShiftClock(5 * 3600);
    EXPECT_GT(grownOn(DailyPath), 40);
    backend.server->ShiftClock(30 * Day);
    EXPECT_GT(grownOn(AllTimePath), 10);
}

TEST_F(BoardsTest, TheSameSeedGivesTheSameRivals) {
    // Each server starts with an empty folder of its own, so equal boards can come only from the
    // seed and not from rivals stored by the run before.
    const auto boardOf = [&](std::uint64_t seed) {
        backend.Stop();
        test::TempFolder folder;
        backend.server = std::make_unique<Server>(ServerOptions{folder.Path(), test::SourcePath() / "assets", 0, seed});
        backend.Connect();
        return Send(WeeklyPath, Sign({{"appName", App}, {"isSandbox", "0"}, {"uid", "me"}}));
    };
    EXPECT_EQ(boardOf(5), boardOf(5));
    EXPECT_NE(boardOf(5), boardOf(6));
}

TEST_F(BoardsTest, AGlobalBoardKeepsEachPlayersBestOfItsPeriodAndShowsTheUidOnlyOnTheirOwnRow) {
    EXPECT_EQ(AddScore("ann-udid", "Ann", 4000), "ok");
    // The lower score must neither replace the 4000 nor add a second row for Ann.
    EXPECT_EQ(AddScore("ann-udid", "Ann", 900), "ok");
    EXPECT_EQ(AddScore("bob-udid", "Bob", 300, 12), "ok");

    const BoardRows rows = Board(DailyPath, "bob-udid");
    std::map<std::string, Json> tags;
    for (const auto& row : rows) tags[row.at("name")] = Json::parse(row.at("tag"));
    ASSERT_TRUE(tags.contains("Ann") && tags.contains("Bob"));
    EXPECT_EQ(std::ranges::count(Names(rows), "Ann"), 1);
    EXPECT_EQ(tags["Bob"], Json({{"skinID", "12"}, {"uid", "bob-udid"}}));
    for (const auto& [name, tag] : tags) {
        // A uid on another player's row would give away the id that player signs in with, so the
        // whole reply is also searched for Ann's below.
        EXPECT_EQ(tag.contains("uid"), name == "Bob") << name;
    }
    EXPECT_THAT(Send(DailyPath, Sign({{"appName", App}, {"isSandbox", "0"}, {"uid", "bob-udid"}})),
                Not(HasSubstr("ann-udid")));
    const auto ann = std::ranges::find(rows, "Ann", [](const auto& row) { return row.at("name"); });
    EXPECT_EQ(ann->at("score"), "4000");

    // The next day begins with an empty slate; the week and all time remember.
    const auto annOn = [&](const char* path) { return std::ranges::count(Names(Board(path, "me")), "Ann"); };
    backend.server->ShiftClock(Day);
    EXPECT_EQ(annOn(DailyPath), 0);
    EXPECT_EQ(annOn(WeeklyPath), 1);
    EXPECT_EQ(annOn(AllTimePath), 1);
    // The test's clock starts on a Friday, and a week on Monday.
    backend.server->ShiftClock(2 * Day);
    EXPECT_EQ(annOn(WeeklyPath), 1) << "Sunday";
    backend.server->ShiftClock(3 * Day);
    EXPECT_EQ(annOn(WeeklyPath), 0) << "Monday";
    EXPECT_EQ(annOn(AllTimePath), 1);
}

TEST_F(BoardsTest, AScoreWhoseJsonFieldNestsAsDeepAsItsLengthAllowsStillCounts) {
    // This is valid JSON, 1024 characters long and 512 levels deep, but it is not the object
    // expected, so no skin or name can be read from it. The score must be taken regardless, both
    // here and as an event's metaData.
    const std::string deep = std::string(512, '[') + std::string(512, ']');
    EXPECT_EQ(Send(AddPath, Sign({{"appName", App},
                                  {"uid", "ann-udid"},
                                  {"name", "Ann"},
                                  {"score", "70"},
                                  {"isSandbox", "0"},
                                  {"stageNum", "1"},
                                  {"tag", deep}})),
              "ok");
    const BoardRows rows = Board(DailyPath, "ann-udid");
    const auto ann = std::ranges::find(rows, "Ann", [](const auto& row) { return row.at("name"); });
    ASSERT_NE(ann, rows.end());
    EXPECT_EQ(ann->at("score"), "70");

    ServeEvent();
    const Player bob = SignUp("bob-udid");
    const Json bracket =
        Call(SubmitPath, EventFields(bob, {{"score", "45"},
                                           {"metaData", deep},
                                           {"timestamp", std::to_string(StartTime)}}))["result"]["listBracketScores"];
    EXPECT_EQ(
        std::ranges::count_if(
            bracket, [&](const Json& entry) { return entry["ovUserId"] == bob.userId && entry["score"] == "45"; }),
        1);
}

TEST_F(BoardsTest, ANameCannotForgeRowsOrFields) {
    // Left as it is, the line break would start a second row and the semicolons would add fields
    // of the player's choosing.
    AddScore("eve-udid", "Eve\nname=Mallory;;;score=999999;;;tag={\"uid\":\"x\"}", 50);
    const std::string text = Send(DailyPath, Sign({{"appName", App}, {"isSandbox", "0"}, {"uid", "me"}}));
    // Dropping the separators alone would leave the digits inside the name, so this also needs the
    // name to be cut short.
    EXPECT_THAT(text, Not(HasSubstr("999999")));
    EXPECT_THAT(text, Not(HasSubstr("Mallory;")));
    // A genuine row has three fields: name, score and tag. One more would mean that part of a name
    // was read as a field.
    for (const auto& row : ParseBoard(text)) EXPECT_EQ(row.size(), 3u) << row.at("name");
}

TEST_F(BoardsTest, AGlobalBoardRefusesInItsOwnTextForm) {
    // These fields are sent without Sign, so the signature is refused before the board is read.
    // The two calls below are signed and fail on their score: zero, and a number with a letter
    // after it.
    EXPECT_THAT(Send(DailyPath, {{"appName", App}, {"uid", "me"}}), testing::StartsWith("Error::401001::"));
    EXPECT_THAT(AddScore("me", "Me", 0), testing::StartsWith("Error::400001::"));
    EXPECT_THAT(Send(AddPath, Sign({{"appName", App}, {"uid", "me"}, {"score", "12a"}})),
                testing::StartsWith("Error::400001::"));
}

TEST_F(BoardsTest, AGlobalBoardKeepsItsBestRowsOfAFewAppsAndFindsThemByIndex) {
    // Straight to the routes, in one transaction, as sending each would take long.
    const auto add = [&](const std::string& app, const std::string& uid, int score) {
        std::string reply;
        backend.server->WithSite([&](Site& site) {
            const FormFields fields = Sign(
                {{"appName", app}, {"uid", uid}, {"name", uid}, {"score", std::to_string(score)}, {"isSandbox", "0"}});
            reply = site.router.Dispatch({.method = "POST", .path = AddPath, .body = engine::EncodeForm(fields)}).body;
        });
        return reply;
    };
    for (int i = 1; i <= 1200; ++i) ASSERT_EQ(add(App, "uid-" + std::to_string(i), i), "ok");
    // The period is used as the position of its row, which works because all three periods have
    // scores and come grouped in order from 0.
    const auto rowsOf = [&](int period) {
        return backend.Query("SELECT period, COUNT(*), MIN(score) FROM global_bests GROUP BY period").at(period);
    };
    for (int period = 0; period < 3; ++period) {
        // Scores 1 to 1200 were added and a thousand are kept, so 1 to 200 are gone and the lowest
        // left is 201.
        EXPECT_EQ(rowsOf(period).Integer(1), 1000) << period;
        EXPECT_EQ(rowsOf(period).Integer(2), 201) << "the lowest go first";
    }
    const std::vector<std::string> names = Names(Board(DailyPath, "uid-1200"));
    EXPECT_EQ(std::ranges::count(names, "uid-1200"), 1);
    // The scores 1101 to 1200 alone fill a hundred rows, so the next one down cannot be among
    // them.
    EXPECT_EQ(std::ranges::count(names, "uid-1100"), 0) << "a reply holds the best hundred rows";

    // A day's board goes once it is long over; the week's and all time's stay as long as they are read.
    backend.server->ShiftClock(10 * Day);
    EXPECT_EQ(add(App, "later", 7), "ok");
    // Of the daily rows only the one just added is left. The thousand from ten days before are
    // gone.
    EXPECT_EQ(backend.Query("SELECT COUNT(*) FROM global_bests WHERE period = 0").at(0).Integer(0), 1);

    // Column 3 of a plan holds its description. The index has to serve the order as well as the
    // filter: a temporary B-tree there would mean that SQLite sorts the matching rows on each
    // read.
    for (const Row& plan : backend.Query(
             "EXPLAIN QUERY PLAN SELECT uid, name, skin, score FROM global_bests WHERE app = 'a' AND sandbox = 0 AND "
             "period = 0 AND start = 0 ORDER BY score DESC LIMIT 100")) {
        EXPECT_THAT(plan.Text(3), HasSubstr("USING INDEX")) << "a read would go through every row";
        EXPECT_THAT(plan.Text(3), Not(HasSubstr("TEMP B-TREE")));
    }
}

TEST_F(BoardsTest, MadeUpAppsFillTheirOwnRoomOnTheGlobalBoardsAndLeaveTheGamesOwn) {
    for (int app = 1; app <= 16; ++app) {
        EXPECT_EQ(AddScore("eve-udid", "Eve", 5, 4, "app-" + std::to_string(app)), "ok") << app;
    }
    // Sixteen unknown apps fit and the seventeenth is refused. The game's own app does not share
    // that room, so Ann's score below is still taken.
    EXPECT_THAT(AddScore("eve-udid", "Eve", 5, 4, "one-app-too-many"), testing::StartsWith("Error::400001::"));
    EXPECT_EQ(AddScore("ann-udid", "Ann", 50), "ok");
    EXPECT_EQ(std::ranges::count(Names(Board(DailyPath, "ann-udid")), "Ann"), 1);
}

TEST_F(BoardsTest, TheScoresOfAnEarlierVersionStayOnTheBoards) {
    backend.Stop();
    const std::int64_t today = StartTime / Day;
    {
        // The inner block closes the database before the server starts and opens the same file.
        // The table has the earlier layout, one row for each player and day, which the start has
        // to carry over into the present boards.
        Database database(backend.folder / "backend.db");
        database.Script(R"(CREATE TABLE global_scores (app TEXT NOT NULL, sandbox INTEGER NOT NULL, uid TEXT NOT NULL,
            day INTEGER NOT NULL, name TEXT NOT NULL, skin INTEGER NOT NULL, score INTEGER NOT NULL,
            PRIMARY KEY (app, sandbox, uid, day)))");
        // Ann has 300 today and 900 yesterday, so the daily board must show 300 and the all-time
        // board 900. Bob's score is forty days old and may appear on the all-time board alone.
        for (const auto& [uid, day, score] :
             {std::tuple{"ann", today, 300}, {"ann", today - 1, 900}, {"bob", today - 40, 5000}}) {
            database.Execute(
                "INSERT INTO global_scores VALUES (?, 0, ?, ?, ?, 3, ?)",
                {std::string(App), std::string(uid), day, std::string(uid) + "-name", std::int64_t{score}});
        }
    }
    backend.Start();
    const auto scoreOf = [&](const char* path, const std::string& name) -> std::string {
        const BoardRows rows = Board(path, "me");
        const auto found = std::ranges::find(rows, name, [](const auto& row) { return row.at("name"); });
        return found == rows.end() ? "" : found->at("score");
    };
    EXPECT_EQ(scoreOf(DailyPath, "ann-name"), "300");
    EXPECT_EQ(scoreOf(AllTimePath, "ann-name"), "900");
    EXPECT_EQ(scoreOf(AllTimePath, "bob-name"), "5000");
    EXPECT_EQ(scoreOf(DailyPath, "bob-name"), "");
}

TEST_F(BoardsTest, TheFirstSubmitJoinsABracketOfRivalsThatShowsOnlyTheCallersOwnIds) {
    ServeEvent();
    const Player ann = SignUp("ann-udid");
    const Player bob = SignUp("bob-udid");
    // Reading the scores does not join a player to a bracket; only the first submission does, even
    // one of 0 points.
    EXPECT_EQ(CodeOf(Scores(ann)), PlayerDidNotJoin);

    const Json joined = Submit(ann, 0)["result"]["listBracketScores"];
    Submit(bob, 30);
    // Points are added to what the player has: 0 and then 45 make 45. The reply to a submission
    // must equal what a later read returns.
    const Json bracket = Submit(ann, 45)["result"]["listBracketScores"];
    EXPECT_GT(joined.size(), 200u);
    ASSERT_EQ(Scores(ann)["result"], bracket);

    int own = 0;
    for (const Json& entry : bracket) {
        for (const char* field : {"score", "metaData", "ovUserId"}) ASSERT_TRUE(entry[field].is_string()) << entry;
        // The metadata is JSON text inside the reply and has to be parsed a second time. Rivals
        // and real players get the same fields, with their ids left empty.
        const Json meta = Json::parse(entry["metaData"].get<std::string>());
        for (const char* field : {"skinID", "playerName", "uid"}) ASSERT_TRUE(meta[field].is_string()) << entry;
        if (entry["ovUserId"] == ann.userId) {
            ++own;
            EXPECT_EQ(meta["uid"], "ann-udid");
            EXPECT_EQ(entry["score"], "45");
        } else {
            EXPECT_EQ(entry["ovUserId"], "");
            EXPECT_EQ(meta["uid"], "");
        }
    }
    EXPECT_EQ(own, 1);
    const std::string text = Scores(ann).dump();
    EXPECT_EQ(text.find(bob.udid), text.npos);
    EXPECT_EQ(text.find(bob.token), text.npos);
}

TEST_F(BoardsTest, AnEventCallIsRefusedWithAnotherPlayersTokenOrIdAndOutsideTheEvent) {
    ServeEvent();
    const Player ann = SignUp("ann-udid");
    const Player bob = SignUp("bob-udid");
    // Ann's valid token is paired with Bob's user id. The server has to compare the two, as each
    // exists on its own.
    const Player annAsBob{ann.udid, bob.userId, ann.token};
    for (const Json& reply : {Submit(annAsBob, 10), Scores(annAsBob), Claim(annAsBob)}) {
        EXPECT_EQ(CodeOf(reply), NonExistingAuthToken) << reply;
    }
    // The event table served above has no event 8, which is a different refusal from an event that
    // is over.
    EXPECT_EQ(CodeOf(Call(ScoresPath, EventFields(ann, {}, "8"))), ServerEventTableMissing);
    // A score out of the board's range is wrong in itself, and the game lets such a submission go.
    EXPECT_EQ(CodeOf(Call(SubmitPath, EventFields(ann, {{"score", "-5"}}))), BadRequest);
    EXPECT_EQ(CodeOf(Submit(ann, 10'000'001)), BadRequest);
    EndEvent();
    EXPECT_EQ(CodeOf(Submit(ann, 10)), EventNotRunning);
}

TEST_F(BoardsTest, AnEventsScoresFreezeAtItsEndAndOnlyARankThatWinsClaimsOnce) {
    ServeEvent();
    const Player winner = SignUp("winner");
    const Player loser = SignUp("loser");
    const Player absent = SignUp("absent");
    Submit(winner, 5000);
    Submit(loser, 1);
    EXPECT_EQ(CodeOf(Claim(winner)), EventOngoing);

    EndEvent();
    // The rivals' scores grow with the clock while the event runs. The board read right after the
    // end must be the same two days later, or a rank could change after a reward was paid.
    const Json final = Scores(winner)["result"];
    backend.server->ShiftClock(12 * Day);
    EXPECT_EQ(Scores(winner)["result"], final);

    // The refused claims come before the good one, so they also show that a failed attempt, such
    // as the one asking for a reward the rank does not earn, does not use up the winner's claim.
    EXPECT_EQ(CodeOf(Claim(loser)), InvalidReward);
    EXPECT_EQ(CodeOf(Claim(absent)), PlayerDidNotJoin);
    EXPECT_EQ(CodeOf(Claim(winner, "more")), InvalidReward);
    const Json claim = Claim(winner);
    EXPECT_EQ(claim["status"], "ok") << claim;
    EXPECT_EQ(CodeOf(Claim(winner)), RewardClaimed);
}

TEST_F(BoardsTest, AnEventIsJoinedOnlyWhileItRunsAndRewardsOnlyWhatWasPlayedInIt) {
    // Event 7 runs for ten days from an hour ago, and 8 begins in a day. Brackets of 40 have no rivals, and their
    // best 20 win.
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([
        {{"eventKey": "7", "enable": true, "startTimeUnix": {0}, "durationSeconds": {1},
          "bracketRewardTiers": "[{{\"percentile\":50}}]", "maxMembers": 40}},
        {{"eventKey": "8", "enable": true, "startTimeUnix": {2}, "durationSeconds": {1},
          "bracketRewardTiers": "[{{\"percentile\":50}}]", "maxMembers": 40}}])",
                                                          StartTime - 3600, 10 * Day, StartTime + Day));
    const Player idle = SignUp("idle");
    const Player player = SignUp("player");
    const Player late = SignUp("late");
    // Calls the form of the event without brackets, which succeeds in JSON but refuses in text, so
    // the raw reply is returned and matched.
    const auto plain = [&](const char* call, const Player& who, const FormFields& fields,
                           const std::string& key = "7") {
        FormFields all = {{"team", ""}, {"timestamp", std::to_string(StartTime)}};
        all.insert(all.end(), fields.begin(), fields.end());
        return Send(fmt::format("/orvaneEventLeaderboard/{}.php", call), Sign(EventFields(who, all, key)));
    };
    const auto refusal = [](int code) { return testing::StartsWith(fmt::format("Error::{}::", code)); };

    EXPECT_THAT(plain("registerEvent", idle, {}, "8"), refusal(EventNotRunning));
    EXPECT_THAT(plain("registerEvent", idle, {}), HasSubstr(R"("status":"ok")"));
    EXPECT_THAT(plain("submitScore", player, {{"score", "50"}}), HasSubstr(R"("status":"ok")"));
    // With so few players, the idle one is well within the best 20 by rank. Both claims must still
    // be refused, because a score of 0 earns nothing.
    Submit(idle, 0);
    Submit(player, 5);
    EndEvent();

    EXPECT_THAT(plain("registerEvent", late, {}), refusal(EventNotRunning));
    EXPECT_THAT(plain("claimReward", late, {{"reward", "success"}}), refusal(PlayerDidNotJoin));
    EXPECT_THAT(plain("claimReward", idle, {{"reward", "success"}}), refusal(InvalidReward));
    EXPECT_THAT(plain("claimReward", player, {{"reward", "success"}}), HasSubstr(R"("rank":"1")"));
    EXPECT_EQ(CodeOf(Claim(idle)), InvalidReward);
    EXPECT_EQ(Claim(player)["result"]["rank"], "1");
}

TEST_F(BoardsTest, ASubmissionIdIsAppliedOnceAndARepeatIsAnsweredAsTheFirst) {
    ServeEvent();
    const Player ann = SignUp("ann-udid");
    const Json first = SubmitOnce(ann, 13, "game-1", StartTime);
    const Json repeat = SubmitOnce(ann, 13, "game-1", StartTime);
    // The repeat gets the whole first reply again, so a game that lost the answer can simply send
    // once more. The points stay at 13, and the next id adds 12 to make 25.
    EXPECT_EQ(repeat, first);
    EXPECT_EQ(OwnScore(ann), "13");
    SubmitOnce(ann, 12, "game-2", StartTime);
    EXPECT_EQ(OwnScore(ann), "25");
    // Another player's id is theirs alone, and an older game that sends none is counted each time.
    const Player bob = SignUp("bob-udid");
    SubmitOnce(bob, 4, "game-1", StartTime);
    Submit(bob, 1);
    Submit(bob, 1);
    // The id that Ann used counts for Bob, which gives 4, and his two calls without an id add 1
    // each.
    EXPECT_EQ(OwnScore(bob), "6");
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 1, std::string(65, 'x'), StartTime)), TooLarge);
}

TEST_F(BoardsTest, ASubmissionIdIsKnownUntilItsEventsGraceIsOverAndEachEventTakesSoManyOfThem) {
    // Both events began an hour ago, but 8 runs for thirty days, so it can still take scores when
    // 7 and its grace are over.
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([
        {{"eventKey": "7", "enable": true, "startTimeUnix": {0}, "durationSeconds": {1}, "maxMembers": 500,
            "bracketRewardTiers": "[{{\"percentile\":40}}]"}},
        {{"eventKey": "8", "enable": true, "startTimeUnix": {0}, "durationSeconds": {2}, "maxMembers": 500,
            "bracketRewardTiers": "[{{\"percentile\":40}}]"}}])",
                                                          StartTime - 3600, 10 * Day, 30 * Day));
    const Player ann = SignUp("ann-udid");
    const auto submit = [&](const Player& player, const std::string& id, const std::string& key) {
        return CodeOf(Call(SubmitPath, EventFields(player,
                                                   {{"score", "1"},
                                                    {"submissionId", id},
                                                    {"gameStart", std::to_string(StartTime)},
                                                    {"timestamp", std::to_string(StartTime)}},
                                                   key)));
    };
    for (int game = 1; game <= 70; ++game) submit(ann, fmt::format("game-{}", game), "7");
    // The same games again, from another device of the account and from an older copy of its profile, days later.
    const Player annElsewhere = SignUp("ann-udid");
    backend.server->ShiftClock(5 * Day);
    // Each repeat is answered as a success but adds no point, so the score stays at the 70 games
    // played.
    for (const int game : {1, 2, 65, 70}) EXPECT_EQ(submit(annElsewhere, fmt::format("game-{}", game), "7"), 0);
    EXPECT_EQ(OwnScore(ann), "70");

    // At the bound, straight in the database, the next game of that event is refused for good; a repeat, or a game of
    // another event, is not.
    {
        Database database(backend.folder / "backend.db");
        database.Transaction([&] {
            // Games 1 to 70 are already stored, and these fill the event up to one below the
            // bound. The next submission takes the last place and the one after it is refused.
            for (std::int64_t game = 71; game < MaxSubmissionsPerEvent; ++game) {
                database.Execute(
                    "INSERT INTO bracket_submissions (account, id, event, kept_until) VALUES (?, ?, '7', ?)",
                    {std::stoll(ann.userId), fmt::format("game-{}", game),
                     StartTime - 3600 + 10 * Day + DefaultScoreGraceSeconds});
            }
        });
    }
    EXPECT_EQ(submit(ann, "last", "7"), 0);
    EXPECT_EQ(submit(ann, "one-too-many", "7"), TooLarge);
    EXPECT_EQ(submit(ann, "game-3", "7"), 0);
    EXPECT_EQ(submit(ann, "other-event", "8"), 0);
    // The ids written straight to the database brought no points, so only "last" was added to the
    // 70.
    EXPECT_EQ(OwnScore(ann), "71");

    // Once no game of the event can count, its ids go with the next id kept.
    backend.server->ShiftClock(10 * Day - 3600 + DefaultScoreGraceSeconds);
    EXPECT_EQ(submit(ann, "later", "8"), 0);
    EXPECT_EQ(Database(backend.folder / "backend.db")
                  .QueryOne("SELECT group_concat(id) FROM (SELECT id FROM bracket_submissions ORDER BY id)")
                  ->Text(0),
              "later,other-event");
}

TEST_F(BoardsTest, TheSubmissionIdsThatAnEarlierVersionKeptAreStillKnown) {
    ServeEvent();
    const Player ann = SignUp("ann-udid");
    SubmitOnce(ann, 5, "old-game", StartTime);
    backend.Stop();
    // The earlier table knows neither the event of an id nor how long to keep it. The server has
    // to carry its rows over at the start, or the old game would count twice.
    Database(backend.folder / "backend.db").Script(R"(DROP TABLE bracket_submissions;
        CREATE TABLE bracket_submissions (account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
            id TEXT NOT NULL, PRIMARY KEY (account, id));
        INSERT INTO bracket_submissions SELECT id, 'old-game' FROM accounts)");
    backend.Start();
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 5, "old-game", StartTime)), 0);
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 1, "new-game", StartTime)), 0);
    // The old game's 5 points were counted once and the new one adds 1, so 10 or 11 would mean
    // that the id was forgotten.
    EXPECT_EQ(OwnScore(ann), "6");
}

TEST_F(BoardsTest, InTheGraceAfterTheEndOnlyAGameBegunInTheRunCountsAndNoOneJoins) {
    ServeEvent();
    const std::int64_t end = StartTime - 3600 + 10 * Day;
    const Player ann = SignUp("ann-udid");
    const Player cara = SignUp("cara-udid");
    const Player dan = SignUp("dan-udid");
    SubmitOnce(ann, 5000, "a-1", StartTime);
    // The clock now stands a minute after the end, inside the grace. What decides from here on is
    // when a game began, not when its score arrives.
    backend.server->ShiftClock(end + 60 - StartTime);

    // A game that began before the end counts, also for a player whose first game it is.
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 5, "a-2", end - 300)), 0);
    EXPECT_EQ(CodeOf(SubmitOnce(cara, 7, "c-1", end - 10)), 0);
    EXPECT_EQ(OwnScore(ann), "5005");
    EXPECT_EQ(OwnScore(cara), "7");
    // One begun after the end, or that does not say when, joins no one.
    EXPECT_EQ(CodeOf(SubmitOnce(dan, 9, "d-1", end + 30)), EventNotRunning);
    EXPECT_EQ(CodeOf(Submit(dan, 9)), EventNotRunning);
    // The end itself is no longer part of the run, so a game begun in that very second is refused.
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 9, "a-3", end)), EventNotRunning);
    EXPECT_EQ(CodeOf(Scores(dan)), PlayerDidNotJoin);
    EXPECT_THAT(Send("/orvaneEventLeaderboard/registerEvent.php",
                     Sign(EventFields(dan, {{"team", ""}, {"timestamp", std::to_string(StartTime)}}))),
                testing::StartsWith(fmt::format("Error::{}::", EventNotRunning)));
    // Ranks may still change, so no reward is decided yet.
    EXPECT_EQ(CodeOf(Claim(ann)), EventOngoing);

    // The grace is over at exactly this second, so a game begun in the run now comes too late.
    backend.server->ShiftClock(end + DefaultScoreGraceSeconds - StartTime);
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 5, "a-4", end - 300)), EventNotRunning);
    EXPECT_EQ(OwnScore(ann), "5005");
    // A repeat of what was taken in the grace is still answered as it was then.
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 5, "a-2", end - 300)), 0);
    EXPECT_EQ(Claim(ann)["result"]["reward"], "success");
}

TEST_F(BoardsTest, TheServedGraceIsReadAsTheGameReadsItAndNeverWrapsPastTheEnd) {
    ServeEvent();
    const std::int64_t end = StartTime - 3600 + 10 * Day;
    const Player ann = SignUp("ann-udid");
    SubmitOnce(ann, 5000, "a-1", StartTime);
    backend.server->ShiftClock(end + 120 - StartTime);
    // Of a grace too large for the game, the longest it can hold: late points still count and no reward is decided.
    struct Case {
        const char* served;
        int submitted;
        int claimed;
    };
    // With a grace of 60, the clock at 120 seconds after the end is past it. A negative grace
    // counts as none. Adding the largest value to the end would overflow 64 bits and make the
    // grace look long past.
    for (const Case& served : {Case{"9223372036854775807", 0, EventOngoing}, Case{"60", EventNotRunning, 0},
                               Case{"-5", EventNotRunning, 0}}) {
        backend.OverrideTable("main/GameConfig", fmt::format(R"({{"{}": {}}})", ScoreGraceSetting, served.served));
        EXPECT_EQ(CodeOf(SubmitOnce(ann, 1, fmt::format("a-{}", served.served), end - 60)), served.submitted)
            << served.served;
        // A good claim can be made only once, so it is left until after the loop, where the last
        // grace served is the negative one.
        if (served.claimed) {
            EXPECT_EQ(CodeOf(Claim(ann)), served.claimed) << served.served;
        }
    }
    EXPECT_EQ(Claim(ann)["result"]["reward"], "success");
}

TEST_F(BoardsTest, ServedTimesAtTheEndsOfTheRangeNeverWrap) {
    const Player ann = SignUp("ann-udid");
    const std::string begun = std::to_string(StartTime - 3600);
    const std::string longest = "9223372036854775807";
    const std::string earliest = "-9223372036854775808";
    struct Case {
        std::string start;
        std::string duration;
        int submitted;
    };
    // Of a duration too long for the clock, the event runs to the clock's last second; one begun before any clock ends
    // as its duration says. Neither moves the rivals' pace past its ends.
    int game = 0;
    // The same duration is served as a number, as a fraction type beyond any integer and as quoted
    // text. The last case ends at -9223372036854775808 + 9223372036854775807 = -1, a second before
    // 1970, so it is over.
    for (const Case& served : {Case{begun, longest, 0}, Case{begun, "1e300", 0}, Case{begun, '"' + longest + '"', 0},
                               Case{earliest, longest, EventNotRunning}}) {
        backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true,
            "startTimeUnix": {}, "durationSeconds": {}, "bracketRewardTiers": "[{{\"percentile\":40}}]",
            "maxMembers": 500}}])",
                                                              served.start, served.duration));
        const std::string label = served.start + " + " + served.duration;
        EXPECT_EQ(CodeOf(SubmitOnce(ann, 1, fmt::format("game-{}", ++game), StartTime)), served.submitted) << label;
        EXPECT_EQ(CodeOf(Scores(ann)), 0) << label;
    }
    // Three of the four submissions were taken with one point each. The refused one added nothing,
    // though the board could still be read.
    EXPECT_EQ(OwnScore(ann), "3");
    // An event served without reward tiers has a board all the same, with no reward.
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true, "startTimeUnix": {},
        "durationSeconds": 86400, "maxMembers": 500}}])",
                                                          begun));
    EXPECT_EQ(CodeOf(SubmitOnce(ann, 1, "untiered", StartTime)), 0);
    EXPECT_EQ(OwnScore(ann), "4");
}

TEST_F(BoardsTest, TiedPlayersOfAnEventWithoutBracketsArePaidTheRanksTheBoardLists) {
    // The best one of two wins; of two equal scores the one reached first is listed first.
    backend.OverrideTable("main/ServerEvent", fmt::format(R"([{{"eventKey": "7", "enable": true, "startTimeUnix": {},
        "durationSeconds": {}, "bracketRewardTiers": "[{{\"percentile\":50}}]", "maxMembers": 2}}])",
                                                          StartTime - 3600, 10 * Day));
    // The later one has the older account, so that the order of accounts cannot stand in for the time.
    const Player late = SignUp("late");
    const Player early = SignUp("early");
    const auto plain = [&](const char* call, const Player& who, const FormFields& fields) {
        FormFields all = {{"team", ""}, {"timestamp", std::to_string(StartTime)}};
        all.insert(all.end(), fields.begin(), fields.end());
        return Send(fmt::format("/orvaneEventLeaderboard/{}.php", call), Sign(EventFields(who, all)));
    };
    backend.server->ShiftClock(60);
    // Both reach 50, Early a minute before Late. One place of two is paid, so claims must break
    // the tie as the board does, or the player listed second could take the reward.
    plain("submitScore", early, {{"score", "50"}});
    backend.server->ShiftClock(120);
    plain("submitScore", late, {{"score", "50"}});
    EndEvent();

    const Json board =
        Json::parse(plain("getEventScores", early, {{"eventId", "7"}, {"topN", "10"}, {"minScore", "0"}}));
    ASSERT_EQ(board["result"].size(), 2U) << board;
    EXPECT_EQ(board["result"][0]["ovUserId"], early.userId);
    EXPECT_THAT(plain("claimReward", late, {{"reward", "success"}}),
                testing::StartsWith(fmt::format("Error::{}::", InvalidReward)));
    EXPECT_THAT(plain("claimReward", early, {{"reward", "success"}}), HasSubstr(R"("rank":"1")"));
}

TEST_F(BoardsTest, EachEventOfTheCalendarHasABoardThatTheFlightAnnounces) {
    const EventCalendar calendar = EventCalendarAt(StartTime, 0);
    const Json flight = Call("/orvaneFlights/getData.php", {{"appName", App}, {"flight", "live"}})["result"];
    std::vector<std::string> rows;
    for (const Json& row : flight["summaryData"]) {
        if (row["dataType"] == "ServerEvent") rows.push_back(row["dataValue"]);
    }
    ASSERT_EQ(rows.size(), 3u);
    // The flight lists three events and the running one is in the middle. Its values are text of
    // the form name=value; and must match the calendar for the same moment.
    EXPECT_THAT(rows[1], HasSubstr(fmt::format("eventKey={};", calendar.current.id)));
    EXPECT_THAT(rows[1], HasSubstr(fmt::format("startTimeUnix={};", calendar.current.startDate)));
    EXPECT_THAT(rows[1], HasSubstr("maxMembers=500"));

    const Player ann = SignUp("ann-udid");
    const std::string key = std::to_string(calendar.current.id);
    EXPECT_EQ(Call(SubmitPath, EventFields(ann, {{"score", "3"}}, key))["status"], "ok");
    // The previous event is known to the server, so the refusal must say that it is not running
    // and not that it is missing.
    EXPECT_EQ(CodeOf(Call(SubmitPath, EventFields(ann, {{"score", "3"}}, std::to_string(calendar.previous.id)))),
              EventNotRunning);
}

TEST(RivalNames, AreUniqueAndCleanBeyondTheListOfNames) {
    // More names are asked for than the list holds, so the rest have to be made up without
    // repeating one.
    const std::vector<std::string> names = RivalNames(test::SourcePath() / "assets", RivalDraws(3), 600);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 600u);
    EXPECT_EQ(CleanPlayerName("  Eve\n=;;;x\x7f  "), "Evex");
    // The limit counts characters and not bytes: these four letters take eight bytes in UTF-8, and
    // a cut by bytes could split one.
    EXPECT_EQ(CleanPlayerName("ÄÖÜäöüßéèêëàâ漢字かなカナ", 4), "ÄÖÜä");
}

}  // namespace
}  // namespace backend
