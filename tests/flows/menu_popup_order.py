"""The menu's popups in one order, and none left over: menu_popup_order.py BINARY [SCREENSHOT_FOLDER]

What ended speaks first, whichever way the player meets the end: a relaunch after it, a wake after it, or the menu
left open as it comes. The ended event's second try and its board's result come before the running event's popups.
A popup that came up before a long sleep, about events that have moved on since, goes on waking, and each event is
introduced once; one left open as its event ends with no event after it goes too, and what ended comes at once. Once
the ended event's offer and the new event's tutorial are put away, the new event's banner shows its countdown for as
long as the menu stays open. Each case is seen at 1280x720 and at 960x720, in the language of the environment; its
texts are checked in English. Last, at one size, the board's result holds back the day's skin while a back end that is
down keeps it on its way, until it comes or the wait for it is given up.
"""

import json
import os
import shutil
import subprocess
import sys
import time
from contextlib import contextmanager
from pathlib import Path

from game import START_TIME, Game, main, require
from live_event_steps import (BEGUN, CLOSERS, RUNNING, SHIPPED, TO_THE_END, close_until, settle_on_menu,
                              start_event_match)
from run_flow import SIZES, require_no_errors, run_steps, screenshot_at

SEED = 7
DAY = 86400
# How long after an event's end its board still takes late points; its result waits for it.
GRACE = 630
LAST_CHANCE = "OnLiveEventLastChancePopup"
RESULTS = ("onEventLeaderboardCompletionPopup", "onEventLeaderboardCompletionSuccessPopup")
# Ten days after the frost event's end, when the jungle event runs; and fifty seconds before that end.
AFTER_THE_END = START_TIME + 237600
BEFORE_THE_END = START_TIME + TO_THE_END - 50
INTRODUCTIONS = ("onEventStartPopup", "onEventTutorialPopup")
SKIN_OF_THE_DAY = "onUnlockedSkins"
# Frames within which what ended follows an event popup that its end put away: the menu's popups wait ten seconds
# (600 frames) for an entry that is on its way, and nothing is on its way when no event follows.
PROMPTLY = 300


def popups(game, size, name, rounds=30):
    """The popups in the order they come, with the title each shows, each put away, until the menu stands alone."""
    seen = []
    for _ in range(rounds):
        dump = game.run("frames 60")
        state = dump["probes"]["state"]
        if state not in ("unset", "onEndMenu") and (not seen or seen[-1][0] != state):
            seen.append((state, dump["texts"]))
            screenshot_at(game, size, f"{name}_{len(seen)}_{state}")
        closable = [button for button in (*CLOSERS, "AlertAccept") if button in dump["buttons"]]
        if closable and state != "unset":
            game.run(f"tap {closable[0]}")
        elif state == "onEndMenu" and dump["frame"] > 900:
            return seen
    raise AssertionError(f"the popups did not end: {[state for state, _ in seen]}")


def require_ended_speaks_first(seen, what):
    order = [state for state, _ in seen]
    require(LAST_CHANCE in order and any(state in RESULTS for state in order), f"{what}: not all that ended: {order}")
    result = next(index for index, state in enumerate(order) if state in RESULTS)
    require(order.index(LAST_CHANCE) < result, f"{what}: the board's result before the second try: {order}")
    begun = [index for index, state in enumerate(order) if state in BEGUN]
    require(begun and min(begun) > result, f"{what}: the running event spoke before what ended: {order}")


@contextmanager
def in_english():
    """The banner's play button is found by the event's English title."""
    kept = {name: os.environ.get(name) for name in ("LC_ALL", "LANG")}
    os.environ.update(LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8")
    try:
        yield
    finally:
        for name, value in kept.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value


def one_event_match(folder, size, now=START_TIME):
    with in_english(), Game(sys.argv[1], folder, "--size", size, seed=SEED, now=now) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)
        game.run(f"until event {RUNNING}", "until eventphase Active")
        start_event_match(game, "Frost Festival", by_name=True)
        for key in ("Up", "Right", "Down", "Left"):
            if game.run(f"keydown {key}", "frames 15", f"keyup {key}")["probes"]["state"] != "inGame":
                break
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")
        settle_on_menu(game)


def what_ended_first(data, size):
    profile = data / f"one_event_match_{size}"
    one_event_match(profile, size)
    for way in ("relaunch", "resume", "left_open"):
        folder = data / f"ended_first_{way}_{size}"
        shutil.copytree(profile, folder)
        launched_at = {"relaunch": AFTER_THE_END, "resume": START_TIME, "left_open": BEFORE_THE_END}[way]
        with Game(sys.argv[1], folder, "--size", size, seed=SEED, now=launched_at) as game:
            if way == "resume":
                game.run("until state onEndMenu 60", "event pause", f"clock +{AFTER_THE_END - START_TIME}",
                         "event resume")
            elif way == "left_open":
                settle_on_menu(game)
                # The board's result is final only once the grace after the end is out, so the menu stays open past it.
                game.run(f"clock +{GRACE + 60}", "frames 2700")
            seen = popups(game, size, f"ended_first_{way}")
            require_ended_speaks_first(seen, f"{way} at {size}")
            require_no_errors(game)


