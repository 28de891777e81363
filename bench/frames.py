"""The instructions of each frame of a match benchmark's minute, counted under callgrind: which frames are the slowest
and what they do.

    python3 bench/frames.py BINARY [--benchmark Match/typical] [--worst 10] [--functions 12]

Counts are those of the thread that runs the frames, the workers left out (a frame waits for them). Prints the median,
the 99th percentile and the slowest frames, each with the game's functions that took the most of it, inclusive.
"""

import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "flows"))
from game import Parser  # noqa: E402

SUMMARY = re.compile(r"^summary: (\d+)", re.MULTILINE)
INCLUSIVE = re.compile(r"^\s*([\d,]+) \([\s\d.]+%\)\s+\S*?:((?:game|engine)::\S+?)\(")


def frame_counts(binary, benchmark, folder):
    """Frame number to its instructions. The first dump is the start-up and warm-up."""
    subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes", f"--callgrind-out-file={folder}/frame",
                    binary, f"--benchmark_filter=^{re.escape(benchmark)}(/|$)", "--benchmark_repetitions=1",
                    "--benchmark_min_time=0"], env={**os.environ, "WRIGGLEHALL_FRAME_COUNTS": "1"},
                   capture_output=True, check=True)
    counts = {}
    for path in glob.glob(f"{folder}/frame.*-01"):
        part = int(re.search(r"frame\.(\d+)-01$", path).group(1))
        if part >= 2:
            counts[part - 2] = int(SUMMARY.search(open(path).read()).group(1))
    return counts


def heaviest(folder, frame, functions):
    run = subprocess.run(["callgrind_annotate", "--inclusive=yes", f"{folder}/frame.{frame + 2}-01"],
                         capture_output=True, text=True, check=True)
    found = []
    for line in run.stdout.splitlines():
        match = INCLUSIVE.match(line)
        if match and match.group(2) not in ("engine::Engine::RunFrame", "engine::World::RunFrame"):
            found.append(f"{match.group(2)} {int(match.group(1).replace(',', '')) / 1e3:.0f}K")
    return found[:functions]


def main():
    parser = Parser()
    parser.add_argument("binary")
    parser.add_argument("--benchmark", default="Match/typical", help="the match benchmark to count")
    parser.add_argument("--worst", type=int, default=10, help="how many of the slowest frames to show")
    parser.add_argument("--functions", type=int, default=12, help="how many functions to show for each")
    arguments = parser.parse_args()
    if not os.access(arguments.binary, os.X_OK):
        parser.error(f"{arguments.binary} is not a build of wrigglehall-bench")
    if shutil.which("valgrind") is None:
        sys.exit("frames.py counts instructions under valgrind, which is not installed: sudo apt-get install valgrind")
    with tempfile.TemporaryDirectory() as folder:
        counts = frame_counts(arguments.binary, arguments.benchmark, folder)
        ordered = sorted(counts.values())
        print(f"{len(ordered)} frames, in thousands of instructions: median {statistics.median(ordered) / 1e3:.0f}, "
              f"99th percentile {ordered[len(ordered) * 99 // 100] / 1e3:.0f}, slowest {ordered[-1] / 1e3:.0f}")
        for frame in sorted(counts, key=counts.get, reverse=True)[:arguments.worst]:
            print(f"frame {frame}: {counts[frame] / 1e3:.0f}K: {', '.join(heaviest(folder, frame, arguments.functions))}")


if __name__ == "__main__":
    main()
