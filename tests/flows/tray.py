"""The tray on the way back: tray.py BINARY [SCREENSHOT_FOLDER]

Back after a week, by a new launch or by waking the game, the tray never lies over the splash or the popups of the
return: once the menu stands alone it comes as a heads-up of its newest card above the event's banner, stays to be
read, and opens to the whole list; so in English, German and Japanese. Nothing it holds goes while the game starts,
before the game knows what each speaks of: after a day the running quest's notice is still there, though its slot came
round long ago. A match or its results started with the tray open have it over neither, and the menu has it back. Back after two and a half quest slots, the tray
holds the notice of the running quest alone: the earlier quests' are over. It lies under the popups. A tap on a reminder opens what it speaks of: the event board, the daily challenge's
banner, or else the main menu; and the tray makes way for it. Two reminders of one kind that both still hold leave
the newer alone in the tray. On the night the clocks go back, the quests' notices still come as their quests begin.
Each case is seen at 1280x720 and at 960x720.
"""

import json
import os
import re
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from game import START_TIME, Failure, Game, main, require
from live_event_steps import CLOSERS, allow_notifications_in_settings, close_until, settle_on_menu, shows
from return_last_chance import LANGUAGES, choose_language
from run_flow import SIZES, at_each_size, require_no_errors, run_steps, screenshot_at

SLOT = 10800
DAY = 86400
WEEK = 7 * DAY
HUNGRY = "Your snake is hungry!"
# Summer time ends two hours east of Greenwich: at 01:00 UTC, 04:00 becomes 03:00.
ZONE = "Europe/Helsinki"
CLOCKS_GO_BACK = 1_824_944_400
# The states of a launch, before the player's progress is in.
STARTING = ("unset", "onLoadingMenu", "onHalvaneProfileInitialLogin")
COUNTDOWN = re.compile(r"(\d+):(\d\d):(\d\d)")
NAMES = Path(__file__).resolve().parents[2] / "assets/localization/localization_en.xml"


def skin_name(skin):
    return re.search(f"<SnakeSkinName{skin}Text>([^<]*)<", NAMES.read_text(encoding="utf-8")).group(1)


def away(game, seconds):
    """Back after that long, with the popups that come up put away; gives the dump of the tray opened to its list."""
    game.run("event pause", f"clock +{seconds}", "event resume", "frames 30")
    settle_on_menu(game)
    # The return's popups may come a moment after the menu, once the back end has confirmed the calendar.
    dump = close_until(game, "the tray", lambda dump: "TrayItem1" in dump["buttons"], tries=30)
    if "TrayMore" in dump["buttons"]:
        dump = game.run("tap TrayMore", "frames 30")
    return dump


def wait_for_tray(game, what):
    """Puts away the popups of the return until the tray shows, which it does only on the menu with nothing over it.
    Until the menu first comes, nothing the system displays goes."""
    launched = None
    for tick in range(240):
        dump = game.run("frames 10")
        state = dump["probes"]["state"]
        launched = dump["probes"]["tray"] if launched is None else launched
        if state in STARTING:
            require(dump["probes"]["tray"] == launched,
                    f"{what}: the tray went from {launched} to {dump['probes']['tray']} as the game started ({state})")
        popup = [name for name in ("AlertAccept", *CLOSERS) if name in dump["buttons"]]
        if "TrayItem1" in dump["buttons"]:
            require(state == "onEndMenu" and not popup, f"{what}: the tray shows over {state} {popup}")
            return dump
        if popup and tick % 3 == 2:
            game.run(f"tap {popup[0]}")
    raise Failure(f"{what}: the tray's {dump['probes']['tray']} never show")


def over_a_match(game, size, code, what):
    """The tray open on the menu as the player starts a match: it lies over neither the match nor its results, and
    comes back on the menu."""
    game.click("Play")
    game.run("until state inGame")
    for _ in range(4):
        require("TrayItem1" not in game.run("frames 30")["buttons"], f"{what}: the tray lies over the match")
    screenshot_at(game, size, f"tray_match_{code}")
    run_steps(game, "die")
    states = []
    for _ in range(60):
        dump = game.run("frames 30")
        state = dump["probes"]["state"]
        if state == "onEndMenu":
            break
        require("TrayItem1" not in dump["buttons"], f"{what}: the tray lies over {state}")
        if state == "onStatsMenu" and state not in states:
            screenshot_at(game, size, f"tray_results_{code}")
        states.append(state)
        closer = [name for name in ("Continue", *CLOSERS) if name in dump["buttons"]]
        if closer and len(states) % 3 == 0:
            game.run(f"tap {closer[0]}")
    require("onStatsMenu" in states, f"{what}: no results after the match: {states}")
    wait_for_tray(game, f"{what}, back on the menu")


def a_day_away(game, code, what):
    """The running quest came round again since its notice came: the notice still holds, and is the tray's one card."""
    dump = wait_for_tray(game, what)
    require(dump["probes"]["tray"] == 1, f"{what}: the tray holds {dump['probes']['tray']}: {dump['texts']}")
    if code == "en":
        quest = skin_name(dump["probes"]["quest"])
        require(shows(dump, f"{quest} quest is on!"), f"{what}: the running {quest} quest's notice went: {dump['texts']}")


