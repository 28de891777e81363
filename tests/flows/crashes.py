"""No saved progress is lost to a kill or to one damaged file: crashes.py BINARY [--kills N | --each-file-call]

The kills come in two worlds: one with the live event running and a score quest, where every match is an event match
that also counts for the quest and the event's board, and one between events, where the matches are the daily
challenge's. Games, best, the event ladder, the quest, the daily score and the board's total must all be kept.
"""

import os
import random
import shutil
import signal
import threading

from game import Game, GameEnded, Parser, START_TIME, main, require
from live_event_steps import serve_score_quests
from run_flow import play_a_match, run_steps

AT_MENU = ("until state onEndMenu", "frames 60")
DAY = 86400


def progress(dump):
    probes = dump["probes"]
    return {"games": probes["games"], "best": probes["best"],
            "ladder": (probes["ladderskin"], probes["ladder"], probes["eventscore"]),
            "quest": (probes["quest"], probes["questscore"]),
            "daily": (probes["daily"], probes["dailyscore"]),
            "board": (probes["event"], probes["boardtotal"])}


def lost(saved, now):
    """What went back since it was saved. The ladder, the quest and the daily challenge move on to another skin, and the
    board to another event, at their own time, which starts them again. The local back end draws each event's theme, and
    so its ladder, from the seed of the launch."""
    losses = [name for name in ("games", "best") if now[name] < saved[name]]
    (skin, place, score), (skin_now, place_now, score_now) = saved["ladder"], now["ladder"]
    if skin == skin_now != -1 and score_now < score:
        losses.append("ladder")
    for name in ("quest", "daily", "board"):
        (what, value), (what_now, value_now) = saved[name], now[name]
        if what == what_now != -1 and value_now < value:
            losses.append(name)
    return losses


def require_kept(saved, dump, when):
    losses = lost(saved, progress(dump))
    require(not losses, f"{when}: {', '.join(losses)} went back from {saved} to {progress(dump)}")


def knows_all(dump, world):
    """The launch has what it needs from the back end to tell each of them."""
    probes = dump["probes"]
    if world == "event":
        return probes["quest"] != -1 and probes["eventphase"] == "Active" and probes["ladder"] != -1
    return probes["quest"] != -1 and probes["daily"] != -1


def play(game, world):
    if world == "daily":
        game.reach("inGame", "Close", "StoreClose", "PlayChallenge", "Next", "AlertAccept", "AlertCancel")
        run_steps(game, "die")
        run_steps(game, "to_menu")
        return game.run()
    return play_a_match(game)


def survive_kills(data, saved, world, start):
    """Each launch is killed at some moment between its start and the end of a few matches."""
    chance = random.Random(1)
    for kill in range(arguments.kills + 1):
        # Every other launch is without the cloud save, which could otherwise hide a loss.
        offline = ("--backend", "off") if kill % 2 else ()
        game = Game(arguments.binary, data, *offline, seed=kill, now=start + 600 * (kill + 1))
        killer = threading.Timer(chance.uniform(0, arguments.longest_life), game.process.kill)
        is_last = kill == arguments.kills
        try:
            if not is_last:
                killer.start()
            # A skin that the days in a row earned greets the menu first.
            game.reach("onEndMenu", "Continue", "Close")
            dump = game.run(*AT_MENU)
            if is_last:
                dump = game.wait_for("the quest and the event or the challenge", lambda dump: knows_all(dump, world))
            require_kept(saved, dump, f"{world}: after kill {kill}")
            while not is_last:
                saved = progress(play(game, world))
        except GameEnded:
            require(game.process.wait() == -signal.SIGKILL, f"launch {kill} ended by itself\n{game.log_tail()}")
        finally:
            killer.cancel()
            game.close()
    print(f"{world}: {arguments.kills} kills; at the end: {saved}")


def survive_kills_in_both_worlds(sound, folder):
    for world, start in (("event", START_TIME), ("daily", START_TIME + DAY)):
        data = shutil.copytree(sound, folder / world)
        serve_score_quests(data, world == "event")
        with Game(arguments.binary, data, now=start + 60) as game:
            dump = game.wait_for("the quest and the event or the challenge", lambda dump: knows_all(dump, world))
        survive_kills(data, progress(dump), world, start)


