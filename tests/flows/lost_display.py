"""The display server stops under a running game: lost_display.py BINARY XVFB

The game ends soon after, on its own and without a signal, having saved, and the next launch may use its data folder
and finds the setting and the match that came just before the display went. The end of the session is only written as
the game quits, so its data folder says whether that save ran.
"""

import json
import os
import subprocess
import sys
import time

from game import Failure, Game, main, require
from run_flow import run_steps

# Far more than the game needs; only a game that hangs reaches it.
LONGEST_WAIT = 20


def start_display():
    """An X server of its own, on the first free display; gives the process and the display's name."""
    read, write = os.pipe()
    server = subprocess.Popen([sys.argv[2], "-displayfd", str(write), "-screen", "0", "1400x900x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as announced:
        number = announced.readline().strip()
    require(number, "the X server did not start")
    return server, f":{number}"


# What the windowed launch changes, and the next launch must find.
KEPT = ("music", "games", "deaths", "best")


def has_quit_record(folder):
    """Whether the game noted, as it quit, that the session ended by a quit, for the next launch to report. A launch
    clears the note as it starts, and nothing but the quit writes it again, so it holds only if the save on leaving
    ran."""
    stored = json.loads((folder / "preferences.json").read_text())
    return str(stored.get("logAppQuit")).lower() in ("1", "true")


def check(folder):
    with Game(sys.argv[1], folder) as game:
        run_steps(game, "first_match")
        dump = game.run("until state onEndMenu")
        games, deaths = dump["probes"]["games"], dump["probes"]["deaths"]

    server, display = start_display()
    os.environ["DISPLAY"] = display
    game = Game(sys.argv[1], folder, "--size", "1280x720", headless=False)
    try:
        dump = game.run("until state onEndMenu", "frames 60")
        require(dump["probes"]["games"] == games, f"the windowed launch found {dump['probes']['games']} games")
        # A setting, and a match that ends just before the display goes, when what the death counts is not yet
        # written, as the game writes its statistics once a second.
        game.click("Settings")
        game.click("Music")
        game.click("Close")
        game.reach("inGame", "Close", "StoreClose", "Play", "Next", "AlertAccept")
        dump = game.run("frames 30", "keydown Left", "until state onDeath 60")
        before = {name: value for name, value in dump["probes"].items() if name in KEPT}
        require(before["music"] == "off" and before["deaths"] == deaths + 1, f"the windowed launch changed {before}")
        # The script asks for frames while the display goes, as a player's game would run them.
        game.send("keyup Left", *["frames 10"] * 600)
        server.terminate()
        server.wait(timeout=LONGEST_WAIT)
        stopped = time.monotonic()
        try:
            code = game.process.wait(timeout=LONGEST_WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game still runs {LONGEST_WAIT} s after its display went\n{game.log_tail()}") from None
        print(f"the game ended {time.monotonic() - stopped:.2f} s after its display, with {code}")
        log = game.log()
        require(code == 1 and "Notifying application quit" in log,
                f"the game ended with {code}, not by a quit\n{game.log_tail()}")
    finally:
        if game.process.poll() is None:
            game.process.kill()
        game.close()
        if server.poll() is None:
            server.kill()

    # The data folder holds the session's end, and is free, and what the windowed launch changed is there.
    require(has_quit_record(folder), "the data folder has no record of the session's end")
    with Game(sys.argv[1], folder) as game:
        after = {name: value for name, value in game.run("until state onEndMenu")["probes"].items() if name in KEPT}
        require(after == before, f"before the display went {before}, after it {after}")


main(check)
