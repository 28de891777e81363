"""An event board from joining to its reward: event_leaderboard.py BINARY [SCREENSHOT_FOLDER]

A new player joins the running event's board. With its ladder won, the main menu offers the board: its games add to
the player's score and rank, which the board shows. Once the event is over, a player who held a winning rank is given
the boss skin, and one who never scored on the board is told that it got away.

A player who climbs into the winning ranks early in the event and then stays away is overtaken by rivals who keep
playing, and is warned of it as the game wakes.

A script cannot play well enough to win a ladder in a few games, so the back end's tables make each ladder skin cost
a single point; nor well enough to beat three fifths of a full bracket, so they make the running event's bracket one
of 250 whose best 80 % win, its rivals those that the back end draws from its seed. The player who is overtaken plays
in a bracket of 1000 whose best 20 % win: an hour into the event a few points reach them, in its last hours more than a
thousand are needed.
"""

import json
import sys
from itertools import cycle
from pathlib import Path

from game import Failure, Game, main, require
from run_flow import require_no_errors, run_steps

# The calendar's event at the start time, a week long, ends in under three days.
EVENT, EVENT_START, EVENT_LENGTH = "258", 1_799_625_600, 604_800
PAST_THE_END = 259_200
# From an hour after the start of the event to three hours before its end.
AN_HOUR_IN, NEAR_THE_END = EVENT_START + 3600, 590_000
CLOSERS = ("Close", "Continue", "Ok", "Menu", "StoreClose", "AlertAccept")
KEYS = cycle(["Up", "Right", "Down", "Left"])


def override_tables(data, members=250, percentile=80):
    """Every score-in-event-matches condition asks for one point, and the event's bracket is as given."""
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    source = Path(__file__).resolve().parents[2] / "assets/config/main/UnlockConditions.json"
    conditions = json.loads(source.read_text())
    for row in conditions:
        if row.get("LocalizationKey") == "EventScore":
            row["RequiredValue"] = 1
    (folder / "UnlockConditions.json").write_text(json.dumps(conditions))
    bracket = {"eventKey": EVENT, "enable": True, "region": "global", "startTimeUnix": EVENT_START,
               "durationSeconds": EVENT_LENGTH, "bracketRewardTiers": json.dumps([{"percentile": percentile}]),
               "maxMembers": members, "scoringMethod": "sum"}
    (folder / "ServerEvent.json").write_text(json.dumps([bracket]))


def close_until(game, button):
    """Closes what comes up over the main menu until the popup with that button is there."""
    for _ in range(20):
        game.wait_for(f"button {button}", lambda dump: button in dump["buttons"] or "Close" in dump["buttons"])
        if button in game.run("frames 45")["buttons"]:
            return
        game.run("tap Close")
    raise Failure(f"closing does not lead to {button}")


def shoot(game, name):
    if len(sys.argv) > 2:
        game.run("frames 30", f"screenshot {sys.argv[2]}/{name}.png")


def to_menu(game):
    """Back on the main menu, with the prompts and popups that it brings up closed."""
    game.reach("onEndMenu", *CLOSERS)
    for _ in range(4):
        dump = game.run("frames 60")
        offered = [name for name in ("AlertCancel", "Close", "StoreClose") if name in dump["buttons"]]
        if dump["probes"]["state"] == "onEndMenu" and not offered:
            return
        game.run(f"tap {offered[0]}" if offered else "frames 30")


def play_event_game(game):
    game.wait_for("the event's banner", lambda dump: "Info" in dump["buttons"])
    game.run("frames 45", "tap LiveEventCell/Play")
    game.reach("inGame", "Play", "Next", "Ok")
    run_steps(game, "die")
    to_menu(game)


def play_board_game(game, seconds, start="PlayForBoard"):
    """Circles for a while, eating, then runs into the wall."""
    game.click(start)
    game.run("until state inGame")
    require(game.run()["probes"]["gametype"] == "Leaderboard", "the banner's game is no board game")
    for _ in range(seconds * 2):
        key = next(KEYS)
        if game.run(f"keydown {key}", "frames 30", f"keyup {key}")["probes"]["state"] != "inGame":
            break
    if game.run()["probes"]["state"] == "inGame":
        run_steps(game, "die")
    # The board's progress follows the results.
    game.reach("onEventLeaderboardProgressPopup", "Continue", "Ok", "Close")
    game.wait_for("the bracket", lambda dump: any(text.isdigit() for text in dump["texts"]))


def banner_score(game):
    dump = game.wait_for("the banner's score", lambda dump: any(text.startswith("Score: ") for text in dump["texts"]))
    return int(next(text for text in dump["texts"] if text.startswith("Score: "))[7:].replace(" ", ""))


def win_the_ladder(game):
    for _ in range(6):
        if "PlayForBoard" in game.run("frames 60")["buttons"]:
            break
        play_event_game(game)
    game.wait_for("the board's banner", lambda dump: any("top 200" in text for text in dump["texts"]))


def end_the_event(game):
    game.run("event pause", f"clock +{PAST_THE_END}", "event resume", "frames 120")


