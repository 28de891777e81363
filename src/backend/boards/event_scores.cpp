/*
 * Keeps each event's scores in one table, a row for each event and account, and answers the
 * requests to join, submit, read and claim. A request is first tied to an account by its login,
 * and one that names an event then has it looked up among the current events with a board. Joining
 * and submitting are open while the event runs, claiming only from its end on, so points no longer
 * move the ranks when rewards are paid. The two calls that insert rows note the table's size first
 * and make room afterwards. The listing and the claim rank by the same order and must be changed
 * together.
 */
#include <nlohmann/json.hpp>

#include "backend/boards/event_brackets.h"
#include "backend/boards/rivals.h"
#include "backend/services/accounts.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"
#include "engine/storage/json_bounds.h"

namespace backend {
namespace {

// Only echoed in the caller's own playerScore; no query here filters by it.
constexpr const char* EventBoardApp = "com.orvane.snakehalvane";
// Bounds both the points of one submission, which is refused above it, and an account's total in
// an event, which stops at it.
constexpr std::int64_t MaxPlainPoints = 10'000'000;
// The longest list one reply carries. A larger topN is cut to this, not refused.
constexpr std::int64_t MaxPlainEntries = 1000;
/// Room for every account in the running event and in the last few, whose rewards may still be claimed. To make room,
/// the entries updated longest ago go, of the events that no longer have a board or of accounts not seen for a while;
/// then a call that adds to the table is refused. Only the thousand updated longest ago are looked through for one
/// that may go, so a refusal at a full table costs 2 ms, not the 180 ms of reading it through.
constexpr TableBound KeptEntries = {"event_scores", 400'000, 128 << 20, 48, "event team skin name uid"};

/// The event boards without brackets: everyone who joined an event shares one board.
constexpr Sql EventScoreTables = R"(
    CREATE TABLE IF NOT EXISTS event_scores (
        event TEXT NOT NULL, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, team TEXT NOT NULL,
        score INTEGER NOT NULL, skin TEXT NOT NULL, name TEXT NOT NULL, uid TEXT NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0, updated INTEGER NOT NULL, PRIMARY KEY (event, account));
    CREATE INDEX IF NOT EXISTS event_scores_by_score ON event_scores (event, score DESC);
    CREATE INDEX IF NOT EXISTS event_scores_by_update ON event_scores (updated))";

class EventScores {
public:
    explicit EventScores(Site& site) : _site(site) {
        // The table has to exist before its size is counted, so the script runs first. Its IF NOT
        // EXISTS clauses let it run again on a database that already holds scores.
        site.database.Script(EventScoreTables);
        CountSize<KeptEntries>(site.database);
    }

    /// Only while the event runs: joining one that is over, or not begun, would earn nothing but a claim.
    Json Register(const Form& form) {
        const std::int64_t account = Sender(form);
        const BoardEvent event = FindEvent(form.Required("eventKey"));
        CheckRunning(event);
        const TableSizes before = TableSize(_site.database, KeptEntries.table);
        // Joining twice changes nothing: the conflict on event and account leaves the score, team
        // and claimed flag as they were. The new row has score 0, which Claim does not pay.
        _site.database.Execute(
            "INSERT INTO event_scores (event, account, team, score, skin, name, uid, updated) "
            "VALUES (?, ?, ?, 0, '', '', '', ?) ON CONFLICT DO NOTHING",
            {event.key, account, form.Optional("team"), _site.Now()});
        MakeRoom(account, before);
        return Json::object();
    }

    /// Every event with a board, keyed by its key, with the caller's own score where it has one.
    Json EventsAndRewards(const Form& form) {
        const std::int64_t account = Sender(form);
        Json events = Json::object();
        for (const BoardEvent& event : BoardEvents(_site)) events[event.key] = EventEntry(event, account);
        return events;
    }

    // Adds the points to the caller's total and answers with the board. A row is inserted where
    // there is none, so an earlier Register is not needed.
    Json Submit(const Form& form) {
        const std::int64_t account = Sender(form);
        const BoardEvent event = FindEvent(form.Required("eventKey"));
        CheckRunning(event);
        const std::int64_t now = _site.Now();
        const std::int64_t points = form.Integer("score");
        // The upper bound also keeps the subtraction in the statement below from going negative.
        if (points < 0 || points > MaxPlainPoints) throw ServiceError(BadRequest, "Bad score");
        const Json meta = engine::ParseBoundedOrderedJson(form.Optional("jsonData", 1024));
        // Yields an empty text for a missing key or a value that is not a string. The test with
        // contains must come before meta[key], because meta is const and reading an absent key of
        // a const object is undefined.
        const auto text = [&](const char* key) {
            return meta.is_object() && meta.contains(key) && meta[key].is_string() ? meta[key].get<std::string>() : "";
        };
        // Taken before the insert, so that MakeRoom can compare the table's size before and after
        // it.
        const TableSizes before = TableSize(_site.database, KeptEntries.table);
        // The total is capped without ever passing the limit: the old score is first lowered to
        // leave room for the new points. With 9,999,000 stored and 5,000 sent, MIN gives 9,995,000
        // and the sum is 10,000,000. The last value, MaxPlainPoints, fills the ninth placeholder,
        // the one inside MIN. The claimed column is not touched, and updated moves to now, which
        // puts the row behind others with the same score.
        _site.database.Execute(
            "INSERT INTO event_scores (event, account, team, score, skin, name, uid, updated) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET score = MIN(score, ? - excluded.score) + "
            "excluded.score, "
            "team = excluded.team, skin = excluded.skin, name = excluded.name, uid = excluded.uid, "
            "updated = excluded.updated",
            {event.key, account, form.Optional("team"), points, text("skinID").substr(0, 8),
             CleanPlayerName(text("playerName")), text("uid").substr(0, Form::ShortText), now, MaxPlainPoints});
        MakeRoom(account, before);
        return Entries(event.key, account, 0, MaxPlainEntries);
    }

