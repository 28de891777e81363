"""No saved progress is lost to a kill or to one damaged file: crashes.py BINARY [--kills N | --each-file-call]"""

import argparse
import os
import random
import shutil
import signal
import threading

from game import START_TIME, Game, GameEnded, main, require
from run_flow import play_a_match, run_steps

AT_MENU = ("until state onEndMenu", "frames 60")


def progress(dump):
    return dump["probes"]["games"], dump["probes"]["best"]


def require_kept(saved, dump, when):
    require(all(now >= then for now, then in zip(progress(dump), saved)),
            f"{when}: games and best were {saved} and are {progress(dump)}")


def survive_kills(data, saved):
    """Each launch is killed at some moment between its start and the end of a few matches."""
    chance = random.Random(1)
    for kill in range(arguments.kills + 1):
        # Every other launch is without the cloud save, which could otherwise hide a loss.
        offline = ("--backend", "off") if kill % 2 else ()
        game = Game(arguments.binary, data, *offline, seed=kill, now=START_TIME + 600 * (kill + 1))
        killer = threading.Timer(chance.uniform(0, arguments.longest_life), game.process.kill)
        is_last = kill == arguments.kills
        try:
            if not is_last:
                killer.start()
            require_kept(saved, game.run(*AT_MENU), f"after kill {kill}")
            while not is_last:
                saved = progress(play_a_match(game))
        except GameEnded:
            require(game.process.wait() == -signal.SIGKILL, f"launch {kill} ended by itself\n{game.log_tail()}")
        finally:
            killer.cancel()
            game.close()
    print(f"{arguments.kills} kills; games and best at the end: {saved}")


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
REBUILT_QUIETLY = ("OvAppUpdate", "tallow", "live_event_config", "cache/content/*", "Saves/*.bak", "logs/*")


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
        survive_kills(shutil.copytree(folder / "sound", folder / "killed"), saved)
    else:
        survive_damage(folder / "sound", folder / "damaged", saved)


parser = argparse.ArgumentParser()
parser.add_argument("binary")
parser.add_argument("--kills", type=int, default=0, help="how many launches to kill; without it, files are damaged instead")
parser.add_argument("--each-file-call", action="store_true",
                    help="kill at every call on the saved files, under strace, instead")
parser.add_argument("--longest-life", type=float, default=3, help="seconds before a kill, at most")
arguments = parser.parse_args()
main(check)
