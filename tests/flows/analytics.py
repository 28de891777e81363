"""A launch, a match and a quit leave their events in the back end's database: analytics.py BINARY

The same must hold when that match is played without a back end, and its events wait on the disk.
"""

import json
import sqlite3
import sys
from contextlib import closing

from game import START_TIME, Game, main, require
from run_flow import require_no_errors

BASIC = "user_games user_sessions flight "
ATTRIBUTES = {
    "App_Launch": BASIC + "type details loading_time loading_time_no_login_flow",
    "Game_Start": BASIC + """game_id is_revive start_big mass_amount invincibility_time boost_time skin_id game_type
        score snake_kills user_games_today cdn current_room mode menu_state ai_spawn_chance""",
    "Game_End": BASIC + """game_id is_revive time_sec type controls mass_amount invincibility_time boost_time game_type
        normal_pellet super_pellet event_pellet event_roaming_pellet score snake_kills day_of_playing rooms_reached
        average_fps user_games_today boss_count boss_snakes_killed mode spawn_death_pos cause_of_death
        ai_spawn_chance""",
}
STORY = """App_Launch Tutorial_Start Tutorial_End Halvane_NewGameStart Game_Start Halvane_GameComplete
    Game_End App_Exit App_Exit App_Launch""".split()


def play_first_match(game):
    """Gives the score. Nobody steers, so the snake does not last."""
    game.click("Play")
    for _ in range(6):
        game.click("Next")
    game.run("until state inGame")
    return game.run("until state onDeath 300", "frames 10")["probes"]["score"]


def stored_logs(data):
    with closing(sqlite3.connect(data / "backend" / "backend.db")) as database:
        return [json.loads(log) for log, in database.execute("SELECT log FROM analytics_logs")]


def check_run(binary, data, *options):
    with Game(binary, data, *options) as game:
        score = play_first_match(game)
        profile = game.run()["probes"]["profile"]
        require_no_errors(game)
    with Game(binary, data, now=START_TIME + 3600) as game:
        game.run("until state onEndMenu", "frames 3000")
        require_no_errors(game)

    logs = stored_logs(data)
    events = sorted((log for log in logs if log["type"] == "e"), key=lambda log: log["nth"])
    names = [event["name"] for event in events]
    require([event["nth"] for event in events] == list(range(1, len(events) + 1)), f"lost or doubled events: {names}")
    remaining = iter(names)
    require(all(name in remaining for name in STORY), f"expected {STORY} among {names}")
    sessions = sorted(log["type"] for log in logs if log["type"] != "e")
    require(sessions == ["c", "s", "s"], f"session logs: {sessions}")

    for name, keys in ATTRIBUTES.items():
        attributes = events[names.index(name)]["custom"]
        require(list(attributes) == keys.split(), f"{name} has {attributes}")
    for launch in (event["custom"] for event in events if event["name"] == "App_Launch"):
        loading, past_launch_screen = launch["loading_time"], launch["loading_time_no_login_flow"]
        require(loading >= past_launch_screen >= 0 and (loading > 0) == (launch["type"] == "fresh"),
                f"App_Launch times: {launch}")
    end = events[names.index("Game_End")]
    require(end["custom"]["score"] == score and round(end["custom"]["average_fps"]) == 60, f"score {score}, but {end}")
    require(end["custom_dimensions"]["Halvane_Profile"] == profile, f"not {profile} in {end}")
    exits = [event["custom"]["type"] for event in events if event["name"] == "App_Exit"]
    require(exits == ["multitask", "forcequit"], f"exits: {exits}")
    require(events[-1]["custom"]["flight"] > 0, f"no flight in {events[-1]}")
    return names


def check(folder):
    require("First_Launch" in check_run(sys.argv[1], folder / "online"), "a new player was not reported")
    check_run(sys.argv[1], folder / "offline", "--backend", "off")


if __name__ == "__main__":
    main(check)