def returns(data, size, code):
    """A day and a week away, by a new launch and by a wake: the tray waits for the menu, then stays in view to be
    read; it goes with the menu."""
    profile = data / f"profile_{size}_{code}"
    profile.mkdir()
    with Game(sys.argv[1], profile, "--size", size) as game:
        run_steps(game, "first_match")
        allow_notifications_in_settings(game)
        settle_on_menu(game)
        choose_language(game, code)
    seen = {}
    for way, later in (("day", DAY), ("match", WEEK)):
        what = f"a {way} away at {size} in {code}"
        folder = data / f"{way}_{size}_{code}"
        shutil.copytree(profile, folder)
        with Game(sys.argv[1], folder, "--size", size, now=START_TIME + later) as game:
            if way == "day":
                a_day_away(game, code, what)
                screenshot_at(game, size, f"tray_day_{code}")
            else:
                wait_for_tray(game, what)
                over_a_match(game, size, code, what)
            require_no_errors(game)
    for way in ("relaunch", "resume"):
        what = f"a week away, by a {way} at {size} in {code}"
        folder = data / f"{way}_{size}_{code}"
        shutil.copytree(profile, folder)
        with Game(sys.argv[1], folder, "--size", size, now=START_TIME + (WEEK if way == "relaunch" else 0)) as game:
            if way == "resume":
                settle_on_menu(game)
                game.run("event pause", f"clock +{WEEK}", "event resume")
            dump = wait_for_tray(game, what)
            screenshot_at(game, size, f"tray_{way}_heads_up_{code}")
            for _ in range(10):
                require("TrayItem1" in game.run("frames 30")["buttons"], f"{what}: the tray went before it was read")
            if "TrayMore" in dump["buttons"]:
                dump = game.run("tap TrayMore", "frames 30")
                require("TrayItem2" in dump["buttons"], f"{what}: the tray does not open to its list")
                screenshot_at(game, size, f"tray_{way}_opened_{code}")
            seen[way] = sum(name.startswith("TrayItem") for name in dump["buttons"])
            game.run("tap TrayClose", "frames 30")
            require("TrayItem1" not in game.run()["buttons"], f"{what}: the tray does not close")
            require_no_errors(game)
    return f"{size} in {code}: cards {seen}"


def quest_notices(dump):
    return [text for text in dump["texts"] if "quest is on!" in text]


