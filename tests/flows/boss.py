"""The boss comes, is shot down through the kill zone and is announced as defeated: boss.py BINARY [SCREENSHOT_FOLDER]

A script cannot see where the zone is, so the back end's tables make it cover the arena. They also bring the boss early.
Starting big puts the player in the lead, invincible for the length of the fight.
"""

import json
import sys
from itertools import cycle

from game import Failure, Game, main, require
from run_flow import require_no_errors, run_steps

TABLES = {
    "BossConfig": {"RegularSystemDelay": 3, "RegularSpawnInterval": 2, "RegularSpawnDelay": 3,
                   "ChallengeKillZoneBaseRadius": 1500, "ChallengeKillZoneChargeTime": 2},
    "GameConfig": {"MoreMassPowerupMin": 1500, "MoreMassPowerupMax": 1501},
}
KEYS = cycle(["Up", "Right", "Down", "Left"])


def override_tables(data):
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    for name, table in TABLES.items():
        (folder / f"{name}.json").write_text(json.dumps(table))


def circle_until(game, text, seconds):
    for _ in range(seconds * 2):
        key = next(KEYS)
        dump = game.run(f"keydown {key}", "frames 30", f"keyup {key}")
        require(dump["probes"]["state"] == "inGame", f"the match ended before {text!r}: {dump}")
        if text in dump["texts"]:
            return
    raise Failure(f"no {text!r} after {seconds} seconds: {dump}")


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
    override_tables(data)
    with Game(sys.argv[1], data) as game:
        game.click("StartBig")
        game.run("until state inGame")
        # The stay is a minute, and a boss that only leaves is not announced.
        for name, text, seconds in [("comes", "has entered the hall!", 15), ("dies", "has been defeated!", 60)]:
            circle_until(game, text, seconds)
            if len(sys.argv) > 2:
                game.run("frames 20", f"screenshot {sys.argv[2]}/boss_{name}.png")
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
