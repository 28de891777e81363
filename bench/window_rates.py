"""Frame rates of the menus and of a match in a real window, and how soon the main menu shows.

    python3 bench/window_rates.py BINARY [BINARY...] [--sizes 1280x720,2560x1440] [--rounds 3] [--frames 300]

Runs under Xvfb (it starts one of its own), so the picture is drawn in software. Each binary gets a data folder of its
own in which a first match has been played, so that its launches open on the main menu. Then, for each size and each
round, the binaries take turns: each launches, and its script times a run of frames on the main menu, the skin menu,
the board and in a match. The clock is the script driver's virtual one, which draws every frame as soon as the last is
done, so the rate is how fast the game can draw. Every figure is the median of the rounds. With --cpu N each game is
pinned to that core. Each launch also counts the frames and the seconds from the start to the first frame of the
main menu.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "flows"))
from game import Game, Parser  # noqa: E402
from run_flow import play_a_match, run_steps  # noqa: E402

SCREENS = ("main", "skins", "board", "match")


def start_display():
    display = f":{os.getpid() % 500 + 100}"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "2560x1440x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    os.environ["DISPLAY"] = display
    return server


def prepare(binary, folder):
    """A data folder whose player has been through the tutorial and one match."""
    with Game(binary, folder) as game:
        run_steps(game, "first_match")


def timed(game, frames):
    """Seconds for the frames, from the game's own side of the pipe."""
    game.run("frames 5")
    start = time.perf_counter()
    game.run(f"frames {frames}")
    return time.perf_counter() - start


def rates(binary, folder, size, frames, cpu):
    found = {}
    launched = time.perf_counter()
    with Game(binary, folder, "--size", size, headless=False) as game:
        if cpu is not None:
            subprocess.run(["taskset", "-pc", str(cpu), str(game.process.pid)], check=True, capture_output=True)
        # Frame by frame, so that the count is the menu's own first frame.
        dump = game.run("until state onEndMenu 60")
        found["launch"] = (dump["frame"], time.perf_counter() - launched)
        game.wait_for("Play", lambda dump: "Play" in dump["buttons"])
        game.run("frames 60")
        found["main"] = frames / timed(game, frames)
        found["drawn main"] = game.run()["probes"].get("drawn", "")

        game.click("Skins")
        game.wait_for("skin menu", lambda dump: dump["probes"]["state"] == "onSkinMenu")
        game.run("frames 60")
        found["skins"] = frames / timed(game, frames)
        found["drawn skins"] = game.run()["probes"].get("drawn", "")
        game.run("key Escape")
        game.wait_for("main menu", lambda dump: dump["probes"]["state"] == "onEndMenu")

        game.click("Settings")
        game.click("Leaderboard")
        game.run("until state onLeaderboardMenu")
        game.run("frames 90")
        found["board"] = frames / timed(game, frames)
        found["drawn board"] = game.run()["probes"].get("drawn", "")
        for _ in range(5):
            if game.run("key Escape", "frames 60")["probes"]["state"] == "onEndMenu":
                break

        game.reach("inGame", "Close", "StoreClose", "Play", "Next", "AlertAccept")
        game.run("frames 120")
        found["match"] = frames / timed(game, frames)
        found["drawn match"] = game.run()["probes"].get("drawn", "")
    return found


def main():
    parser = Parser()
    parser.add_argument("binaries", nargs="+")
    parser.add_argument("--sizes", default="1280x720,2560x1440", help="window sizes, comma-separated")
    parser.add_argument("--rounds", type=int, default=3, help="rounds whose median is shown")
    parser.add_argument("--frames", type=int, default=300, help="frames timed on each screen")
    parser.add_argument("--cpu", type=int, help="the core to pin each game to")
    arguments = parser.parse_args()
    for binary in arguments.binaries:
        if not os.access(binary, os.X_OK):
            parser.error(f"{binary} is not a build of wrigglehall")
    if shutil.which("Xvfb") is None:
        sys.exit("window_rates.py draws under Xvfb, which is not installed: sudo apt-get install xvfb")

    server = start_display()
    work = Path(tempfile.mkdtemp())
    try:
        folders = []
        for index, binary in enumerate(arguments.binaries):
            folder = work / f"prepared{index}"
            prepare(binary, folder)
            folders.append(folder)
        results = {}
        for size in arguments.sizes.split(","):
            for _ in range(arguments.rounds):
                for binary, folder in zip(arguments.binaries, folders):
                    run = work / "run"
                    shutil.rmtree(run, ignore_errors=True)
                    shutil.copytree(folder, run)
                    found = rates(binary, run, size, arguments.frames, arguments.cpu)
                    results.setdefault((binary, size), []).append(found)
                    print(binary, size, found, file=sys.stderr, flush=True)

        print("| binary | size | " + " | ".join(f"{screen} fps" for screen in SCREENS) +
              " | menus / match | launch frames | launch s |")
        print("|---|---|" + "---:|" * (len(SCREENS) + 3))
        for (binary, size), runs in results.items():
            median = {key: statistics.median(run[key] for run in runs) for key in SCREENS}
            slowest = min(median[screen] for screen in SCREENS[:-1]) / median["match"]
            frames = statistics.median(run["launch"][0] for run in runs)
            seconds = statistics.median(run["launch"][1] for run in runs)
            print(f"| {binary} | {size} | " + " | ".join(f"{median[key]:.0f}" for key in SCREENS) +
                  f" | {slowest:.2f} | {frames:.0f} | {seconds:.2f} |")
            print("   drawn:", {key: runs[-1][f"drawn {key}"] for key in SCREENS}, file=sys.stderr)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
