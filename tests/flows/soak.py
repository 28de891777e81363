"""A seeded random player: soak.py BINARY [--minutes N] [--repeat-minutes N] [--seed N] [--window]

It taps what is on screen, steers, presses Back, pauses and goes offline. It fails on a crash, a screen with no way on, an
error logged while online, memory that keeps growing, or a second run with the same seed that sees anything else. With
--window it plays in a real window, on the display that DISPLAY names (xvfb-run gives one), where the memory that the
drawing keeps counts too. There each minute ends on the same screen, the main menu in English with nothing over it,
then two warnings of low memory half a second apart, so that every minute's resident memory is measured alike; the run
fails when a later minute's is more than 2% above the first minute's on the same menu (the title screen, for a player
whose progress was reset, holds pictures of its own).
"""

import random
from collections import Counter

from game import Failure, Game, Parser, main, require

FRAMES_A_MINUTE = 3600
WARM_UP_MINUTES = 10
# In a window, against the first minute.
WINDOW_GROWTH = 1.02
LONGEST_WAIT_FRAMES = 30 * 60
# The driver gives a texture's memory back only once the frames that drew with it are done, a few frames after the
# warning of low memory has let go of it, and the game gives what that leaves in its heap back to the system 20 frames
# after the warning (the render system's late give-back): each wait outlasts both. What the screen just replaced still
# held at the first warning goes at a second.
SETTLE_FRAMES = 30
PLAYING = "inGame"
MENU = "onEndMenu"
# What puts a popup or a page away, or leads on to where Back works again (the first profile, on the screen that asks
# who is playing once the account has signed out).
CLOSERS = ("AlertCancel", "Close", "StoreClose", "Continue", "Ok", "Next", "Profile1")


class RandomPlayer:
    def __init__(self, game, seed):
        self.game = game
        self.chance = random.Random(seed)
        self.dump = game.run("until state onEndMenu", "frames 60")
        self.is_online = True
        self.could_act_at = 0
        self.history = []

    def step(self):
        before = self.dump
        commands = self.interruption() if self.chance.random() < 0.03 else self.move()
        self.dump = self.game.run(*commands)
        self.history.append(self.dump)

        probes = self.dump["probes"]
        require(not self.is_online or probes["errors"] == before["probes"]["errors"],
                f"an error after {commands} in {before['probes']['state']}\n{self.game.log_tail()}")
        if self.dump["buttons"] or probes["state"] == PLAYING:
            self.could_act_at = self.dump["frame"]
        require(self.dump["frame"] - self.could_act_at < LONGEST_WAIT_FRAMES, f"no way on from {self.dump}")

    def move(self):
        wait = f"frames {self.chance.choice([1, 5, 20, 40, 60])}"
        buttons = self.dump["buttons"]
        if "AlertCancel" in buttons:  # never agree to quit
            return ["tap AlertCancel", wait]
        if self.dump["probes"]["state"] == PLAYING and self.chance.random() < 0.95:
            return [*self.steer(), wait, "release"]
        if not buttons or self.chance.random() < 0.1:
            return [self.chance.choice(["key Escape", "type CONFIRM", "frames 1"]), wait]
        return [f"tap {self.chance.choice(buttons)}", wait]

    def steer(self):
        def point():
            return f"{self.chance.randrange(200, 1080)} {self.chance.randrange(200, 620)}"

        if self.chance.random() < 0.5:
            return [f"press {point()}", "frames 2", f"move {point()}"]
        key = self.chance.choice(["W", "A", "S", "D", "Space"])
        return [f"keydown {key}", "frames 15", f"keyup {key}"]

    def interruption(self):
        kind = self.chance.choice(["pause", "blur", "lowmemory", "network"])
        away = f"frames {self.chance.choice([10, 200])}"
        if kind == "pause":
            return ["event blur", "event pause", away, "event resume", "event focus", "frames 1"]
        if kind == "blur":
            return ["event blur", away, "event focus", "frames 1"]
        if kind == "network":
            self.is_online = not self.is_online
            kind = "online" if self.is_online else "offline"
        return [f"event {kind}", "frames 1"]


