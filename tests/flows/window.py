"""A new player's first match in a real window, with the X server's own mouse and keys: window.py BINARY

Runs under xvfb-run. The script driver only steps the frames and reports; every input comes through the window.
"""

import subprocess
import sys

from game import Failure, Game, main, require

# In a window of 1280 x 720.
TITLE_PLAY = (640, 550)
NEXT_PAGE = (1150, 360)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=60).stdout


def state(dump):
    return dump["probes"]["state"]


def check(folder):
    with Game(sys.argv[1], folder, "--size", "1280x720", headless=False) as game:
        game.run("until state onEndMenu", "frames 60")
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Wrigglehall").split()[0]
        xdotool("windowfocus", "--sync", window)

        def click(point):
            xdotool("mousemove", "--window", window, *point, "click", 1)
            return game.run("frames 45")

        click(TITLE_PLAY)
        game.wait_for("tutorial", lambda dump: state(dump) == "onTutorial")
        for _ in range(15):
            if state(click(NEXT_PAGE)) == "inGame":
                break
        require(state(game.run("frames 30")) == "inGame", "clicking did not lead through the tutorial")

        xdotool("keydown", "Left")
        game.run("until state onDeath 60")
        xdotool("keyup", "Left")

        # Escape leads back through every screen, up to the question whether to quit.
        for _ in range(15):
            xdotool("key", "Escape")
            if "AlertCancel" in game.run("frames 60")["buttons"]:
                break
        else:
            raise Failure("Escape did not lead to the question about quitting")
        xdotool("key", "Escape")
        dump = game.wait_for("end of the question", lambda dump: "AlertCancel" not in dump["buttons"], seconds=5)
        require(dump["probes"]["errors"] == 0, f"errors were logged\n{game.log_tail()}")


main(check)
