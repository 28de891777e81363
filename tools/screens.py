#!/usr/bin/env python3
"""A screenshot tour of the event screens, the board, the popups and the themed arenas.

    python3 tools/screens.py BINARY OUTDIR [--sizes 960x720,1280x720,2340x1080] [--languages en,de,ja]
                             [--runs welcome,...] [--jobs 3]

It plays the game headless from a new player's first launch, through runs that each set the back end's tables up for
what they show, and writes OUTDIR/<screen>/<language>_<size>.png, a folder for each screen so that its sizes and
languages lie side by side. A screen that a binary cannot reach by these steps is left out, and said so on standard
error; the others go on. The push message of the tray needs the back end's own binary beside the game's.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import traceback
import urllib.request
from concurrent.futures import ThreadPoolExecutor
from itertools import cycle
from pathlib import Path
from threading import Lock

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests/flows"))

from game import START_TIME, Failure, Game, Parser  # noqa: E402
from run_flow import run_steps  # noqa: E402

SHIPPED = ROOT / "assets/config/main"
LOCALES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8", "ja": "ja_JP.UTF-8", "zh-t": "zh_TW.UTF-8",
           "ko": "ko_KR.UTF-8", "fr": "fr_FR.UTF-8", "pt": "pt_BR.UTF-8"}
# The running event at the start time ends in under three days; the next ones run a week each.
TO_THE_END, WEEK = 230400, 7 * 86400
EVENT_START, EVENT_LENGTH = 1_799_625_600, 604_800
CLOSERS = ("Continue", "Close", "Ok", "Next", "AlertCancel", "StoreClose")
ACCESS_CODE = "tour-of-the-screens"
KEYS = ("Up", "Right", "Down", "Left")
LAUNCH = Lock()
# The conditions of the ladder skins of the event running at the start time.
RUNNING_LADDER = (400, 401, 402)


def table(name):
    return json.loads((SHIPPED / f"{name}.json").read_text(encoding="utf-8"))


def override(data, **tables):
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    for name, rows in tables.items():
        (folder / f"{name}.json").write_text(json.dumps(rows))


def features(**switches):
    rows = table("FeaturesConfig")
    for row in rows:
        if row["Key"] in switches:
            row["Value"] = switches[row["Key"]]
    return rows


def conditions(event_goal=None, games=None):
    """The unlock conditions, with the running event's ladder skins costing `event_goal` points and the skins for a
    number of matches asking for `games`; the later events keep theirs, so that their matches show both task lines."""
    rows = table("UnlockConditions")
    for row in rows:
        if event_goal is not None and row["ID"] in RUNNING_LADDER:
            row["RequiredValue"] = event_goal
        if games is not None and row.get("LocalizationKey") == "Games":
            row["RequiredValue"] = games
    return rows


def small_bracket():
    """The running event's board a bracket of 250 whose best 80 % win, so that a few board matches reach its rewards."""
    return [{"eventKey": "258", "enable": True, "region": "global", "startTimeUnix": EVENT_START,
             "durationSeconds": EVENT_LENGTH, "bracketRewardTiers": json.dumps([{"percentile": 80}]),
             "maxMembers": 250, "scoringMethod": "sum"}]


