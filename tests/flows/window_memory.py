"""Memory of a window left open: window_memory.py BINARY [--menu-minutes N] [--match-minutes N] [--seed N]

In a real window, on the display that DISPLAY names (xvfb-run gives one), a player who has played once sits on the main
menu, and then plays match after match, steering at random; the matches are counted from the second, once the results
have been shown. The resident memory is read every ten seconds of game
time, as it stands: nothing asks the game to let go of anything. The check fails when a minute ends more than 5% above
the first minute of its part, the menu or the matches, or when any reading goes more than 8% above it.
"""

import random

from game import Game, Parser, main, require
from live_event_steps import settle_on_menu

FRAMES_A_MINUTE = 3600
READINGS_A_MINUTE = 6
MINUTE_GROWTH = 1.05
HIGHEST_GROWTH = 1.08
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


def watch(game, what, minutes, spend):
    """Spends each tenth of a minute with `spend(game, frames)` and gives the readings, a list a minute."""
    minutes_read = []
    for _ in range(minutes):
        readings = []
        for _ in range(READINGS_A_MINUTE):
            spend(game, FRAMES_A_MINUTE // READINGS_A_MINUTE)
            readings.append(game.resident_megabytes())
        minutes_read.append(readings)
    ends = [readings[-1] for readings in minutes_read]
    highest = max(max(readings) for readings in minutes_read)
    first = ends[0]
    print(f"{what}: resident megabytes at the end of each minute:", " ".join(f"{size:.1f}" for size in ends))
    print(f"{what}: highest reading {highest:.1f}, {100 * (highest / first - 1):+.1f}% of the first minute;",
          f"last minute {100 * (ends[-1] / first - 1):+.1f}%", flush=True)
    for minute, size in enumerate(ends, 1):
        require(size <= first * MINUTE_GROWTH, f"{what}: minute {minute} ends at {size:.1f} MB, the first {first:.1f}")
    require(highest <= first * HIGHEST_GROWTH, f"{what}: a reading of {highest:.1f} MB, the first minute {first:.1f}")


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


parser = Parser()
parser.add_argument("binary")
parser.add_argument("--menu-minutes", type=int, default=30, help="of game time")
parser.add_argument("--match-minutes", type=int, default=30, help="of game time")
parser.add_argument("--seed", type=int, default=1)
arguments = parser.parse_args()
main(check)
