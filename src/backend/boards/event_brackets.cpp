#include "backend/boards/event_brackets.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "backend/boards/board_seed.h"
#include "backend/services/accounts.h"
#include "backend/services/event_calendar.h"
#include "backend/services/flights.h"
#include "backend/services/services.h"
#include "backend/site.h"
#include "backend/storage/table_bounds.h"
#include "engine/base/math.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/storage/json_bounds.h"

namespace backend {
namespace {

/// The players of this back end share a bracket until it holds this many of them; rivals make up the rest.
constexpr std::int64_t PlayersPerBracket = 50;
constexpr std::int64_t MaxPoints = 10'000'000;
/// Of a calendar event's board: the best 40 % of a bracket of 500, so the best 200, win.
constexpr int CalendarBracketMembers = 500;
constexpr int CalendarRewardPercentile = 40;
/// Room for every account in the running event and in the last few, whose rewards may still be claimed. To make room,
/// those who joined first go, of the events that no longer have a board or of accounts not seen for a while; then a
/// submission that adds to the table is refused. Only the thousand who joined first are looked through for one that
/// may go, so a refusal at a full table costs 2 ms, not the 150 ms of reading it through.
constexpr TableBound KeptMembers = {"bracket_members", 400'000, 128 << 20, 48, "event name uid"};
/// Room for the ids of a million games that their events may still take, ten for each of the 100,000 accounts there
/// may be, even at the longest ids within the 128 MB each board has (some 200 MB on disk, with the indexes). An id is
/// never let go of while its event takes points, or a game sent again would count twice: only those whose event's
/// grace is over make room, and then a submission with a new id is refused.
constexpr TableBound KeptSubmissions = {"bracket_submissions", 1'000'000, 128 << 20, 48, "id event"};

constexpr Sql BracketTables = R"(
    CREATE TABLE IF NOT EXISTS bracket_members (
        event TEXT NOT NULL, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        bracket INTEGER NOT NULL, score INTEGER NOT NULL, skin INTEGER NOT NULL, name TEXT NOT NULL,
        uid TEXT NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (event, account));
    CREATE TABLE IF NOT EXISTS bracket_submissions (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, id TEXT NOT NULL,
        PRIMARY KEY (account, id)))";
/// A submission's id is kept with its event for as long as the event takes points, so that a repeat is known whenever
/// it comes: from a copy of the profile brought back, or from another device of the account. The ids of an earlier
/// version, which kept only each account's latest, are of no known event.
constexpr Sql SubmissionEvents = R"(
    ALTER TABLE bracket_submissions ADD COLUMN event TEXT NOT NULL DEFAULT '';
    ALTER TABLE bracket_submissions ADD COLUMN kept_until INTEGER NOT NULL DEFAULT 0)";
constexpr Sql SubmissionIndexes = R"(
    CREATE INDEX IF NOT EXISTS bracket_submissions_by_event ON bracket_submissions (account, event);
    CREATE INDEX IF NOT EXISTS bracket_submissions_by_end ON bracket_submissions (kept_until))";

std::int64_t Integer(const Json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return engine::SaturatingCast<std::int64_t>(value.get<double>());
    if (value.is_string()) return engine::ParseNumber<std::int64_t>(value.get<std::string>()).value_or(0);
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return 0;
}