class Tour:
    """One run of the game at one size and language, and where its pictures go."""

    def __init__(self, game, out, language, size, seen):
        self.game, self.out, self.language, self.size, self.seen = game, out, language, size, seen
        self.states = []

    def run(self, *commands):
        return self.game.run(*commands)

    def shot(self, name, frames=30):
        folder = self.out / name
        folder.mkdir(parents=True, exist_ok=True)
        self.run(f"frames {frames}", f"screenshot {folder / f'{self.language}_{self.size}.png'}")
        self.seen.append(name)

    def texts(self):
        return self.run()["texts"]

    def shows(self, text, dump=None):
        return any(text in shown for shown in (dump or self.run())["texts"])

    def wait(self, what, holds, seconds=30):
        return self.game.wait_for(what, holds, seconds)

    @staticmethod
    def name_of(shots, dump):
        name = shots.get(dump["probes"]["state"])
        return name(dump) if callable(name) else name

    def through(self, shots, until, tries=40):
        """Puts away what comes up, photographing each state of `shots` (state -> name, or a function of the dump
        giving a name) the first time it shows, until `until(dump)` holds."""
        for _ in range(tries):
            dump = self.run("frames 20")
            self.states.append(dump["probes"]["state"])
            if until(dump):
                return dump
            state = dump["probes"]["state"]
            if state in shots:
                # The state is set a few frames before its popup has come in, and stays a few after it has gone.
                dump = self.run("frames 40")
                if dump["probes"]["state"] != state:
                    continue
                name = self.name_of(shots, dump)
                if name and name not in self.seen:
                    self.shot(name)
            if any(button in dump["buttons"] for button in CLOSERS):
                # Past the guard against double taps, if it is still there: a popup that has gone meanwhile leaves
                # the next one to be looked at first.
                dump = self.run("frames 25")
                closable = [button for button in CLOSERS if button in dump["buttons"]]
                if closable and dump["probes"]["state"] == state:
                    self.run(f"tap {closable[0]}")
        raise Failure(f"no way through to the end: {dump['probes']['state']} {dump['buttons']}")

    def put_away(self, shots, rounds=12):
        """As `through`, on a steady beat: what the end of an event brings comes in an order that follows it."""
        for _ in range(rounds):
            dump = self.run("frames 30")
            name = self.name_of(shots, dump)
            if name and name not in self.seen:
                self.shot(name)
            closable = [button for button in CLOSERS if button in dump["buttons"]]
            if closable:
                self.run("frames 20", f"tap {closable[0]}")
        self.settle()

    def settle(self, shots=None):
        """The main menu alone."""
        return self.through(shots or {}, lambda dump: dump["probes"]["state"] == "onEndMenu" and not any(
            button in dump["buttons"] for button in CLOSERS))

    def event_match(self, shots=None, name=None):
        """Into an event match from the banner's play button; with a name, a picture of it once its task lines are
        up; then into the wall and back to the menu."""
        self.settle()
        self.game.click("LiveEventCell/Play")
        self.game.reach("inGame", *CLOSERS)
        if name:
            self.wait("the task lines", lambda dump: self.lines(dump) >= 2, seconds=10)
            self.shot(name, frames=120)
        run_steps(self.game, "die")
        self.run("until state onDeath 60")
        return self.settle(shots)

    @staticmethod
    def lines(dump):
        """How many task lines the match shows."""
        return sum(1 for text in dump["texts"] if "/" in text and any(ch.isdigit() for ch in text))

    def away(self, seconds):
        self.run("event pause", f"clock +{seconds}", "event resume", "frames 60")


def first_match(tour, shots):
    """The tutorial and the first death, then what comes up on the way to the menu."""
    run_steps(tour.game, "tutorial")
    run_steps(tour.game, "die")
    return tour.settle(shots)


def carousel(tour):
    """Each banner of the menu's carousel."""
    def words():
        return [text for text in tour.texts() if not any(ch.isdigit() for ch in text)]

    tour.settle()
    first = words()
    for place in range(1, 5):
        tour.shot(f"carousel_{place}", frames=60)
        tour.run("tap NextBanner", "frames 60")
        if words() == first:
            break


def welcome(tour):
    """The first launch with several events on: results, the first skin won, the next event's announcement, the
    running event's start popup and its tutorial, the carousel, the quest panel, the info cards, the skin menu's event
    skins and a frost match with the quest's and the event's task lines."""
    shots = {"onStatsMenu": "results", "onUnlockedSkins": "new_skins_one",
             "onEventStartPopup": lambda dump: "pre_event_popup" if "Remind" in dump["buttons"] else None,
             "onEventTutorialPopup": lambda dump: "event_tutorial_several" if "Remind" not in dump["buttons"] else None}
    first_match(tour, shots)
    tour.shot("quest_panel", frames=90)
    tour.event_match(name="arena_frost")
    carousel(tour)
    tour.settle()
    tour.game.click("Info")
    tour.wait("the info cards", lambda dump: dump["probes"]["state"] == "onEventInfoPopup")
    tour.shot("info_cards", frames=90)


def start_popup(name):
    """The running event's start popup, as it comes when it is not merged into the tutorial."""
    def steps(tour):
        first_match(tour, {"onEventStartPopup": lambda dump: None if "Remind" in dump["buttons"] else name})
    return steps


def welcome_single(tour):
    """The first launch with one event at a time: the tutorial and the info cards of that layout."""
    first_match(tour, {"onEventTutorialPopup": "event_tutorial_one"})
    tour.game.click("Info")
    tour.wait("the info cards", lambda dump: dump["probes"]["state"] == "onEventInfoPopup")
    tour.shot("info_cards_one", frames=90)


def achievement_run(tour):
    """The achievement of the first match, whose banner waits for the popups to close."""
    run_steps(tour.game, "tutorial")
    run_steps(tour.game, "die")
    banner = json.loads((ROOT / "assets/texts/platform_screens.json").read_text(encoding="utf-8"))
    banner = banner[tour.language]["unlocked"]
    for _ in range(80):
        dump = tour.run("frames 10")
        if tour.shows(banner, dump):
            tour.shot("achievement_banner", frames=20)
            return tour.settle()
        if any(button in dump["buttons"] for button in CLOSERS):
            dump = tour.run("frames 25")
            closable = [button for button in CLOSERS if button in dump["buttons"]]
            if closable:
                tour.run(f"tap {closable[0]}")
    raise Failure("the achievement banner never showed")


