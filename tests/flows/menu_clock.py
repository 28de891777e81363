"""The main menu follows the clock: menu_clock.py BINARY [SCREENSHOT_FOLDER]

A game left open on its main menu, or woken after a sleep, shows what the clock calls for without a match or a
relaunch: the day's challenge in the banners, the quest of the slot with the time it has left, the event's time left
and the next event once the last one is over, and a rank lost on the event's board, with its warning. Each case is
seen at 1280x720 and at 960x720.
"""

import sys
import tempfile
from pathlib import Path

import daily_challenge
import event_leaderboard as board
from game import Game, main, require
from live_event_steps import CLOSERS, RUNNING, TO_THE_END, settle_on_menu, shows
from run_flow import SIZES, at_each_size, probes, require_no_errors, run_steps

DAY, SLOT = 86400, 10800


def screenshot(game, size, name):
    if len(sys.argv) > 2:
        game.run("frames 40", f"screenshot {sys.argv[2]}/clock_{name}_{size}.png")


def sleep(game, seconds):
    game.run("event pause", f"clock +{seconds}", "event resume")


def texts(game):
    return game.run("frames 6")["texts"]


def countdown(game, prefix):
    """The first text that begins so, once there is one."""
    dump = game.wait_for(f"a text {prefix!r}", lambda dump: any(text.startswith(prefix) for text in dump["texts"]))
    return next(text for text in dump["texts"] if text.startswith(prefix))


def daily_challenge_banner(data, size):
    """Between events, so that the challenge's banner is the one in front when it is there."""
    with Game(sys.argv[1], data, "--size", size) as game:
        run_steps(game, "first_match")
    daily_challenge.override_tables(data)
    with Game(sys.argv[1], data, "--size", size) as game:
        settle_on_menu(game)
        require("PlayChallenge" not in game.run()["buttons"], "the challenge showed on the day of the install")
        # Woken the next day, the menu offers the challenge at once.
        sleep(game, DAY + 60)
        settle_on_menu(game)
        game.wait_for("the challenge's banner", lambda dump: "PlayChallenge" in dump["buttons"])
        require(shows(game.run(), "Crescent"), f"the banner does not offer today's skin: {texts(game)}")
        screenshot(game, size, "daily_on_waking")
        # Left open over midnight, the banner moves on to the next day's skin.
        game.run(f"clock +{DAY}")
        game.wait_for("the next day's skin", lambda dump: shows(dump, "Sunburst"))
        require(probes(game)["daily"] == daily_challenge.SUNBURST, "the challenge did not move on")
        screenshot(game, size, "daily_next_day")
        require_no_errors(game)


def quest_panel(data, size):
    with Game(sys.argv[1], data, "--size", size) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)
        game.wait_for("the quest", lambda dump: shows(dump, "Lantern"))
        # An hour of the slot goes by with the menu in front: the countdown says so.
        game.run("clock +3600")
        countdown(game, "1:5")
        require(shows(game.run(), "Lantern"), "the quest changed within its slot")
        # The slot ends while the menu is open: the next quest comes with a whole slot ahead of it.
        game.run(f"clock +{SLOT - 3600}")
        game.wait_for("the next quest", lambda dump: shows(dump, "Compass"))
        require(probes(game)["quest"] == 111, "the quest system did not move on")
        countdown(game, "2:5")
        screenshot(game, size, "quest_next_slot")
        # And after a night asleep, the quest of the slot of waking.
        sleep(game, 2 * SLOT + 600)
        settle_on_menu(game)
        game.wait_for("the quest of the morning", lambda dump: dump["probes"]["quest"] not in (-1, 111))
        left = countdown(game, "2:4")
        require(left.startswith("2:49"), f"ten minutes into a slot the quest has {left} left")
        screenshot(game, size, "quest_on_waking")
        require_no_errors(game)


def event_banner(data, size):
    with Game(sys.argv[1], data, "--size", size) as game:
        run_steps(game, "first_match")
        settle_on_menu(game)
        game.run(f"until event {RUNNING}", "until eventphase Active")
        require(countdown(game, "Ends in: ") == "Ends in: 2d 15h", "the event's countdown is not as it was set")
        # The countdown runs by the clock, with the menu in front and across a sleep.
        game.run("clock +3600")
        game.wait_for("an hour less", lambda dump: "Ends in: 2d 14h" in dump["texts"])
        sleep(game, DAY)
        settle_on_menu(game)
        game.wait_for("a day less", lambda dump: "Ends in: 1d 14h" in dump["texts"])
        screenshot(game, size, "event_on_waking")
        # The event ends while the menu is open, its last minutes passing as the menu stands: the next one runs and its
        # banner is the one shown.
        game.run(f"clock +{TO_THE_END - DAY - 3600 - 300}")
        settle_on_menu(game)
        require(countdown(game, "Ends in: ").endswith("s"), "the event is not in its last minutes")
        game.run(f"until event {RUNNING + 1} 600", "until eventphase Active")
        settle_on_menu(game)
        game.wait_for("the next event's banner", lambda dump: shows(dump, "Jungle Carnival"))
        require(not shows(game.run(), "Frost Festival"), "the ended event's banner is still up")
        require(countdown(game, "Ends in: ").startswith("Ends in: 6d"), "the next event's countdown is not its own")
        screenshot(game, size, "event_next")
        require_no_errors(game)


def rank_drop(data, size):
    """Rivals overtake a player who stays away; on waking the banner gives the rank lost and the warning comes up."""
    board.override_tables(data, members=1000, percentile=20)
    with Game(sys.argv[1], data, "--size", size, now=board.AN_HOUR_IN) as game:
        board.climb_early(game)
        game.wait_for("the hold-on line", lambda dump: shows(dump, "You are in the top 200"))

        sleep(game, board.NEAR_THE_END)
        game.wait_for("the warning", lambda dump: dump["probes"]["state"] == "onEventLeaderboardDropWarningPopup")
        screenshot(game, size, "rank_warning")
        game.click("EventBoardRankDropped/Popup/Panel/Content/Menu")
        settle_on_menu(game)
        game.wait_for("the rank lost", lambda dump: not shows(dump, "You are in the top 200") and
                      shows(dump, "Rank 200+"))
        screenshot(game, size, "rank_lost")
        require_no_errors(game)


def check(data):
    at_each_size(data, daily_challenge_banner, quest_panel, event_banner, rank_drop)
    print("the challenge, the quest, the event and the board's rank followed the clock at " + " and ".join(SIZES))


if __name__ == "__main__":
    main(check)
