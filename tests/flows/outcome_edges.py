"""What a match leaves behind at the edges between one thing and the next: outcome_edges.py BINARY BACKEND [--only CASE]

Each case is played from one saved folder, with one seed and clock, once cleanly and once or more with a kill, and what
the profile, the cloud copy and the back end's rows hold afterwards must be the same:
- daily: a challenge game killed on its death frame, relaunched offline the next day while its skin is still on offer,
  and then online; played in the afternoon and a minute and a half before midnight;
- last chance: the ended event's second try killed in its middle and on its death frame; relaunched, the mark of the
  offer stays where the clean game's end leaves it, and the offer does not come back;
- devices: two devices of one account, the first plays an event game, waits on the menu and quits; the second,
  launched next, shows what the first shows, and so does the first once both local copies of its save are damaged.
"""

import base64
import json
import os
import shutil
import sqlite3
import subprocess
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing

from game import START_TIME, Game, Parser, main, require
from live_event_steps import RUNNING, TO_THE_END, close_until, serve_score_quests, settle_on_menu, shows
from run_flow import probes, run_steps
from two_devices import Devices

# The day of the local clock is the one of the checks' zone.
os.environ["TZ"] = "UTC"

DAY = 86400
MIDNIGHT = START_TIME - START_TIME % DAY + 2 * DAY
SCRAMBLE = 0x5B
LAST_CHANCE = "OnLiveEventLastChancePopup"


def unscramble(text):
    return json.loads(bytes(byte ^ SCRAMBLE for byte in base64.b64decode(text)).decode())


def saved_profile(data, profile):
    return unscramble((data / "Saves" / profile).read_text())


def cloud_profiles(database):
    """Each account's cloud copy of the profile."""
    with closing(sqlite3.connect(database)) as rows:
        copies = rows.execute("SELECT data FROM cloud_saves ORDER BY account").fetchall()
    return [unscramble(json.loads(data)["saveData"]["user_data"]) for (data,) in copies]


def board_rows(database):
    with closing(sqlite3.connect(database)) as rows:
        return rows.execute("SELECT event, score FROM bracket_members ORDER BY event").fetchall()


def skin_progress(profile):
    return {skin["ID"]: skin["UnlockConditionUserInfo"]["CurrentValue"] for skin in profile["Skins"]}


def fields(profile, names):
    return {name: profile[name] for name in names}


def die_left(game):
    game.run("keydown Left")
    game.run("until state onDeath 60", "keyup Left")


def end(game, kill):
    """Quits in order from the menu when `kill` is None; else kills the game at once."""
    if kill is None:
        run_steps(game, "to_menu")
        settle_on_menu(game)
        game.send("quit")
        require(game.close() == 0, f"the game ended badly\n{game.log_tail()}")
    else:
        game.process.kill()
        game.close()


# The daily challenge

DAILY_FIELDS = ("DailyChallengeScore", "DailyChallengeAttempts")


def prepare_daily(binary, data):
    """The challenge is on offer from the day after the first launch."""
    serve_score_quests(data, False)
    with Game(binary, data) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)


def play_daily(binary, saved, data, started, kill):
    shutil.copytree(saved, data)
    game = Game(binary, data, now=started)
    try:
        settle_on_menu(game)
        game.click("PlayChallenge")
        require(game.reach("inGame", "Next", "AlertAccept", "AlertCancel")["probes"]["gametype"] == "Daily",
                "PlayChallenge started no daily game")
        die_left(game)
        end(game, kill)
    except BaseException:
        game.process.kill()
        game.close()
        raise
    with Game(binary, data, "--backend", "off", now=MIDNIGHT + 900) as game:
        settle_on_menu(game)
        dump = game.wait_for("the challenge", lambda dump: dump["probes"]["daily"] != -1)
        offline = {name: dump["probes"][name] for name in ("games", "daily", "dailyscore")}
        profile = dump["probes"]["profile"]
    with Game(binary, data, now=MIDNIGHT + 1500) as game:
        settle_on_menu(game)
        game.run("frames 300")
    database = data / "backend/backend.db"
    return {"offline": offline, "profile": fields(saved_profile(data, profile), DAILY_FIELDS),
            "cloud": fields(cloud_profiles(database)[0], DAILY_FIELDS), "back end": board_rows(database)}


def check_daily(binary, folder, jobs):
    saved = folder / "daily saved"
    prepare_daily(binary, saved)
    # In the afternoon, and ending a minute or two before midnight.
    losses = []
    for started in (START_TIME + DAY + 600, MIDNIGHT - 100):
        runs = [(f"daily {started} {kill}", started, kill) for kill in (None, "death")]
        with ThreadPoolExecutor(jobs) as pool:
            clean, killed = pool.map(lambda run: play_daily(binary, saved, folder / run[0], *run[1:]), runs)
        if killed != clean:
            losses.append(f"daily at {started}: killed on its death frame {killed}, clean {clean}")
        print(f"daily at {started}: clean {clean}")
    require(not losses, "\n".join(losses))


# The Last Chance

MARK_FIELDS = ("LastShownLastChanceEventID", "ShownLastChanceEventIDs")


