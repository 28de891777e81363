"""Skin quests through time: skin_quests.py BINARY [SCREENSHOT_FOLDER]

The shipped rotation runs a limited quest with its countdown beside the menu and its line in the match, and hands over
to the next when the slot ends. Then, with the back end's tables, a quest skin is won within a match, the panel offers
to remind the player of what comes next and keeps the answer over a restart, and a rotation with nothing left to win
falls back to a quest without a limit. Another player on the device neither takes nor wipes the first one's progress,
a kill while the snake dies keeps the match's score for the quest, and so does a damaged copy of the cached tables.
"""

import json
import random
import re
import shutil
import sys
from pathlib import Path

from game import Game, main, require
from run_flow import add_profile, require_no_errors, return_to_profile, run_steps

SLOT = 10800
LANTERN, COMPASS, SCROLL, WARDEN = 110, 111, 112, 114
SHIPPED = Path(__file__).resolve().parents[2] / "assets/config/main"


def override_tables(data, tables):
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    for name, table in tables.items():
        (folder / f"{name}.json").write_text(json.dumps(table))


def rotation(*skins):
    return [{"Order": order, "SkinID": skin, "Enable": True} for order, skin in enumerate(skins, 1)]


def with_easy_compass():
    conditions = json.loads((SHIPPED / "UnlockConditions.json").read_text(encoding="utf-8"))
    for row in conditions:
        if row["ID"] == 200 + COMPASS:
            row["RequiredValue"] = 3
    return conditions


def screenshot(game, name):
    if len(sys.argv) > 2:
        game.run("frames 40", f"screenshot {sys.argv[2]}/quest_{name}.png")


def sees(game, what, holds):
    return game.wait_for(what, lambda dump: holds(dump["texts"]))


def scheduled_ids(data):
    """What the device's notification service holds for later."""
    path = data / "platform/notifications.json"
    state = json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}
    return [notification.get("id") for notification in state.get("scheduled", [])]


def allow_notifications(game):
    """Accepts what the game and then the system ask, until the player is subscribed."""
    for _ in range(3):
        dump = game.wait_for("a question or the subscription",
                             lambda dump: {"AlertAccept", "Subscribed"} & set(dump["buttons"]))
        if "Subscribed" in dump["buttons"]:
            return
        game.click("AlertAccept")
    game.wait_for("the subscription", lambda dump: "Subscribed" in dump["buttons"])


def play_to_menu(game):
    game.reach("inGame", "Play")
    dump = game.run("until state onDeath 60")
    run_steps(game, "to_menu")
    return dump["probes"]["score"]


def win_in_the_match(game, goal):
    """Plays until the match's score reaches the quest's goal, where the line tells of the skin won, and on to the
    menu."""
    game.reach("inGame", "Play")
    dump = game.wait_for("the goal",
                         lambda dump: dump["probes"]["state"] != "inGame" or dump["probes"]["score"] >= goal)
    require(dump["probes"]["state"] == "inGame", f"the match ended at {dump['probes']['score']}, short of {goal}")
    require("Skin unlocked!" in game.run("frames 1")["texts"],
            f"at {dump['probes']['score']} of {goal} the line does not tell of the skin won: {dump['texts']}")
    game.run("until state onDeath 60")
    run_steps(game, "to_menu")


