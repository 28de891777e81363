"""The server's clock comes late: late_clock.py BINARY BACKEND

The back end is away when the game launches and comes a little later; the game learns the server's clock then, without
a relaunch, and what runs by it follows:
- at the first launch there is no clock but the device's: the running event's banner and popups come once the back end
  answers;
- at a later launch the clock is estimated from the device's and the last fetch, and the device's was set three days
  back in between: the estimate names the event that ran then, and once the back end answers, the one of the server's
  day takes its place, with its popups.
"""

import subprocess
import sys

from game import START_TIME, Failure, Game, main, require
from live_event_steps import BEGUN, CLOSERS, ENDED, RUNNING, require_ended_first, shows
from run_flow import require_no_errors, run_steps

DAY = 86400


class BackEnd:
    """A back end of its own on one port, stopped and started again at a clock that the check sets."""

    def __init__(self, binary, folder):
        self.binary, self.folder, self.port, self.process = binary, folder, 0, None

    def start(self, now):
        # The game's seed, for the calendar's events that the checks name.
        command = [self.binary, "--data-dir", self.folder, "--port", self.port, "--seed", 1, "--now", now]
        self.process = subprocess.Popen([str(word) for word in command], stdout=subprocess.PIPE, encoding="utf-8")
        line = self.process.stdout.readline()
        require(line.startswith("Listening on "), f"the back end did not start: {line}")
        self.port = int(line.strip().rstrip("/").rsplit(":", 1)[1])

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait()
            self.process = None


def through_popups(game, what, holds, seconds):
    """Runs a second at a time until `holds(dump)`, putting popups away, and gives the states it went through."""
    seen = []
    for _ in range(seconds):
        dump = game.run("frames 60")
        if dump["probes"]["state"] not in seen:
            seen.append(dump["probes"]["state"])
        if holds(dump):
            return seen
        closable = [name for name in CLOSERS if name in dump["buttons"]]
        if closable:
            game.run(f"tap {closable[0]}")
    raise Failure(f"{what} never came; the states were {seen}")


def runs(event):
    return lambda dump: dump["probes"]["event"] == event and dump["probes"]["eventphase"] == "Active"


def menu_alone(dump):
    return dump["probes"]["state"] == "onEndMenu" and not any(name in dump["buttons"] for name in CLOSERS)


def on_menu_a_minute(game):
    for _ in range(6):
        dump = game.run("frames 600")
        closable = [name for name in CLOSERS if name in dump["buttons"]]
        if closable:
            game.run(f"tap {closable[0]}")
    return dump


def check(folder):
    back_end = BackEnd(sys.argv[2], folder / "server")
    data = folder / "game"
    data.mkdir()
    try:
        # The game is given the back end's keys and address, and launches while it is away.
        back_end.start(START_TIME)
        (data / "settings.json").write_text((folder / "server" / "client-settings.json").read_text())
        (data / "settings.json").chmod(0o600)
        back_end.stop()

        with Game(sys.argv[1], data) as game:
            run_steps(game, "first_match")
            dump = on_menu_a_minute(game)
            event = dump["probes"]["event"]
            require(event == -1, f"event {event} runs with no clock but the device's")
            back_end.start(START_TIME)
            seen = through_popups(game, "the running event", runs(RUNNING), 120)
            seen += through_popups(game, "the menu alone", menu_alone, 60)
            require(any(state in BEGUN for state in seen), f"the event came without its popups: {seen}")
            require(shows(game.run(), "Frost Festival"), "the menu has no banner of the running event")
            require_no_errors(game)
        back_end.stop()
        print(f"first launch: event {RUNNING} came once the back end did, through {seen}")

        with Game(sys.argv[1], data, now=START_TIME + 600) as game:
            game.run("until state onEndMenu")
            dump = on_menu_a_minute(game)
            require(dump["probes"]["event"] == RUNNING, f"the estimate names event {dump['probes']['event']}")
            back_end.start(START_TIME + 3 * DAY)
            seen = through_popups(game, "the event of the server's day", runs(RUNNING + 1), 330)
            seen += through_popups(game, "the menu alone", menu_alone, 60)
            require(any(state in ENDED for state in seen) and any(state in BEGUN for state in seen),
                    f"the event changed without the popups of its end and its start: {seen}")
            require_ended_first(seen, "the server's day")
            require(shows(game.run(), "Jungle Carnival"), "the menu has no banner of the server's day's event")
            require_no_errors(game)
        print(f"later launch: event {RUNNING + 1} of the server's day replaced the estimate's, through {seen}")
    finally:
        back_end.stop()


if __name__ == "__main__":
    main(check)
