"""An ended event board's result once its grace for late scores is over: board_result_grace.py BINARY [SCREENSHOT_FOLDER]

The board takes the points of a match begun before the end for a few minutes after it, and its ranks, and so the
player's result, are final only then. A player who played the frost event comes back two minutes after its end, or
waits on the menu as it ends; either way the result shows on the menu that stands soon after the grace is over, with
no other screen visited. Each case is seen at 1280x720 and at 960x720, in English, German and Japanese.
"""

import shutil
import sys
from concurrent.futures import ThreadPoolExecutor

from game import START_TIME, Game, main, require
from live_event_steps import CLOSERS, TO_THE_END, settle_on_menu
from menu_popup_order import RESULTS, SEED, one_event_match
from return_last_chance import LANGUAGES, choose_language
from run_flow import SIZES, require_no_errors, screenshot_at

END = START_TIME + TO_THE_END
# How long after an event's end its board still takes late points: as long as a match begun before the end can last.
GRACE = 630
# How late after the grace the result may show: the look that notices the grace's end, the claim, and the loading of
# the ended event's look for the popup.
SOON = 30


def make_profile(folder, size, code):
    one_event_match(folder, size)
    with Game(sys.argv[1], folder, "--size", size, seed=SEED) as game:
        settle_on_menu(game)
        choose_language(game, code)
    return folder


def result_after_grace(game, launched_at):
    """Puts away what comes up on the menu until the board's result shows, and gives the seconds after the end at
    which it did, with the popups that came before it."""
    before = []
    for _ in range((END + GRACE + SOON - launched_at) // 1 + 60):
        dump = game.run("frames 60")
        state = dump["probes"]["state"]
        if state in RESULTS:
            return launched_at + dump["frame"] / 60 - END, before, dump
        if state not in ("unset", "onEndMenu") and state not in before:
            before.append(state)
        closable = [name for name in (*CLOSERS, "AlertAccept") if name in dump["buttons"]]
        if closable and state != "unset":
            game.run(f"tap {closable[0]}")
    return None, before, dump


def case(folder, profile, size, code, way):
    what = {"relaunch": "a relaunch two minutes after the end", "left_open": "the menu left open across the end"}[way]
    what = f"{what}, at {size} in {code}"
    data = folder / f"{way}_{size}_{code}"
    shutil.copytree(profile, data)
    launched_at = END + 120 if way == "relaunch" else END - 50
    with Game(sys.argv[1], data, "--size", size, seed=SEED, now=launched_at) as game:
        shown, before, dump = result_after_grace(game, launched_at)
        require(shown is not None, f"{what}: no board result {GRACE + SOON} s after the end; popups {before}")
        require(GRACE <= shown <= GRACE + SOON, f"{what}: the result came {shown:.1f} s after the end")
        require(code != "en" or any(text.endswith("got away!") or text == "You won!" for text in dump["texts"]),
                f"{what}: the result says neither: {dump['texts']}")
        game.run("frames 90")
        screenshot_at(game, size, f"grace_{way}_{code}")
        require_no_errors(game)
    return f"{what}: the result shows {shown:.1f} s after the end, after {before}"


def check(folder):
    combos = [(size, code) for size in SIZES for code in LANGUAGES]
    with ThreadPoolExecutor(max_workers=3) as pool:
        profiles = dict(zip(combos, pool.map(
            lambda combo: make_profile(folder / f"profile_{combo[0]}_{combo[1]}", *combo), combos)))
        cases = [(combo, way) for combo in combos for way in ("relaunch", "left_open")]
        for what in pool.map(lambda item: case(folder, profiles[item[0]], *item[0], item[1]), cases):
            print(what)


if __name__ == "__main__":
    main(check)
