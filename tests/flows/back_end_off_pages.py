"""A game that plays without a back end from its first launch: back_end_off_pages.py BINARY [SCREENSHOT_FOLDER]

No page may promise that a connection will come back, since none will: not the title, the first match and its
results, the main menu, the community page, the settings' pages nor the boards. The game's own pages show whole, as
there is no site that they could wait for.

The check runs at 1280x720 and at 960x720; with a screenshot folder it keeps each page.
"""

import re
import sys

from game import Game, main, require
from run_flow import at_each_size, require_no_errors, run_steps

# What a page would say that waits for a connection.
PROMISES = re.compile(r"\b(try again|soon|later|right now|comes? back when|when the connection|reconnect|back online)\b",
                      re.IGNORECASE)


def page(game, name, size, seconds=5):
    """The page after long enough for a probe of its site to have answered; fails on a promise."""
    dump = game.run(f"frames {seconds * 60}")
    promised = [text for text in dump["texts"] if PROMISES.search(text)]
    require(not promised, f"{name} promises a connection: {promised}")
    if len(sys.argv) > 2:
        game.run(f"screenshot {sys.argv[2]}/back_end_off_{name}_{size}.png")
    return dump


def require_text(dump, text, where):
    require(any(text in shown for shown in dump["texts"]), f"{where} lacks {text!r}: {dump['texts']}")


def check_size(data, size):
    with Game(sys.argv[1], data, "--backend", "off", "--size", size) as game:
        game.run("until state onEndMenu")
        page(game, "title", size)
        run_steps(game, "tutorial")
        run_steps(game, "die")
        game.reach("onStatsMenu", "Close")
        page(game, "results", size, 2)
        run_steps(game, "to_menu")
        game.reach("onEndMenu", "Close", "Ok", "Continue")
        page(game, "menu", size)

        game.click("Community")
        require_text(page(game, "community", size), "Welcome to the hall", "the community page")
        game.click("WebViewClose")
        game.run("until state onEndMenu")

        game.click("Settings")
        game.run("until state onSettingsMenu")
        page(game, "settings", size, 1)
        for link, heading in (("Privacy", "What the game keeps"), ("Terms", "Playing fair")):
            game.click(link)
            require_text(page(game, link.lower(), size), heading, f"the page {link}")
            game.click("WebViewClose")
            game.run("until state onSettingsMenu")
        game.click("Support")
        page(game, "help", size, 1)
        game.click("Close")

        game.click("Leaderboard")
        game.run("until state onLeaderboardMenu")
        for tab in ("Daily", "Weekly", "AllTime"):
            game.click(tab)
            require_text(page(game, f"board_{tab.lower()}", size, 2), "No scores to show", "the board")
        game.click("Back")
        game.run("until state onEndMenu")
        require_no_errors(game)


def check(data):
    at_each_size(data, check_size)


if __name__ == "__main__":
    main(check)
