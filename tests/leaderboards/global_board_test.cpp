/*
 * Follows a global leaderboard from the text of a reply to the picture on a row. Some tests need
 * no game: they give text to the parser, parsed rows to GlobalRowReader and event entries to their
 * score record. The others launch the game to fetch a board, to upload scores with the back end
 * off, or to put a picture on an icon. Scores and ranks end up as display text in
 * GlobalLeaderboardObject, so sorting has to read the numbers back out of it.
 */
#include "app/context/application_info.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "leaderboards/event/event_leaderboard_score_object.h"
#include "leaderboards/global/leaderboard.h"
#include "leaderboards/global/leaderboard_requests.h"
#include "leaderboards/global_leaderboard_object.h"
#include "leaderboards/score_cells.h"
#include "player/profile/local_user.h"
#include "player/stats/encrypted_prefs.h"
#include "support/game_test.h"
#include "ui/shell/file_manager.h"

namespace leaderboards {
namespace {

using Parser = LeaderboardServerResponseParser;
using testing::ElementsAre;
using testing::Pair;

// Keeps the order of the parsed list, so that one ElementsAre checks the sorting along with the
// contents.
std::vector<std::pair<std::string, std::string>> NamesAndScores(const core::JsonMap& result) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const core::Json& row : result["LeaderboardData"].AsList())
        rows.emplace_back(row["name"].AsText(), row["score"].AsText());
    return rows;
}

TEST(BoardReply, KeepsEachNamesBestRowBestFirstAndDropsLinesWithoutAName) {
    // Ann comes twice and keeps 120 over 90, behind Bob's 300. The blank line and the status line
    // have no name and are dropped without failing the reply.
    const auto parsed =
        Parser::GetParsedData("name=Ann;;;score=120\nname=Bob;;;score=300\n\nname=Ann;;;score=90\nstatus=ok");
    ASSERT_TRUE(parsed);
    EXPECT_THAT(NamesAndScores(*parsed), ElementsAre(Pair("Bob", "300"), Pair("Ann", "120")));

    // Equal scores stay in the order of the reply. The row with the empty name would have led with
    // its 9, but is dropped.
    const auto ties = Parser::GetParsedData("name=Cy;;;score=5\nname=Di;;;score=5\nname=;;;score=9");
    ASSERT_TRUE(ties);
    EXPECT_THAT(NamesAndScores(*ties), ElementsAre(Pair("Cy", "5"), Pair("Di", "5")));

    // An empty reply is a valid board with no rows, which callers can tell from a reply that does
    // not parse.
    const auto empty = Parser::GetParsedData("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE((*empty)["LeaderboardData"].AsList().empty());
}

TEST(BoardReply, ThatBreaksTheFormDoesNotRead) {
    // In turn: no score, a letter in the score, a score too large for 32 bits, two malformed
    // fields, and a repeated key. A malformed field reads as an empty pair, so the fourth reply
    // has the same empty key twice, much as the fifth has score twice. A single empty pair passes,
    // as `name=` did above.
    for (const char* reply : {"name=Ann", "name=Ann;;;score=12a", "name=Ann;;;score=99999999999",
                              "name=Ann;;;score=1;;;a=b=c;;;d=e=f", "name=Ann;;;score=1;;;score=2"}) {
        EXPECT_FALSE(Parser::GetParsedData(reply)) << reply;
    }
    EXPECT_THAT(Parser::KeyValueFromDelimitedString("a=b", '='), Pair("a", "b"));
    // With an empty value the key is lost as well: both halves come back empty.
    EXPECT_THAT(Parser::KeyValueFromDelimitedString("a=", '='), Pair("", ""));
    EXPECT_THAT(Parser::KeyValueFromDelimitedString("a=b=c", '='), Pair("", ""));
}

// An empty tag or facebookName leaves its key out of the row, so the reader meets a missing field
// and not an empty one.
core::JsonMap Row(std::string score, std::string tag = "", std::string facebookName = "") {
    core::JsonMap row{{"name", "Ann"}, {"score", std::move(score)}};
    if (!tag.empty()) row.Set("tag", std::move(tag));
    if (!facebookName.empty()) row.Set("facebookName", std::move(facebookName));
    return row;
}

TEST(GlobalRow, ShowsTheScoreGroupedTheRankPaddedAndMarksThePlayersOwnRow) {
    const GlobalRowReader reader{"my-udid", "0123456789abcdef0123456789abcdef01234567"};
    // The entry is made from the same 1000 that the row carries and with the reader's own key; on
    // such an entry the row counts as valid.
    const std::string entry = GlobalLeaderboardUtils::EncryptedScoreData(1000, reader.integrityKey);
    const auto own = reader.Read(Row("1000", R"({"skinID":"12","uid":"my-udid","entryID":")" + entry + "\"}"), 5);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->score, "1 000");
    // Ranks are padded to two digits: 5 becomes "05", while 100 below stays as it is.
    EXPECT_EQ(own->rank, "05");
    EXPECT_EQ(own->skin, 12);
    EXPECT_TRUE(own->isPlayer);
    EXPECT_TRUE(own->isValid);

    // Missing fields do not stop a row from being read. Without a skinID it gets skin 3, and
    // without an entryID it is shown but not marked valid.
    const auto other = reader.Read(Row("-1000", R"({"uid":"their-udid"})", "Annie"), 100);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->score, "-1 000");
    EXPECT_EQ(other->rank, "100");
    EXPECT_EQ(other->facebookName, "Annie");
    EXPECT_EQ(other->skin, 3);
    EXPECT_FALSE(other->isPlayer);
    EXPECT_FALSE(other->isValid);

    // A field that is present but of the wrong form fails the whole row, unlike one that is left
    // out. The tag must be an object, its uid a text and its skinID a number in text.
    for (const core::JsonMap& bad : {Row("12a"), Row("1", "[1]"), Row("1", R"({"uid":null})"),
                                     Row("1", R"({"skinID":"red"})"), Row("1", R"({"entryID":"%%"})")}) {
        EXPECT_FALSE(reader.Read(bad, 1)) << core::Json(bad).Dump();
    }
}

