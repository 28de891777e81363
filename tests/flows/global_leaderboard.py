"""The global board through the real binary: global_leaderboard.py BINARY

A match's best reaches today's board, which the settings lead to: the player's row sits among the rivals. The next
day's board no longer holds it.
"""

import sys

from game import Game, main, require
from live_event_steps import settle_on_menu
from run_flow import require_no_errors, run_steps


def grouped(number):
    """A score as the boards show it."""
    return f"{number:,}".replace(",", " ")


def shown_rows(dump):
    """The board's visible texts from the first rank on: rank, name and score for each row."""
    texts = dump["texts"]
    first = next((index for index, text in enumerate(texts) if text.isdigit()), None)
    require(first is not None, f"no board is shown: {texts}")
    return [texts[index:index + 3] for index in range(first, len(texts) - 2, 3) if texts[index].isdigit()]


def open_board(game):
    # The running event's news of the day, or the next one's start, may come first.
    settle_on_menu(game)
    game.click("Settings")
    game.click("Leaderboard")
    game.run("until state onLeaderboardMenu")


def player_row(game, best, tab=None):
    if tab:
        game.click(tab)
    # Rows fill one by one; the player's, near the bottom of the list, is reached by scrolling.
    dump = game.wait_for("the board", lambda dump: "01" in dump["texts"])
    for _ in range(12):
        game.run("frames 30", "move 640 620", "press 640 620", "move 640 400", "move 640 100", "release", "frames 30")
    dump = game.run("frames 60")
    rows = shown_rows(dump)
    mine = [row for row in rows if row[1].startswith("Player") and row[2] == grouped(best)]
    return mine, dump


def check(folder):
    # A seed whose first match scores enough to rank among the rivals rather than below the list.
    with Game(sys.argv[1], folder / "data", seed=2) as game:
        run_steps(game, "first_match")
        best = game.run()["probes"]["best"]
        require(best > 0, "the match scored nothing")
        open_board(game)
        mine, dump = player_row(game, best)
        require(mine, f"today's board does not show the player's {best}: {dump['texts']}")
        require_no_errors(game)

    with Game(sys.argv[1], folder / "data", now=1_800_000_000 + 86_400) as game:
        open_board(game)
        game.click("AllTime")
        game.wait_for("the all-time board", lambda dump: any(text.isdigit() for text in dump["texts"]))
        mine, dump = player_row(game, best, "Daily")
        require(not mine, f"the next day's board still shows the player's {best}: {dump['texts']}")
        require_no_errors(game)
    print(f"the player's best of {best} is on today's board, and gone from the next day's")


if __name__ == "__main__":
    main(check)
