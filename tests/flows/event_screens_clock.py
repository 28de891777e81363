"""Event screens overtaken by the clock: event_screens_clock.py BINARY [SCREENSHOT_FOLDER]

A popup of the live events that is up when an event starts or ends, asleep or with the game in front, no longer
speaks of what holds: it gives way to the main menu, which brings what the new phase calls for. The last chance of
the ended event that follows plays in that event's look alone. Each case is seen at 1280x720 and at 960x720.
"""

import sys

from game import Game, main, require
from live_event_steps import CLOSERS, RUNNING, TO_THE_END, close_until, play_event_match, settle_on_menu, shows
from run_flow import SIZES, at_each_size, probes, require_no_errors, run_steps, screenshot_at

NEXT = RUNNING + 1
DAY = 86400
# From the start of the checks to the end of the next event.
TO_THE_NEXT_END = TO_THE_END + 7 * DAY


def screenshot(game, size, name):
    game.run("frames 40")
    screenshot_at(game, size, f"screens_{name}")


def looks(game):
    """What shows a theme's pictures, with that theme, once what a match begins with has gone."""
    return {tuple(entry.split(":")) for entry in game.run("frames 60", probes=["theme"])["probes"]["theme"].split()}


def overtaken_screens(data, size):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    with Game(sys.argv[1], data, "--size", "1280x720") as game:
        game.run("until state onEndMenu", f"until event {RUNNING}", "until eventphase Active")
        play_event_match(game, "Frost Festival")

    with Game(sys.argv[1], data, "--size", size) as game:
        settle_on_menu(game)
        # Asleep with the next event's announcement up, past that event's start.
        game.run("event pause", f"clock +{DAY}", "event resume", "until state onEventStartPopup")
        require(shows(game.run("frames 30"), "Starts in 2 days"), "the next event was not announced")
        game.run("event pause", f"clock +{TO_THE_END - DAY + 60}", "event resume")
        game.wait_for("the announcement put away", lambda dump: not shows(dump, "Starts in"))
        game.run(f"until event {NEXT}", "until eventphase Active")
        close_until(game, "the last chance", lambda dump: shows(dump, "Last chance"))
        screenshot(game, size, "announcement_overtaken")

        # The ended event's last chance wears that event's look, with nothing of the running one.
        game.click("Play")
        game.run("until state inGame")
        require(probes(game)["event"] == RUNNING, "the last chance does not play the ended event")
        worn = looks(game)
        require({shown for _, shown in worn} == {"theme_frost"} and ("EventOverlay/Vignette", "theme_frost") in worn,
                f"the last chance of the frost event shows {sorted(worn)}")
        screenshot(game, size, "last_chance_look")
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")
        settle_on_menu(game)

        # In front, the info popup of the running event, as that event ends.
        game.run(f"until event {NEXT}", "until eventphase Active")
        game.click("Info")
        game.run("until state onEventInfoPopup")
        require(shows(game.run("frames 30"), "Jungle Carnival"), "the info popup is not the running event's")
        game.run(f"clock +{TO_THE_NEXT_END - TO_THE_END}")
        game.wait_for("the info popup put away", lambda dump: dump["probes"]["state"] != "onEventInfoPopup")
        game.reach("onEndMenu", *CLOSERS)
        require(not shows(game.run("frames 30"), "Jan 18 - Jan 25"), "the ended event's dates are still up")
        screenshot(game, size, "info_overtaken")
        require_no_errors(game)


def check(data):
    at_each_size(data, overtaken_screens)
    print("the event screens gave way to the clock at " + " and ".join(SIZES))


if __name__ == "__main__":
    main(check)
