#include <nlohmann/json.hpp>

#include "backend/boards/board_seed.h"
#include "backend/http/signature.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"
#include "engine/base/strings.h"
#include "engine/storage/json_bounds.h"

namespace backend {
namespace {

constexpr std::int64_t DaySeconds = 86400;
constexpr std::size_t RivalCount = 56;
/// How many days of play the rivals have behind them when a back end starts.
constexpr std::int64_t RivalHistoryDays = 28;
/// More than a screen shows, so that a caller can cut the list to its own length.
constexpr std::int64_t MaxReplyRows = 100;
constexpr std::int64_t MaxScore = 100'000'000;

enum class Period { Day, Week, Ever };

/// The best of each player on each board: a day's (from its day number), a week's (from the number of its Monday)
/// and all time's (from 0). Each board keeps its best rows only, and a day's or a week's goes once it is long over.
constexpr Sql GlobalBoardTables = R"(
    CREATE TABLE IF NOT EXISTS global_bests (
        app TEXT NOT NULL, sandbox INTEGER NOT NULL, period INTEGER NOT NULL, start INTEGER NOT NULL, uid TEXT NOT NULL,
        name TEXT NOT NULL, skin INTEGER NOT NULL, score INTEGER NOT NULL,
        PRIMARY KEY (app, sandbox, period, start, uid));
    CREATE INDEX IF NOT EXISTS global_bests_by_score ON global_bests (app, sandbox, period, start, score);
    CREATE INDEX IF NOT EXISTS global_bests_by_start ON global_bests (period, start);
    CREATE INDEX IF NOT EXISTS global_bests_to_go ON global_bests (
        app = 'com.orvane.snakehalvaneandroid', period, start, score);
    CREATE TABLE IF NOT EXISTS global_board_apps (app TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS global_board_origin (day INTEGER NOT NULL);
    -- A change of a row is counted by global_bests_changed since.
    DROP TRIGGER IF EXISTS global_bests_renamed)";

constexpr bool NamesTheGame(Sql statement) {
    return std::string_view(statement.text).find(std::string("'") + GameApp + "'") != std::string_view::npos;
}

/// Beyond these, the lowest score of a board goes, and a score of yet another app than the game's is refused.
constexpr std::int64_t MaxBoardRows = 1000;
constexpr std::int64_t MaxApps = 16;
/// All the boards together. The game's own boards of now, three in each sandbox, fit in it by themselves.
constexpr TableBound KeptBests = {"global_bests", 100'000, 16 << 20, 40, "app uid name"};
/// What goes first beyond that: the rows of a day or a week that is over, other apps' before the game's and the oldest
/// first, and then other apps' rows of now, the lowest score first. Its values: the game's app, today, this week.
/// The first to go is the first of one of a few runs of `global_bests_to_go`, taken by start and score or by score
/// alone: the game's rows or others', of each period, over, of now, or after today where the clock was put back. The
/// first of a run is one seek, and only those few are ordered, so a full table is not read through for each row that
/// goes: `GlobalBoards/new score at a full table` takes 3.3 ms a score so, and 145 ms reading every row.
constexpr Sql DropFirstBest = R"(
    WITH sides(own) AS (VALUES (0), (1)),
    periods(period, since) AS (VALUES (0, ?2), (1, ?3), (2, 0)),
    firsts(id) AS (
        SELECT (SELECT rowid FROM global_bests WHERE (app = 'com.orvane.snakehalvaneandroid') = own AND
            period = periods.period AND start < since ORDER BY start, score LIMIT 1) FROM sides, periods
        UNION ALL
        SELECT (SELECT rowid FROM global_bests WHERE (app = 'com.orvane.snakehalvaneandroid') = own AND
            period = periods.period AND start = since ORDER BY score LIMIT 1) FROM sides, periods
        UNION ALL
        SELECT (SELECT rowid FROM global_bests WHERE (app = 'com.orvane.snakehalvaneandroid') = own AND
            period = periods.period AND start > since ORDER BY score LIMIT 1) FROM sides, periods)
    DELETE FROM global_bests WHERE rowid = (
        SELECT id FROM (
            SELECT rowid AS id, app = ?1 AS own, period = 2 OR start >= (CASE period WHEN 0 THEN ?2 ELSE ?3 END) AS now,
                start, score FROM global_bests WHERE rowid IN (SELECT id FROM firsts))
        ORDER BY now, own, CASE WHEN now THEN 0 ELSE start END, score LIMIT 1))";
// An index on an expression serves only the statements that spell the expression as it does.
static_assert(NamesTheGame(GlobalBoardTables) && NamesTheGame(DropFirstBest));

/// How long a day's and a week's board stay once they are over, in days.
constexpr std::int64_t KeptDays = 7;
constexpr std::int64_t KeptWeeks = 2;

/// Where the boards of a period begin on `day`. 1 January 1970 was a Thursday; weeks begin on Monday.
std::int64_t PeriodStart(Period period, std::int64_t day) {
    return period == Period::Day ? day : period == Period::Week ? day - (day + 3) % 7 : 0;
}

/// The day rows of before, one a player and day, become the boards' rows: each board's best, ranked as they go in.
void FoldDayRows(Site& site) {
    if (!site.database.QueryOne("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'global_scores'")) return;
    const std::int64_t today = site.Now() / DaySeconds;
    site.database.Execute(
        "INSERT OR IGNORE INTO global_bests SELECT app, sandbox, 0, day, uid, name, skin, score FROM (SELECT *, "
        "ROW_NUMBER() OVER (PARTITION BY app, sandbox, day ORDER BY score DESC) AS place FROM global_scores WHERE "
        "day >= ?) WHERE place <= ?",
        {today - KeptDays, MaxBoardRows});
    site.database.Execute(
        "INSERT OR IGNORE INTO global_bests SELECT app, sandbox, 1, week, uid, name, skin, best FROM (SELECT *, "
        "ROW_NUMBER() OVER (PARTITION BY app, sandbox, week ORDER BY best DESC) AS place FROM (SELECT app, sandbox, "
        "uid, day - (day + 3) % 7 AS week, name, skin, MAX(score) AS best FROM global_scores WHERE day >= ? GROUP BY "
        "app, sandbox, uid, week)) WHERE place <= ?",
        {PeriodStart(Period::Week, today) - 7 * KeptWeeks, MaxBoardRows});
    site.database.Execute(
        "INSERT OR IGNORE INTO global_bests SELECT app, sandbox, 2, 0, uid, name, skin, best FROM (SELECT *, "
        "ROW_NUMBER() OVER (PARTITION BY app, sandbox ORDER BY best DESC) AS place FROM (SELECT app, sandbox, uid, "
        "name, skin, MAX(score) AS best FROM global_scores GROUP BY app, sandbox, uid)) WHERE place <= ?",
        {MaxBoardRows});
    site.database.Execute("INSERT OR IGNORE INTO global_board_apps SELECT DISTINCT app FROM global_bests");
    site.database.Execute("DROP TABLE global_scores");
}

struct BoardRow {
    std::string name;
    std::int64_t score = 0;
    int skin = 0;
    /// Only on the caller's own row.
    std::string uid;
};

/// Who the rivals are, and how well each of them plays on any day.
class GlobalRivals {
public:
    GlobalRivals(Site& site, const RivalDraws& draws)
        : _draws(draws), _names(RivalNames(site.assetsPath, draws, RivalCount)) {
        site.database.Script(GlobalBoardTables);
        CountSize<KeptBests>(site.database);
        FoldDayRows(site);
        const auto origin = site.database.QueryOne("SELECT day FROM global_board_origin");
        _originDay = origin ? origin->Integer(0) : site.Now() / DaySeconds - RivalHistoryDays;
        if (!origin) site.database.Execute("INSERT INTO global_board_origin VALUES (?)", {_originDay});
    }

