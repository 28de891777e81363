"""The daily challenge over several days: daily_challenge.py BINARY [SCREENSHOT_FOLDER]

The back end's tables make the goals small and the rotation two skins long, so that a few matches win each skin. Daily
matches add up across matches and days, a win equips the skin and raises the next goal up to its cap, and once both
skins are won the banner says so until the player moves on. A kill in the middle of a match loses nothing banked, and another player on the device starts from nothing.
"""

import json
import sys
from pathlib import Path

from game import START_TIME, Game, main, require
from run_flow import add_profile, probes, require_no_errors, return_to_profile, run_steps

DAY = 86400
SUNBURST, CRESCENT = 100, 101
TABLES = {
    # Above what one match of a player who never steers scores in an arena full of pellets.
    "GameConfig": {"DailySkinChallengeScoreGoal": 30, "DailySkinChallengeScoreGoalIncrements": 6,
                   "DailySkinChallengeMaxScoreGoal": 33},
    "SkinChallengeRotation": [
        {"SkinID": SUNBURST, "Order": 1, "Enabled": True, "CenterBannerOverlayColor": "#7A3C00"},
        {"SkinID": CRESCENT, "Order": 2, "Enabled": True, "CenterBannerOverlayColor": "#2B2380"},
    ],
}


def override_tables(data):
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    for name, table in TABLES.items():
        (folder / f"{name}.json").write_text(json.dumps(table))
    # Between live events, so that the challenge's banner is the one in front.
    shipped = Path(__file__).resolve().parents[2] / "assets/config/main/FeaturesConfig.json"
    switches = json.loads(shipped.read_text())
    for switch in switches:
        if switch["Key"] == "LiveEventEnabled":
            switch["Value"] = 0
    (folder / "FeaturesConfig.json").write_text(json.dumps(switches))


def screenshot(game, name):
    if len(sys.argv) > 2:
        game.run("frames 30", f"screenshot {sys.argv[2]}/daily_{name}.png")


def play_daily_match(game):
    """One challenge match from the banner to the menu; gives the score it banked, or None when it won the skin."""
    before = probes(game)["dailyscore"]
    game.click("PlayChallenge")
    game.run("until state inGame")
    require(probes(game)["gametype"] == "Daily", "the banner did not start a Daily match")
    skin = probes(game)["skin"]
    # Once round, eating a little, and then into the wall.
    for key in ["Up", "Right", "Down", "Left"]:
        if game.run(f"keydown {key}", "frames 15", f"keyup {key}")["probes"]["state"] != "inGame":
            break
    dump = game.run("until state onDeath 60")
    score = dump["probes"]["score"]
    won = dump["probes"]["skin"] != skin
    run_steps(game, "to_menu")
    after = probes(game)["dailyscore"]
    if won:
        require(after == 0, f"a win left {after} in the challenge score")
        return None
    require(after == before + score, f"a match of {score} took the challenge score from {before} to {after}")
    return score


def decline_reminders(game):
    """A finished challenge may bring the offer to be reminded of tomorrow's."""
    dump = game.run("frames 60")
    if "AlertCancel" in dump["buttons"]:
        game.click("AlertCancel")


def win_todays_skin(game, skin):
    for _ in range(12):
        if play_daily_match(game) is None:
            decline_reminders(game)
            require(probes(game)["skin"] == skin, f"the won skin {skin} is not worn")
            return
    raise AssertionError(f"twelve matches did not win skin {skin}")


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    override_tables(data)

    game = Game(sys.argv[1], data)
    try:
        game.run("until state onEndMenu")
        require(probes(game)["daily"] == -1, "the challenge showed on the day of the install")
        # The next day. A normal match brings the menu back with the banner.
        game.run(f"clock +{DAY + 60}", f"until daily {CRESCENT}")
        game.reach("inGame", "Play", "AlertCancel")
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")
        game.wait_for("the goal", lambda dump: "0/30" in dump["texts"])
        screenshot(game, "offered")
        banked = play_daily_match(game)
        require(banked is not None and banked > 0, "the first challenge match banked nothing")
        screenshot(game, "progress")

        # Another player on the device starts from nothing, and the first finds their score again.
        first = add_profile(game)
        game.reach("inGame", "Next", "Play")
        run_steps(game, "die")
        run_steps(game, "to_menu")
        require(probes(game)["dailyscore"] == 0, "the second player took the first one's challenge score")
        return_to_profile(game, first)
        game.run(f"until dailyscore {banked}")
        require_no_errors(game)
        # A kill in the middle of the next match keeps what was banked; what the match had scored by its last save may
        # be added on the next launch. The kill comes early, so that the two stay under the goal.
        game.click("PlayChallenge")
        killed = game.run("until state inGame", "frames 10")["probes"]["score"]
    finally:
        game.process.kill()
        game.close()

    with Game(sys.argv[1], data, now=START_TIME + DAY + 600) as game:
        game.run("until state onEndMenu")
        kept = game.wait_for("the banked score", lambda dump: dump["probes"]["dailyscore"] >= banked)
        kept = kept["probes"]["dailyscore"]
        require(kept <= banked + killed, f"a kill with {killed} scored took the challenge score from {banked} to {kept}")
        win_todays_skin(game, CRESCENT)
        game.wait_for("the praise", lambda dump: any("unlocked this skin" in text for text in dump["texts"]))
        screenshot(game, "won_today")
        # A new best may bring the rating prompt first.
        if "AlertCancel" in game.run("frames 45")["buttons"]:
            game.run("tap AlertCancel", "frames 30")
        game.click("Skins")
        game.wait_for("the new mark", lambda dump: "NEW" in dump["texts"])
        game.run("key Escape", "until state onEndMenu")

        # The next day's skin asks for the raised goal, which stops at its cap.
        game.run(f"clock +{DAY}", f"until daily {SUNBURST}")
        game.reach("inGame", "Play", "AlertCancel")
        game.run("until state onDeath 60")
        run_steps(game, "to_menu")
        game.wait_for("the capped goal", lambda dump: "0/33" in dump["texts"])
        win_todays_skin(game, SUNBURST)

        # Every skin won: the banner says so until the player moves on.
        game.wait_for("the all-won view", lambda dump: any("finished all Daily" in text for text in dump["texts"]))
        require(probes(game)["daily"] == -1, "a challenge is offered with every skin won")
        screenshot(game, "all_won")
        game.click("Next")
        game.wait_for("the banner to go", lambda dump: not any("Daily" in text for text in dump["texts"]))
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