TEST(GlobalRow, SortAndSetRankOrdersByTheShownNumber) {
    std::vector<GlobalLeaderboardObject> rows(4);
    // Compared as text, "999" would come before "2 000". The order must come from the parsed
    // numbers, with the row that has no score last but still ranked.
    rows[0].score = "999";
    rows[1].score = "1 000";
    rows[2].score = "2 000";
    rows[3].score = "";
    GlobalLeaderboardObjectExtensions::SortAndSetRank(rows);
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& row : rows) shown.emplace_back(row.score, row.rank);
    EXPECT_THAT(shown, ElementsAre(Pair("2 000", "1"), Pair("1 000", "2"), Pair("999", "3"), Pair("", "4")));
    EXPECT_EQ(GlobalLeaderboardObject::ParseScore("12 345"), 12345);
    EXPECT_FALSE(GlobalLeaderboardObject::ParseScore("200+"));
}

TEST(EventScoreRecord, ReadsAnEntryAndBreaksTheReplyOnTheWrongKinds) {
    // The metaData is JSON inside a JSON string, so it is parsed a second time, after the entry
    // itself.
    const core::Json entry =
        core::Json::Parse(R"({"score":"1250","metaData":"{\"playerName\":\"Zed\",\"uid\":\"u1\"}","ovUserId":"9"})");
    const EventLeaderboardScoreObject record(entry.AsMap(), 3);
    ASSERT_TRUE(record.userData);
    EXPECT_EQ(record.score, 1250);
    // The metadata names no skin, and the record fills in "4", where GlobalRowReader falls back to
    // 3.
    EXPECT_EQ(record.userData->at("skinID"), "4");
    const auto row = GlobalLeaderboardObject::FromEventRecord(record, "u1");
    EXPECT_EQ(row.score, "1 250");
    EXPECT_EQ(row.rank, "3");
    EXPECT_EQ(row.facebookName, "Zed");
    EXPECT_TRUE(row.isPlayer);

    // Metadata that is a list only leaves userData empty. A score that is not a number in text, or
    // a uid that is not text, throws instead.
    EXPECT_FALSE(
        EventLeaderboardScoreObject(core::Json::Parse(R"({"score":"5","metaData":"[]"})").AsMap(), 1).userData);
    for (const char* bad : {R"({"score":5})", R"({"score":"x"})", R"({"score":"1","metaData":"{\"uid\":7}"})"}) {
        EXPECT_THROW(EventLeaderboardScoreObject(core::Json::Parse(bad).AsMap(), 1), std::runtime_error) << bad;
    }
}

/// The whole game on its local back end, at the main menu.
class GlobalBoardGame : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        // The address of `fetched` is the key under which TearDown takes this listener off again.
        Leaderboard::OnLeaderboardFetched.Add(&fetched, [this](LeaderboardType type, auto result) {
            fetched.push_back({type, result});
        });
    }
    void TearDown() override {
        // OnLeaderboardFetched is static and outlives the fixture. A listener left on it would
        // write into a destroyed `fetched` at the next answer.
        Leaderboard::OnLeaderboardFetched.RemoveAll(&fetched);
        GameTest::TearDown();
    }

    std::vector<std::pair<LeaderboardType, std::shared_ptr<const core::JsonMap>>> fetched;
};

