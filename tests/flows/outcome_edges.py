"""What a match leaves behind at the edges between one thing and the next: outcome_edges.py BINARY BACKEND [--only CASE]

Each case is played from one saved folder, with one seed and clock, once cleanly and once or more with a kill, and what
the profile, the cloud copy and the back end's rows hold afterwards must be the same:
- daily: a challenge game killed on its death frame, relaunched offline the next day while its skin is still on offer,
  and then online; played in the afternoon and a minute and a half before midnight; and played just before the day's
  skin gives way to another, killed on its death frame and 3 and 30 frames later, relaunched after the change, where
  the score still counts, as the challenge score carries over from skin to skin;
- quest: a game that wins the skin quest, quit on its results 1 s and 5 s after they appear, and killed there; after
  a relaunch and the next one, the skin is the player's, once, and the quest keeps its slot and its progress;
- last chance: the ended event's second try killed in its middle and on its death frame; relaunched, the mark of the
  offer stays where the clean game's end leaves it, and the offer does not come back;
- devices: two devices of one account, the first plays an event game, waits on the menu, where the cloud copy already
  holds the game, and quits; the second, launched next, shows what the first shows, and so does the first once both
  local copies of its save are damaged;
- event skin: two devices of one account, the first's event game quit on its results 1 s after they appear or killed
  there, then the second's, which passes the event skin's goal only with the first one's score; relaunched, the first
  has the skin, once.
"""

import base64
import json
import os
import shutil
import sqlite3
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, contextmanager

from game import START_TIME, Game, Parser, main, require
from live_event_steps import RUNNING, SHIPPED, TO_THE_END, close_until, serve_score_quests, settle_on_menu, shows
from run_flow import probes, run_steps
from two_devices import devices_of_one_back_end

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


@contextmanager
def killed_on_failure(game):
    """Ends the game at once when what it was doing fails."""
    try:
        yield game
    except BaseException:
        game.process.kill()
        game.close()
        raise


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


def play_daily(binary, saved, data, started, relaunched, kill):
    """Kills the game `kill` frames after the death, or goes to the menu and quits when it is None; relaunches offline
    and then online."""
    shutil.copytree(saved, data)
    game = Game(binary, data, now=started)
    with killed_on_failure(game):
        settle_on_menu(game)
        played = probes(game)["daily"]
        game.click("PlayChallenge")
        require(game.reach("inGame", "Next", "AlertAccept", "AlertCancel")["probes"]["gametype"] == "Daily",
                "PlayChallenge started no daily game")
        die_left(game)
        if kill:
            game.run(f"frames {kill}")
        end(game, kill)
    with Game(binary, data, "--backend", "off", now=relaunched) as game:
        settle_on_menu(game)
        dump = game.wait_for("the challenge", lambda dump: dump["probes"]["daily"] != -1)
        offline = {name: dump["probes"][name] for name in ("games", "daily", "dailyscore")}
        profile = dump["probes"]["profile"]
    with Game(binary, data, now=relaunched + 600) as game:
        settle_on_menu(game)
        game.run("frames 300")
    database = data / "backend/backend.db"
    return {"played": played, "offline": offline, "profile": fields(saved_profile(data, profile), DAILY_FIELDS),
            "cloud": fields(cloud_profiles(database)[0], DAILY_FIELDS), "back end": board_rows(database)}


def check_daily(binary, folder, jobs):
    saved = folder / "daily saved"
    prepare_daily(binary, saved)
    # Today's skin gives way to the next at the hour of the first launch.
    change = START_TIME + 2 * DAY
    # In the afternoon and ending a minute or two before midnight, relaunched while the skin is on offer; and ending
    # just before the skin changes, relaunched after.
    plays = [(START_TIME + DAY + 600, MIDNIGHT + 900, (0,)), (MIDNIGHT - 100, MIDNIGHT + 900, (0,)),
             (change - 100, change + 900, (0, 3, 30))]
    losses = []
    for started, relaunched, kills in plays:
        runs = [(f"daily {started} {kill}", started, relaunched, kill) for kill in (None, *kills)]
        with ThreadPoolExecutor(jobs) as pool:
            clean, *killed = pool.map(lambda run: play_daily(binary, saved, folder / run[0], *run[1:]), runs)
        require(clean["profile"]["DailyChallengeScore"] > 0, f"daily at {started}: the clean game banked nothing")
        losses += [f"daily at {started}: killed {kill} frames after its death {found}, clean {clean}"
                   for kill, found in zip(kills, killed) if found != clean]
        print(f"daily at {started}, relaunched at {relaunched}: clean {clean}")
    require(not losses, "\n".join(losses))


