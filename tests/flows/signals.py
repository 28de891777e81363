"""A signal to stop closes the game in order, on the real clock with no script and under a script, whether the script
is waiting for its next command or in the middle of a long one: signals.py BINARY"""

import signal
import subprocess
import sys

from game import Game, main, require

QUIT = "Notifying application quit"


def in_order(game, stop, log, how):
    require(game.returncode == 0 and QUIT in log, f"{how}, after {stop.name} the game ended with {game.returncode}\n"
            f"{log[-2000:]}")


def unscripted(folder, stop):
    command = [sys.argv[1], "--headless", "--verbose", "--data-dir", folder / stop.name]
    # Whoever runs the tests may be ignoring the signal, and the game would inherit that.
    with subprocess.Popen(command, stderr=subprocess.PIPE, encoding="utf-8", errors="replace",
                          preexec_fn=lambda: signal.signal(stop, signal.SIG_DFL)) as game:
        require(any("Starting game as new user" in line for line in game.stderr), "the game did not start")
        game.send_signal(stop)
        log = game.stderr.read()
    in_order(game, stop, log, "with no script")


def scripted(folder, stop, busy):
    game = Game(sys.argv[1], folder / f"{stop.name} script {busy}")
    game.run("until state onEndMenu")
    if busy:
        game.send("frames 100000")
    game.process.send_signal(stop)
    code = game.close()
    log = game.log()
    in_order(game.process, stop, log, "under a script " + ("in a long command" if busy else "between commands"))
    require(code == 0, f"the game ended with {code}")


def check(folder):
    for stop in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        unscripted(folder, stop)
        for busy in (False, True):
            scripted(folder, stop, busy)


main(check)