def stale_popup(data, size):
    """Played on the eve of the frost event; back on its fifth day, the next event is announced; asleep over that
    announcement for three weeks."""
    folder = data / f"stale_{size}"
    with Game(sys.argv[1], folder, "--size", size, seed=SEED, now=START_TIME - 375000) as game:
        run_steps(game, "first_match")
    with Game(sys.argv[1], folder, "--size", size, seed=SEED, now=START_TIME + 40) as game:
        before = close_until(game, "the announcement", lambda dump: dump["probes"]["state"] in INTRODUCTIONS)
        dates = next((text for text in before["texts"] if " - " in text), None)
        require(dates, f"the announcement shows no dates: {before['texts']}")
        screenshot_at(game, size, "stale_before")
        game.run("event pause", f"clock +{21 * DAY}", "event resume")
        seen = popups(game, size, "stale_after")
        old = [state for state, texts in seen if dates in texts]
        require(not old, f"at {size} the popup of {dates} is still up after three weeks: {old}")
        introduced = [title for state, texts in seen if state in INTRODUCTIONS
                      for title in ("Frost Festival", "Jungle Carnival") if title in texts]
        require(len(introduced) == len(set(introduced)), f"at {size} an event was introduced twice: {seen}")
        require_no_errors(game)


def serve_no_event_after(data, folder=None):
    """The back end's tables hold the running frost event as the calendar serves it, in the game's own configuration,
    and no event or board after it: its end leaves the game with no event. They go into the local back end's folder
    of `data`, or into `folder` when one is given."""
    folder = folder or data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    switches = json.loads((SHIPPED / "FeaturesConfig.json").read_text(encoding="utf-8"))
    for switch in switches:
        if switch["Key"] == "LiveEventSpecificFlights":
            switch["Value"] = 0
    (folder / "FeaturesConfig.json").write_text(json.dumps(switches))
    theme = json.loads((SHIPPED.parent / "live_events/frost.json").read_text(encoding="utf-8"))
    end = START_TIME + TO_THE_END
    log_id = f"frost_{RUNNING}"
    event = {**theme["LiveEvents"], "ID": RUNNING, "Enabled": True, "StartDate": end - 7 * DAY, "EndDate": end,
             "LoggingID": log_id, "LoggingAttributeValue": log_id, "StepLogPrefix": log_id,
             "EventSkinReminderNotificationDates": str(end - DAY)}
    # Its neighbours are switched off, in case the calendar's own configuration named them first.
    tables = {"LiveEvents": [{"ID": RUNNING + near, "Enabled": False} for near in (-1, 1)] + [event]}
    for table in ("LiveEventUIConfig", "LiveEventAssetsConfig"):
        tables[table] = [{**theme[table], "LiveEventID": RUNNING}]
    # The boards that the calendar adds after this event's are listed off.
    tables["ServerEvent"] = [{"eventKey": str(RUNNING + later), "enable": False} for later in (1, 2, 3)]
    for name, rows in tables.items():
        (folder / f"{name}.json").write_text(json.dumps(rows))


def no_event_after(data, size):
    """The running event's daily information open on the menu as the event ends, with no event after it: it goes,
    and the ended event's second try and its board's result come in their order, with no wait for an event that
    never comes."""
    folder = data / f"no_event_after_{size}"
    serve_no_event_after(folder)
    one_event_match(folder, size)
    with Game(sys.argv[1], folder, "--size", size, seed=SEED, now=BEFORE_THE_END) as game:
        up = close_until(game, "the event's popup", lambda dump: dump["probes"]["state"] in BEGUN)
        shown = up["probes"]["state"]
        game.run("frames 30")
        screenshot_at(game, size, f"no_event_after_{shown}")
        went = offered = None
        for _ in range(90):
            dump = game.run("frames 60")
            went = went or (dump["frame"] if dump["probes"]["state"] != shown else None)
            if dump["probes"]["state"] == LAST_CHANCE:
                offered = dump["frame"]
                break
        require(went, f"at {size} the {shown} stayed after its event ended")
        require(offered and offered - went < PROMPTLY, f"at {size} the second try came at frame {offered}, the "
                f"{shown} went at {went}: the menu's popups waited for an event to follow")
        game.run(f"clock +{GRACE}")
        order = [state for state, _ in popups(game, size, "no_event_after")]
        require(not any(state in BEGUN for state in order), f"at {size} an event popup after the end: {order}")
        result = next((index for index, state in enumerate(order) if state in RESULTS), None)
        require(order[:1] == [LAST_CHANCE] and result, f"at {size} not the second try, then the result: {order}")
        require_no_errors(game)


