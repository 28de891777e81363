"""Coming back: back_after_weeks.py BINARY [SCREENSHOT_FOLDER]

One profile, made by one match, is opened again after an hour, a day, a week and up to eight weeks, once by a new
launch and once by waking the game that was left open; and the game is left open on the menu across an event's end,
its popups then taken, refused, or the ended event's second try played.
Each time, within ten seconds of the menu and with no match played, the event that runs by the calendar is the one
running, with its banner, its countdown and its ladder, and once the popups are put away what shows a theme shows that
event's. Each case is seen at 1280x720 and at 960x720.
"""

import shutil
import sys
from concurrent.futures import ThreadPoolExecutor

from game import START_TIME, Failure, Game, main, require
import live_event_ladder as ladder
from live_event_steps import CLOSERS, require_ended_first, shows
from run_flow import SIZES, probes, require_no_errors, run_steps, screenshot_at

SEED = 7
HOUR = 3600
DAY = 86400
ABSENCES = (HOUR, DAY, 7 * DAY, 14 * DAY, 17 * DAY, 21 * DAY, 28 * DAY, 56 * DAY)
# The back end's calendar: a week an event, numbered from this Monday on.
CALENDAR_START = 1_704_067_200
WEEK = 7 * DAY
FIRST_EVENT = 100
# What the menu's popups are put away with, the welcome after an absence among them.
PUT_AWAY = ("AlertAccept", *CLOSERS)
# Ten seconds at the script's sixty frames a second.
FRAMES_TO_SETTLE = 600
# The arena behind the menu and its popups: the floor, its four corners and the pellets.
ARENA = ("Stage/Floor", "Shown/UpperLeft", "Shown/UpperRight", "Shown/LowerLeft", "Shown/LowerRight", "Pellets/Pellet")
LAST_CHANCE = "OnLiveEventLastChancePopup"
# The goal of the first skin in the last chance of a player who did not play the event, and what tells of a skin won.
LAST_CHANCE_GOAL = 29999
WON = "onUnlockedSkins"
# The popups that tell of another event than the one running, in that event's look: an event yet to begin announced,
# and an ended event's board result.
ANNOUNCEMENT = "onEventStartPopup"
BOARD_RESULTS = ("onEventLeaderboardCompletionPopup", "onEventLeaderboardCompletionSuccessPopup")


def running_at(moment):
    return FIRST_EVENT + (moment - CALENDAR_START) // WEEK


def behind(name):
    """Whether what shows a theme lies behind the menu and its popups: the arena and its overlays."""
    return name.split("/")[0] in ("Stage", "Shown", "Pellets", "EventOverlay")


def themes(game):
    """Each object that shows a theme's picture, and the bundle it shows."""
    entries = game.run(probes=["theme"])["probes"]["theme"].split()
    return dict(entry.rsplit(":", 1) for entry in entries)