std::optional<BoardEvent> EventOf(const Json& row) {
    if (!row.is_object() || !Integer(row.value("enable", Json()))) return std::nullopt;
    BoardEvent event;
    event.key = row.value("eventKey", Json()).is_string() ? row["eventKey"].get<std::string>() : "";
    event.start = Integer(row.value("startTimeUnix", Json()));
    // A duration past the clock's range ends the event at the clock's last second, as the grace's end does.
    event.end =
        engine::SaturatingAdd(event.start, std::max<std::int64_t>(0, Integer(row.value("durationSeconds", Json()))));
    event.maxMembers = static_cast<int>(std::clamp<std::int64_t>(Integer(row.value("maxMembers", Json())), 0, 10'000));
    const Json tierText = row.value("bracketRewardTiers", Json());
    const Json tiers = Json::parse(tierText.is_string() ? tierText.get<std::string>() : std::string(), nullptr, false);
    if (tiers.is_array() && !tiers.empty() && tiers[0].is_object()) {
        event.percentile =
            static_cast<int>(std::clamp<std::int64_t>(Integer(tiers[0].value("percentile", Json())), 0, 100));
    }
    if (event.key.empty()) return std::nullopt;
    return event;
}

struct Member {
    std::int64_t account = 0;
    std::int64_t score = 0;
    int skin = 0;
    std::string name;
    std::string uid;
    /// A rival's entry text without its score, kept by the bracket.
    const std::string* rivalMeta = nullptr;
};

/// A rival as drawn for its bracket, from the start of the event to its end.
struct Rival {
    double final = 0;
    double pace = 0;
    /// The entry's "metaData", as a JSON string.
    std::string meta;
};

/// The rivals of one bracket of one event, and where everyone stands in it.
class Brackets {
public:
    explicit Brackets(Site& site)
        : _site(site), _draws(BoardDraws(site)), _names(RivalNames(site.assetsPath, _draws, MaxRivals)) {
        site.database.Script(BracketTables);
        if (site.database.Query("SELECT 1 FROM pragma_table_info('bracket_submissions') WHERE name = 'kept_until'")
                .empty()) {
            site.database.Script(SubmissionEvents);
            // Kept as long as any event served now takes points, since theirs is not known.
            std::int64_t latest = site.Now();
            for (const BoardEvent& event : BoardEvents(site)) latest = std::max(latest, GraceEnd(event));
            site.database.Execute("UPDATE bracket_submissions SET kept_until = ?", {latest});
        }
        site.database.Script(SubmissionIndexes);
        CountSize<KeptMembers>(site.database);
        CountSize<KeptSubmissions>(site.database);
    }

    /// A submission with an id already applied changes nothing and is answered with the bracket, as the first was.
    std::string Submit(const Form& form) {
        const std::int64_t account = Sender(form);
        const BoardEvent event = FindEvent(form);
        const std::string id = form.Optional("submissionId", MaxSubmissionId);
        if (!id.empty() && IsApplied(account, id)) return BracketReply(event, account);
        if (!TakesPoints(event, form)) throw ServiceError(EventNotRunning, "The event is not running");
        const std::int64_t points = form.Integer("score");
        if (points < 0 || points > MaxPoints) throw ServiceError(BadRequest, "Bad score");
        if (!id.empty() && AppliedIn(account, event) >= MaxSubmissionsPerEvent) {
            throw ServiceError(TooLarge, "This event takes no more games from this player");
        }

        const Json meta = engine::ParseBoundedOrderedJson(form.Optional("metaData", 1024));
        const auto text = [&](const char* key) {
            return meta.is_object() && meta.contains(key) && meta[key].is_string() ? meta[key].get<std::string>() : "";
        };
        const int skin = static_cast<int>(
            std::clamp<std::int64_t>(engine::ParseNumber<std::int64_t>(text("skinID")).value_or(0), 0, 100'000));
        if (!id.empty()) KeepApplied(account, event, id);
        const TableSizes before = TableSize(_site.database, KeptMembers.table);
        const std::int64_t joined =
            _site.database.QueryOne("SELECT COUNT(*) FROM bracket_members WHERE event = ?", {event.key})->Integer(0);
        _site.database.Execute(
            "INSERT INTO bracket_members (event, account, bracket, score, skin, name, uid) VALUES (?, ?, ?, ?, ?, ?, "
            "?) "
            "ON CONFLICT DO UPDATE SET score = MIN(score, ? - excluded.score) + excluded.score, skin = excluded.skin, "
            "name = excluded.name, uid = excluded.uid",
            {event.key, account, joined / PlayersPerBracket, points, std::int64_t{skin},
             CleanPlayerName(text("playerName")), text("uid").substr(0, Form::ShortText), MaxPoints});
        if (IsRefused(_site.database, KeptMembers, before,
                      "DELETE FROM bracket_members WHERE rowid = (SELECT id FROM (SELECT rowid AS id, event, account "
                      "FROM bracket_members ORDER BY rowid LIMIT 1000) WHERE account <> ? AND (event NOT IN (SELECT "
                      "value FROM json_each(?)) OR EXISTS (SELECT 1 FROM accounts WHERE accounts.id = account AND "
                      "seen < ?)) ORDER BY id LIMIT 1)",
                      {account, BoardEventKeys(_site), _site.Now() - KeptSeenSeconds})) {
            throw ServiceError(TableFull, "The event boards are full: try again later");
        }
        return BracketReply(event, account);
    }

    std::string Scores(const Form& form) {
        const std::int64_t account = Sender(form);
        return Entries(FindEvent(form), account);
    }

    Json Claim(const Form& form) {
        const std::int64_t account = Sender(form);
        const BoardEvent event = FindEvent(form);
        // Late points may still arrive until the grace is out, and ranks are final only then.
        if (_site.Now() < GraceEnd(event)) {
            throw ServiceError(EventOngoing, "The event's ranks are not final yet");
        }
        const auto member = _site.database.QueryOne(
            "SELECT claimed, score FROM bracket_members WHERE event = ? AND account = ?", {event.key, account});
        if (!member) throw ServiceError(PlayerDidNotJoin, "The player did not join this event");
        if (member->Integer(0)) throw ServiceError(RewardClaimed, "The reward was claimed already");
        // Joining takes no points, so a member who played nothing would otherwise win a bracket of few players.
        if (member->Integer(1) <= 0) throw ServiceError(InvalidReward, "Nothing was played in this event");
        const int rank = RankOf(event, account);
        if (form.Required("reward") != "success" || event.RewardRank() <= 0 || rank > event.RewardRank()) {
            throw ServiceError(InvalidReward, "This rank wins no reward");
        }
        _site.database.Execute("UPDATE bracket_members SET claimed = 1 WHERE event = ? AND account = ?",
                               {event.key, account});
        return {{"reward", "success"}, {"rank", std::to_string(rank)}};
    }

private:
    static constexpr std::size_t MaxRivals = 1000;
    static constexpr std::size_t MaxSubmissionId = 64;

    /// While the event runs; in the grace after its end only for a game begun while it ran, so that no one joins then.
    bool TakesPoints(const BoardEvent& event, const Form& form) const {
        const std::int64_t now = _site.Now();
        if (event.IsRunning(now)) return true;
        if (now < event.end || now >= GraceEnd(event)) return false;
        const auto begun = engine::ParseNumber<std::int64_t>(form.Optional("gameStart"));
        return begun && event.IsRunning(*begun);
    }

    std::int64_t GraceEnd(const BoardEvent& event) const {
        return engine::SaturatingAdd(event.end, ScoreGraceSeconds(_site));
    }

    bool IsApplied(std::int64_t account, const std::string& id) const {
        return _site.database.QueryOne("SELECT 1 FROM bracket_submissions WHERE account = ? AND id = ?", {account, id})
            .has_value();
    }

    std::int64_t AppliedIn(std::int64_t account, const BoardEvent& event) const {
        return _site.database
            .QueryOne("SELECT COUNT(*) FROM bracket_submissions WHERE account = ? AND event = ?", {account, event.key})
            ->Integer(0);
    }

    /// Until no submission under the id can be taken any more; those of events whose grace is over go now. Where the
    /// table is full of ids still kept, the submission is refused before its points are applied.
    void KeepApplied(std::int64_t account, const BoardEvent& event, const std::string& id) {
        constexpr Sql DropExpired = "DELETE FROM bracket_submissions WHERE kept_until <= ?";
        const TableSizes before = TableSize(_site.database, KeptSubmissions.table);
        _site.database.Execute(DropExpired, {_site.Now()});
        _site.database.Execute("INSERT INTO bracket_submissions (account, id, event, kept_until) VALUES (?, ?, ?, ?)",
                               {account, id, event.key, GraceEnd(event)});
        if (IsRefused(_site.database, KeptSubmissions, before, DropExpired, {_site.Now()})) {
            throw ServiceError(TableFull, "The event boards are full: try again later");
        }
    }

    std::string BracketReply(const BoardEvent& event, std::int64_t account) const {
        std::string reply = R"({"listBracketScores":)";
        reply += Entries(event, account);
        reply += '}';
        return reply;
    }

    /// Whoever sends a wrong or stale token is told so in the words of the event boards.
    std::int64_t Sender(const Form& form) {
        try {
            return CheckToken(_site, form.Required("ovUserId"), form.Required("authToken"));
        } catch (const ServiceError&) {
            throw ServiceError(NonExistingAuthToken, "Invalid login");
        }
    }

    BoardEvent FindEvent(const Form& form) const {
        const std::string key = form.Required("eventKey");
        for (BoardEvent& event : BoardEvents(_site)) {
            if (event.key == key) return event;
        }
        throw ServiceError(ServerEventTableMissing, "No such event");
    }

    /// The bracket of `account`, best first; throws when it has not joined.
    std::vector<Member> Standings(const BoardEvent& event, std::int64_t account) const {
        const auto own = _site.database.QueryOne("SELECT bracket FROM bracket_members WHERE event = ? AND account = ?",
                                                 {event.key, account});
        if (!own) throw ServiceError(PlayerDidNotJoin, "The player did not join this event");
        const std::int64_t bracket = own->Integer(0);

        std::vector<Member> members;
        for (const Row& row : _site.database.Query(
                 "SELECT account, score, skin, name, uid FROM bracket_members WHERE event = ? AND bracket = ?",
                 {event.key, bracket})) {
            members.push_back(
                {row.Integer(0), row.Integer(1), static_cast<int>(row.Integer(2)), row.Text(3), row.Text(4)});
        }
        const std::size_t rivals = std::min<std::size_t>(
            MaxRivals, static_cast<std::size_t>(std::max<std::int64_t>(0, event.maxMembers - PlayersPerBracket)));
        // In doubles, since the differences of served times need not fit in 64 bits.
        const auto seconds = [](std::int64_t time) { return static_cast<double>(time); };
        const double share = event.end > event.start ? std::clamp((seconds(_site.Now()) - seconds(event.start)) /
                                                                      (seconds(event.end) - seconds(event.start)),
                                                                  0.0, 1.0)
                                                     : 1.0;
        for (const Rival& rival : RivalsOf(event, bracket, rivals)) {
            members.push_back(
                {.score = std::llround(rival.final * std::pow(share, rival.pace)), .rivalMeta = &rival.meta});
        }
        // The order is sorted rather than the members, whose texts would move at every step.
        std::vector<std::pair<std::int64_t, std::size_t>> order;
        order.reserve(members.size());
        for (std::size_t index = 0; index < members.size(); ++index) order.emplace_back(members[index].score, index);
        std::ranges::stable_sort(order, std::greater(), &std::pair<std::int64_t, std::size_t>::first);
        std::vector<Member> sorted;
        sorted.reserve(members.size());
        for (const auto& [score, index] : order) sorted.push_back(std::move(members[index]));
        return sorted;
    }

    /// The same every time for one bracket of one event, so they are drawn once. Only the latest brackets are kept.
    const std::vector<Rival>& RivalsOf(const BoardEvent& event, std::int64_t bracket, std::size_t count) const {
        const auto key = std::tuple(event.key, bracket, count);
        if (const auto found = _rivals.find(key); found != _rivals.end()) return found->second;
        if (_rivals.size() >= KeptBrackets) _rivals.clear();
        std::vector<Rival>& drawn = _rivals[key];
        const std::uint64_t eventKey = RivalDraws::KeyOf(event.key);
        for (std::size_t rival = 0; rival < count; ++rival) {
            const auto draw = [&](std::uint64_t what) {
                return _draws.Uniform({eventKey, static_cast<std::uint64_t>(bracket), rival, what});
            };
            // Most of a bracket plays a few games; the rest keeps at it all event long.
            const double final = draw(1) < 0.6 ? 5 + 55 * draw(2) : 100 + 12'000 * std::pow(draw(2), 3);
            const double pace = 0.6 + 1.2 * draw(3);
            drawn.push_back({final, pace, MetaText(RivalSkin(draw(4)), _names[rival % _names.size()], "")});
        }
        return drawn;
    }

    /// As a JSON string, since the game reads the metadata as a text of its own.
    static std::string MetaText(int skin, const std::string& name, const std::string& uid) {
        return JsonText(Json(fmt::format(R"({{"skinID":"{}","playerName":{},"uid":{}}})", skin, JsonText(Json(name)),
                                         JsonText(Json(uid)))));
    }

    int RankOf(const BoardEvent& event, std::int64_t account) const {
        const std::vector<Member> members = Standings(event, account);
        const auto found = std::ranges::find(members, account, &Member::account);
        return static_cast<int>(found - members.begin()) + 1;
    }

    /// All strings, as the game reads them. Only the caller's own entry names its account and uid. Written as text
    /// straight away, piece by piece: a bracket has hundreds of entries, and a tree of them, or a format for each,
    /// would cost several times as much.
    std::string Entries(const BoardEvent& event, std::int64_t account) const {
        const std::vector<Member> members = Standings(event, account);
        std::string entries = "[";
        entries.reserve(members.size() * 120);
        for (const Member& member : members) {
            const bool own = member.account == account;
            if (entries.size() > 1) entries += ',';
            entries += R"({"score":")";
            entries += std::to_string(member.score);
            entries += R"(","metaData":)";
            entries += member.rivalMeta ? *member.rivalMeta : MetaText(member.skin, member.name, own ? member.uid : "");
            entries += R"(,"ovUserId":")";
            if (own) entries += std::to_string(account);
            entries += R"("})";
        }
        entries += ']';
        return entries;
    }

    Site& _site;
    RivalDraws _draws;
    std::vector<std::string> _names;
    static constexpr std::size_t KeptBrackets = 64;
    mutable std::map<std::tuple<std::string, std::int64_t, std::size_t>, std::vector<Rival>> _rivals;
};

}  // namespace