# The skin quest

QUEST = 111
# On the results screen, quit this many frames after they appear, or killed there.
QUEST_ENDS = (None, "quit 60", "quit 300", "kill 60")


def prepare_quest(binary, data):
    """Quests of the score, the first of which a single game wins."""
    serve_score_quests(data, False)
    conditions = json.loads((SHIPPED / "UnlockConditions.json").read_text(encoding="utf-8"))
    for row in conditions:
        if row["ID"] == 200 + QUEST:
            row["RequiredValue"] = 5
    (data / "backend/config/main/UnlockConditions.json").write_text(json.dumps(conditions))
    with Game(binary, data) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)


def quest_shown(binary, data, now):
    with Game(binary, data, now=now) as game:
        settle_on_menu(game)
        dump = game.run("frames 120")
    unlocked = saved_profile(data, dump["probes"]["profile"])["UnlockedSkins"]
    return {"quest": dump["probes"]["quest"], "progress": dump["probes"]["questscore"],
            "granted": unlocked.count(QUEST)}


def play_quest(binary, saved, data, ending):
    shutil.copytree(saved, data)
    game = Game(binary, data, now=START_TIME + 3600)
    with killed_on_failure(game):
        settle_on_menu(game)
        game.wait_for("the quest", lambda dump: dump["probes"]["quest"] == QUEST)
        game.reach("inGame", "Play")
        die_left(game)
        if ending is None:
            end(game, None)
        else:
            how, frames = ending.split()
            game.run("until state onStatsMenu", f"frames {frames}")
            if how == "quit":
                game.send("quit")
                require(game.close() == 0, f"the game ended badly\n{game.log_tail()}")
            else:
                end(game, how)
    return [quest_shown(binary, data, START_TIME + 3600 + later) for later in (600, 1200)]


def check_quest(binary, folder, jobs):
    saved = folder / "quest saved"
    prepare_quest(binary, saved)
    with ThreadPoolExecutor(jobs) as pool:
        clean, *ended = pool.map(lambda ending: play_quest(binary, saved, folder / f"quest {ending}", ending),
                                 QUEST_ENDS)
    require(all(shown["granted"] == 1 for shown in clean), f"the clean game did not win the quest: {clean}")
    losses = [f"quest ended by {ending} on the results: {found}, clean {clean}"
              for ending, found in zip(QUEST_ENDS[1:], ended) if found != clean]
    require(not losses, "\n".join(losses))
    print(f"quest: the ends on the results keep {clean}")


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
    with killed_on_failure(game):
        close_until(game, "the second try's offer", offered, tries=20)
        game.click("Play")
        game.run("until state inGame")
        require(probes(game)["event"] == RUNNING, "the second try does not play the ended event")
        if kill == "middle":
            game.run("frames 120")
        else:
            die_left(game)
        end(game, kill)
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
    with devices_of_one_back_end(backend, folder) as devices:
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
            # Read before the quit, which uploads too: the copy holds the match once the menu stands after it.
            local = skin_progress(saved_profile(folder / "one", profile))
            cloud = skin_progress(cloud_profiles(folder / "server/backend.db")[0])
        require(one["eventscore"] > 0, f"the event game banked nothing: {one}")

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


# An event skin won over two devices

# More than either device's game scores, less than both.
EVENT_GOAL = 25


