"""The ended event's second try at a return: return_last_chance.py BINARY [SCREENSHOT_FOLDER]

A return after weeks, by a new launch or by waking the game left open on the first day, offers the second try of the
event that ended last, the same either way. A back end that is away at the return and back ten minutes later brings
the running event within a minute of its return, and one second try at most: the newest ended event's. A second try refused leaves the first skin's progress
as it found it, so that the next event of the same theme does not give that skin away. Each case is seen at 1280x720
and at 960x720, in English, German and Japanese.
"""

import shutil
import sys
from concurrent.futures import ThreadPoolExecutor

from game import START_TIME, Game, main, require
from live_event_steps import CLOSERS, RUNNING, TO_THE_END, close_until, settle_on_menu, shows
from run_flow import SIZES, require_no_errors, run_steps, screenshot_at

SEED = 7
DAY = 86400
LANGUAGES = {"en": "English", "de": "German", "ja": "Japanese"}
# The back end's calendar: a week an event, numbered from this Monday on; the themes come round every three weeks.
CALENDAR_START = 1_704_067_200
WEEK = 7 * DAY
FIRST_EVENT = 100
LAST_CHANCE = "OnLiveEventLastChancePopup"
# What the menu's popups are put away with, the welcome after an absence among them.
PUT_AWAY = ("AlertAccept", *CLOSERS)
# The first skin of the frost event's ladder and the goal of its second try for a player who took part.
ARMED = "1499/1500"
# How long the back end is away at the return, in frames: long enough for the looks to back off to their longest wait.
BACK_END_AWAY = 10 * 60 * 60
# The next frost event after the one that runs at the start.
NEXT_FROST_START = 1_801_443_600


def running_at(moment):
    return FIRST_EVENT + (moment - CALENDAR_START) // WEEK


def choose_language(game, code):
    if code == "en":
        return
    game.click("Settings")
    game.click("Language")
    game.click(LANGUAGES[code])
    game.click("Okay")
    # The new language reloads the menu.
    settle_on_menu(game)
    require(game.run(probes=("language",))["probes"]["language"] == code, f"the language is not {code}")


def banner_in_view(dump):
    """The running event's banner, whatever the language, with nothing over it."""
    return "Info" in dump["buttons"] and dump["probes"]["state"] == "onEndMenu" and not any(
        name in dump["buttons"] for name in PUT_AWAY)


def play_event_match(game):
    """A short match of the running event, from its banner's play button, at either size and in any language."""
    settle_on_menu(game)
    close_until(game, "the event's banner", banner_in_view, tries=20)
    game.run("tap LiveEventCell/Play")
    game.reach("inGame", *CLOSERS)
    require(game.run()["probes"]["gametype"] == "Event", "the banner started no event match")
    for key in ["Up", "Right", "Down", "Left"]:
        if game.run(f"keydown {key}", "frames 15", f"keyup {key}")["probes"]["state"] != "inGame":
            break
    game.run("until state onDeath 60")
    run_steps(game, "to_menu")


def make_profile(folder, size, code, play_the_event=False):
    folder.mkdir(parents=True)
    with Game(sys.argv[1], folder, "--size", size, seed=SEED) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)
        if play_the_event:
            play_event_match(game)
            settle_on_menu(game)
        choose_language(game, code)
    return folder