    // Reads the board without asking whether the event runs, so the final ranks can still be seen
    // after its end, as long as the event is listed.
    Json Scores(const Form& form) {
        const std::int64_t account = Sender(form);
        // The id passes through a number and back to text, so only an event whose key is a plain
        // decimal number can be found here.
        const std::string key = std::to_string(form.Integer("eventId"));
        // Called for its refusal of an unknown event; the result is not needed.
        FindEvent(key);
        // A topN of 5000 becomes 1000 and one of -5 becomes 0, an empty list. The lower bound
        // matters because SQLite takes a negative LIMIT as no limit at all.
        const std::int64_t top = std::clamp<std::int64_t>(form.Integer("topN"), 0, MaxPlainEntries);
        return Entries(key, account, std::max<std::int64_t>(0, form.Integer("minScore")), top);
    }

    // Pays an account once for each event. The checks run from the event to the row to the rank,
    // and the first that fails decides the error code the game sees.
    Json Claim(const Form& form) {
        const std::int64_t account = Sender(form);
        const BoardEvent event = FindEvent(form.Required("eventKey"));
        // The end itself already counts as over, matching IsRunning: with an end of 200, points
        // are taken at 199 and claims from 200. An event that has not begun is refused here too.
        if (_site.Now() < event.end) throw ServiceError(EventOngoing, "The event is still running");
        const auto member = _site.database.QueryOne(
            "SELECT claimed, score, updated FROM event_scores WHERE event = ? AND account = ?", {event.key, account});
        if (!member) throw ServiceError(PlayerDidNotJoin, "The player did not join this event");
        if (member->Integer(0)) throw ServiceError(RewardClaimed, "The reward was claimed already");
        // Catches those who joined but have no points, whatever their rank would be.
        if (member->Integer(1) <= 0) throw ServiceError(InvalidReward, "Nothing was played in this event");
        // The rows listed above the caller's, in the order of the board, so that a tie is paid as it is shown.
        const std::int64_t ahead =
            _site.database
                .QueryOne(
                    "SELECT COUNT(*) FROM event_scores WHERE event = ? AND (score > ? OR (score = ? AND "
                    "(updated < ? OR (updated = ? AND account < ?))))",
                    {event.key, member->Integer(1), member->Integer(1), member->Integer(2), member->Integer(2),
                     account})
                ->Integer(0);
        // The rank is one more than the rows ahead. With a RewardRank of 200, 199 rows ahead make
        // rank 200, which wins, and 200 rows ahead make rank 201, which does not. A RewardRank of
        // 0 means the event has no reward.
        if (form.Required("reward").empty() || event.RewardRank() <= 0 || ahead + 1 > event.RewardRank()) {
            throw ServiceError(InvalidReward, "This rank wins no reward");
        }
        // Marked only after every check has passed, so a refused claim does not use up the reward.
        _site.database.Execute("UPDATE event_scores SET claimed = 1 WHERE event = ? AND account = ?",
                               {event.key, account});
        return {{"reward", form.Required("reward")}, {"rank", std::to_string(ahead + 1)}};
    }

private:
    /// Never of the caller's own entries.
    void MakeRoom(std::int64_t account, TableSizes before) {
        // The statement removes at most one row. The inner query takes the 1000 oldest rows before
        // the filter applies, so a removable row beyond them is not found. If none qualifies, the
        // subquery is NULL, which equals no rowid, and nothing is deleted. The values are, in
        // order, the caller to spare, the event keys still in use and the time before which an
        // account counts as long unseen.
        if (IsRefused(_site.database, KeptEntries, before,
                      "DELETE FROM event_scores WHERE rowid = (SELECT id FROM (SELECT rowid AS id, event, account, "
                      "updated FROM event_scores ORDER BY updated LIMIT 1000) WHERE account <> ? AND (event NOT IN "
                      "(SELECT value FROM json_each(?)) OR EXISTS (SELECT 1 FROM accounts WHERE accounts.id = account "
                      "AND seen < ?)) ORDER BY updated LIMIT 1)",
                      {account, BoardEventKeys(_site), _site.Now() - KeptSeenSeconds})) {
            throw ServiceError(TableFull, "The event boards are full: try again later");
        }
    }

