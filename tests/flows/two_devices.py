"""Two data folders signed in as one player share one back end: two_devices.py BINARY BACKEND

Each plays while the other is away, and also offline; after a round of launches both show everything that either made.
"""

import json
import secrets
import subprocess
import sys
from contextlib import contextmanager

from game import START_TIME, Game, main, require
from run_flow import play_a_match, require_no_errors, run_steps

AT_MENU = ("until state onEndMenu", "frames 90")


class Devices:
    """Devices of one account: their settings name it, so their first profiles have one id."""

    def __init__(self, folder, settings):
        self.folder = folder
        self.settings = json.loads(settings.read_text())
        self.settings["platform.account"] = secrets.token_hex(16)
        self.launches = 0

    def launch(self, device, *options):
        """Starts the device's game a minute after the last launch, at the main menu."""
        self.launches += 1
        data = self.folder / device
        if not (data / "settings.json").exists():
            data.mkdir()
            (data / "settings.json").write_text(json.dumps(self.settings))
            (data / "settings.json").chmod(0o600)
        game = Game(sys.argv[1], data, *options, seed=self.launches, now=START_TIME + 60 * self.launches)
        return game

    def shows(self, device, *options):
        with self.launch(device, *options) as game:
            probes = game.run(*AT_MENU)["probes"]
            require_no_errors(game)
        return probes["games"], probes["best"], probes["language"], probes["profile"]


def progress(dump):
    return dump["probes"]["games"], dump["probes"]["best"]


@contextmanager
def devices_of_one_back_end(backend, folder):
    """Starts a back end of its own on the data of `folder`/server, and gives the devices of one account that use it."""
    server = subprocess.Popen([backend, "--data-dir", folder / "server", "--port", "0", "--now", str(START_TIME)],
                              stdout=subprocess.PIPE, encoding="utf-8")
    try:
        require(server.stdout.readline().startswith("Listening on "), "the back end did not start")
        yield Devices(folder, folder / "server" / "client-settings.json")
    finally:
        server.terminate()
        server.wait()


def check(folder):
    with devices_of_one_back_end(sys.argv[2], folder) as devices:
        with devices.launch("one") as game:
            run_steps(game, "first_match")
            first = progress(game.run())
        shown = devices.shows("two")
        require(shown[:2] == first, f"the second device does not show the first one's {first}")
        require(shown[3] == devices.settings["platform.account"] + "-1", f"the second device is {shown[3]}")

        # Offline, the second device changes its language and plays once, the first plays twice.
        with devices.launch("two", "--backend", "off") as game:
            # Offline the coming event's look never loads: once the menu has stopped waiting for it, the running
            # event's introduction comes, and is put away.
            game.run("until state onEndMenu", "frames 360")
            game.reach("onEndMenu", "Close")
            for button in ("Settings", "Language", "German", "Okay"):
                game.click(button)
            two = progress(play_a_match(game))
        with devices.launch("one", "--backend", "off") as game:
            game.run(*AT_MENU)
            play_a_match(game)
            one = progress(play_a_match(game))
        require(one[0] > two[0], f"the first device played more: {one} against {two}")

        expected = (max(one[0], two[0]), max(one[1], two[1]), "de")
        for device in ("one", "two", "one", "two"):
            shown = devices.shows(device)
        for device in ("one", "two"):
            shown = devices.shows(device)[:3]
            require(shown == expected, f"device {device} shows {shown}, not {expected}")
        print(f"both devices show games, best and language {expected}")


if __name__ == "__main__":
    main(check)
