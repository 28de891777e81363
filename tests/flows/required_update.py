"""A required update: required_update.py BINARY [SCREENSHOT_FOLDER]

A required update that the back end announces is asked for at the start. It offers no way to decline, and neither
Escape nor a pad's cancel button puts it away, nor does a return from the background bring a second prompt over it.
Its answer leads to the store's notice; after that the prompt comes back with the next return from the background.

The check runs at 1280x720 and at 960x720; with a screenshot folder it keeps the prompt of each.
"""

import json
import sys

from game import Game, main, require
from live_event_steps import shows
from run_flow import at_each_size, require_no_errors

APP = "com.orvane.snakehalvaneandroid"
TITLE = "Update available"


def sees(game, text, seconds=30):
    return game.wait_for(f"text {text!r}", lambda dump: shows(dump, text), seconds)


def require_prompt(game, after):
    dump = game.run("frames 30")
    require(shows(dump, TITLE) and "AlertAccept" in dump["buttons"], f"{after} put the required update away")
    require("AlertCancel" not in dump["buttons"], "a required update offers Later")
    require(sum(TITLE in text for text in dump["texts"]) == 1, f"{after} brought a second prompt")


def check_size(data, size):
    rows = [{"key": APP, "latestBuild": "1.1.0", "showUpdate": 1, "isOptional": 0, "optionalReminderInterval": 0,
             "lowestSupportedSystemVersion": "21"}]
    served = data / "backend/config/app_updates/applications.json"
    served.parent.mkdir(parents=True)
    served.write_text(json.dumps(rows))

    with Game(sys.argv[1], data, "--size", size) as game:
        sees(game, TITLE)
        if len(sys.argv) > 2:
            game.run("frames 30", f"screenshot {sys.argv[2]}/required_update_{size}.png")
        game.run("key Escape")
        require_prompt(game, "Escape")
        game.run("pad connect", "pad b 1", "frames 2", "pad b 0")
        require_prompt(game, "the pad's cancel")
        game.run("event pause", "event resume")
        require_prompt(game, "a return from the background")

        game.click("AlertAccept")
        sees(game, "This computer has no app store")
        game.click("StoreClose")
        require(not shows(game.run("frames 30"), TITLE), "the prompt stayed after its answer")
        game.run("event pause", "event resume")
        sees(game, TITLE)
        require_no_errors(game)


def check(data):
    at_each_size(data, check_size)


if __name__ == "__main__":
    main(check)
