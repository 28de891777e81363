"""The next event's start reminder: event_start_reminder.py BINARY [SCREENSHOT_FOLDER]

On a device that was never asked, the pre-event popup's "Remind me" asks through the system's own dialog. The
reminder that the event begins today then comes on the day it starts on the player's calendar, two hours east of
Greenwich here, and not on the day before. Each case is seen at 1280x720 and at 960x720.
"""

import os
import sys

from game import START_TIME, Game, main, require
from live_event_steps import CLOSERS, close_until, settle_on_menu, shows
from run_flow import at_each_size, require_no_errors, run_steps, screenshot_at

# The next event starts at midnight UTC on Monday 18 January, 02:00 on this calendar.
ZONE = "Europe/Helsinki"
STARTS = 1_800_000_000 + 2 * 86400 + 16 * 3600
# 11:00 on the day before, and on the day itself, on this calendar.
DAY_BEFORE = STARTS - 86400 + 9 * 3600
START_DAY = STARTS + 9 * 3600
BEGINS = "begins today"


def to_the_pre_event_popup(game):
    """From the first match's death, through what comes up, to the popup that announces the next event."""
    run_steps(game, "tutorial")
    run_steps(game, "die")
    for _ in range(30):
        dump = game.run("frames 60")
        if "Remind" in dump["buttons"]:
            return dump
        closable = [name for name in ("Continue", *CLOSERS) if name in dump["buttons"]]
        if closable:
            game.run(f"tap {closable[0]}")
    raise AssertionError(f"the pre-event popup did not come: {dump}")


def check_at(data, size):
    with Game(sys.argv[1], data, "--size", size) as game:
        to_the_pre_event_popup(game)
        screenshot_at(game, size, "pre_event")
        game.click("Remind")
        dump = game.wait_for("the system's dialog",
                             lambda dump: shows(dump, "Allow notifications?") or shows(dump, "Notifications are off"))
        require(not shows(dump, "Notifications are off"), "the first Remind me says the device blocks notifications")
        screenshot_at(game, size, "system_dialog")
        game.click("AlertAccept")
        settle_on_menu(game)

        # Away until late in the morning of the day before the start: nothing yet.
        game.run("event pause", f"clock +{DAY_BEFORE - START_TIME}", "event resume", "frames 30")
        dump = game.run("frames 30")
        require(not shows(dump, BEGINS), "the start reminder came on the day before the start")

        # And on the start day.
        game.run("event pause", f"clock +{START_DAY - DAY_BEFORE}", "event resume")
        # The tray comes once the popups of the return are put away.
        dump = close_until(game, "the start reminder", lambda dump: shows(dump, BEGINS))
        require(shows(dump, "Jungle Carnival begins today"), f"the reminder names another event: {dump['texts']}")
        settle_on_menu(game)
        screenshot_at(game, size, "start_day")
        require_no_errors(game)


def check(data):
    os.environ["TZ"] = ZONE
    at_each_size(data, check_at)
    print("the first Remind me asks the system, and the start reminder comes on the start day of the player's zone")


if __name__ == "__main__":
    main(check)