def serve_event_goal(config):
    """The first skin of each event's ladder wants a total of EVENT_GOAL."""
    conditions = json.loads((SHIPPED / "UnlockConditions.json").read_text(encoding="utf-8"))
    for row in conditions:
        if row["Name"] == "EventScore_1500":
            row["RequiredValue"] = EVENT_GOAL
    (config / "main").mkdir(parents=True, exist_ok=True)
    (config / "main/UnlockConditions.json").write_text(json.dumps(conditions))


def event_game(game):
    """From the menu, once the event is on, into an event game and to its death; gives the skin it plays for."""
    settle_on_menu(game)
    dump = game.wait_for("the event", lambda dump: dump["probes"]["eventphase"] == "Active")
    game.reach("inGame", "Play", "Next", "Ok", "Close")
    require(probes(game)["gametype"] == "Event", "Play started no event game")
    die_left(game)
    return dump["probes"]["ladderskin"]


def play_event_skin(binary, backend, folder, ending):
    """The first device's game goes to the menu when `ending` is None, else it is quit or killed on its results."""
    serve_event_goal(folder / "server/config")
    with devices_of_one_back_end(backend, folder) as devices:
        with devices.launch("one") as game:
            run_steps(game, "first_match")
            settle_on_menu(game)
        game = devices.launch("one")
        with killed_on_failure(game):
            skin = event_game(game)
            profile = probes(game)["profile"]
            if ending:
                game.run("until state onStatsMenu", "frames 60")
            if ending == "quit":
                game.send("quit")
                require(game.close() == 0, f"the game ended badly\n{game.log_tail()}")
            else:
                end(game, ending)
        first = saved_profile(folder / "one", profile)["UnlockedSkins"].count(skin)
        with devices.launch("two") as game:
            event_game(game)
            run_steps(game, "to_menu")
            settle_on_menu(game)
            alone = saved_profile(folder / "two", profile)["UnlockedSkins"].count(skin)
        with devices.launch("one") as game:
            settle_on_menu(game)
            ladder = game.run("frames 300")["probes"]["ladder"]
    granted = saved_profile(folder / "one", profile)["UnlockedSkins"].count(skin)
    return (first, alone), {"skin": skin, "granted": granted, "ladder": ladder}


def check_event_skin(binary, backend, folder, jobs):
    ends = (None, "quit", "kill")
    with ThreadPoolExecutor(jobs) as pool:
        runs = list(pool.map(lambda ending: play_event_skin(binary, backend, folder / f"event skin {ending}", ending),
                             ends))
    (first, _), clean = runs[0]
    alone = [first] + [count for short, _ in runs[1:] for count in short]
    require(not any(alone), f"a game won the event skin without the other device's score: {alone}")
    require(clean["granted"] == 1, f"the two clean games did not win the event skin once: {clean}")
    losses = [f"the first game ended by a {ending} on its results: {found}, clean {clean}"
              for ending, (_, found) in zip(ends[1:], runs[1:]) if found != clean]
    require(not losses, "\n".join(losses))
    print(f"event skin: the ends on the results keep {clean}")


def check(folder):
    cases = {"daily": lambda: check_daily(arguments.binary, folder, 2),
             "quest": lambda: check_quest(arguments.binary, folder, 2),
             "last chance": lambda: check_last_chance(arguments.binary, folder, 3),
             "devices": lambda: check_devices(arguments.binary, arguments.backend, folder),
             "event skin": lambda: check_event_skin(arguments.binary, arguments.backend, folder, 3)}
    chosen = [case for name, case in cases.items() if not arguments.only or name == arguments.only]
    with ThreadPoolExecutor(len(chosen)) as pool:
        futures = [pool.submit(case) for case in chosen]
        errors = [str(future.exception()) for future in futures if future.exception()]
    require(not errors, "\n".join(errors))


parser = Parser()
parser.add_argument("binary")
parser.add_argument("backend")
parser.add_argument("--only", help="one case: daily, quest, last chance, devices or event skin")
arguments = parser.parse_args()
main(check)
