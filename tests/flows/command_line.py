"""Whatever keeps the game from running is said in one clear line, with an exit code: command_line.py BINARY"""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from game import Game, main, require

BINARY = Path(sys.argv[1])
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def expect_refusal(words, options, script="", binary=BINARY):
    without_display = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
    try:
        run = subprocess.run([binary, *map(str, options)], input=script, text=True, capture_output=True,
                             env=without_display, timeout=120)
    except subprocess.TimeoutExpired:
        require(False, f"{options} {script!r}: expected {words!r}, but the game went on")
    said = [line for line in run.stderr.splitlines() if line.startswith("wrigglehall:")]
    require(run.returncode in (1, 2) and len(said) == 1 and words in said[0],
            f"{options} {script!r}: expected {words!r}, got {run.returncode} and\n{run.stderr}")


def set_writable(path, writable):
    """Whether it could be done: permissions do not stop root, so there the folder is made immutable instead."""
    if os.geteuid() != 0:
        path.chmod(0o700 if writable else 0o500)
        return True
    return subprocess.run(["chattr", "-i" if writable else "+i", path], capture_output=True).returncode == 0


def check(folder):
    scripted = ["--headless", "--script", "-", "--data-dir", folder / "data"]
    expect_refusal("--colour", ["--colour"])
    expect_refusal("WxH", ["--size", "big"])
    expect_refusal("--headless", ["--data-dir", folder / "data"])
    require(not (folder / "data").exists(), "a launch without a display left its data folder behind")
    expect_refusal("cannot read the script", ["--headless", "--script", folder / "none"])
    expect_refusal('script:2: dance: there is no command "dance"', scripted, "frames 1\ndance\n")
    expect_refusal("script:1: expect errors 7: errors is 0", scripted, "expect errors 7\n")
    expect_refusal("after 0.5 seconds", scripted, "until score 9 0.5\n")
    expect_refusal("Nothing", scripted, "tap Nothing\n")
    expect_refusal("the clock only moves forward", scripted, "clock -60\n")
    expect_refusal("the clock only moves forward", scripted, "clock +-60\n")

    (folder / "file").touch()
    expect_refusal("cannot write to the data folder", ["--headless", "--data-dir", folder / "file/data"])
    saves = folder / "locked/Saves"
    saves.mkdir(parents=True)
    if set_writable(saves, False):
        try:
            expect_refusal("cannot write to Saves in the data folder", ["--headless", "--data-dir", folder / "locked"])
        finally:
            set_writable(saves, True)
    else:
        print("command_line.py: this file system cannot lock a folder; that refusal is not tried")
    with Game(BINARY, folder / "data") as first:
        first.run("frames 1")
        expect_refusal("in use by another game", scripted)

    # The game finds its assets beside its binary.
    copy = Path(shutil.copy(BINARY, folder))
    expect_refusal("assets/project.xml", scripted, binary=copy)
    shutil.copytree(ASSETS, folder / "assets")
    (folder / "assets/scenes/main.xml").write_text("<scene>\n<object>\n<Gizmo/>\n</object>\n</scene>")
    expect_refusal("scenes/main.xml:3: there is no component Gizmo", scripted, "frames 1200\n", binary=copy)


main(check)
