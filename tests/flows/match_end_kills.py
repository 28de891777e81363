"""Nothing a match earned is lost to a kill after its end: match_end_kills.py BINARY [--jobs N] [--only KIND]

Four kinds of match are each played from a folder saved just before them: a game for the event's board, an event game
that counts for the ladder and the quest, a daily challenge game started 20 s before midnight, and a game that sets a
new best. Each is killed on the frame where the match ends, 1, 2, 10, 60 and 200 frames after that, and on the results
screen. After a relaunch the profile must hold what a run that left the results for the menu holds: games, best, the
ladder, the quest, the daily score and the board's total; and so must the back end, with the player's bracket row and
the global best. The first relaunch is without the back end, and the next one sends what was left to send. The board
game and the new best are also ended while the back end is stopped, which must come to the same once it is back; and a
game with a revive books the revived life alone, not the end before the revive on top of it.
"""

import datetime
import os
import shutil
import sqlite3
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, contextmanager

from event_leaderboard import override_tables as one_point_ladder, win_the_ladder
from game import Failure, Game, Parser, START_TIME, main, require
from live_event_steps import serve_score_quests, settle_on_menu
from run_flow import run_steps

# The day of the local clock is the one of the checks' zone.
os.environ["TZ"] = "UTC"

DAY = 86400
# Midnight after the day on which the daily challenge is first offered.
MIDNIGHT = int(datetime.datetime(2027, 1, 17, tzinfo=datetime.timezone.utc).timestamp())
BEFORE_MIDNIGHT = 20
# After a kill, the game is launched again this much later.
RELAUNCH = 600
KILLS = (0, 1, 2, 10, 60, 200, "results")


def progress(dump):
    probes = dump["probes"]
    return {"games": probes["games"], "deaths": probes["deaths"], "best": probes["best"], "ladder": (probes["ladder"], probes["eventscore"]),
            "quest": (probes["quest"], probes["questscore"]), "daily": (probes["daily"], probes["dailyscore"]),
            "board": probes["boardtotal"]}


def knows_all(dump):
    probes = dump["probes"]
    return probes["quest"] != -1 and (probes["daily"] != -1 or probes["eventphase"] == "Active")


def stored_rows(data):
    """What the back end keeps of the player: the bracket rows and the global bests."""
    with closing(sqlite3.connect(data / "backend" / "backend.db")) as database:
        brackets = database.execute("SELECT event, bracket, score FROM bracket_members ORDER BY event").fetchall()
        bests = database.execute(
            "SELECT period, start, MAX(score) FROM global_bests GROUP BY period, start ORDER BY period, start")
        return {"brackets": brackets, "bests": bests.fetchall()}


def to_menu(game):
    settle_on_menu(game)
    return game.wait_for("the quest and the event or the challenge", knows_all)


def circle(game, seconds):
    """Steers round for a while, eating, unless the snake dies first."""
    for index in range(seconds * 2):
        key = ("Up", "Right", "Down", "Left")[index % 4]
        if game.run(f"keydown {key}", "frames 30", f"keyup {key}")["probes"]["state"] != "inGame":
            return


def die(game, backend_stopped):
    """Ends the match, with the back end stopped just before when asked, so that nothing it sends at the end arrives."""
    if backend_stopped:
        game.run("backend stop")
    if game.run()["probes"]["state"] == "inGame":
        run_steps(game, "die")
    return game.run("until state onDeath")


class Kind:
    """One kind of match: how its folder is made, where it starts, and how it is played up to its end, which may
    come while the back end is stopped. Those kills must keep what the clean run with the back end up keeps."""

    def __init__(self, name, start, prepare, play, end=None, backend_stopped=False):
        self.name, self.start, self.prepare, self.play = name, start, prepare, play
        # The wall clock's time when the match has ended.
        self.end = end or start
        self.backend_stopped = backend_stopped


@contextmanager
def after_first_match(binary, data, is_event):
    """A launch at the start time, which serves quests of the event or of the challenge, after its first match."""
    serve_score_quests(data, is_event)
    with Game(binary, data, now=START_TIME) as game:
        run_steps(game, "first_match")
        yield game


def prepare_event_world(binary, data):
    with after_first_match(binary, data, True) as game:
        to_menu(game)


def prepare_board(binary, data):
    one_point_ladder(data)
    with after_first_match(binary, data, True) as game:
        to_menu(game)
        game.wait_for("the event's board", lambda dump: dump["probes"]["rank"] == "200+")
        win_the_ladder(game)
        to_menu(game)


def prepare_daily_world(binary, data):
    """The challenge is offered from the day after the first launch."""
    with after_first_match(binary, data, False) as game:
        settle_on_menu(game)


def play_board(game, backend_stopped):
    game.click("PlayForBoard")
    game.run("until state inGame")
    require(game.run()["probes"]["gametype"] == "Leaderboard", "PlayForBoard started no board game")
    circle(game, 10)
    return die(game, backend_stopped)


def play_event(game, backend_stopped):
    game.reach("inGame", "Play", "Next", "Ok", "Close")
    require(game.run()["probes"]["gametype"] == "Event", "Play started no event game")
    circle(game, 10)
    return die(game, backend_stopped)