def qualified_player(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
        to_menu(game)
        game.wait_for("the event's board", lambda dump: dump["probes"]["rank"] == "200+")
        win_the_ladder(game)
        shoot(game, "banner_before_a_board_game")
        game.click("BoardInfo")
        game.run("until state onEventLeaderboardPlayOneGamePopup")
        shoot(game, "play_one_game")
        play_board_game(game, 40, "EventBoardPlayOneGame/Popup/Panel/Content/Play")
        shoot(game, "progress")
        game.click("EventBoardProgress/Popup/Panel/Content/Menu")
        to_menu(game)
        first = banner_score(game)
        play_board_game(game, 40)
        game.click("EventBoardProgress/Popup/Panel/Content/Menu")
        to_menu(game)
        second = banner_score(game)
        require(0 < first < second, f"the board's score went from {first} to {second}")
        rank = game.wait_for("a rank", lambda dump: dump["probes"]["rank"].isdigit())["probes"]["rank"]
        shoot(game, "banner_with_a_rank")
        game.click("BoardInfo")
        game.run("until state onEventLeaderboard")
        game.wait_for("the board's rows", lambda dump: "01" in dump["texts"] or "1" in dump["texts"])
        shoot(game, "board_top")
        game.click("Zone")
        shoot(game, "board_zone")
        game.click("Mine")
        shoot(game, "board_mine")
        require(int(rank) <= 200, f"the player's rank {rank} wins nothing")
        game.click("EventLeaderboardScreen/Popup/Panel/Close")
        to_menu(game)

        worn = game.run()["probes"]["skin"]
        end_the_event(game)
        close_until(game, "Use")
        shoot(game, "reward_won")
        game.click("Use")
        dump = game.run("until state onSkinMenu")
        require(dump["probes"]["skin"] != worn, "the player does not wear the boss skin that was won")
        require_no_errors(game)
        return rank, dump["probes"]["skin"]


def unqualified_player(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
        to_menu(game)
        game.wait_for("the event's board", lambda dump: dump["probes"]["rank"] == "200+")
        play_event_game(game)
        end_the_event(game)
        close_until(game, "Menu")
        shoot(game, "reward_lost")
        game.click("EventBoardLost/Popup/Panel/Content/Menu")
        game.run("until state onEndMenu")
        require_no_errors(game)


def reach_the_warning(game):
    """Through what ends a match, up to the main menu's warning; nothing is closed once the menu is there."""
    for _ in range(60):
        dump = game.run("frames 20")
        state = dump["probes"]["state"]
        if state == "onEventLeaderboardDropWarningPopup":
            return game.run("frames 45")
        offered = next((name for name in CLOSERS if name in dump["buttons"]), None)
        if state != "onEndMenu" and offered:
            game.run(f"tap {offered}")
    raise Failure(f"no warning of a lost rank: {dump}")


def climb_early(game):
    """From the first launch an hour into the event to a rank in the winning zone; gives that rank."""
    run_steps(game, "first_match")
    to_menu(game)
    game.wait_for("the event's board", lambda dump: dump["probes"]["rank"] == "200+")
    win_the_ladder(game)
    game.click("BoardInfo")
    game.run("until state onEventLeaderboardPlayOneGamePopup")
    play_board_game(game, 20, "EventBoardPlayOneGame/Popup/Panel/Content/Play")
    game.click("EventBoardProgress/Popup/Panel/Content/Menu")
    to_menu(game)
    rank = game.wait_for("a rank", lambda dump: dump["probes"]["rank"].isdigit())["probes"]["rank"]
    require(int(rank) <= 200, f"an hour into the event the player's rank is {rank}")
    return rank


def overtaken_player(data):
    with Game(sys.argv[1], data, now=AN_HOUR_IN) as game:
        before = climb_early(game)
        # Back days later: the menu warns at once, and its game is a board game.
        game.run("event pause", f"clock +{NEAR_THE_END}", "event resume")
        dump = reach_the_warning(game)
        require("Rank lost!" in dump["texts"], f"the warning says {dump['texts']}")
        after = dump["probes"]["rank"]
        require(after == "200+", f"the warning came with the rank {after}")
        shoot(game, "rank_dropped")
        game.click("EventBoardRankDropped/Popup/Panel/Content/Play")
        dump = game.run("until state inGame")
        require(dump["probes"]["gametype"] == "Leaderboard", "the warning's game is no board game")
        require_no_errors(game)
        return before


def check(folder):
    winner, loser, overtaken = folder / "winner", folder / "loser", folder / "overtaken"
    for data in (winner, loser):
        override_tables(data)
    override_tables(overtaken, members=1000, percentile=20)
    rank, skin = qualified_player(winner)
    unqualified_player(loser)
    held = overtaken_player(overtaken)
    print(f"ranked {rank}, the winner wears the boss skin {skin}; the player without points was told it got away; "
          f"one ranked {held} was warned when rivals overtook them")


if __name__ == "__main__":
    main(check)
