"""A running event's skin ladder: live_event_ladder.py BINARY [SCREENSHOT_FOLDER]

With the back end's event goals made small, event matches win the three ladder skins in order, each within the match
that reaches its goal; then its board's matches, and a place in the board's reward zone wins the boss skin when the
event ends. What a player has banked towards a skin is theirs alone: another player on the device starts the ladder
from nothing, and a kill in the middle of an event match loses nothing banked.
"""

import json
import sys
from pathlib import Path

from game import START_TIME, Game, main, require
from run_flow import require_no_errors, run_steps

SHIPPED = Path(__file__).resolve().parents[2] / "assets/config/main"
# The running event at the flows' start time, and the conditions of its ladder skins.
RUNNING = 258
# Seconds from the flows' start time to the end of the running event.
TO_THE_END = 230400
GOALS = {400: 8, 401: 30, 402: 8}
# What puts away the event popups, the offer of reminders and the results.
CLOSERS = ("Close", "Ok", "Next", "AlertCancel", "Continue")


def override_goals(data):
    conditions = json.loads((SHIPPED / "UnlockConditions.json").read_text(encoding="utf-8"))
    for row in conditions:
        if row["ID"] in GOALS:
            row["RequiredValue"] = GOALS[row["ID"]]
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "UnlockConditions.json").write_text(json.dumps(conditions))


def screenshot(game, name):
    if len(sys.argv) > 2:
        game.run("frames 30", f"screenshot {sys.argv[2]}/ladder_{name}.png")


def probes(game):
    return game.run()["probes"]


def to_event_menu(game):
    """The end menu with the event's banner, past the event popups."""
    game.reach("onEndMenu", *CLOSERS)
    game.run("until eventphase Active", f"until event {RUNNING}")
    for _ in range(4):
        dump = game.run("frames 60")
        closable = [name for name in CLOSERS if name in dump["buttons"]]
        if not closable and dump["probes"]["state"] == "onEndMenu":
            return
        if closable:
            game.run(f"tap {closable[0]}")
    game.run("until state onEndMenu")


def start_event_match(game, kind="Event"):
    """From the menu into an event match, through the event banner's play button."""
    to_event_menu(game)
    game.wait_for("the event's banner", lambda dump: "Frost Festival" in dump["texts"])
    game.run("frames 45", "press 826 452", "release")
    game.reach("inGame", *CLOSERS)
    require(probes(game)["gametype"] == kind, f"the banner did not start a match of the kind {kind}")


def play_event_match(game, steer=True, kind="Event"):
    """One event match from the banner's play button to the menu; gives the dump at the player's death."""
    start_event_match(game, kind)
    if steer:
        for key in ["Up", "Right", "Down", "Left"]:
            if game.run(f"keydown {key}", "frames 15", f"keyup {key}")["probes"]["state"] != "inGame":
                break
    dump = game.run("until state onDeath 60")
    run_steps(game, "to_menu")
    return dump


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    override_goals(data)

    game = Game(sys.argv[1], data)
    try:
        to_event_menu(game)
        require(probes(game)["ladder"] == 0, "the ladder does not start at its first skin")
        screenshot(game, "first")
        # The first skin's small goal is reached within the first match.
        dump = play_event_match(game)
        game.run("until ladder 1")
        screenshot(game, "second")
        # The second skin's goal takes more than a match: what the match scored is banked.
        dump = play_event_match(game)
        banked = game.run("until ladder 1")["probes"]["eventscore"]
        require(banked == dump["probes"]["score"], f"a match of {dump['probes']['score']} banked {banked}")

        # Another player on the device starts from nothing, and the first finds their ladder again.
        first = probes(game)["profile"]
        game.click("HalvaneButton")
        game.click("AddProfile")
        game.wait_for("a second profile", lambda dump: dump["probes"]["profile"] not in (first, "unset"))
        game.click("Sync")
        game.reach("inGame", "Next", "Play", "Close")
        run_steps(game, "die")
        run_steps(game, "to_menu")
        game.run("until ladder 0")
        require(probes(game)["eventscore"] == 0, "the second player took the first one's event score")
        game.click("HalvaneButton")
        game.click("SignOut")
        game.run("until state onHalvaneProfileSignedOut")
        game.click("Profile1")
        game.run(f"until profile {first}")
        game.reach("onEndMenu", "Sync")
        game.run("until ladder 1", f"until eventscore {banked}")
        require_no_errors(game)

        # A kill early in the next event match keeps what was banked.
        start_event_match(game)
        killed = game.run("frames 10")["probes"]["score"]
    finally:
        game.process.kill()
        game.close()

    with Game(sys.argv[1], data, now=START_TIME + 600) as game:
        game.run("until state onEndMenu", "until ladder 1")
        kept = game.wait_for("the banked score", lambda dump: dump["probes"]["eventscore"] >= banked)
        kept = kept["probes"]["eventscore"]
        require(kept <= banked + killed, f"a kill with {killed} scored took the event score from {banked} to {kept}")
        # Matches until the second skin is won, then the third within one match; with the event's board on, nothing
        # is left to work towards.
        for _ in range(6):
            play_event_match(game)
            if probes(game)["ladder"] != 1:
                break
        game.run("until ladder 2")
        play_event_match(game)
        game.run("until ladder -1")
        screenshot(game, "all_won")

        # With the ladder won the banner plays on the event's board; a place in its reward zone when the event ends
        # wins the boss skin.
        for _ in range(10):
            play_event_match(game, kind="Leaderboard")
            if probes(game)["rank"] != "200+":
                break
        rank = probes(game)["rank"]
        require(rank != "200+", f"ten board matches left the player at {rank}")
        game.run("event pause", f"clock +{TO_THE_END}", "event resume", f"until event {RUNNING + 1}")
        # The board's reward waits behind the next event's popups.
        for _ in range(8):
            dump = game.run("frames 60")
            if any("You finished in the top" in text for text in dump["texts"]):
                break
            closable = [name for name in CLOSERS if name in dump["buttons"]]
            if closable:
                game.run(f"tap {closable[0]}")
        game.wait_for("the board's reward", lambda dump: any("You finished in the top" in text for text in dump["texts"]))
        screenshot(game, "boss_won")
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