class Offers:
    """Puts away what comes up, and counts the second tries offered and the events they are for: each popup once, also
    when another follows it at once."""

    def __init__(self, game):
        self.game = game
        self.shown = []
        self._offered = None

    def watch(self, frames, until=None):
        for _ in range(max(1, frames // 60)):
            dump = self.game.run("frames 60")
            self._note(dump)
            if until and until(dump):
                return dump
            closable = [name for name in PUT_AWAY if name in dump["buttons"]]
            if closable:
                self.game.run(f"tap {closable[0]}")
                self._follow_close()
        return dump

    def _note(self, dump):
        offered = dump["probes"]["lastchance"] if dump["probes"]["state"] == LAST_CHANCE else None
        if offered is not None and offered != self._offered:
            self.shown.append(offered)
        self._offered = offered

    def _follow_close(self):
        """Frame by frame after a tap on an offer, until it has gone: one that comes next is another. A tap lost while
        the offer slides in leaves it standing, and the same one."""
        if self._offered is None:
            return
        for _ in range(60):
            if self.game.run("frames 1")["probes"]["state"] != LAST_CHANCE:
                self._offered = None
                return

def back_end_away(folder, profile, size, code):
    """The back end is away as the game is launched two weeks on, and back ten minutes later."""
    what = f"the back end away at a return, at {size} in {code}"
    data = folder / f"away_{size}_{code}"
    shutil.copytree(profile, data)
    moment = START_TIME + int(14.1 * DAY)
    with Game(sys.argv[1], data, "--size", size, seed=SEED, now=moment) as game:
        game.run("backend stop")
        offers = Offers(game)
        offers.watch(BACK_END_AWAY)
        game.run("backend start")
        event = running_at(moment)
        dump = offers.watch(3600, until=lambda dump: dump["probes"]["event"] == event and
                            dump["probes"]["eventphase"] == "Active")
        require(dump["probes"]["event"] == event and dump["probes"]["eventphase"] == "Active",
                f"{what}: a minute after the back end is back, the event is {dump['probes']['event']} in phase "
                f"{dump['probes']['eventphase']}, not {event} running\n{game.log_tail()}")
        offers.watch(900)
        require(offers.shown == [running_at(moment) - 1], f"{what}: second tries offered for the events {offers.shown}")
        screenshot_at(game, size, f"return_back_end_away_{code}")
        require_no_errors(game)
    return f"{what}: the running event came back, second tries {offers.shown}"


def first_offer(game):
    offers = Offers(game)
    offers.watch(1800, until=lambda dump: dump["probes"]["state"] == LAST_CHANCE)
    return offers.shown[:1]


def same_offer(folder, profile, size, code):
    """Three events missed: a launch and a wake after the same absence offer the second try of the one that ended
    last."""
    what = f"three events missed, at {size} in {code}"
    moment = 1_802_052_000
    offered = {}
    for way in ("relaunch", "resume"):
        data = folder / f"same_{way}_{size}_{code}"
        shutil.copytree(profile, data)
        with Game(sys.argv[1], data, "--size", size, seed=SEED, now=moment if way == "relaunch" else START_TIME) as game:
            if way == "resume":
                # Left open on the first day, its popups put away, the menu standing a while.
                settle_on_menu(game)
                game.run("frames 600", "event pause", f"clock +{moment - START_TIME}", "event resume")
            offered[way] = first_offer(game)
            screenshot_at(game, size, f"return_same_offer_{way}_{code}")
            require_no_errors(game)
    ended = running_at(moment) - 1
    require(offered["relaunch"] == offered["resume"] == [ended],
            f"{what}: a launch offers the second try of {offered['relaunch']}, a wake {offered['resume']}, not {ended}")
    return f"{what}: both offer {ended}"


def declined(folder, profile, size, code):
    """The frost event played, its second try refused; three weeks on the next frost event has the same first skin."""
    what = f"a second try refused, at {size} in {code}"
    data = folder / f"declined_{size}_{code}"
    shutil.copytree(profile, data)
    with Game(sys.argv[1], data, "--size", size, seed=SEED, now=START_TIME + TO_THE_END + 60) as game:
        offers = Offers(game)
        dump = offers.watch(1800, until=lambda dump: dump["probes"]["state"] == LAST_CHANCE)
        require(offers.shown == [RUNNING], f"{what}: the second tries offered are {offers.shown}, not {RUNNING}'s")
        require(shows(dump, ARMED), f"{what}: the offer does not read {ARMED}: {dump['texts']}")
        screenshot_at(game, size, f"return_declined_offer_{code}")
        game.run("tap Close")
        settle_on_menu(game)
        require_no_errors(game)
    with Game(sys.argv[1], data, "--size", size, seed=SEED, now=NEXT_FROST_START) as game:
        settle_on_menu(game)
        frost = running_at(NEXT_FROST_START)
        dump = Offers(game).watch(600, until=lambda dump: banner_in_view(dump) and dump["probes"]["event"] == frost)
        require(banner_in_view(dump) and dump["probes"]["event"] == frost and dump["probes"]["ladder"] == 0,
                f"{what}: the banner of the frost event {frost} is not in view on its first skin")
        require(not shows(dump, ARMED), f"{what}: the next frost event's banner reads {ARMED}: {dump['texts']}")
        screenshot_at(game, size, f"return_declined_next_frost_{code}")
        play_event_match(game)
        settle_on_menu(game)
        require(game.run()["probes"]["ladder"] == 0, f"{what}: a short match of the next frost event won its first skin")
        require_no_errors(game)
    return f"{what}: the next frost event starts its first skin afresh"


def check(folder):
    combos = [(size, code) for size in SIZES for code in LANGUAGES]
    with ThreadPoolExecutor(max_workers=3) as pool:
        plain = dict(zip(combos, pool.map(
            lambda combo: make_profile(folder / f"plain_{combo[0]}_{combo[1]}", *combo), combos)))
        played = dict(zip(combos, pool.map(
            lambda combo: make_profile(folder / f"played_{combo[0]}_{combo[1]}", *combo, True), combos)))
        cases = [(case, plain[combo], combo) for case in (back_end_away, same_offer) for combo in combos]
        cases += [(declined, played[combo], combo) for combo in combos]
        for what in pool.map(lambda case: case[0](folder, case[1], *case[2]), cases):
            print(what)


if __name__ == "__main__":
    main(check)