def skin_menu(tour):
    """The skin menu's event skins, some of them won."""
    tour.settle()
    tour.game.click("Skins")
    tour.wait("the skin menu", lambda dump: dump["probes"]["state"] == "onSkinMenu")
    tour.game.click("Category9")
    tour.shot("skin_menu_event", frames=60)
    tour.run("key Escape", "frames 60")


def several_skins(tour):
    """A match that wins two skins at once."""
    first_match(tour, {})
    tour.settle()
    tour.game.click("Play")
    tour.game.reach("inGame", *CLOSERS)
    run_steps(tour.game, "die")
    tour.settle({"onUnlockedSkins": "new_skins_several"})


def ladder(tour):
    """The ladder won in event matches costing a point a skin, the board's banner and the board, and its reward at
    the event's end."""
    first_match(tour, {})
    for _ in range(4):
        if "PlayForBoard" in tour.run("frames 60")["buttons"]:
            break
        tour.event_match({"onAllEventSkinsUnlockedUI": "all_skins_popup", "onUnlockedSkins":
                          lambda dump: "new_skins_event" if "Equip" in dump["buttons"] else None})
    tour.settle({"onAllEventSkinsUnlockedUI": "all_skins_popup"})
    tour.wait("the board's banner", lambda dump: "PlayForBoard" in dump["buttons"])
    tour.shot("board_banner_before", frames=60)
    skin_menu(tour)
    for start in ("BoardInfo", "PlayForBoard"):
        tour.settle()
        tour.game.click(start)
        if start == "BoardInfo":
            tour.wait("the offer of a board game", lambda dump: "Play" in dump["buttons"])
            tour.shot("board_play_one_game")
            tour.run("tap Play")
        tour.run("until state inGame")
        for key in cycle(KEYS):
            if tour.run(f"keydown {key}", "frames 30", f"keyup {key}")["probes"]["state"] != "inGame":
                break
        tour.settle({"onEventLeaderboardProgressPopup": "board_progress"})
    tour.settle()
    tour.wait("a rank", lambda dump: dump["probes"]["rank"].isdigit())
    tour.shot("board_banner", frames=60)
    tour.game.click("BoardInfo")
    tour.run("until state onEventLeaderboard")
    tour.wait("the board's rows", lambda dump: "1" in dump["texts"] or "01" in dump["texts"])
    tour.shot("board_top", frames=60)
    tour.game.click("Mine")
    tour.shot("board_mine", frames=60)
    tour.run("key Escape", "frames 60")
    tour.settle()
    tour.away(259200)
    tour.put_away({"onEventLeaderboardCompletionSuccessPopup": "board_reward",
                   "onLastChanceAllSkinsUnlockedPopup": "all_skins_boss_popup",
                   "onEventLeaderboardCompletionPopup": "board_reward"})
    if "board_reward" not in tour.seen:
        raise Failure(f"no reward of the board came: {sorted(set(tour.states[-30:]))}")


def last_chance(tour):
    """The ladder won and no board game: at the event's end, its last chance; then the next two themes' matches."""
    first_match(tour, {})
    for _ in range(4):
        if "PlayForBoard" in tour.run("frames 60")["buttons"]:
            break
        tour.event_match()
    tour.settle()
    tour.away(TO_THE_END + 60)
    tour.run("until event 259 60", "until eventphase Active")
    # The next event's popups, put away one by one: the last chance comes among them.
    tour.settle({"OnLiveEventLastChancePopup": "last_chance_popup",
                 "onEventLeaderboardCompletionPopup": "board_reward_lost"})
    if "last_chance_popup" not in tour.seen:
        raise Failure("no last chance came")
    tour.event_match(name="arena_jungle")
    tour.away(WEEK)
    tour.run("until event 260 60", "until eventphase Active")
    tour.settle()
    tour.event_match(name="arena_neon")


def push(tour, send):
    """A push message with a long body, in the tray."""
    first_match(tour, {})
    for button in ("Settings", "Notifications", "AlertAccept"):
        tour.game.click(button)
    tour.run("frames 120")
    for _ in range(4):
        if tour.run("key Escape", "frames 60")["probes"]["state"] == "onEndMenu":
            break
    tour.settle()
    tour.run("event pause")
    body = ("Come back for a quick game: the arena is full of pellets tonight and the boss is out hunting. " * 160)
    send(title="The arena misses you, and so does the Blizzard King", body=body, data={"campaignId": "77"})
    tour.run("clock +600", "event resume", "frames 60")
    tour.wait("the tray", lambda dump: "TrayItem1" in dump["buttons"])
    tour.shot("tray_long_push", frames=60)


