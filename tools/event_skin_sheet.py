#!/usr/bin/env python3
"""Makes docs/event_skins.jpg: every event skin's picture beside the skin worn in a match, a column for each theme.

    tools/event_skin_sheet.py BINARY [OUTPUT]

It plays the game headless at 1280x720, one run for each theme's event as the calendar brings it round. The pictures
come from the event's info cards and the board's banner; the match shots from a match played in each skin, which a
local table makes free. ImageMagick's convert and montage put the sheet together.
"""
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests/flows"))

from game import START_TIME, Game, Parser  # noqa: E402
from run_flow import run_steps  # noqa: E402

DAY = 86_400
# The calendar's events from the start time on: frost, then jungle, then neon, a week each.
THEMES = (("frost", 0, (200, 201, 202, 203)), ("jungle", 3 * DAY, (204, 205, 206, 207)),
          ("neon", 10 * DAY, (208, 209, 210, 211)))
SIZE = "1280x720"
# Where the pictures are on screen at that size: the three info cards, the boss on the board's banner, the player.
CARDS = ((461, 289), (640, 289), (819, 289))
CARD, MATCH, PLAYER = (176, 176), (200, 200), (640, 324)
BOSS = (700, 176, 250, 180)  # x, y, width, height
PLAY = (1050, 590)
EVENT_CATEGORY = "Category9"
CLOSERS = ("AlertCancel", "Close", "Continue", "Ok")


def free_event_skins(data):
    """Every event skin unlocked from the start, its boss too."""
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    rows = json.loads((ROOT / "assets/config/main/UnlockConditions.json").read_text())
    for row in rows:
        if row.get("LocalizationKey") in ("EventScore", "EventBoss"):
            row["RequiredValue"], row["Type"] = 0, 15
    (folder / "UnlockConditions.json").write_text(json.dumps(rows))


def settle(game):
    """Closes whatever comes up over the main menu."""
    for _ in range(12):
        dump = game.run("frames 60")
        closer = next((name for name in CLOSERS if name in dump["buttons"]), None)
        if not closer:
            return
        game.run(f"tap {closer}")


def find_cell(game, cell):
    """Drags the skin list along until the cell is in view, then taps it."""
    for _ in range(6):
        if cell in game.run("frames 45")["buttons"]:
            return game.run(f"tap {cell}")
        game.run("press 1100 320", "frames 2", "move 800 320", "frames 2", "move 500 320", "frames 2", "release",
                 "frames 60")
    game.click(cell)


def crop(shot, x, y, width, height, out):
    subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-resize", "180x180",
                    "-background", "#17143a", "-gravity", "center", "-extent", "180x180", out], check=True)


def centred(centre, size):
    return centre[0] - size[0] // 2, centre[1] - size[1] // 2, *size


def pictures(binary, offset, skins, work):
    with tempfile.TemporaryDirectory() as folder, Game(binary, Path(folder), "--size", SIZE,
                                                       now=START_TIME + offset) as game:
        run_steps(game, "first_match")
        game.wait_for("the event", lambda dump: dump["probes"]["eventphase"] == "Active")
        settle(game)
        game.click("Info")
        shot = work / "cards.png"
        game.run("frames 90", f"screenshot {shot}")
        for skin, centre in zip(skins, CARDS):
            crop(shot, *centred(centre, CARD), work / f"picture{skin}.png")


def worn(binary, offset, skins, work):
    with tempfile.TemporaryDirectory() as folder:
        free_event_skins(Path(folder))
        with Game(binary, Path(folder), "--size", SIZE, now=START_TIME + offset) as game:
            run_steps(game, "first_match")
            game.wait_for("the event", lambda dump: dump["probes"]["eventphase"] == "Active")
            settle(game)
            shot = work / "board_banner.png"
            game.run("frames 60", f"screenshot {shot}")
            crop(shot, *BOSS, work / f"picture{skins[-1]}.png")
            for skin in skins:
                game.click("Skins")
                game.click(EVENT_CATEGORY)
                find_cell(game, f"Skin{skin}")
                game.run("frames 30", "tap Use", "frames 30")
                # Wearing a skin goes back to the main menu.
                game.reach("onEndMenu", "Back")
                settle(game)
                game.run(f"press {PLAY[0]} {PLAY[1]}", "release")
                game.wait_for("a match", lambda dump: dump["probes"]["state"] == "inGame")
                shot = work / f"match{skin}.png"
                # Past the blinking of a snake that has just come in.
                game.run("frames 150", f"screenshot {shot}")
                crop(shot, *centred(PLAYER, MATCH), work / f"worn{skin}.png")
                run_steps(game, "die")
                run_steps(game, "to_menu")
                settle(game)


def main():
    parser = Parser()
    parser.add_argument("binary", help="a build of wrigglehall")
    parser.add_argument("output", nargs="?", type=Path, default=ROOT / "docs/event_skins.jpg")
    options = parser.parse_args()
    if not (shutil.which("convert") and shutil.which("montage")):
        sys.exit("event_skin_sheet.py puts the sheet together with ImageMagick, which is not installed: "
                 "sudo apt-get install imagemagick")
    binary, output = options.binary, options.output
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        tiles = []
        for _, offset, skins in THEMES:
            pictures(binary, offset, skins, work)
            worn(binary, offset, skins, work)
        # A row for each rung of the ladder, the boss last; in each theme's column its picture, then the match.
        for rung in range(4):
            for _, _, skins in THEMES:
                tiles += [str(work / f"picture{skins[rung]}.png"), str(work / f"worn{skins[rung]}.png")]
        subprocess.run(["montage", *tiles, "-tile", "6x4", "-geometry", "180x180+4+4", "-background", "#0d0b24",
                        "-quality", "82", str(output)], check=True)


if __name__ == "__main__":
    main()