    /// Every rival's best of the period that holds `now`. Today's scores grow as the day goes on.
    std::vector<BoardRow> Rows(Period period, std::int64_t now) const {
        const std::int64_t today = now / DaySeconds;
        const double dayShare = static_cast<double>(now % DaySeconds) / DaySeconds;
        const std::int64_t firstDay = std::max(PeriodStart(period, today), _originDay);
        std::vector<BoardRow> rows;
        for (std::size_t rival = 0; rival < _names.size(); ++rival) {
            double best = DayBest(rival, today) * (0.3 + 0.7 * dayShare);
            for (std::int64_t day = firstDay; day < today; ++day) best = std::max(best, DayBest(rival, day));
            rows.push_back({_names[rival], std::max<std::int64_t>(1, std::llround(best)),
                            RivalSkin(_draws.Uniform({rival, 4})), ""});
        }
        return rows;
    }

private:
    /// A fifth of the rivals only ever try the game; the others get better day by day.
    double DayBest(std::size_t rival, std::int64_t day) const {
        const double kind = _draws.Uniform({rival, 1});
        const double skill = _draws.Uniform({rival, 2});
        const double form = 0.5 + 0.5 * _draws.Uniform({rival, 3, static_cast<std::uint64_t>(day)});
        if (kind < 0.2) return (3 + 12 * skill) * form;
        const double practice = 1 + static_cast<double>(day - _originDay) / 120;
        return (30 + 2500 * skill * skill) * form * practice;
    }