def reaches_running_event(game, event, what):
    """Within ten seconds of the menu the event runs, whatever popups lie over its banner."""
    for _ in range(FRAMES_TO_SETTLE // 30):
        found = game.run("frames 30")["probes"]
        if found["event"] == event and found["eventphase"] == "Active":
            return
    raise Failure(f"{what}: ten seconds on, the event is {found['event']} in phase {found['eventphase']}, "
                  f"not {event} running\n{game.log_tail()}")


def require_one_theme(worn, theme, what):
    """The arena wears `theme`, and nothing on the screen wears another."""
    bare = [name for name in ARENA if worn.get(name) != theme]
    require(not bare, f"{what}: the arena's {bare} do not wear {theme}: {sorted(worn.items())}")
    others = sorted(f"{name}:{bundle}" for name, bundle in worn.items() if bundle != theme)
    require(not others, f"{what}: beside {theme}, the screen shows {others}")


def put_popups_away(game, what, closers=PUT_AWAY, shot=None):
    """Closes what comes up until the menu lies bare; gives the popups' states in the order they came, for the checks
    of their order. Each popup wears one theme with the arena behind it: the last chance of an ended event is that
    event's screen, arena and all, and the others the running event's. `shot` names a picture of each, as
    (size, prefix)."""
    seen = []
    for _ in range(12):
        dump = game.run("frames 60")
        state = dump["probes"]["state"]
        if state not in ("onEndMenu", *seen[-1:]):
            seen.append(state)
            worn = themes(game)
            theme = worn.get("Panel/Background") if state == LAST_CHANCE else worn.get("Stage/Floor")
            require(theme, f"{what}: behind {state} the arena wears no theme: {sorted(worn.items())}")
            if state in BOARD_RESULTS or state == ANNOUNCEMENT and "Remind" in dump["buttons"]:
                # Over the arena of the event that runs, the popup wears the look of the event it tells of, whole.
                require_one_theme({name: worn[name] for name in worn if behind(name)}, theme, f"{what}, at {state}")
                popup = {name: bundle for name, bundle in worn.items() if not behind(name)}
                own = popup.get("Panel/Background")
                mixed = sorted(f"{name}:{bundle}" for name, bundle in popup.items() if bundle != own)
                require(own and not mixed, f"{what}: {state} wears {sorted(popup.items())}")
            else:
                require_one_theme(worn, theme, f"{what}, at {state}")
            if shot:
                screenshot_at(game, shot[0], f"{shot[1]}_{len(seen)}_{state}")
        closable = [name for name in closers if name in dump["buttons"]]
        if not closable:
            return seen
        game.run(f"tap {closable[0]}")
    raise Failure(f"the popups do not end: {seen}")


def ends_in(event, moment):
    """The start of the banner's countdown: whole days left, as the other banners count in hours alone."""
    left = CALENDAR_START + (event - FIRST_EVENT + 1) * WEEK - moment
    return f"Ends in: {left // DAY}d"


def require_running_menu(game, event, moment, what):
    dump = game.run("frames 30")
    found = dump["probes"]
    require(found["event"] == event and found["eventphase"] == "Active", f"{what}: the event is {found['event']} in "
            f"phase {found['eventphase']} once the popups are away, not {event} running")
    countdown = ends_in(event, moment)
    require(shows(dump, countdown), f"{what}: the banner has no countdown {countdown!r}: {dump['texts']}")
    require(found["ladder"] >= 0, f"{what}: no ladder skin is worked towards")
    worn = themes(game)
    banner = worn.get("LiveEventCell/Background")
    require(banner, f"{what}: the banner wears no theme: {sorted(worn.items())}")
    require_one_theme(worn, banner, what)


def come_back(profile, folder, size, absence, how):
    what = f"{how} after {absence // DAY} days {absence % DAY // HOUR} hours at {size}"
    data = folder / f"{how}_{absence}_{size}"
    shutil.copytree(profile, data)
    launched_at = START_TIME + absence if how == "relaunch" else START_TIME
    with Game(sys.argv[1], data, "--size", size, seed=SEED, now=launched_at) as game:
        game.run("until state onEndMenu 60")
        if how == "resume":
            game.run("event pause", f"clock +{absence}", "event resume")
        event = running_at(START_TIME + absence)
        reaches_running_event(game, event, what)
        # Under the first of the popups, whichever it is, the arena already wears a look.
        bare = [name for name in ARENA if not themes(game).get(name)]
        require(not bare, f"{what}: the arena's {bare} wear no theme under the first popup")
        tray = probes(game)["tray"]
        popups = put_popups_away(game, what, shot=(size, f"back_{how}_{absence // HOUR}h"))
        require_ended_first(popups, what)
        require_running_menu(game, event, START_TIME + absence, what)
        screenshot_at(game, size, f"back_{how}_{absence // HOUR}h")
        require_no_errors(game)
    return f"{what}; popups {popups}, tray {tray}"


def across_an_end(profile, folder, size, way):
    """Ten minutes on the game is opened and left in front, on the menu, as the running event ends. What comes up then
    is accepted, or refused, or the second try that the ended event offers is played, and won."""
    what = f"an event's end with the game open, its popups {way}, at {size}"
    data = folder / f"end_{way}_{size}"
    shutil.copytree(profile, data)
    if way == "played":
        # A goal that the second try's first few pellets reach, so that its skin is won.
        ladder.override_goals(data, {LAST_CHANCE_GOAL: 5})
    with Game(sys.argv[1], data, "--size", size, seed=SEED, now=START_TIME + 600) as game:
        game.run("until state onEndMenu 60")
        put_popups_away(game, what)
        ended = probes(game)["event"]
        require(ended == running_at(START_TIME), f"{what}: the event before the end is {ended}")
        game.run("clock +235000")
        reaches_running_event(game, ended + 1, what)
        if way == "played":
            game.run("until state OnLiveEventLastChancePopup 20")
            game.click("Play")
            game.reach("inGame", *PUT_AWAY)
            run_steps(game, "die")
            game.reach("onStatsMenu", "Close")
            game.click("Continue")
        popups = put_popups_away(game, what, CLOSERS if way == "refused" else PUT_AWAY,
                                 shot=(size, f"back_across_the_end_{way}"))
        require(way != "played" or WON in popups, f"{what}: the skin won in the second try is not shown: {popups}")
        require_ended_first(popups, what)
        require_running_menu(game, ended + 1, START_TIME + 600 + 235000, what)
        screenshot_at(game, size, f"back_across_the_end_{way}")
        require_no_errors(game)
    return f"{what}; popups {popups}"


def check(folder):
    profile = folder / "profile"
    profile.mkdir()
    with Game(sys.argv[1], profile, seed=SEED) as game:
        run_steps(game, "first_match")
    cases = [(come_back, size, absence, how) for size in SIZES for absence in ABSENCES
             for how in ("relaunch", "resume")]
    cases += [(across_an_end, size, way) for size in SIZES for way in ("accepted", "refused", "played")]
    # Each launch has a data folder of its own, so a few run side by side.
    with ThreadPoolExecutor(max_workers=3) as pool:
        for what in pool.map(lambda case: case[0](profile, folder, *case[1:]), cases):
            print(f"came back: {what}")


if __name__ == "__main__":
    main(check)