def to_main_menu(game):
    """Leads from any screen to the main menu with nothing over it: a match is steered into the wall, popups are closed,
    a tutorial is read to its end and Back leads from the rest, until Back asks whether to quit, which it does only on
    the bare menu. Gives the dump there."""
    for _ in range(200):
        dump = game.run("frames 45")
        state, buttons = dump["probes"]["state"], dump["buttons"]
        if state == PLAYING:
            game.run("keydown Left", "frames 120", "keyup Left")
        elif state == MENU and "AlertCancel" in buttons:
            dump = game.run("tap AlertCancel", "frames 45")
            if dump["probes"]["state"] == MENU and not set(CLOSERS) & set(dump["buttons"]):
                return dump
        elif closer := next((name for name in CLOSERS if name in buttons), None):
            game.run(f"tap {closer}")
        else:
            game.run("key Escape")
    raise Failure(f"no way back to the main menu from {dump}")


def in_english(game, dump):
    """The random player changes the language too, and a language's letters take pages of their own in the atlas."""
    if game.run(probes=("language",))["probes"]["language"] == "en":
        return dump
    for button in ("Language", "English", "Okay"):
        game.click(button)
    return to_main_menu(game)


def menu_kind(dump):
    """A player who has not yet played a match, as after a reset of the progress, has the title screen for a menu,
    with pictures of its own."""
    return "menu" if "Skins" in dump["buttons"] else "title"


def play(data, minutes, watch_memory):
    with Game(arguments.binary, data, seed=arguments.seed, headless=not arguments.window) as game:
        player = RandomPlayer(game, arguments.seed)
        memory, as_played, menus = [], [], []
        for minute in range(1, minutes + 1):
            while player.dump["frame"] < minute * FRAMES_A_MINUTE:
                player.step()
            if arguments.window:
                # What the drawing keeps depends on the screen and its language, and a warning of low memory lets go
                # of all that can be drawn again: so each minute is measured on the same screen, once what such a
                # warning let go of is gone.
                menus.append(menu_kind(in_english(game, to_main_menu(game))))
                as_played.append(game.resident_megabytes())
                player.dump = game.run(*["event lowmemory", f"frames {SETTLE_FRAMES}"] * 2)
                player.could_act_at = player.dump["frame"]
            memory.append(game.resident_megabytes())
    if watch_memory and arguments.window:
        print("resident memory by minute:", " ".join(f"{size:.1f}" for size in memory))
        print("as played, before the warnings:", " ".join(f"{size:.1f}" for size in as_played))
        print("on:", " ".join(menus))
        first = {}
        for menu, size in zip(menus, memory):
            first.setdefault(menu, size)
            require(size <= first[menu] * WINDOW_GROWTH,
                    f"memory keeps growing: {[round(size) for size in memory]} on {menus}")
    elif watch_memory and minutes > WARM_UP_MINUTES:
        warm, last = memory[WARM_UP_MINUTES - 1], memory[-1]
        print(f"resident memory: {warm:.0f} MB after {WARM_UP_MINUTES} minutes, {last:.0f} MB at the end;",
              "by minute:", " ".join(f"{size:.0f}" for size in memory))
        require(last < warm * 1.15, f"memory keeps growing: {[round(size) for size in memory]}")
    return player.history


def without_profile(dump):
    return {**dump, "probes": {name: value for name, value in dump["probes"].items() if name != "profile"}}


def check(folder):
    history = play(folder / "first", arguments.minutes, True)
    print("moves by state:", dict(Counter(dump["probes"]["state"] for dump in history).most_common()))
    for first, second in zip(history, play(folder / "second", min(arguments.minutes, arguments.repeat_minutes), False)):
        # A new profile's id is drawn from the system's randomness, never from the seed, so that it cannot be guessed.
        first, second = without_profile(first), without_profile(second)
        require(first == second, f"the same seed gave\n{first}\nand\n{second}")


parser = Parser()
parser.add_argument("binary")
parser.add_argument("--minutes", type=int, default=60, help="of game time")
parser.add_argument("--repeat-minutes", type=int, default=10, help="how much of it is played again and compared")
parser.add_argument("--seed", type=int, default=1)
parser.add_argument("--window", action="store_true", help="play in a real window rather than headless")
arguments = parser.parse_args()
main(check)
