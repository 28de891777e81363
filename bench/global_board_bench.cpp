// What a new player's score costs the back end's global boards. `GlobalBoards/new score at a full table` sends them to
// a table at its bound of rows, so that each of the three rows that come in makes another go; `GlobalBoards/new score
// with room` sends them to a table of half as many rows, where nothing goes. Both tables spread their rows over the
// boards that the game and sixteen other apps keep in both sandboxes: eight days, three weeks and all time.

#include <map>

#include <benchmark/benchmark.h>

#include "backend/services/services.h"
#include "backend/site.h"
#include "engine/assets/resources.h"
#include "engine/base/digest.h"
#include "engine/net/url.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* AddPath = "/orvaneLeaderboard/addScore.php";
constexpr std::int64_t FullRows = 100'000;

/// The rows of each board in turn: board b belongs to app b / 24 (the game's first), sandbox b / 12 % 2, and is the
/// day, the week or all time of b % 12. Its values: the rows, the game's app, today, this week.
constexpr backend::Sql FillBoards = R"(
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?1)
    INSERT INTO global_bests SELECT
        CASE WHEN b / 24 = 0 THEN ?2 ELSE 'app-' || (b / 24) END, b / 12 % 2,
        CASE WHEN b % 12 < 8 THEN 0 WHEN b % 12 < 11 THEN 1 ELSE 2 END,
        CASE WHEN b % 12 < 8 THEN ?3 - 7 + b % 12 WHEN b % 12 < 11 THEN ?4 - 7 * (10 - b % 12) ELSE 0 END,
        'u' || i, 'Player ' || i, 0, i * 7919 % 1000000 + 1
    FROM (SELECT i, i % 408 AS b FROM n))";

engine::FormFields Signed(const backend::Keys& keys, engine::FormFields fields) {
    fields.emplace_back("publicKey", keys.publicKey);
    std::string values;
    for (const auto& [name, value] : std::map(fields.begin(), fields.end())) values += value;
    fields.emplace_back("hash", engine::ToHex(engine::Md5(values + keys.privateKey)));
    return fields;
}

/// A back end's site with only its global boards, in a folder of its own.
class Boards {
public:
    explicit Boards(std::int64_t rows) {
        backend::AddGlobalBoardService(_site);
        const std::int64_t today = _site.Now() / 86400;
        _site.database.Execute(FillBoards, {rows, std::string(backend::GameApp), today, today - (today + 3) % 7});
    }
    Boards(const Boards&) = delete;
    Boards& operator=(const Boards&) = delete;
    ~Boards() {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    /// A new player's score, in the transaction that a request would have.
    void AddScore(int player) {
        const std::string uid = "new-" + std::to_string(player);
        const engine::FormFields fields = Signed(
            _site.keys,
            {{"appName", backend::GameApp}, {"uid", uid}, {"name", uid}, {"score", std::to_string(player % 5000 + 1)}});
        _site.database.Transaction([&] {
            const backend::Reply reply =
                _site.router.Dispatch({.method = "POST", .path = AddPath, .body = engine::EncodeForm(fields)});
            if (reply.body != "ok") throw std::runtime_error(reply.body);
        });
    }

private:
    fs::path _folder = fs::temp_directory_path() / ("wrigglehall-bench-" + engine::NewGuid());
    backend::Site _site{_folder, engine::Resources::FindShipped()};
};

void NewScore(benchmark::State& state) {
    Boards boards(state.range(0));
    int player = 0;
    for (auto _ : state) boards.AddScore(++player);
}

}  // namespace

BENCHMARK(NewScore)->Name("GlobalBoards/new score at a full table")->Arg(FullRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewScore)->Name("GlobalBoards/new score with room")->Arg(FullRows / 2)->Unit(benchmark::kMicrosecond);
