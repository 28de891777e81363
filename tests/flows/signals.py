"""On the real clock, with no script, a signal to stop closes the game in order: signals.py BINARY"""

import signal
import subprocess
import sys

from game import main, require


def check(folder):
    for stop in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        command = [sys.argv[1], "--headless", "--verbose", "--data-dir", folder / stop.name]
        # Whoever runs the tests may be ignoring the signal, and the game would inherit that.
        with subprocess.Popen(command, stderr=subprocess.PIPE, encoding="utf-8", errors="replace",
                              preexec_fn=lambda: signal.signal(stop, signal.SIG_DFL)) as game:
            require(any("Starting game as new user" in line for line in game.stderr), "the game did not start")
            game.send_signal(stop)
            log = game.stderr.read()
        require(game.returncode == 0 and "Notifying application quit" in log,
                f"after {stop.name} the game ended with {game.returncode}\n{log[-2000:]}")


main(check)
