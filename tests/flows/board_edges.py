"""A board game's points reach its event's board once, at its edges: board_edges.py BINARY [--only CASE]

Each case starts from one folder, saved once the event's ladder is won and the board is offered, and is compared with a
clean run from that folder with the same seed, the same inputs and the same launches: its board game played an hour
before the event's end, with the back end up and the results left for the menu. After a last launch in the grace that
the back end allows after the end, the back end's rows of the player must be the clean run's, and so must the profile's
board total where the run has not waited on the menu past the end:

- the game killed on its results 7, 15 and 23 s before the end, and relaunched after it;
- the game begun before the end and dying after it, whose clean run is itself: the points its results show;
- the game played with the back end stopped until after the end;
- the back end stopped before the death, back to the menu, started again, a second board game, and a relaunch;
- the game killed once the back end has taken its points, before their reply can reach it, and a second board game
  after the relaunch;
- a profile damaged to hold, ahead of the game's points, submissions that the back end refuses as wrong in themselves;
- points kept waiting while the back end is stopped, sent once it is back, and then the cloud's copy of the profile
  replaced by the one that still held them waiting, with the back end no longer knowing their id, as after more
  submissions than it keeps.
"""

import base64
import json
import shutil
import sqlite3
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from functools import partial

from event_leaderboard import EVENT, EVENT_LENGTH, EVENT_START, override_tables, win_the_ladder
from game import START_TIME, Game, Parser, main, require
from live_event_steps import CLOSERS, serve_score_quests, settle_on_menu
from run_flow import run_steps

END = EVENT_START + EVENT_LENGTH
# The last launch of every run, in the back end's grace after the end.
LAST_LAUNCH = END + 300
# The scores of each run's board games, by its folder's name.
SCORES = {}
# Where a clean run's board game begins, by the wall clock.
CLEAN_START = END - 3600
# The profile's files are JSON, each byte XORed with this and the whole in base 64.
SCRAMBLE = 0x5B


def rows(data):
    with closing(sqlite3.connect(data / "backend" / "backend.db")) as database:
        return database.execute("SELECT event, score FROM bracket_members ORDER BY event").fetchall()


class Launch:
    """One launch, which knows its wall clock: the start time, the frames run and the jumps of the clock."""

    def __init__(self, binary, data, now):
        self.game = Game(binary, data, now=now)
        self.data = data
        self.now = now
        self.jumped = 0

    def wall(self):
        return self.now + self.jumped + self.game.run()["frame"] / 60

    def jump_to(self, when):
        seconds = int(when - self.wall())
        if seconds > 0:
            self.game.run("event pause", f"clock +{seconds}", "event resume")
            self.jumped += seconds

    def quit(self):
        self.game.send("quit")
        require(self.game.close() == 0, f"the game ended badly\n{self.game.log_tail()}")

    def kill(self):
        self.game.process.kill()
        self.game.close()


def prepare(binary, data):
    override_tables(data)
    serve_score_quests(data, True)
    with Game(binary, data, now=START_TIME) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)
        game.wait_for("the event's board", lambda dump: dump["probes"]["rank"] == "200+")
        win_the_ladder(game)
        settle_on_menu(game)


def start_board_game(launch, at):
    launch.jump_to(at)
    launch.game.click("PlayForBoard")
    launch.game.run("until state inGame")
    require(launch.game.run()["probes"]["gametype"] == "Leaderboard", "PlayForBoard started no board game")


def play(launch, seconds, before_the_death=None):
    """Circles for a while, eating, and then runs into the wall; `before_the_death` runs just before that."""
    game = launch.game
    for index in range(seconds * 2):
        if game.run()["probes"]["state"] != "inGame":
            break
        key = ("Up", "Right", "Down", "Left")[index % 4]
        game.run(f"keydown {key}", "frames 30", f"keyup {key}")
    require(game.run()["probes"]["state"] == "inGame", "the snake died before its time")
    if before_the_death:
        before_the_death()
    run_steps(game, "die")


def to_results(launch):
    dump = launch.game.reach("onStatsMenu", "Close")
    SCORES.setdefault(launch.data.name, []).append(dump["probes"]["score"])
    return dump


def to_menu(launch):
    settle_on_menu(launch.game)