    RivalDraws _draws;
    std::vector<std::string> _names;
    std::int64_t _originDay = 0;
};

/// A skin id from the tag that the game sends, which is {"skinID": "4", "uid": ...}; 0 when it has none.
int TaggedSkin(const std::string& tag) {
    const Json json = engine::ParseBoundedOrderedJson(tag);
    if (!json.is_object() || !json.contains("skinID")) return 0;
    const Json& skin = json["skinID"];
    std::optional<std::int64_t> id;
    if (skin.is_number_integer()) id = skin.get<std::int64_t>();
    if (skin.is_string()) id = engine::ParseNumber<std::int64_t>(skin.get<std::string>());
    return id && *id >= 0 && *id < 100'000 ? static_cast<int>(*id) : 0;
}

/// One line a row. A row carries a uid only when it is the caller's own, since the uid is what a player logs in with.
std::string BoardText(std::vector<BoardRow> rows) {
    std::ranges::stable_sort(rows, std::greater(), &BoardRow::score);
    std::string text;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const BoardRow& row = rows[index];
        if (index >= MaxReplyRows && row.uid.empty()) continue;
        Json tag = {{"skinID", std::to_string(row.skin)}};
        if (!row.uid.empty()) tag["uid"] = row.uid;
        text += fmt::format("name={};;;score={};;;tag={}\n", row.name, row.score, JsonText(tag));
    }
    return text;
}

class GlobalBoards {
public:
    explicit GlobalBoards(Site& site) : _site(site), _rivals(site, BoardDraws(site)) {}

    std::string Board(const Form& form, Period period) {
        const std::string uid = form.Required("uid");
        const std::int64_t now = _site.Now();
        std::vector<BoardRow> rows = _rivals.Rows(period, now);
        for (const Row& row : _site.database.Query(
                 "SELECT uid, name, skin, score FROM global_bests WHERE app = ? AND sandbox = ? AND period = ? AND "
                 "start = ? ORDER BY score DESC LIMIT ?",
                 {form.Required("appName"), Sandbox(form), static_cast<std::int64_t>(period),
                  PeriodStart(period, now / DaySeconds), MaxReplyRows})) {
            rows.push_back({row.Text(1), row.Integer(3), static_cast<int>(row.Integer(2)), ""});
            if (row.Text(0) == uid) rows.back().uid = uid;
        }
        return BoardText(std::move(rows));
    }