TEST_F(GlobalBoardGame, ABoardIsFetchedOnceAWhileAndAgainAfterAnUpload) {
    Leaderboard::RequestForLeaderboard(LeaderboardType::Weekly);
    // The first request has to go to the back end, so no answer can be there when the call
    // returns.
    EXPECT_TRUE(fetched.empty());
    ASSERT_TRUE(RunUntil([&] { return !fetched.empty(); }));
    ASSERT_TRUE(fetched.back().second);
    EXPECT_EQ(fetched.back().first, LeaderboardType::Weekly);
    EXPECT_GE((*fetched.back().second)["LeaderboardData"].AsList().size(), 50u);

    fetched.clear();
    Leaderboard::RequestForLeaderboard(LeaderboardType::Weekly);
    // No frame has run since the request, so the answer must have come within the call itself.
    ASSERT_EQ(fetched.size(), 1u) << "answered from the cache, at once";

    // The upload makes the cached board out of date. The same request that was answered at once
    // now has to wait for the back end again.
    Leaderboard::AddScore({"Me", "7", {}});
    fetched.clear();
    Leaderboard::RequestForLeaderboard(LeaderboardType::Weekly);
    EXPECT_TRUE(fetched.empty());
    EXPECT_TRUE(RunUntil([&] { return !fetched.empty(); }));
}

class UnreachableBoard : public test::GameTest {};

TEST_F(UnreachableBoard, KeepsTheBestFailedUploadInThePreferencesAndTheProfile) {
    // Must be set before the launch, so this test calls LaunchToMenu itself and has no SetUp that
    // does.
    options.backend = "off";
    LaunchToMenu();
    Leaderboard::AddScore({"Me", "300", {}});
    Leaderboard::AddScore({"Me", "500", {}});
    // The last score is lower than the one before, which tells keeping the highest from keeping
    // the latest.
    Leaderboard::AddScore({"Me", "400", {}});
    RunSeconds(3);
    EXPECT_EQ(player::EncryptedPrefs::GetInt(Leaderboard::HighestFailedToSubmitScoreKey), 500);
    EXPECT_EQ(player::LocalUser::HighestFailedToSubmitScore(), 500);
}

/// A red and a blue half, 8 x 4 pixels.
constexpr const char* HalvesJpeg =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB"
    "AQEBAQEBAQEBAQEBAQH/2wBDAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB"
    "AQEBAQEBAQH/wAARCAAEAAgDASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUF"
    "BAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVW"
    "V1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi"
    "4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAEC"
    "AxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVm"
    "Z2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq"
    "8vP09fb3+Pn6/9oADAMBAAIRAxEAPwD+aP8Aaq/5kP8A7mj/AN12iiiv+qT9iX/yrF+jN/3mb/2ILxXP6A/a9/8AKxL6Qv8A3ib/"
    "ANcd4Zn/2Q==";

/// A row whose icon shows the player's picture, as no row of the shipped screens has.
class PicturedRow : public LeaderboardScoreCell {
public:
    // Sets the base class's pointer without taking ownership, so the icon must stay in the scene
    // as long as the cell uses it.
    void UseIcon(engine::SceneObject& icon) { PlayerIcon = &icon; }
};

class PlayerPicture : public test::GameTest {};

TEST_F(PlayerPicture, ADownloadedPictureShowsOnTheIconAndAMissingOneChangesNothing) {
    LaunchToMenu();
    const auto& pictures = ui::FileManager::Current;
    ASSERT_TRUE(pictures);
    // WriteFile returns an error, so false means that the file was written.
    ASSERT_FALSE(engine::WriteFile(pictures->GetFBImagePath("friend.jpeg"), *engine::FromBase64(HalvesJpeg)));
    ASSERT_FALSE(engine::WriteFile(pictures->GetFBImagePath("broken.jpeg"), "not a picture"));

    engine::SceneObject& row = engine::SceneObject::Create("PicturedRow");
    engine::SceneObject& icon = engine::SceneObject::Create("Icon", &row);
    auto& image = icon.AddComponent<engine::Image>();
    auto& cell = row.AddComponent<PicturedRow>();
    cell.UseIcon(icon);

    // The name goes in without its folder or extension. The sprite is there when the call returns,
    // as no frame runs before the check.
    cell.SetPlayerIcon("friend");
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->Size(), Vec2(8, 4));
    EXPECT_EQ(image.sprite->Pivot(), Vec2(0.5f));
    // Held so that the loop can compare pointers: a failed load must leave this very sprite, not
    // an equal one or none.
    const engine::SpritePtr shown = image.sprite;
    // One name has no file, one has a file that does not decode, and one climbs out of the picture
    // folder.
    for (const char* missing : {"nobody", "broken", "../friend"}) {
        cell.SetPlayerIcon(missing);
        EXPECT_EQ(image.sprite, shown) << missing;
    }
    EXPECT_FALSE(ScoreEntryBase::LoadSprite(""));
}

}  // namespace
}  // namespace leaderboards
