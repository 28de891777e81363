"""The game's own prompt for notifications: notification_prompt.py BINARY

After ten games the main menu asks; accepting leads to the system's dialog, and what it allows is kept over a restart:
the reminders come while the game is away.
"""

import sys

from game import Game, main, require
from run_flow import play_a_match, require_no_errors, run_steps


def sees(game, text):
    game.wait_for(f"text {text!r}", lambda dump: any(text in shown for shown in dump["texts"]))


def check(folder):
    with Game(sys.argv[1], folder) as game:
        run_steps(game, "first_match")
        for _ in range(9):
            play_a_match(game)
        require(game.run()["probes"]["games"] >= 10, "ten games were not played")
        sees(game, "Nice run!")
        game.click("AlertAccept")
        sees(game, "Allow notifications?")
        game.click("AlertAccept")
        game.run("frames 30")
        require_no_errors(game)

    with Game(sys.argv[1], folder) as game:
        game.run("until state onEndMenu", "event pause", "clock +130000", "event resume", "frames 10")
        tray = game.run()["probes"]["tray"]
        require(tray > 0, f"no reminder came after the restart: tray {tray}")
        require_no_errors(game)
    print("the prompt after ten games, the system's permission, and reminders after a restart")


if __name__ == "__main__":
    main(check)