def board_game(launch, at, seconds=5, before_the_death=None):
    start_board_game(launch, at)
    play(launch, seconds, before_the_death)
    to_results(launch)


def last_launch(binary, data):
    """A launch in the grace, on the menu for a while: it sends what was left to send."""
    with Game(binary, data, now=LAST_LAUNCH) as game:
        settle_on_menu(game)
        total = game.run("frames 600")["probes"]["boardtotal"]
    return {"board total": total, "back end": rows(data)}


# Each case plays from a copy of the saved folder, with the start of its first board game as given, ending in the
# last launch; `clean` is false for its clean run.


def killed_on_results(binary, data, at, clean, before_the_end):
    """The game takes 20 s from its start to its results."""
    launch = Launch(binary, data, at - 300)
    to_menu(launch)
    board_game(launch, END - before_the_end - 20 if not clean else at)
    if clean:
        to_menu(launch)
        launch.quit()
    else:
        wall = launch.wall()
        require(END - 25 <= wall <= END - 5, f"the results came {END - wall:.0f} s before the end, not 5 to 25")
        launch.game.run("frames 60")
        launch.kill()
    return last_launch(binary, data)


def dies_after_the_end(binary, data, at, clean):
    """No game played before the end plays as one that outlasts it, whose pellets and tasks end with the event: so
    the clean run is this game itself, with the points its results show. With the ladder won, the event's three
    skins add a fifth to them on the board."""
    launch = Launch(binary, data, at - 300)
    to_menu(launch)
    board_game(launch, END - 10)
    require(launch.wall() > END + 5, "the game ended before the event's end")
    points = launch.game.run()["probes"]["score"] * 6 // 5
    to_menu(launch)
    launch.quit()
    if clean:
        return {"board total": points, "back end": [(EVENT, points)]}
    return last_launch(binary, data)


def back_end_down_past_the_end(binary, data, at, clean):
    """The clean run too waits on the menu past the end with the back end stopped, its game's points sent before."""
    launch = Launch(binary, data, at - 300)
    to_menu(launch)
    if not clean:
        launch.game.run("backend stop")
    board_game(launch, END - 120 if not clean else at)
    to_menu(launch)
    if clean:
        launch.game.run("backend stop")
    launch.jump_to(END + 60)
    launch.game.run("backend start", "frames 300")
    launch.quit()
    return last_launch(binary, data)


def stopped_before_the_death(binary, data, at, clean):
    launch = Launch(binary, data, at - 300)
    to_menu(launch)
    board_game(launch, at, before_the_death=None if clean else lambda: launch.game.run("backend stop"))
    to_menu(launch)
    launch.game.run("frames 120" if clean else "backend start\nframes 120")
    board_game(launch, at)
    to_menu(launch)
    launch.quit()
    # A relaunch while the event runs, which sends what it finds waiting.
    again = Launch(binary, data, at + 900)
    to_menu(again)
    again.game.run("frames 600")
    again.quit()
    return last_launch(binary, data)


def killed_before_the_reply(binary, data, at, clean):
    """Frame by frame from the death, until the back end's row has changed; the game is killed on that frame."""
    launch = Launch(binary, data, at - 300)
    to_menu(launch)
    before = rows(data)
    start_board_game(launch, at)
    play(launch, 5)
    game = launch.game
    if clean:
        to_results(launch)
        to_menu(launch)
        launch.quit()
    else:
        # Through the results and what follows them, should the points go only then.
        for index in range(3000):
            if rows(data) != before:
                break
            dump = game.run("frames 1")
            offered = next((name for name in CLOSERS if name in dump["buttons"]), None)
            if offered and index % 45 == 44:
                game.run(f"tap {offered}")
        require(rows(data) != before, "the back end never took the game's points")
        launch.kill()
    second = Launch(binary, data, at + 600)
    to_menu(second)
    board_game(second, at + 600)
    to_menu(second)
    second.quit()
    return last_launch(binary, data)


def unscramble(text):
    return json.loads(bytes(byte ^ SCRAMBLE for byte in base64.b64decode(text)).decode())