def check_at(data, size):
    os.environ["TZ"] = "UTC"
    with Game(sys.argv[1], data, "--size", size) as game:
        run_steps(game, "first_match")
        allow_notifications_in_settings(game)
        settle_on_menu(game)

        # Friday afternoon: of the quests that began while away, only the running one's notice is left.
        dump = away(game, 2 * SLOT + SLOT // 2)
        quest = skin_name(dump["probes"]["quest"])
        notices = quest_notices(dump)
        require(notices == [f"{quest} quest is on!"], f"the running quest is {quest}; the tray holds {notices}")
        require(dump["probes"]["tray"] == 1, f"the tray holds {dump['probes']['tray']}")
        screenshot_at(game, size, "quest")

        # Sunday afternoon: the board's reminder is the newest. A popup lies over the tray.
        away(game, 200000 - 2 * SLOT - SLOT // 2)
        game.click("Info")
        dump = game.wait_for("the event's popup", lambda dump: dump["probes"]["state"] != "onEndMenu")
        require("TrayItem1" not in game.run("frames 30")["buttons"], "the tray lies over the popup")
        screenshot_at(game, size, "under_popup")
        settle_on_menu(game)
        require(shows(game.run(), "The event board is moving"), "the board's reminder is gone")
        game.click("TrayItem1")
        dump = game.wait_for("the board", lambda dump: dump["probes"]["state"] != "onEndMenu")
        require(dump["probes"]["state"] == "onEventLeaderboardPlayOneGamePopup",
                f"the board's reminder opened {dump['probes']['state']}")
        require("TrayItem1" not in game.run("frames 60")["buttons"], "the tray stays in the way")
        screenshot_at(game, size, "board")
        settle_on_menu(game)

        # Tuesday afternoon: the challenge's reminder turns the menu's carousel to it. The skins screen has no tray.
        dump = away(game, 2 * 86400)
        require(not any(text.startswith("Daily") for text in dump["texts"]), "the challenge's banner is in view")
        game.click("Skins")
        require("TrayItem1" not in game.run("until state onSkinMenu", "frames 60")["buttons"],
                "the tray lies over the skins screen")
        game.click("Back")
        game.click("TrayItem1")
        dump = game.wait_for("the challenge's banner", lambda dump: dump["probes"]["state"] == "onEndMenu" and
                             any(text.startswith("Daily") for text in dump["texts"]))
        game.run("frames 60")
        screenshot_at(game, size, "challenge")

        # Wednesday evening: the hungry snake has nothing to open but the menu, where it is.
        away(game, 86400 + 3 * 3600)
        require(shows(game.run(), HUNGRY), "the hungry snake's reminder is not in the tray")
        game.click("TrayItem1")
        dump = game.run("frames 30")
        require(dump["probes"]["state"] in ("onEndMenu", "onEventInfoPopup") and not shows(dump, HUNGRY),
                f"the hungry snake's reminder opened {dump['probes']['state']}")
        settle_on_menu(game)
        require_no_errors(game)


def two_of_a_kind(data, size):
    os.environ["TZ"] = "UTC"
    """The server's table asks for the hungry snake's reminder a day after the player leaves and again a day later,
    under one id. Back after both days, the tray holds the later one alone."""
    folder = data / "backend/config/main"
    folder.mkdir(parents=True)
    rows = [{"ID": "7", "Enabled": True, "TitleTextKey": "NotifHungrySnakeTitleText",
             "MessageTextKey": "NotifHungrySnakeMessageText", "TriggerType": 2, "TriggerValue": days,
             "TriggerTimeOfDay": 1800} for days in (1, 2)]
    (folder / "LocalNotificationConfig.json").write_text(json.dumps(rows))
    with Game(sys.argv[1], data, "--size", size) as game:
        run_steps(game, "first_match")
        allow_notifications_in_settings(game)
        settle_on_menu(game)
        # Friday morning to Monday morning: the two came on Saturday and on Sunday evening.
        dump = away(game, 3 * 86400)
        hungry = [index for index, text in enumerate(dump["texts"]) if text == HUNGRY]
        require(len(hungry) == 1, f"the tray holds {len(hungry)} of the hungry snake's reminders: {dump['texts']}")
        when = dump["texts"][hungry[0] - 1]
        require(when == "14 h", f"the hungry snake's reminder came {when} ago, not on Sunday evening")
        screenshot_at(game, size, "two_of_a_kind")
        require_no_errors(game)


def clocks_go_back(data, size):
    os.environ["TZ"] = ZONE
    """The first quest's slot ends in the last hour of summer time; the player comes back half an hour into the slot
    after the next, once the clocks have gone back. The tray names the running quest, whose notice came half an hour
    ago, and not the one before, which is over."""
    now = CLOCKS_GO_BACK - 3 * 3600 - 50 * 60
    with Game(sys.argv[1], data, "--size", size, now=now) as game:
        run_steps(game, "first_match")
        allow_notifications_in_settings(game)
        settle_on_menu(game)
        dump = game.wait_for("the quest's countdown", lambda dump: any(map(COUNTDOWN.fullmatch, dump["texts"])))
        hours, minutes, seconds = map(int, next(filter(None, map(COUNTDOWN.fullmatch, dump["texts"]))).groups())
        left = hours * 3600 + minutes * 60 + seconds
        ends = now + dump["frame"] // 60 + left
        require(CLOCKS_GO_BACK - SLOT < ends <= CLOCKS_GO_BACK, "the first quest's slot does not end in summer time")

        dump = away(game, left + SLOT + SLOT // 6)
        quest = skin_name(dump["probes"]["quest"])
        notices = quest_notices(dump)
        require(notices == [f"{quest} quest is on!"], f"the running quest is {quest}; the tray holds {notices}")
        require(dump["texts"][dump["texts"].index(notices[0]) - 1] == "30 min", "the notice did not come as the quest began")
        screenshot_at(game, size, "clocks_go_back")
        require_no_errors(game)


def back_end_away(data, size):
    """Launched two weeks on with the back end away: the ended event's end cannot be taken in, and the menu's popups
    give up waiting for it; the tray comes all the same, while the back end stays away."""
    with Game(sys.argv[1], data, "--size", size) as game:
        run_steps(game, "first_match")
        allow_notifications_in_settings(game)
        settle_on_menu(game)
    with Game(sys.argv[1], data, "--size", size, now=START_TIME + 2 * WEEK + 8640) as game:
        game.run("backend stop")
        for _ in range(60):
            dump = game.run("frames 60")
            if "TrayItem1" in dump["buttons"]:
                break
            popup = [name for name in ("AlertAccept", *CLOSERS) if name in dump["buttons"]]
            if popup:
                game.run(f"tap {popup[0]}")
        require("TrayItem1" in dump["buttons"], f"with the back end away, the tray's {dump['probes']['tray']} never show")
        require(dump["probes"]["state"] == "onEndMenu", f"the tray shows over {dump['probes']['state']}")
        screenshot_at(game, size, "tray_back_end_away")
        game.run("backend start")


def check(data):
    os.environ["TZ"] = "UTC"
    combos = [(size, code) for size in SIZES for code in LANGUAGES]
    with ThreadPoolExecutor(max_workers=3) as pool:
        for seen in pool.map(lambda combo: returns(data, *combo), combos):
            print(f"the tray at a return, {seen}")
    at_each_size(data, check_at, two_of_a_kind, clocks_go_back, back_end_away)
    print("the tray keeps what still holds, the newest of a kind, lies under popups, and opens what a reminder "
          "speaks of")


if __name__ == "__main__":
    main(check)