    // Gives the account behind the login. Any ServiceError raised on the way becomes the one code
    // the game knows for a bad login; other exceptions pass through.
    std::int64_t Sender(const Form& form) {
        try {
            return CheckToken(_site, form.Required("ovUserId"), form.Required("authToken"));
        } catch (const ServiceError&) {
            throw ServiceError(NonExistingAuthToken, "Invalid login");
        }
    }

    void CheckRunning(const BoardEvent& event) const {
        if (!event.IsRunning(_site.Now())) throw ServiceError(EventNotRunning, "The event is not running");
    }

    // Builds the list of events anew on each call and returns a copy, since the list is gone once
    // the loop ends. An unknown key throws, so callers always get a real event.
    BoardEvent FindEvent(const std::string& key) const {
        for (BoardEvent& event : BoardEvents(_site)) {
            if (event.key == key) return event;
        }
        throw ServiceError(ServerEventTableMissing, "No such event");
    }

    Json EventEntry(const BoardEvent& event, std::int64_t account) const {
        // These tiers travel as JSON inside a string, such as a list with one percentile of "40",
        // while listRewardTiers below is a nested list. Numbers are written as text throughout.
        const std::string tiers = JsonText(Json::array({{{"percentile", std::to_string(event.percentile)}}}));
        Json entry = {{"flightsData",
                       {{"enable", "1"},
                        {"region", "global"},
                        {"recurrence", ""},
                        {"bracketRewardTiers", tiers},
                        {"scoringMethod", "sum"},
                        {"maxMembers", std::to_string(event.maxMembers)}}},
                      {"metaData", {{"eventId", event.key}, {"eventStart", std::to_string(event.start)}}},
                      {"listRewardTiers", Json::array({{{"percentile", std::to_string(event.percentile)},
                                                        {"reward", "success"},
                                                        {"initialRank", std::to_string(event.RewardRank())}}})}};
        const auto own = _site.database.QueryOne(
            "SELECT score, updated, skin, name, uid FROM event_scores WHERE event = ? AND account = ?",
            {event.key, account});
        // An account that has not joined gets the event without a playerScore.
        if (own) {
            entry["playerScore"] = {
                {"appName", EventBoardApp},
                {"eventId", event.key},
                {"ovUserId", std::to_string(account)},
                {"score", std::to_string(own->Integer(0))},
                {"timestamp", std::to_string(own->Integer(1))},
                {"jsonData", {{"skinID", own->Text(2)}, {"playerName", own->Text(3)}, {"uid", own->Text(4)}}}};
        }
        return entry;
    }

    /// Best first. Only the caller's own entry names its account and uid.
    Json Entries(const std::string& key, std::int64_t account, std::int64_t minScore, std::int64_t top) const {
        Json entries = Json::array();
        // Ties go to the row updated earlier, then to the lower account id: of two scores of 900
        // updated at 50 and 60, the first is listed higher. Claim counts the rows ahead by the
        // same three columns, so changing this order alone would pay other ranks than those shown.
        // The minimum score is inclusive, so a minimum of 0 also lists those who only joined.
        for (const Row& row : _site.database.Query(
                 "SELECT account, score, skin, name, uid FROM event_scores WHERE event = ? AND score >= ? "
                 "ORDER BY score DESC, updated, account LIMIT ?",
                 {key, minScore, top})) {
            const bool own = row.Integer(0) == account;
            // For other players the uid stays as an empty text rather than being left out, so all
            // entries have the same fields.
            const Json meta = {{"skinID", row.Text(2)}, {"playerName", row.Text(3)}, {"uid", own ? row.Text(4) : ""}};
            entries.push_back({{"score", std::to_string(row.Integer(1))},
                               {"metaData", JsonText(meta)},
                               {"ovUserId", own ? std::to_string(account) : ""}});
        }
        return entries;
    }

    // A reference, not owned: the site must outlive this object.
    Site& _site;
};

}  // namespace

// Makes one EventScores for all the routes, which also creates the table if needed.
void AddEventScoreService(Site& site) {
    const auto scores = std::make_shared<EventScores>(site);
    const auto route = [&site, scores](const char* path, Json (EventScores::*answer)(const Form&)) {
        // The handler runs long after this function has returned, so it holds the shared pointer
        // and the method pointer by value; its copy keeps the EventScores alive.
        site.router.SignedWithPlainRefusals(path,
                                            [scores, answer](const Form& form) { return (*scores.*answer)(form); });
    };
    route("/orvaneEventLeaderboard/registerEvent.php", &EventScores::Register);
    route("/orvaneEventLeaderboard/getEventsAndRewards.php", &EventScores::EventsAndRewards);
    // Both paths give the same answer, as there are no brackets to tell them apart.
    route("/orvaneEventLeaderboard/getEventBracketsAndRewards.php", &EventScores::EventsAndRewards);
    route("/orvaneEventLeaderboard/submitScore.php", &EventScores::Submit);
    route("/orvaneEventLeaderboard/getEventScores.php", &EventScores::Scores);
    route("/orvaneEventLeaderboard/claimReward.php", &EventScores::Claim);
}

}  // namespace backend