def play_daily(game, backend_stopped):
    """Starts the challenge 20 s before midnight, by the virtual clock, and ends it after midnight."""
    game.wait_for("the challenge's banner", lambda dump: "PlayChallenge" in dump["buttons"])
    jumped = game.run()["frame"]
    game.run(f"clock +{int(MIDNIGHT - BEFORE_MIDNIGHT - (DAY + START_TIME + jumped / 60))}")
    game.click("PlayChallenge")
    started = game.reach("inGame", "Next", "AlertAccept", "AlertCancel")
    require(started["probes"]["gametype"] == "Daily", "PlayChallenge started no daily game")
    require((started["frame"] - jumped) / 60 < BEFORE_MIDNIGHT, "the daily game started after midnight")
    circle(game, BEFORE_MIDNIGHT + 5)
    dump = die(game, backend_stopped)
    require((dump["frame"] - jumped) / 60 > BEFORE_MIDNIGHT, "the daily game ended before midnight")
    return dump


def play_new_best(game, backend_stopped):
    """A big start, which makes it long enough to beat the first match."""
    best = game.run()["probes"]["best"]
    game.click("StartBig")
    game.reach("inGame", "Next", "Ok", "Close")
    circle(game, 5)
    dump = die(game, backend_stopped)
    require(dump["probes"]["score"] > best, f"the game scored {dump['probes']['score']}, no new best over {best}")
    return dump


def play_revive(game, backend_stopped):
    """A big start and a revive: the first end's results give way to those of the second, which hold its length."""
    game.click("StartBig")
    game.reach("inGame", "Next", "Ok", "Close")
    circle(game, 3)
    die(game, False)
    game.run("until state onRescueMenu")
    game.click("Revive")
    game.run("until state inGame")
    circle(game, 3)
    return die(game, backend_stopped)


KINDS = [Kind("board", START_TIME + 3600, prepare_board, play_board),
         Kind("event", START_TIME + 3600, prepare_event_world, play_event),
         Kind("daily", START_TIME + DAY, prepare_daily_world, play_daily, end=MIDNIGHT),
         Kind("new best", START_TIME + 3600, prepare_event_world, play_new_best),
         Kind("revive", START_TIME + 3600, prepare_event_world, play_revive),
         Kind("board, back end stopped", START_TIME + 3600, prepare_board, play_board, backend_stopped=True),
         Kind("new best, back end stopped", START_TIME + 3600, prepare_event_world, play_new_best,
              backend_stopped=True)]


def relaunched(binary, data, kind):
    """What the profile holds after a relaunch without the back end, and then what the profile and the back end hold
    after one with it, which sends what was left to send. Each has its time on the menu."""
    with Game(binary, data, "--backend", "off", now=kind.end + RELAUNCH) as game:
        settle_on_menu(game)
        offline = progress(game.run("frames 600"))
    with Game(binary, data, now=kind.end + 2 * RELAUNCH) as game:
        to_menu(game)
        online = progress(game.run("frames 600"))
    return {"offline": offline, "online": online, "back end": stored_rows(data)}


def play_and_kill(binary, saved, data, kind, kill):
    """Plays the match and kills the game at `kill`, or leaves the results for the menu with the back end up when it is
    None; gives what a relaunch finds."""
    shutil.copytree(saved, data)
    game = Game(binary, data, now=kind.start)
    try:
        to_menu(game)
        kind.play(game, kind.backend_stopped and kill is not None)
        if kill is None:
            to_menu(game)
            game.send("quit")
            require(game.close() == 0, f"{kind.name}: the game ended badly\n{game.log_tail()}")
        else:
            if kill == "results":
                game.reach("onStatsMenu", "Close")
                game.run("frames 60")
            elif kill:
                game.run(f"frames {kill}")
            game.process.kill()
            game.close()
    except BaseException:
        game.process.kill()
        game.close()
        raise
    return relaunched(binary, data, kind)


def check_kind(binary, folder, kind, jobs):
    saved = folder / f"{kind.name} saved"
    kind.prepare(binary, saved)
    expected = play_and_kill(binary, saved, folder / f"{kind.name} clean", kind, None)
    with ThreadPoolExecutor(jobs) as pool:
        found = pool.map(lambda kill: (kill, play_and_kill(binary, saved, folder / f"{kind.name} {kill}", kind, kill)),
                         KILLS)
        losses = [f"killed at {kill}: {what} {state[what]} where a clean run has {expected[what]}"
                  for kill, state in found for what in expected if state[what] != expected[what]]
    require(not losses, f"{kind.name}: " + "\n".join(losses))
    print(f"{kind.name}: {len(KILLS)} kills kept {expected}")


def check(folder):
    started = time.monotonic()
    with ThreadPoolExecutor(arguments.jobs) as pool:
        futures = [pool.submit(check_kind, arguments.binary, folder, kind, max(1, arguments.jobs // 2))
                   for kind in KINDS if not arguments.only or kind.name == arguments.only]
        errors = []
        for future in futures:
            try:
                future.result()
            except Failure as failure:
                errors.append(str(failure))
    require(not errors, "\n".join(errors))
    print(f"{len(futures) * len(KILLS)} kills in {time.monotonic() - started:.0f} s")


parser = Parser()
parser.add_argument("binary")
parser.add_argument("--jobs", type=int, default=4,
                    help="kinds of match played at once, each with half as many of its kills at a time")
parser.add_argument("--only", help="one kind of match: " + ", ".join(f"'{kind.name}'" for kind in KINDS))
arguments = parser.parse_args()
main(check)
