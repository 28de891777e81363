"""The next skin on the results screen: results_event_progress.py BINARY [SCREENSHOT_FOLDER]

While an event runs, the first normal match of the day shows the event's skin on the results. A normal match adds
nothing to a skin won by score in event matches, so the results show the score that the skin has banked, the same as
the main menu then shows. An event match adds its score, and the menu shows that sum afterwards.

The check runs at 1280x720 and at 960x720; with a screenshot folder it keeps the results and the menu of each.
"""

import re
import sys

from game import Game, main, require
from live_event_steps import CLOSERS, close_until, settle_on_menu
from run_flow import at_each_size, require_no_errors, run_steps

TITLE = "Frost Festival"
GOAL = re.compile(r"Score (\d+) in event matches")


def shoot(game, name, size):
    if len(sys.argv) > 2:
        game.run("frames 30", f"screenshot {sys.argv[2]}/results_{name}_{size}.png")


def event_progress(dump):
    """The event skin's progress as the screen shows it, "banked/required"; None when it shows none."""
    goals = [int(found.group(1)) for text in dump["texts"] if (found := GOAL.fullmatch(text))]
    if not goals:
        return None
    shown = [text for text in dump["texts"] if text.endswith(f"/{goals[0]}")]
    return shown[0] if shown else None


def start_event_match(game):
    """Through the play button of the event's banner, once nothing covers it."""
    dump = close_until(game, "the event's banner", lambda dump: TITLE in dump["texts"] and "Info" in dump["buttons"]
                       and not any(name in dump["buttons"] for name in CLOSERS), tries=20)
    # The banner stands alone, or as a page of the carousel.
    game.click("LiveEventCell/Play" if "NextBanner" in dump["buttons"] else "LiveEventBanner/Play")
    game.reach("inGame", *CLOSERS)
    require(game.run()["probes"]["gametype"] == "Event", "the banner started no event match")


def results(game):
    """Past the revive offer to the results, once they are in."""
    game.reach("onStatsMenu", "Close")
    return game.run("frames 90")


def check_size(data, size):
    with Game(sys.argv[1], data, "--size", size) as game:
        game.run("until state onEndMenu")
        run_steps(game, "tutorial")
        run_steps(game, "die")
        dump = results(game)
        played = dump["probes"]
        require(played["gametype"] == "Normal" and played["score"] > 0, f"no normal match with a score: {played}")
        require(played["event"] != -1, f"no event runs: {played}")
        shown = event_progress(dump)
        require(shown is not None, f"the results show no event skin: {dump['texts']}")
        banked, required = (int(part) for part in shown.split("/"))
        require(banked == played["eventscore"],
                f"a normal match of {played['score']} shows {shown} on the event's skin, which has banked "
                f"{played['eventscore']}")
        shoot(game, "normal", size)

        settle_on_menu(game)
        dump = game.run("frames 60")
        require(event_progress(dump) == shown, f"the menu shows {event_progress(dump)}, the results {shown}")
        shoot(game, "menu_after_normal", size)

        # An event match counts: the results add its score, and the menu has banked it.
        start_event_match(game)
        game.run("keydown Left", "until state onDeath 60", "keyup Left")
        dump = results(game)
        added = dump["probes"]["score"]
        require(event_progress(dump) == f"{min(banked + added, required)}/{required}",
                f"an event match of {added} after {banked} shows {event_progress(dump)}")
        shoot(game, "event", size)
        settle_on_menu(game)
        dump = game.run("frames 60")
        require(dump["probes"]["eventscore"] == banked + added,
                f"the event's skin banked {dump['probes']['eventscore']}, not {banked + added}")
        require(event_progress(dump) == f"{banked + added}/{required}", f"the menu shows {event_progress(dump)}")
        require_no_errors(game)


def check(data):
    at_each_size(data, check_size)


if __name__ == "__main__":
    main(check)