def damage_the_queue(data):
    """Puts at the head of each saved profile's queue of submissions points over the board's bound and an id over its
    64 bytes, as a damaged file may hold them."""
    damaged = [{"Id": "over-the-bound", "EventId": EVENT, "Points": 20_000_000, "GameStart": 0},
               {"Id": "x" * 65, "EventId": EVENT, "Points": 4, "GameStart": 0}]
    saves = [path for path in (data / "Saves").iterdir() if ".stng" not in path.name and ".damaged" not in path.name]
    require(saves, "no saved profile to damage")
    for path in saves:
        profile = unscramble(path.read_text())
        profile["EventLeaderboardPendingSubmissions"] = damaged + profile.get("EventLeaderboardPendingSubmissions", [])
        path.write_text(base64.b64encode(bytes(byte ^ SCRAMBLE for byte in json.dumps(profile).encode())).decode())


def damaged_queue(binary, data, at, clean):
    """The clean run's profile holds no such submissions."""
    if not clean:
        damage_the_queue(data)
    launch = Launch(binary, data, at - 300)
    to_menu(launch)
    board_game(launch, at)
    to_menu(launch)
    launch.quit()
    return last_launch(binary, data)


def older_cloud_copy(binary, data, at, clean):
    launch = Launch(binary, data, at - 300)
    to_menu(launch)
    launch.game.run("backend stop")
    board_game(launch, at)
    to_menu(launch)
    profiles = [path.read_text() for path in (data / "Saves").iterdir() if "." not in path.name]
    waiting = [text for text in profiles if unscramble(text).get("EventLeaderboardPendingSubmissions")]
    require(len(waiting) == 1, "the game's points did not wait in the player's profile")
    older = waiting[0]
    launch.game.run("backend start", "frames 600")
    launch.quit()
    if not clean:
        with closing(sqlite3.connect(data / "backend" / "backend.db")) as database, database:
            row = database.execute("SELECT data FROM cloud_saves WHERE type = 'p:cloudSaveData'").fetchone()
            require(row, "the game kept no copy in the cloud")
            copy = json.loads(row[0])
            copy["saveData"]["user_data"] = older
            database.execute("UPDATE cloud_saves SET data = ? WHERE type = 'p:cloudSaveData'", (json.dumps(copy),))
            database.execute("DELETE FROM bracket_submissions")
    return last_launch(binary, data)


CASES = {**{f"killed on its results {seconds} s before the end": partial(killed_on_results, before_the_end=seconds)
            for seconds in (7, 15, 23)},
         "dying after the end": dies_after_the_end,
         "back end down past the end": back_end_down_past_the_end,
         "back end stopped before the death": stopped_before_the_death,
         "killed before the reply": killed_before_the_reply,
         "damaged queue": damaged_queue,
         "older cloud copy": older_cloud_copy}


# After the end the profile's board total is that of the board that runs then, which these two leave on the menu.
ROWS_ONLY = ("dying after the end", "back end down past the end")


def check_case(binary, folder, saved, name):
    case = CASES[name]
    runs = {}
    for clean in (True, False):
        data = folder / f"{name} {'clean' if clean else 'edge'}"
        shutil.copytree(saved, data)
        runs[clean] = case(binary, data, CLEAN_START, clean)
    require(runs[True]["back end"], f"{name}: the clean run left no row on the board")
    return name, runs[True], runs[False]


def check(folder):
    saved = folder / "saved"
    prepare(arguments.binary, saved)
    names = [name for name in CASES if not arguments.only or name == arguments.only]
    with ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(pool.map(lambda name: check_case(arguments.binary, folder, saved, name), names))
    failures = []
    for name, clean, edge in results:
        print(f"{name}: {edge} where the clean run has {clean}; games scored {SCORES.get(name + ' edge')} and "
              f"{SCORES.get(name + ' clean')}")
        compared = ("back end",) if name in ROWS_ONLY else ("board total", "back end")
        if any(edge[what] != clean[what] for what in compared):
            failures.append(name)
    require(not failures, "lost or counted twice: " + ", ".join(failures))


parser = Parser()
parser.add_argument("binary")
parser.add_argument("--jobs", type=int, default=2)
parser.add_argument("--only", help="one case: " + ", ".join(f"'{name}'" for name in CASES))
arguments = parser.parse_args()
main(check)
