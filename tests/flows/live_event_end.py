"""An event's end and what follows it: live_event_end.py BINARY [SCREENSHOT_FOLDER]

While an event runs, the menu announces the next one once a day. When the week is out the next event runs, and the
ended one offers its last chance to a player who left a skin to win there: one match of the ended event, in which the
skin it stopped at is won with any score.
"""

import sys

from game import Game, main, require
from live_event_steps import CLOSERS, RUNNING, TO_THE_END, close_until, play_event_match, probes, settle_on_menu, shows
from run_flow import require_no_errors, run_steps

NEXT = RUNNING + 1
DAY = 86400


def screenshot(game, name):
    if len(sys.argv) > 2:
        game.run("frames 30", f"screenshot {sys.argv[2]}/end_{name}.png")


def sees(game, text):
    return game.wait_for(f"text {text!r}", lambda dump: shows(dump, text))


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")

    with Game(sys.argv[1], data) as game:
        game.run("until state onEndMenu", f"until event {RUNNING}", "until eventphase Active")
        play_event_match(game, "Frost Festival")
        require(probes(game)["ladder"] == 0, "the first skin was won short of its goal")

        # The next day the next event, two days off, is announced on the menu as the game wakes.
        game.run("event pause", f"clock +{DAY}", "event resume", "until state onEventStartPopup")
        sees(game, "Jungle Carnival")
        sees(game, "Starts in 2 days")
        screenshot(game, "announced")
        game.click("Close")
        settle_on_menu(game)

        # The week is out: the next event runs, and the ended one offers its last chance.
        game.run("event pause", f"clock +{TO_THE_END - DAY + 60}", "event resume")
        game.run(f"until event {NEXT}", "until eventphase Active")
        close_until(game, "the last chance", lambda dump: shows(dump, "Last chance"))
        screenshot(game, "last_chance")
        game.click("Play")
        game.run("until state inGame")
        require(probes(game)["gametype"] == "Event", "the last chance is no event match")
        require(probes(game)["event"] == RUNNING, "the last chance does not play the ended event")
        sees(game, "Skin unlocked!")
        screenshot(game, "last_chance_won")
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")
        settle_on_menu(game)
        game.run(f"until event {NEXT}", "until eventphase Active", "until ladder 0")
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
