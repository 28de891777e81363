"""The theme follows the running event while the game stays open: live_event_theme.py BINARY [SCREENSHOT_FOLDER]

When an event's week runs out while the game sleeps and the next event begins, the menus and the arena take the new
event's theme whole: nothing of the old one stays, and all of the new one shows, as a launch into the new
event shows it. The three themes come in turn, so the check goes round them once, each launch being the fresh launch
into one theme and the open game that the next one comes to; it does so at 1280x720 and at 960x720. With a folder it
keeps a screenshot of each side by side pair: theme_<theme>_<size>_<open|launched>_<menu|match>.png.
"""

import sys

from game import START_TIME, Game, main, require
from live_event_steps import RUNNING, TO_THE_END, settle_on_menu, start_event_match
from run_flow import SIZES, at_each_size, require_no_errors, run_steps

WEEK = 7 * 86400
THEMES = {RUNNING + 1: ("theme_jungle", "Jungle Carnival"), RUNNING + 2: ("theme_neon", "Neon Nights"),
          RUNNING + 3: ("theme_frost", "Frost Festival")}


def look(game, size, event, side, place):
    """The objects that show a theme's pictures, each with that theme, once what a match begins with has gone."""
    game.run("frames 60")
    if len(sys.argv) > 2:
        theme = THEMES[event][0].removeprefix("theme_")
        game.run(f"screenshot {sys.argv[2]}/theme_{theme}_{size}_{side}_{place}.png")
    return {tuple(entry.split(":")) for entry in game.run(probes=["theme"])["probes"]["theme"].split()}


def settle(game):
    """The menu alone, the welcome back of a long absence put away too."""
    settle_on_menu(game)
    while "AlertAccept" in game.run("frames 60")["buttons"]:
        game.run("tap AlertAccept")
        settle_on_menu(game)


def looks_of(game, size, event, side):
    """The settled menu's and an event match's; then back to the menu."""
    settle(game)
    menu = look(game, size, event, side, "menu")
    start_event_match(game, THEMES[event][1], by_name=True)
    match = look(game, size, event, side, "match")
    run_steps(game, "die")
    run_steps(game, "to_menu")
    settle(game)
    return menu, match


def require_whole(event, opened, launched):
    """Nothing of another theme, and every piece that a launch shows; the open game may keep the event pellet of a
    match that it played."""
    theme = THEMES[event][0]
    arena = {"Stage/Floor", "Pellets/Pellet"}
    corners = {"Shown/UpperLeft", "Shown/UpperRight", "Shown/LowerLeft", "Shown/LowerRight", "Shown/Vignette"}
    needed = {"menu": arena | corners, "match": arena | {"EventOverlay/Vignette"}}
    for place, open_look, launched_look in zip(("menu", "match"), opened, launched):
        names = {name for name, _ in launched_look}
        require(needed[place] <= names, f"a launch into {theme} lacks some of its {place}: {sorted(names)}")
        stale = sorted(f"{name}:{shown}" for name, shown in open_look if shown != theme)
        require(not stale, f"the open game's {place} keeps another theme than {theme}: {stale}")
        missing = sorted(name for name, _ in launched_look - open_look)
        require(not missing, f"the open game's {place} lacks what a launch into {theme} shows: {missing}")


def move_on(game, seconds, asleep):
    """To the next event's start, asleep or with the game left in front."""
    if asleep:
        game.run("event pause", f"clock +{seconds}", "event resume")
    else:
        game.run(f"clock +{seconds}")


def check_at(data, size):
    now = START_TIME
    opened = None
    # Each new event after a sleep; `asleep` False moves the clock with the game left in front.
    steps = [(RUNNING + 1, TO_THE_END + 60, True), (RUNNING + 2, WEEK, False), (RUNNING + 3, WEEK, True), (None, 0, 0)]
    for launched_event, (event, seconds, asleep) in zip([None, *THEMES], steps):
        with Game(sys.argv[1], data, "--size", size, now=now) as game:
            if launched_event is None:
                run_steps(game, "first_match")
            else:
                game.run(f"until event {launched_event}", "until eventphase Active")
                require_whole(launched_event, opened, looks_of(game, size, launched_event, "launched"))
            if event is not None:
                move_on(game, seconds, asleep)
                game.run(f"until event {event} 60", "until eventphase Active")
                opened = looks_of(game, size, event, "open")
            require_no_errors(game)
            # The next launch comes a minute after this one closes.
            now += seconds + game.run()["frame"] // 60 + 60


def check(data):
    at_each_size(data, check_at)
    print("the menus and the arena took each new event's theme whole at " + " and ".join(SIZES))


if __name__ == "__main__":
    main(check)
