"""The shell's own screens: app_shell.py BINARY

The what's-new row that the back end switches on shows once; the community page opens from the main menu, gives way to
the offline notice while the back end is down (also when it was down before the page opened) and comes back when it is
up again; the settings open the privacy page, and closing it leads back to them. The update prompt has a check of its
own.
"""

import json
import sys

from game import Game, main, require
from run_flow import play_a_match, require_no_errors, run_steps

def shows(dump, text):
    return any(text in shown for shown in dump["texts"])


def sees(game, text, seconds=30):
    return game.wait_for(f"text {text!r}", lambda dump: shows(dump, text), seconds)


def serve(data, table, rows):
    path = data / "backend" / "config" / table
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(rows))


def check(data):
    serve(data, "main/WhatsNew.json",
          [{"WhatsNewID": 1, "Versions": "100", "WhatsNewLocalizationID": "Gone", "Enabled": False},
           {"WhatsNewID": 2, "Versions": "99,100", "WhatsNewLocalizationID": "WhatsNew100Text", "Enabled": True}])

    with Game(sys.argv[1], data) as game:
        run_steps(game, "tutorial")
        run_steps(game, "die")
        game.reach("onEndMenu", "Continue", "Ok")
        sees(game, "Live events every week")
        game.click("WhatsNewOkay")
        dump = play_a_match(game)
        require(not shows(dump, "Live events every week"), "what's new came twice")

        game.run("frames 120")
        game.click("Community")
        sees(game, "Welcome to the hall")
        # The first probe goes out two seconds after the page opens.
        game.run("frames 180", "backend stop")
        dump = sees(game, "Can't reach the community")
        require(not shows(dump, "Welcome to the hall"), "the page stayed over the notice")
        game.run("backend start")
        dump = sees(game, "Welcome to the hall")
        require(not shows(dump, "Can't reach the community"), "the notice stayed")
        game.click("WebViewClose")
        game.run("until state onEndMenu")

        # A back end already down when the page opens brings the notice with the first answer.
        game.run("backend stop")
        game.click("Community")
        dump = sees(game, "Can't reach the community")
        require(not shows(dump, "Welcome to the hall"), "the page showed with its site away")
        game.run("backend start")
        sees(game, "Welcome to the hall")
        game.click("WebViewClose")
        game.run("until state onEndMenu")

        # A legal page leads back to the settings it was opened from.
        game.click("Settings")
        game.click("Privacy")
        sees(game, "What the game keeps")
        game.click("WebViewClose")
        game.run("until state onSettingsMenu")
        game.click("Close")
        game.run("until state onEndMenu")
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