def prepare_last_chance(binary, data):
    """A player who played the running event, so that its end brings the offer of a second try."""
    with Game(binary, data) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)
        game.reach("inGame", "Play", "Next", "Ok", "Close")
        require(probes(game)["gametype"] == "Event", "Play started no event game")
        run_steps(game, "die")
        run_steps(game, "to_menu")
        settle_on_menu(game)


def offered(dump):
    return dump["probes"]["state"] == LAST_CHANCE


def play_last_chance(binary, saved, data, kill):
    shutil.copytree(saved, data)
    game = Game(binary, data, now=START_TIME + TO_THE_END + 60)
    try:
        close_until(game, "the second try's offer", offered, tries=20)
        game.click("Play")
        game.run("until state inGame")
        require(probes(game)["event"] == RUNNING, "the second try does not play the ended event")
        if kill == "middle":
            game.run("frames 120")
        else:
            die_left(game)
        end(game, kill)
    except BaseException:
        game.process.kill()
        game.close()
        raise
    with Game(binary, data, now=START_TIME + TO_THE_END + 1200) as game:
        seen = [game.run("frames 30")["probes"]["state"] for _ in range(20)]
        settle_on_menu(game)
        profile = probes(game)["profile"]
    database = data / "backend/backend.db"
    return {"offered again": LAST_CHANCE in seen, "profile": fields(saved_profile(data, profile), MARK_FIELDS),
            "cloud": fields(cloud_profiles(database)[0], MARK_FIELDS), "back end": board_rows(database)}


def check_last_chance(binary, folder, jobs):
    saved = folder / "last chance saved"
    prepare_last_chance(binary, saved)
    kills = (None, "middle", "death")
    with ThreadPoolExecutor(jobs) as pool:
        clean, *killed = pool.map(lambda kill: play_last_chance(binary, saved, folder / f"last chance {kill}", kill),
                                  kills)
    require(not clean["offered again"], f"after a clean second try the offer comes back: {clean}")
    losses = [f"last chance killed in its {kill}: {found}, clean {clean}"
              for kill, found in zip(kills[1:], killed) if found != clean]
    require(not losses, "\n".join(losses))
    print(f"last chance: the kills keep {clean}")


# Two devices

def shown(dump):
    return {name: dump["probes"][name] for name in ("games", "best", "ladder", "eventscore", "quest", "questscore")}


def settled(game):
    settle_on_menu(game)
    return game.wait_for("the event and the quest", lambda dump: dump["probes"]["eventphase"] == "Active" and
                         dump["probes"]["quest"] != -1)


def check_devices(binary, backend, folder):
    # Quests that count the score, so that the event game banks for the quest too.
    serve_score_quests(folder / "tables", True)
    shutil.copytree(folder / "tables/backend/config", folder / "server/config")
    server = subprocess.Popen([backend, "--data-dir", folder / "server", "--port", "0", "--now", str(START_TIME)],
                              stdout=subprocess.PIPE, encoding="utf-8")
    try:
        require(server.stdout.readline().startswith("Listening on "), "the back end did not start")
        devices = Devices(folder, folder / "server" / "client-settings.json")
        with devices.launch("one") as game:
            run_steps(game, "first_match")
            settled(game)
            game.reach("inGame", "Play", "Next", "Ok", "Close")
            require(probes(game)["gametype"] == "Event", "Play started no event game")
            die_left(game)
            run_steps(game, "to_menu")
            settled(game)
            one = shown(game.run("frames 1800"))
            profile = probes(game)["profile"]
        require(one["eventscore"] > 0, f"the event game banked nothing: {one}")
        local = skin_progress(saved_profile(folder / "one", profile))
        cloud = skin_progress(cloud_profiles(folder / "server/backend.db")[0])

        losses = []
        with devices.launch("two") as game:
            two = shown(settled(game))
        if two != one:
            losses.append(f"the second device shows {two}, the first {one}")
        if cloud != local:
            lost = {skin: (value, local.get(skin)) for skin, value in cloud.items() if value != local.get(skin)}
            losses.append(f"the cloud copy's progress differs from the device's, as (cloud, device): {lost}")

        for copy in (profile, f"{profile}.bak"):
            (folder / "one" / "Saves" / copy).write_text("damaged")
        with devices.launch("one") as game:
            restored = shown(settled(game))
        if restored != one:
            losses.append(f"restored from the cloud, the first device shows {restored}, before {one}")
        require(not losses, "\n".join(losses))
        print(f"devices: both show {one}, and so does the restore")
    finally:
        server.terminate()
        server.wait()


def check(folder):
    cases = {"daily": lambda: check_daily(arguments.binary, folder, 2),
             "last chance": lambda: check_last_chance(arguments.binary, folder, 3),
             "devices": lambda: check_devices(arguments.binary, arguments.backend, folder)}
    chosen = [case for name, case in cases.items() if not arguments.only or name == arguments.only]
    with ThreadPoolExecutor(len(chosen)) as pool:
        futures = [pool.submit(case) for case in chosen]
        errors = [str(future.exception()) for future in futures if future.exception()]
    require(not errors, "\n".join(errors))


parser = Parser()
parser.add_argument("binary")
parser.add_argument("backend")
parser.add_argument("--only", help="one case: daily, last chance or devices")
arguments = parser.parse_args()
main(check)
