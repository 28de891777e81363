"""The game's own prompt for notifications: notification_prompt.py BINARY

After ten games the main menu asks; accepting leads to the system's dialog, and what it allows is kept over a restart:
the reminders come while the game is away. When the rating prompt falls due on the same return, the menu's popups come
one after the other in their order: the prompt first, then the question, without leaving the menu.
"""

import json
import sys

from game import Game, main, require
from run_flow import play_a_match, require_no_errors, run_steps


def sees(game, text):
    game.wait_for(f"text {text!r}", lambda dump: any(text in shown for shown in dump["texts"]))


def prompt_then_question(data):
    """The back end's tuning makes the tenth game's return the rating prompt's too."""
    tuning = data / "backend/config/main"
    tuning.mkdir(parents=True)
    (tuning / "GameConfig.json").write_text(
        json.dumps({"RateMeInitial": 10, "MinMassForRateMe": 0, "RateMeSecondsInitial": -1}))
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
        for _ in range(8):
            play_a_match(game)
        require(game.run()["probes"]["games"] == 9, "nine games were not played")
        game.reach("inGame", "Close", "Play")
        run_steps(game, "die")
        game.reach("onEndMenu", "Close", "Continue", "Ok")
        order = []
        for _ in range(40):
            dump = game.run("frames 30")
            for text in ("Having fun?", "Nice run!"):
                if any(text in shown for shown in dump["texts"]) and text not in order:
                    order.append(text)
                    require(dump["probes"]["state"] == "onEndMenu", f"{text} came over {dump['probes']['state']}")
            if "AlertCancel" in dump["buttons"]:
                game.run("tap AlertCancel")
            if len(order) == 2:
                break
        require(order == ["Having fun?", "Nice run!"], f"the tenth game's return brought {order}")
        require_no_errors(game)


def check(folder):
    prompt_then_question(folder / "prompt_then_question")
    folder = folder / "question"
    folder.mkdir()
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
