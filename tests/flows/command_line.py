"""Whatever keeps the game or its back end from running is said in one clear line, with an exit code:
command_line.py BINARY BACKEND_BINARY"""

import os
import shutil
import socket
import subprocess
import sys
from pathlib import Path

from game import Game, main, read_command_line, require

read_command_line()
BINARY = Path(sys.argv[1])
BACKEND = Path(sys.argv[2])
ASSETS = Path(__file__).resolve().parents[2] / "assets"
WITHOUT_DISPLAY = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}


def said(options, script="", binary=BINARY, env=WITHOUT_DISPLAY):
    """The exit code and the lines on standard error that name the program."""
    try:
        run = subprocess.run([binary, *map(str, options)], input=script, text=True, capture_output=True, env=env,
                             timeout=120)
    except subprocess.TimeoutExpired:
        require(False, f"{binary.name} {options} {script!r}: it went on")
    return run.returncode, [line for line in run.stderr.splitlines() if line.startswith(f"{binary.name}:")]


def expect_refusal(words, options, script="", binary=BINARY, code=(1, 2), env=WITHOUT_DISPLAY):
    exit_code, lines = said(options, script, binary, env)
    require(exit_code in code and len(lines) == 1 and words in lines[0],
            f"{binary.name} {options} {script!r}: expected {words!r}, got {exit_code} and {lines}")


def check_backend(folder):
    usage = [(["--bogus", "--data-dir", folder], "not expected: --bogus (see --help)"),
             (["--bogus"], "not expected: --bogus (see --help)"),
             ([], "--data-dir is required (see --help)"),
             (["--data-dir", folder, "--port", "abc"], 'expected a whole number from 0 to 65535, not "abc"'),
             (["--data-dir", folder, "--port", "70000"], "from 0 to 65535"),
             (["--data-dir", folder, "--now", "soon"], "--now: expected a whole number"),
             (["--data-dir", folder, "--seed", "-1"], "--seed: expected a whole number"),
             (["--data-dir", folder, "--data-dir", folder], "--data-dir is given 2 times; give it once (see --help)")]
    for options, words in usage:
        expect_refusal(words, options, binary=BACKEND, code=(2,))
    version = subprocess.run([BACKEND, "--version"], capture_output=True, text=True)
    require(version.returncode == 0 and version.stdout.startswith("wrigglehall-backend "), f"version: {version}")
    help_text = subprocess.run([BACKEND, "--help"], capture_output=True, text=True).stdout
    require("Usage: wrigglehall-backend [OPTIONS]" in help_text and "--data-dir DIR" in help_text and
            "--port PORT" in help_text and "REQUIRED" not in help_text and "[0 - 65535]" not in help_text,
            f"help:\n{help_text}")
    with socket.socket() as taken:
        taken.bind(("127.0.0.1", 0))
        taken.listen()
        port = taken.getsockname()[1]
        expect_refusal(f"cannot listen on 127.0.0.1:{port}: the port is in use", ["--data-dir", folder, "--port", port],
                       binary=BACKEND, code=(1,))
    # A data folder that cannot be written is named, with what to do.
    plain = folder.parent / "plainfile"
    plain.touch()
    expect_refusal(f"cannot write to the data folder {plain}: Not a directory. Choose another with --data-dir.",
                   ["--data-dir", plain], binary=BACKEND, code=(1,))
    locked = folder.parent / "locked-backend"
    locked.mkdir()
    if set_writable(locked, False):
        try:
            expect_refusal(f"cannot write to the data folder {locked}: ", ["--data-dir", locked], binary=BACKEND,
                           code=(1,))
            expect_refusal("Choose another with --data-dir.", ["--data-dir", locked / "sub"], binary=BACKEND,
                           code=(1,))
        finally:
            set_writable(locked, True)


def set_writable(path, writable):
    """Whether it could be done: permissions do not stop root, so there the folder is made immutable instead."""
    if os.geteuid() != 0:
        path.chmod(0o700 if writable else 0o500)
        return True
    return subprocess.run(["chattr", "-i" if writable else "+i", path], capture_output=True).returncode == 0


def check(folder):
    check_backend(folder / "backend")
    scripted = ["--headless", "--script", "-", "--data-dir", folder / "data"]
    expect_refusal("--colour", ["--colour"])
    expect_refusal("WxH", ["--size", "big"])
    expect_refusal('--now: expected a whole number from 0 to 7000000000, not "abc"', ["--now", "abc"])
    expect_refusal('--seed: expected a whole number from 0 to 18446744073709551615, not "abc"', ["--seed", "abc"])
    expect_refusal("--data-dir is given 2 times; give it once (see --help)", ["--data-dir", "a", "--data-dir", "b"])
    expect_refusal("the game needs a desktop session", ["--data-dir", folder / "data"])
    require(not (folder / "data").exists(), "a launch without a display left its data folder behind")
    no_fonts = folder / "fonts.conf"
    no_fonts.write_text("<?xml version='1.0'?>\n<fontconfig></fontconfig>\n")
    expect_refusal("install the package fonts-quicksand", ["--data-dir", folder / "data"],
                   env=dict(WITHOUT_DISPLAY, FONTCONFIG_FILE=str(no_fonts)))

    # A relative XDG_DATA_HOME is not taken: the default data folder, which --help shows, stays below HOME.
    help_text = subprocess.run([BINARY, "--help"], capture_output=True, text=True,
                               env=dict(os.environ, XDG_DATA_HOME="relative", HOME="/home/someone")).stdout
    require("/home/someone/.local/share/wrigglehall" in help_text, f"help with a relative XDG_DATA_HOME:\n{help_text}")

    # What the game can go on without, it tells the player on the terminal all the same.
    (folder / "given").mkdir()
    (folder / "given/settings.json").write_text("")
    exit_code, lines = said(["--headless", "--script", "-", "--data-dir", folder / "given"], "frames 1\n")
    require(exit_code == 0 and any("settings.json cannot be used" in line for line in lines),
            f"an empty settings.json: {exit_code} {lines}")
    (folder / "given/settings.json").write_text("{}")
    exit_code, lines = said(["--headless", "--script", "-", "--data-dir", folder / "given", "--backend",
                             "http://127.0.0.1:9"], "frames 1\n")
    require(exit_code == 0 and any("has no keys for http://127.0.0.1:9" in line for line in lines),
            f"--backend without keys: {exit_code} {lines}")
    # That one line says it all: what fails for want of the keys stays in the log.
    run = subprocess.run([BINARY, "--headless", "--script", "-", "--data-dir", folder / "given", "--backend",
                          "http://127.0.0.1:9"], input="frames 1\n", text=True, capture_output=True,
                         env=WITHOUT_DISPLAY, timeout=120)
    require("is invalid" not in run.stderr, f"--backend without keys says more:\n{run.stderr}")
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
