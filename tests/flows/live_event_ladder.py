"""A running event's skin ladder: live_event_ladder.py BINARY [SCREENSHOT_FOLDER]

With the back end's event goals made small, event matches win the three ladder skins in order; then come the board's
matches, and a place in the board's reward zone wins the boss skin when the event ends. What a player has banked towards a skin is theirs alone: another player on the device starts the ladder
from nothing, and a kill in the middle of an event match loses nothing banked.
"""

import json
import sys
from pathlib import Path

from game import START_TIME, Game, main, require
from live_event_steps import RUNNING, TO_THE_END, close_until, play_event_match, probes, settle_on_menu, shows, \
    start_event_match
from run_flow import add_profile, require_no_errors, return_to_profile, run_steps

SHIPPED = Path(__file__).resolve().parents[2] / "assets/config/main"
# The conditions of the running event's ladder skins.
GOALS = {400: 8, 401: 120, 402: 8}
TITLE = "Frost Festival"


def override_goals(data, goals=None):
    goals = goals or GOALS
    conditions = json.loads((SHIPPED / "UnlockConditions.json").read_text(encoding="utf-8"))
    for row in conditions:
        if row["ID"] in goals:
            row["RequiredValue"] = goals[row["ID"]]
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "UnlockConditions.json").write_text(json.dumps(conditions))


def screenshot(game, name):
    if len(sys.argv) > 2:
        game.run("frames 30", f"screenshot {sys.argv[2]}/ladder_{name}.png")


def win_skin(game, place, matches=4):
    """Event matches until the ladder moves on from the skin at `place` to the next, or past the last."""
    for _ in range(matches):
        play_event_match(game, TITLE)
        if probes(game)["ladder"] != place:
            break
    ladder = game.run("frames 30")["probes"]["ladder"]
    require(ladder == (place + 1 if place < 2 else -1), f"{matches} matches took the ladder from {place} to {ladder}")


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    override_goals(data)

    game = Game(sys.argv[1], data)
    try:
        settle_on_menu(game)
        game.run(f"until event {RUNNING}", "until eventphase Active")
        require(probes(game)["ladder"] == 0, "the ladder does not start at its first skin")
        screenshot(game, "first")
        # The first skin's small goal is soon reached.
        win_skin(game, 0)
        screenshot(game, "second")
        # The second skin's goal takes several matches: what a match scored is banked.
        dump = play_event_match(game, TITLE)
        banked = game.run("until ladder 1")["probes"]["eventscore"]
        require(banked == dump["probes"]["score"], f"a match of {dump['probes']['score']} banked {banked}")

        # Another player on the device starts from nothing, and the first finds their ladder again.
        first = add_profile(game)
        game.reach("inGame", "Next", "Play", "Close")
        run_steps(game, "die")
        run_steps(game, "to_menu")
        game.run("until ladder 0")
        require(probes(game)["eventscore"] == 0, "the second player took the first one's event score")
        return_to_profile(game, first)
        game.run("until ladder 1", f"until eventscore {banked}")
        require_no_errors(game)

        # A kill early in the next event match keeps what was banked.
        start_event_match(game, TITLE)
        killed = game.run("frames 10")["probes"]["score"]
    finally:
        game.process.kill()
        game.close()

    with Game(sys.argv[1], data, now=START_TIME + 600) as game:
        game.run("until state onEndMenu", "until ladder 1")
        kept = game.wait_for("the banked score", lambda dump: dump["probes"]["eventscore"] >= banked)
        kept = kept["probes"]["eventscore"]
        require(kept <= banked + killed, f"a kill with {killed} scored took the event score from {banked} to {kept}")
        # Matches until the second skin is won, then the third; with the event's board on, nothing is left to work
        # towards. A match banks a handful of points, more or less as the seed's play goes, so the second skin's goal
        # takes about a dozen; the bound leaves room for an unlucky run.
        win_skin(game, 1, matches=30)
        win_skin(game, 2)
        screenshot(game, "all_won")

        # With the ladder won the banner plays on the event's board; a place in its reward zone when the event ends
        # wins the boss skin. The rivals score on until the end, so the board's matches come in its last hours.
        game.run("event pause", f"clock +{TO_THE_END - 3 * 3600}", "event resume")
        for _ in range(10):
            play_event_match(game, TITLE, kind="Leaderboard")
            if probes(game)["rank"] != "200+":
                break
        rank = probes(game)["rank"]
        require(rank != "200+", f"ten board matches left the player at {rank}")
        # An hour past the end the board's ranks are final, and its reward waits behind the next event's popups.
        game.run("event pause", f"clock +{4 * 3600 + 60}", "event resume", f"until event {RUNNING + 1}")
        close_until(game, "the board's reward", lambda dump: shows(dump, "You finished in the top"))
        screenshot(game, "boss_won")
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