def rotate_with_time(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
        game.run(f"until quest {LANTERN}")
        sees(game, "the quest panel", lambda texts: "Lantern" in texts and "Knock out 15 snakes" in texts)
        sees(game, "its countdown", lambda texts: any(text.startswith("2:5") for text in texts))
        screenshot(game, "panel")
        game.click("Play")
        game.run("until state inGame")
        sees(game, "the task line", lambda texts: "Total knockouts: 0/15" in texts)
        screenshot(game, "task_line")
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")

        # Asleep past the slot's end, the game wakes to the next quest.
        game.run("event pause", f"clock +{SLOT}", "event resume", f"until quest {COMPASS}")
        score = play_to_menu(game)
        sees(game, "the score quest's progress", lambda texts: f"{score}/3000" in texts)

        # Another player on the device gathers only for themselves, and the first finds their progress again.
        first = add_profile(game)
        game.reach("inGame", "Next", "Play")
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")
        # Their quests count from their own first day.
        game.run(f"until quest {LANTERN}")
        # Their own match may have knocked a snake out; it counts for them alone.
        sees(game, "the second player's own quest",
             lambda texts: any(re.fullmatch(r"\d+/15", text) and int(text.split("/")[0]) < 15 for text in texts))
        require(not any(text.endswith("/3000") for text in game.run()["texts"]),
                "the second player took the first one's quest progress")
        return_to_profile(game, first)
        game.run(f"until quest {COMPASS}")
        sees(game, "the first player's progress kept", lambda texts: f"{score}/3000" in texts)
        require_no_errors(game)


def win_and_remind(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    override_tables(data, {"LimitedQuestRotation": rotation(COMPASS, SCROLL), "UnlockConditions": with_easy_compass()})
    with Game(sys.argv[1], data) as game:
        game.run("until state onEndMenu", f"until quest {COMPASS}")
        # The first match of the launch passes the goal: the skin is won in the match, and the panel looks ahead.
        win_in_the_match(game, 3)
        sees(game, "the next quest", lambda texts: "Up next" in texts)
        screenshot(game, "won")
        # Notifications are off on a first launch: asking to be reminded switches them on.
        game.click("Ask")
        allow_notifications(game)
        game.click("Subscribed")
        game.wait_for("the way back in", lambda dump: "Ask" in dump["buttons"])
    # The panel shows once the player's snake has died in this run.
    with Game(sys.argv[1], data) as game:
        game.run("until state onEndMenu", f"until quest {COMPASS}")
        play_to_menu(game)
        game.wait_for("the choice kept", lambda dump: "Ask" in dump["buttons"] and "Subscribed" not in dump["buttons"])
        game.click("Ask")
        game.wait_for("the subscription", lambda dump: "Subscribed" in dump["buttons"])
    with Game(sys.argv[1], data) as game:
        game.run("until state onEndMenu", f"until quest {COMPASS}")
        play_to_menu(game)
        game.wait_for("the choice kept", lambda dump: "Subscribed" in dump["buttons"])
        # Into the background: the quest that comes next is announced for the start of its slot.
        game.run("event pause", "frames 2")
        require(SCROLL + 5000 in scheduled_ids(data), f"no notice of the next quest in {scheduled_ids(data)}")
        game.run("event resume")

    # Nothing left to win in the limited rotation: the normal one stands in, without a limit.
    override_tables(data, {"LimitedQuestRotation": rotation(COMPASS)})
    with Game(sys.argv[1], data) as game:
        game.run("until state onEndMenu", "event pause", f"clock +{2 * SLOT}", "event resume", f"until quest {WARDEN}")
        play_to_menu(game)
        sees(game, "the untimed quest", lambda texts: "Skin quest" in texts and "Warden" in texts)
        screenshot(game, "normal")
        require_no_errors(game)


def survive_a_kill_in_the_death_animation(data):
    """The quest begins in a launch whose copy never reaches the cloud: the older copy must not begin it again."""
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    override_tables(data, {"LimitedQuestRotation": rotation(COMPASS, SCROLL)})
    game = Game(sys.argv[1], data)
    try:
        game.run("until state onEndMenu", f"until quest {COMPASS}", "backend stop")
        game.reach("inGame", "Play")
        score = game.run("until state onDeath 60", "frames 5")["probes"]["score"]
    finally:
        game.process.kill()
        game.close()
    with Game(sys.argv[1], data) as game:
        game.run("until state onEndMenu", f"until quest {COMPASS}")
        game.wait_for("the banked score", lambda dump: dump["probes"]["questscore"] >= score)
        game.run("frames 300")
        kept = game.run()["probes"]["questscore"]
        require(kept == score, f"the quest kept {kept} of the {score} that the killed match scored")
        require_no_errors(game)


def keep_the_quest_over_a_damaged_cache(data):
    """The tables that the back end served hold the running quest. With one copy of their cache damaged, an offline
    launch goes on with that quest and its progress, and so does the next launch online. With both damaged, the
    shipped tables stand in offline, and the quest's progress waits for the back end's tables."""
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    override_tables(data, {"LimitedQuestRotation": rotation(COMPASS, SCROLL)})
    with Game(sys.argv[1], data) as game:
        game.run("until state onEndMenu", f"until quest {COMPASS}")
        play_to_menu(game)
        held = game.run("frames 60")["probes"]["questscore"]
    require(held > 0, "the match scored nothing for the quest")
    sound = data.with_name(data.name + "_sound")
    shutil.copytree(data, sound)
    damages = {"emptied": lambda path: path.write_bytes(b""),
               "garbled": lambda path: path.write_bytes(random.Random(1).randbytes(path.stat().st_size)),
               "deleted": lambda path: path.unlink()}
    for name, damage in damages.items():
        shutil.rmtree(data)
        shutil.copytree(sound, data)
        damage(data / "tallow")
        for options in (("--backend", "off"), ()):
            with Game(sys.argv[1], data, *options) as game:
                probes = game.run("until state onEndMenu", "frames 120")["probes"]
                require((probes["quest"], probes["questscore"]) == (COMPASS, held),
                        f"with the cache {name} and {options or 'online'}, the quest and its score became "
                        f"{probes['quest']} at {probes['questscore']}, not {COMPASS} at {held}")

    # With both copies lost, an offline launch can only show the shipped rotation; the quest that the back end's
    # tables run must find its progress again once they are back.
    for name, damage in damages.items():
        shutil.rmtree(data)
        shutil.copytree(sound, data)
        damage(data / "tallow")
        damage(data / "tallow.bak")
        with Game(sys.argv[1], data, "--backend", "off") as game:
            offline = game.run("until state onEndMenu", "frames 120")["probes"]["quest"]
        with Game(sys.argv[1], data) as game:
            probes = game.run("until state onEndMenu", f"until quest {COMPASS}", "frames 60")["probes"]
        require(probes["questscore"] == held,
                f"with both copies {name}, an offline launch on quest {offline} left quest {COMPASS} at "
                f"{probes['questscore']}, not {held}")


def check(data):
    for name, part in [("shipped", rotate_with_time), ("tables", win_and_remind),
                       ("killed", survive_a_kill_in_the_death_animation),
                       ("damaged_cache", keep_the_quest_over_a_damaged_cache)]:
        (data / name).mkdir()
        part(data / name)


if __name__ == "__main__":
    main(check)
