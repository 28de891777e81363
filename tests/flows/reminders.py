"""Reminders: reminders.py BINARY

Switched on in the settings through the system's own dialog, the switch is kept over a restart; going away
schedules the reminders, and coming back after their time finds them in the tray, which opens to its list, where a
tap opens one.
"""

import sys

from game import Game, main, require
from live_event_steps import settle_on_menu
from run_flow import require_no_errors, run_steps


def sees(game, text):
    return game.wait_for(f"text {text!r}", lambda dump: any(text in shown for shown in dump["texts"]))


def check(folder):
    with Game(sys.argv[1], folder) as game:
        run_steps(game, "first_match")
        game.click("Settings")
        game.click("Notifications")
        sees(game, "Allow notifications?")
        game.click("AlertAccept")
        game.run("until state onSettingsMenu", "frames 30")
        game.click("Close")
        game.run("until state onEndMenu")
        require_no_errors(game)

    with Game(sys.argv[1], folder) as game:
        probes = game.run("until state onEndMenu")["probes"]
        require(probes["tray"] == 0, f"the tray is not empty at launch: {probes['tray']}")
        # A day and a half later: the hungry snake of the evening after, and the high score of Saturday morning.
        game.run("event pause", "clock +130000", "event resume", "frames 10")
        # The tray stands aside for what the menu brings up on the way back, and comes once that is put away.
        settle_on_menu(game)
        # It comes as a heads-up of the newest, which opens to the whole list.
        game.click("TrayMore")
        sees(game, "Your snake is hungry")
        sees(game, "Can you beat")
        shown = game.run()["probes"]["tray"]
        game.click("TrayItem1")
        after = game.run("frames 10")["probes"]["tray"]
        require(after == shown - 1, f"opening a reminder left {after} of {shown}")
        game.run("event pause", "event resume", "frames 10")
        require(game.run()["probes"]["tray"] == 0, "going away again did not clear the tray")
        require_no_errors(game)
    print("reminders scheduled on the way out, shown in the tray on the way back, and opened from it")


if __name__ == "__main__":
    main(check)
