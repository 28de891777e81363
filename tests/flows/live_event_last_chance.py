"""The last chance of a won ladder: live_event_last_chance.py BINARY [SCREENSHOT_FOLDER]

A player who won the three ladder skins but no place in the board's reward zone is offered, once the event is over,
one game for its boss skin, in which beating the score of the rival who took the last rewarded place wins it.
"""

import re
import sys

import live_event_ladder as ladder
from game import Game, main, require
from live_event_steps import RUNNING, TO_THE_END, close_until, probes, settle_on_menu, shows
from run_flow import require_no_errors, run_steps

BOSS = "Blizzard King"


def screenshot(game, name):
    if len(sys.argv) > 2:
        game.run("frames 30", f"screenshot {sys.argv[2]}/last_chance_{name}.png")


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    ladder.GOALS = {400: 8, 401: 8, 402: 8}
    ladder.override_goals(data)

    with Game(sys.argv[1], data) as game:
        settle_on_menu(game)
        game.run(f"until event {RUNNING}", "until eventphase Active")
        for place in range(3):
            ladder.win_skin(game, place)

        settle_on_menu(game)
        # The board's ranks, and so the offer, are final an hour after the end, once late points can no longer come.
        game.run("event pause", f"clock +{TO_THE_END + 3600 + 60}", "event resume")
        game.run(f"until event {RUNNING + 1}", "until eventphase Active")
        dump = close_until(game, "the boss game's offer", lambda dump: shows(dump, f"Last chance to unlock {BOSS}"))
        offer = next((text for text in dump["texts"] if "Reach a score of" in text), "")
        found = re.search(r"Reach a score of ([\d ]+) ", offer)
        require(found, f"the offer names no score to beat: {offer!r}")
        to_beat = int(found.group(1).replace(" ", ""))
        require(0 < to_beat < 19000, f"the score to beat is {to_beat}, not the board's rival's")
        require(found.group(1).strip() in dump["texts"], "the rival's row on the offer shows no score")
        screenshot(game, "offer")

        game.click("Play")
        game.run("until state inGame")
        require(probes(game)["event"] == RUNNING, "the boss game does not play the ended event")
        game.wait_for("the boss game's task line",
                      lambda dump: any(f"/{to_beat} to win {BOSS}" in text for text in dump["texts"]))
        screenshot(game, "game")
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")
        settle_on_menu(game)
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