def saved_files(profile):
    return (f"Saves/{profile}", f"Saves/{profile}.stng", "preferences.json")

FILE_CALLS = ("openat", "write", "fsync", "close", "rename", "unlink")


def survive_each_file_call(sound, data, saved, profile):
    """Kills a launch that plays a few matches offline at the n-th call of each kind on the saved files, for every n."""
    paths = [data / file for file in saved_files(profile)]
    paths += [path.with_name(path.name + suffix) for path in paths for suffix in (".ovs", ".tmp", ".bak", ".bak.ovs")]
    strace, binary = data.parent / "strace-game", os.path.abspath(arguments.binary)
    for call in FILE_CALLS:
        for number in range(1, 1000):
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(sound, data)
            watched = " ".join(f"-P {path}" for path in paths)
            strace.write_text(f"#!/bin/sh\nexec strace -f -qq -o /dev/null {watched} -e trace={call} "
                              f"-e inject={call}:signal=KILL:when={number} {binary} \"$@\"\n")
            strace.chmod(0o755)
            game = Game(strace, data, "--backend", "off", seed=number, now=START_TIME + 600)
            try:
                game.run(*AT_MENU)
                for _ in range(3):
                    play_a_match(game)
            except GameEnded:
                pass
            if game.close() == 0:
                break
            with Game(arguments.binary, data, "--backend", "off", now=START_TIME + 1200) as game:
                require_kept(saved, game.run(*AT_MENU), f"killed at {call} {number}")
            require(not list(data.rglob("*.damaged*")), f"killed at {call} {number}: a file was left torn")
        print(f"killed at each of {number - 1} calls of {call}")


DAMAGES = {
    "emptied": lambda content: b"",
    "truncated": lambda content: content[:len(content) // 2],
    "garbled": lambda content: random.Random(1).randbytes(len(content)),
}


# Caches, fetched or built again, the backups, read only when their save is damaged too, and the logs, which the game
# never reads. An empty file is a valid empty database.
REBUILT_QUIETLY = ("OvAppUpdate", "tallow", "tallow.bak", "live_event_config", "live_event_config.bak", "cache/content/*",
                   "Saves/*.bak", "logs/*")


def is_rebuilt_quietly(file, damage):
    return any(file.match(pattern) for pattern in REBUILT_QUIETLY) or (file.suffix == ".db" and damage == "emptied")


def survive_damage(sound, data, saved):
    files = sorted(path.relative_to(sound) for path in sound.rglob("*") if path.is_file() and path.stat().st_size)
    for file in files:
        for name, damage in DAMAGES.items():
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(sound, data)
            (data / file).write_bytes(damage((sound / file).read_bytes()))
            with Game(arguments.binary, data, now=START_TIME + 600) as game:
                require_kept(saved, game.run(*AT_MENU), f"{file} {name}")
                log = game.log()
                for aside in data.rglob("*.damaged*"):
                    require(aside.name in log, f"{file} {name}: nothing was said about {aside}")
                require(is_rebuilt_quietly(file, name) or file.name in log, f"{file} {name}: nothing was said about it")
    print(f"damaged each of {len(files)} files in {len(DAMAGES)} ways")


def check(folder):
    with Game(arguments.binary, folder / "sound") as game:
        run_steps(game, "first_match")
        dump = game.run()
        saved = progress(dump)
    if arguments.each_file_call:
        survive_each_file_call(folder / "sound", folder / "killed", saved, dump["probes"]["profile"])
    elif arguments.kills:
        survive_kills_in_both_worlds(folder / "sound", folder)
    else:
        survive_damage(folder / "sound", folder / "damaged", saved)


parser = Parser()
parser.add_argument("binary")
parser.add_argument("--kills", type=int, default=0, help="how many launches to kill; without it, files are damaged instead")
parser.add_argument("--each-file-call", action="store_true",
                    help="kill at every call on the saved files, under strace, instead")
parser.add_argument("--longest-life", type=float, default=3, help="seconds before a kill, at most")
arguments = parser.parse_args()
# Without strace every launch would fail to start, and each would pass as a kill that lost nothing.
if arguments.each_file_call and shutil.which("strace") is None:
    parser.exit(1, "crashes.py kills at each call under strace, which is not installed: sudo apt-get install strace\n")
main(check)
