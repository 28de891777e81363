"""The popups and the tray on a player's return: return_popups.py BINARY [SCREENSHOT_FOLDER]

One profile, made by one match with notifications allowed, comes back after a day and after two weeks, once by a new
launch and once by a resume. What ended speaks before what begins: the ended event's second try comes before the new
event's start and tutorial. A launch and a resume after the same absence bring the same popups in the same order, and
the second day in a row brings its skin either way, after the event's popups; so it does for a profile that has played
one match and nothing more. The tray's cards, newest first, are seen once the popups are put away, and a reminder of
the event board goes with its event. Each case is seen at 1280x720 and at 960x720.
"""

import os
import re
import sys

from game import START_TIME, Game, main, require
from live_event_steps import CLOSERS, allow_notifications_in_settings, require_ended_first, settle_on_menu
from run_flow import SIZES, require_no_errors, run_steps, screenshot_at

SEED = 7
ABSENCES = {"an_hour": 3600, "a_day": 86400, "a_week": 7 * 86400, "two_weeks": 14 * 86400, "17_days": 17 * 86400,
            "four_weeks": 28 * 86400, "eight_weeks": 56 * 86400}
# The skin for two days in a row, earned by the return a day later and by no other; an absence of three days or more
# starts the count again.
NEW_SKIN = "onUnlockedSkins"
AGO = re.compile(r"(\d+) (min|h|d)")
MINUTES = {"min": 1, "h": 60, "d": 1440}


def make_profile(data, size, notifications=True):
    with Game(sys.argv[1], data, "--size", size, seed=SEED) as game:
        run_steps(game, "first_match")
        if notifications:
            allow_notifications_in_settings(game)
        settle_on_menu(game)


def popups_then_tray(game, size, name):
    """The popups in the order they come, each put away, until the menu stands alone; then the tray's dump."""
    order = []
    for _ in range(40):
        dump = game.run("frames 60")
        state = dump["probes"]["state"]
        if state not in ("unset", "onEndMenu") and state not in order:
            if not order:
                screenshot_at(game, size, f"{name}_first_popup")
            order.append(state)
        closable = [button for button in (*CLOSERS, "AlertAccept") if button in dump["buttons"]]
        if closable and state != "unset":
            game.run(f"tap {closable[0]}")
        elif state == "onEndMenu" and dump["frame"] > 600:
            return order, dump
    raise AssertionError(f"the popups did not end: {order}")


def check_return(order, dump, what):
    require_ended_first(order, what)
    if dump["probes"]["tray"] > 0:
        require("TrayItem1" in dump["buttons"], f"{what}: the tray's {dump['probes']['tray']} cards are not seen")
        ages = [int(match[1]) * MINUTES[match[2]] for text in dump["texts"] if (match := AGO.fullmatch(text))]
        require(ages == sorted(ages), f"{what}: the tray is not newest first: {ages}")
    require(not any("event board is moving" in text for text in dump["texts"]) or what.startswith(("an_hour", "a_day")),
            f"{what}: the ended event's board reminder is still in the tray")


def come_back(folder, size, name, way, away, left_on="unset"):
    """The popups' order and the menu's dump at a return, by a new launch or by waking the game left open, in the
    state `left_on` when one is named."""
    launched_at = START_TIME + away if way == "relaunch" else START_TIME
    with Game(sys.argv[1], folder, "--size", size, seed=SEED, now=launched_at) as game:
        if way == "resume":
            game.run(*([f"until state {left_on} 60"] if left_on != "unset" else []), "event pause", f"clock +{away}",
                     "event resume")
        order, dump = popups_then_tray(game, size, f"{name}_{way}")
        screenshot_at(game, size, f"{name}_{way}_menu")
        require_no_errors(game)
    return order, dump


def check_bare_profile_a_day_later(data):
    """A profile that has played its first match and nothing more, left on the menu or closed: at a day's return the
    coming event's theme is still loading as the menu's popups start, and a launch counts the day's login a moment
    after the profile loads."""
    size = SIZES[0]
    orders = {}
    for way in ("relaunch", "resume"):
        folder = data / f"bare_a_day_{way}"
        folder.mkdir(parents=True)
        make_profile(folder, size, notifications=False)
        orders[way], _ = come_back(folder, size, "bare_a_day", way, ABSENCES["a_day"], left_on="onEndMenu")
    require(orders["relaunch"] == orders["resume"] and orders["relaunch"][-1:] == [NEW_SKIN],
            f"a bare profile a day later: a relaunch brings {orders['relaunch']}, a resume {orders['resume']}")


def check(data):
    os.environ["TZ"] = "UTC"
    check_bare_profile_a_day_later(data)
    for size in SIZES:
        for name, away in ABSENCES.items():
            orders = {}
            for way in ("relaunch", "resume"):
                folder = data / f"{name}_{way}_{size}"
                folder.mkdir(parents=True)
                make_profile(folder, size)
                order, dump = come_back(folder, size, name, way, away)
                check_return(order, dump, f"{name} {way} at {size}")
                require((NEW_SKIN in order) == (name == "a_day"),
                        f"{name} {way} at {size}: the new skin and the popups {order}")
                orders[way] = order
            require(orders["relaunch"] == orders["resume"],
                    f"{name} at {size}: a relaunch brings {orders['relaunch']}, a resume {orders['resume']}")
    print("at a return, what ended speaks first, a launch and a resume agree, and the tray is seen newest first")


if __name__ == "__main__":
    main(check)