RUNS = {
    # name: (tables, steps); MergedEventAndTutorialPopup off lets the start popup show beside the tutorial.
    "welcome": (lambda: {}, welcome),
    "start_popups": (lambda: {"GameConfig": {**table("GameConfig"), "MergedEventAndTutorialPopup": False}},
                     start_popup("event_start_several")),
    "start_single": (lambda: {"GameConfig": {**table("GameConfig"), "MergedEventAndTutorialPopup": False},
                              "FeaturesConfig": features(MultipleEventsEnabled=0)}, start_popup("event_start_one")),
    "welcome_single": (lambda: {"FeaturesConfig": features(MultipleEventsEnabled=0)}, welcome_single),
    "achievement": (lambda: {}, achievement_run),
    "several_skins": (lambda: {"UnlockConditions": conditions(games=2)}, several_skins),
    "ladder": (lambda: {"UnlockConditions": conditions(event_goal=1), "ServerEvent": small_bracket()}, ladder),
    "last_chance": (lambda: {"UnlockConditions": conditions(event_goal=1)}, last_chance),
    "push": (lambda: {}, push),
}


def start_back_end(binary, folder):
    """The back end's own binary on a port of its own, with a code for sending messages."""
    server = folder / "server"
    server.mkdir(parents=True)
    (server / "settings.json").write_text(json.dumps({"messaging.accessCode": ACCESS_CODE}))
    process = subprocess.Popen([str(binary), "--data-dir", server, "--port", "0", "--now", str(START_TIME)],
                               stdout=subprocess.PIPE, encoding="utf-8")
    url = process.stdout.readline().split()[-1]
    if not url.startswith("http://"):
        process.kill()
        raise Failure("the back end did not start")

    def send(**message):
        request = urllib.request.Request(f"{url}/messaging/send.php", method="POST",
                                         data=json.dumps({"password": ACCESS_CODE, **message}).encode(),
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request) as reply:
            return json.load(reply)

    return process, server, send


def one_run(binary, backend, out, name, language, size):
    tables, steps = RUNS[name]
    seen = []
    with tempfile.TemporaryDirectory(prefix="wrigglehall-tour-") as folder:
        data = Path(folder) / "device"
        data.mkdir()
        server = None
        options = ["--size", size]
        env = {**os.environ, "LC_ALL": LOCALES[language], "LANG": LOCALES[language], "TZ": "UTC"}
        try:
            extra = ()
            if name == "push":
                server, server_data, send = start_back_end(backend, Path(folder))
                shutil.copy(server_data / "client-settings.json", data / "settings.json")
                extra = (send,)
            else:
                override(data, **tables())
            with LAUNCH:
                # The game takes its language and zone from the environment that it starts in.
                os.environ.update(env)
                game = Game(binary, data, *options)
            with game:
                steps(Tour(game, out, language, size, seen), *extra)
        except Exception as failure:  # noqa: BLE001 - one run's failure leaves the others' pictures
            lines = str(failure).splitlines() or traceback.format_exc().splitlines()[-1:]
            reason = " | ".join(lines[:1] + [line for line in lines[1:] if "script" in line][-2:])
            return f"{name} {language} {size}: stopped after {seen or 'nothing'}: {reason}"
        finally:
            if server:
                server.terminate()
                server.wait()
    return None


def main():
    parser = Parser()
    parser.add_argument("binary")
    parser.add_argument("out")
    parser.add_argument("--sizes", default="960x720,1280x720,2340x1080")
    parser.add_argument("--languages", default="en,de,ja")
    parser.add_argument("--runs", default=",".join(RUNS))
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()
    unknown = [name for name in arguments.runs.split(",") if name not in RUNS]
    if unknown:
        parser.error(f"no run is called {', '.join(unknown)}; choose from {', '.join(RUNS)}")

    binary = Path(arguments.binary).resolve()
    backend = binary.with_name("wrigglehall-backend")
    out = Path(arguments.out)
    out.mkdir(parents=True, exist_ok=True)
    work = [(name, language, size) for name in arguments.runs.split(",") for language in arguments.languages.split(",")
            for size in arguments.sizes.split(",")]
    with ThreadPoolExecutor(arguments.jobs) as pool:
        problems = [problem for problem in pool.map(lambda job: one_run(binary, backend, out, *job), work) if problem]
    for problem in problems:
        print(problem, file=sys.stderr)
    shots = sorted(path.relative_to(out) for path in out.glob("*/*.png"))
    print(f"{len(shots)} pictures of {len({path.parent for path in shots})} screens in {out}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