std::int64_t ScoreGraceSeconds(const Site& site) {
    const Json tuning = ServedTable(site, GameApp, "GameConfig");
    const Json value = tuning.is_object() ? tuning.value(ScoreGraceSetting, Json()) : Json();
    // Read as the game reads its tuning, into an int.
    return value.is_null() ? DefaultScoreGraceSeconds
                           : std::clamp<std::int64_t>(Integer(value), 0, std::numeric_limits<int>::max());
}

int BoardEvent::RewardRank() const {
    return static_cast<int>(static_cast<std::int64_t>(percentile) * maxMembers / 100);
}

std::vector<BoardEvent> BoardEvents(const Site& site) {
    Json table = ServedTable(site, GameApp, "ServerEvent");
    if (!table.is_array()) table = Json::array();
    AddCalendarServerEvents(site, table);
    std::vector<BoardEvent> events;
    for (const Json& row : table) {
        if (auto event = EventOf(row)) events.push_back(std::move(*event));
    }
    return events;
}

std::string BoardEventKeys(const Site& site) {
    Json keys = Json::array();
    for (const BoardEvent& event : BoardEvents(site)) keys.push_back(event.key);
    return JsonText(keys);
}

void AddCalendarServerEvents(const Site& site, Json& table) {
    if (!table.is_array()) return;
    const EventCalendar calendar = EventCalendarAt(site.Now(), site.seed.value_or(0));
    for (const CalendarEvent& event : {calendar.previous, calendar.current, calendar.next}) {
        const std::string key = std::to_string(event.id);
        const bool listed = std::ranges::any_of(
            table, [&](const Json& row) { return row.is_object() && row.value("eventKey", Json()) == key; });
        if (listed) continue;
        table.push_back({{"eventKey", key},
                         {"enable", true},
                         {"region", "global"},
                         {"startTimeUnix", event.startDate},
                         {"durationSeconds", event.endDate - event.startDate},
                         {"bracketRewardTiers", JsonText(Json::array({{{"percentile", CalendarRewardPercentile}}}))},
                         {"maxMembers", CalendarBracketMembers},
                         {"scoringMethod", "sum"}});
    }
}

void AddEventBracketService(Site& site) {
    const auto brackets = std::make_shared<Brackets>(site);
    site.router.SignedText("/orvaneEventLeaderboard/submitBracketScore.php",
                           [brackets](const Form& form) { return brackets->Submit(form); });
    site.router.SignedText("/orvaneEventLeaderboard/getScoresByUserId.php",
                           [brackets](const Form& form) { return brackets->Scores(form); });
    site.router.Signed("/orvaneEventLeaderboard/claimBracketReward.php",
                       [brackets](const Form& form) { return brackets->Claim(form); });
}

}  // namespace backend
