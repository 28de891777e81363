"""Memory of a window left open: window_memory.py BINARY [--menu-minutes N] [--match-minutes N] [--seed N]

In a real window, on the display that DISPLAY names (xvfb-run gives one), a player who has played once sits on the main
menu, and then plays match after match, steering at random; the matches are counted from the second, once the results
have been shown. The resident memory is read every ten seconds of game time, as it stands: nothing asks the game to
let go of anything. The check fails when the lowest reading of a minute lies more than 5% above the lowest of the first
minute of its part, the menu or the matches. A screen's large picture, such as the results' backdrop, comes with a page
of the atlas of its own, 16 MB, which goes a few seconds after the picture is last drawn: it raises the readings taken
while it is there, not those taken on the other screens of the minute, where memory that grows raises them all.
"""

import random

from game import Failure, Game, Parser, main, require
from live_event_steps import settle_on_menu

FRAMES_A_MINUTE = 3600
READINGS_A_MINUTE = 6
MINUTE_GROWTH = 1.05
PLAYING = "inGame"
# What leads from the results and the popups back into the next match.
ONWARDS = ("Play", "Next", "Continue", "Close", "Ok", "AlertCancel")


def first_match(game):
    game.click("Play")
    game.reach(PLAYING, "Next")
    game.run("until state onDeath 3000", "frames 10")
    settle_on_menu(game)


def sit_on_menu(game, frames):
    game.run(f"frames {frames}")


class Player:
    """Steers while a match runs, and taps on to the next one when it ends."""

    def __init__(self, seed):
        self.chance = random.Random(seed)
        self.matches = 0
        self.was_playing = False

    def play(self, game, frames):
        end = game.run(probes=("state",))["frame"] + frames
        while (dump := game.run(probes=("state",)))["frame"] < end:
            is_playing = dump["probes"]["state"] == PLAYING
            self.matches += is_playing and not self.was_playing
            self.was_playing = is_playing
            if is_playing:
                key = self.chance.choice(["W", "A", "S", "D", "Space"])
                game.run(f"keydown {key}", f"frames {self.chance.choice([10, 30, 60])}", f"keyup {key}")
                continue
            buttons = game.run("frames 30")["buttons"]
            if onwards := next((name for name in ONWARDS if name in buttons), None):
                game.run(f"tap {onwards}")


def grown(minutes):
    """The minutes, counted from 1, whose lowest reading lies above the bound that the first minute's lowest sets, each
    with that reading. `minutes` holds a list of readings for each minute."""
    bound = min(minutes[0]) * MINUTE_GROWTH
    return [(minute, min(readings)) for minute, readings in enumerate(minutes, 1) if min(readings) > bound]


def watch(game, what, minutes, spend):
    """Spends each tenth of a minute with `spend(game, frames)`, reads the memory after each, and checks the readings."""
    minutes_read, pages_read = [], set()
    for _ in range(minutes):
        readings = []
        for _ in range(READINGS_A_MINUTE):
            spend(game, FRAMES_A_MINUTE // READINGS_A_MINUTE)
            pages_read.add(game.run(probes=("pages",))["probes"]["pages"])
            readings.append(game.resident_megabytes())
        minutes_read.append(readings)
    first, highest = min(minutes_read[0]), max(max(readings) for readings in minutes_read)
    print(f"{what}: lowest and highest resident megabytes of each minute:",
          " ".join(f"{min(readings):.1f}-{max(readings):.1f}" for readings in minutes_read))
    print(f"{what}: the last minute's lowest {100 * (min(minutes_read[-1]) / first - 1):+.1f}% of the first's;",
          f"highest reading {highest:.1f}; the atlas's pages held", "-".join(map(str, sorted(pages_read))), flush=True)
    if growth := grown(minutes_read):
        minute, lowest = growth[0]
        raise Failure(f"{what}: minute {minute} reads {lowest:.1f} MB at its lowest, the first minute {first:.1f}")


def check(folder):
    with Game(arguments.binary, folder, seed=arguments.seed, headless=False) as game:
        game.run("until state onEndMenu", "frames 60")
        first_match(game)
        watch(game, "menu", arguments.menu_minutes, sit_on_menu)
        game.click("Play")
        player = Player(arguments.seed)
        # The first minute a part is held to has seen all its screens: a match, its results and the next match.
        while player.matches < 2:
            player.play(game, FRAMES_A_MINUTE // READINGS_A_MINUTE)
        watch(game, "matches", arguments.match_minutes, player.play)
        print("matches begun:", player.matches)
        require(player.matches > 2, "the matches did not go on")


if __name__ == "__main__":
    parser = Parser()
    parser.add_argument("binary")
    parser.add_argument("--menu-minutes", type=int, default=30, help="of game time")
    parser.add_argument("--match-minutes", type=int, default=30, help="of game time")
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    main(check)