    /// A player's best of each period is kept, up to the best rows of each board.
    std::string AddScore(const Form& form) {
        const std::int64_t score = form.Integer("score");
        if (score <= 0 || score > MaxScore) throw ServiceError(BadRequest, "Bad score");
        const std::string app = form.Required("appName");
        // The game's own boards are always kept, so that scores of made-up apps cannot lock it out.
        if (app != GameApp && !_site.database.QueryOne("SELECT 1 FROM global_board_apps WHERE app = ?", {app})) {
            if (_site.database
                    .QueryOne("SELECT COUNT(*) FROM global_board_apps WHERE app <> ?", {std::string(GameApp)})
                    ->Integer(0) >= MaxApps) {
                throw ServiceError(BadRequest, "Too many apps");
            }
            _site.database.Execute("INSERT INTO global_board_apps VALUES (?)", {app});
        }
        const std::string name = CleanPlayerName(form.Optional("name"));
        const std::int64_t skin = TaggedSkin(form.Optional("tag", 1024));
        const std::int64_t today = _site.Now() / DaySeconds;
        for (const Period period : {Period::Day, Period::Week, Period::Ever}) {
            const std::vector<SqlValue> board = {app, Sandbox(form), static_cast<std::int64_t>(period),
                                                 PeriodStart(period, today)};
            _site.database.Execute(
                "INSERT INTO global_bests VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
                "name = excluded.name, skin = excluded.skin, score = MAX(score, excluded.score)",
                {board[0], board[1], board[2], board[3], form.Required("uid"), name, skin, score});
            _site.database.Execute(
                "DELETE FROM global_bests WHERE rowid IN (SELECT rowid FROM global_bests WHERE app = ? AND sandbox = ? "
                "AND period = ? AND start = ? ORDER BY score DESC LIMIT -1 OFFSET ?)",
                {board[0], board[1], board[2], board[3], MaxBoardRows});
        }
        _site.database.Execute("DELETE FROM global_bests WHERE period = ? AND start < ?",
                               {static_cast<std::int64_t>(Period::Day), today - KeptDays});
        _site.database.Execute(
            "DELETE FROM global_bests WHERE period = ? AND start < ?",
            {static_cast<std::int64_t>(Period::Week), PeriodStart(Period::Week, today) - 7 * KeptWeeks});
        KeepWithin(_site.database, KeptBests, DropFirstBest,
                   {std::string(GameApp), today, PeriodStart(Period::Week, today)});
        return "ok";
    }

private:
    static std::int64_t Sandbox(const Form& form) { return form.Optional("isSandbox") == "1" ? 1 : 0; }

    Site& _site;
    GlobalRivals _rivals;
};

/// The boards answer in plain text, and refuse as "Error::code::message".
void AddPlainTextRoute(Site& site, const std::string& path, std::function<std::string(const Form&)> answer) {
    site.router.Post(path, [&site, answer = std::move(answer)](const Request& request) {
        Reply reply{.contentType = "text/plain; charset=utf-8"};
        try {
            const Form form = Form::Parse(request.body);
            CheckSignature(form, site.keys);
            reply.body = answer(form);
        } catch (const ServiceError& error) {
            reply.body = fmt::format("Error::{}::{}", error.Code(), error.what());
        }
        return reply;
    });
}

}  // namespace

void AddGlobalBoardService(Site& site) {
    const auto boards = std::make_shared<GlobalBoards>(site);
    const auto board = [boards](Period period) {
        return [boards, period](const Form& form) { return boards->Board(form, period); };
    };
    AddPlainTextRoute(site, "/orvaneLeaderboard/getDailyScores.php", board(Period::Day));
    AddPlainTextRoute(site, "/orvaneLeaderboard/getWeeklyScores.php", board(Period::Week));
    AddPlainTextRoute(site, "/orvaneLeaderboard/getAllTimeScores.php", board(Period::Ever));
    AddPlainTextRoute(site, "/orvaneLeaderboard/addScore.php",
                      [boards](const Form& form) { return boards->AddScore(form); });
}

}  // namespace backend