class OwnBackEnd:
    """A back end in a process of its own, which goes down and comes back on the same port and data."""

    def __init__(self, folder, port=0):
        self.folder = folder
        self.port = port
        self.process = None

    def start(self, now):
        """Its clock starts at `now`; gives the settings that point a game at it."""
        settings = self.folder / "client-settings.json"
        settings.unlink(missing_ok=True)
        binary = Path(sys.argv[1]).with_name("wrigglehall-backend")
        command = [binary, "--data-dir", self.folder, "--port", self.port, "--now", now, "--seed", SEED]
        self.process = subprocess.Popen([str(word) for word in command], stdout=subprocess.DEVNULL)
        while not settings.exists() or not settings.stat().st_size:
            require(self.process.poll() is None, "the back end did not start")
            time.sleep(0.05)
        text = settings.read_text(encoding="utf-8")
        self.port = self.port or int(json.loads(text)["backend.url"].rstrip("/").rsplit(":", 1)[1])
        return text

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


def result_on_its_way(data, size):
    """Played the day before the frost event ends with no event after it, and its second try put away as it ends; back
    once the grace after the end is out, the second day in a row, with the back end down. Once the back end is back, the board's result comes
    before the day's skin; if it stays down, the skin comes once the wait for the result is given up."""
    end = START_TIME + TO_THE_END
    profile = data / f"result_on_its_way_{size}"
    first = OwnBackEnd(profile / "server")
    serve_no_event_after(profile, profile / "server/config/main")
    (profile / "device").mkdir(parents=True)
    (profile / "device/settings.json").write_text(first.start(end - 40000), encoding="utf-8")
    (profile / "device/settings.json").chmod(0o600)
    try:
        one_event_match(profile / "device", size, now=end - 40000)
        first.stop()
        first.start(end - 50)
        with Game(sys.argv[1], profile / "device", "--size", size, seed=SEED, now=end - 50) as game:
            game.run("frames 3000")
            offered = close_until(game, "the second try", lambda dump: dump["probes"]["state"] == LAST_CHANCE)
            game.run(f"tap {next(name for name in CLOSERS if name in offered['buttons'])}", "until state onEndMenu")
    finally:
        first.stop()
    for way in ("back", "down"):
        folder = data / f"result_{way}_{size}"
        shutil.copytree(profile, folder)
        backend = OwnBackEnd(folder / "server", first.port)
        try:
            with Game(sys.argv[1], folder / "device", "--size", size, seed=SEED, now=end + GRACE + 100) as game:
                game.run("until state onEndMenu 60", "frames 120")
                if way == "back":
                    backend.start(end + GRACE + 100)
                    game.run("event offline", "frames 60", "event online")
                else:
                    game.run(f"until state {SKIN_OF_THE_DAY} 20")
                order = [state for state, _ in popups(game, size, f"result_{way}")]
                require_no_errors(game)
        finally:
            backend.stop()
        results = [index for index, state in enumerate(order) if state in RESULTS]
        skin = order.index(SKIN_OF_THE_DAY) if SKIN_OF_THE_DAY in order else None
        if way == "back":
            require(results and skin is not None and results[0] < skin, f"at {size} the day's skin before the "
                    f"board's result that was on its way: {order}")
        else:
            require(not results and skin is not None, f"at {size} with the back end down: {order}")


def countdown_left_open(data, size):
    """A new player's first match, then a relaunch ten minutes later left open across the frost event's end."""
    folder = data / f"countdown_{size}"
    with Game(sys.argv[1], folder, "--size", size, seed=SEED) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)
    with Game(sys.argv[1], folder, "--size", size, seed=SEED, now=START_TIME + 600) as game:
        game.run("frames 300", "clock +235000", "frames 180")
        seen = popups(game, size, "countdown")
        require([state for state, _ in seen][:1] == [LAST_CHANCE], f"at {size} no second try first: {seen}")
        for _ in range(5):
            dump = game.run("frames 120")
            if dump["probes"]["language"] != "en":
                continue
            texts = dump["texts"]
            require("Jungle Carnival" in texts, f"at {size} the jungle banner is not in front: {texts}")
            require(any(text.startswith("Ends in: 6d") for text in texts), f"at {size} no countdown: {texts}")
        screenshot_at(game, size, "countdown_menu")
        require_no_errors(game)


def check(data):
    os.environ["TZ"] = "UTC"
    for size in SIZES:
        countdown_left_open(data, size)
        stale_popup(data, size)
        what_ended_first(data, size)
        no_event_after(data, size)
    result_on_its_way(data, SIZES[0])
    print("what ended spoke first, nothing stale stayed, and the banner kept its countdown at " + " and ".join(SIZES) +
          "; a board result on its way came before the day's skin")


if __name__ == "__main__":
    main(check)
