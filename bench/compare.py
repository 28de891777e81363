"""Two builds of wrigglehall-bench side by side: instructions counted under callgrind, and wall time in turns.

    python3 bench/compare.py BEFORE AFTER [--jobs 3] [--rounds 3] [--repetitions 3] [--cpu 2] [--no-counts] [--no-times]
                              [--filter PATTERN] [--cache FILE]

Counts: each benchmark alone, once, with one repetition and no minimum time, so that both sides do the same work (the
matches their fixed minute of frames after the warm-up); a figure is the millions of instructions of the whole
process less those of a run that matches no benchmark (the start-up). The Sprites rows are taken twice and the second
run kept, since the first after a build also fills the software renderer's shader cache. `--jobs` runs that many
under callgrind at once; the counts do not depend on the load.

Wall time: both binaries pinned to one core, taking turns for `--rounds` rounds of `--repetitions` repetitions; each
figure is the median of the rounds' medians, in milliseconds. For a match, also its slowest frame in each round: as
timed, and by each frame's fastest over the round's repetitions, which leaves out the machine's hitches.

Then the dump against a match frame on AFTER: instructions inside the script driver's dump, over its 600 dumps, and
inside the measured minute of `Match/typical`, over its 3600 frames.
"""

import concurrent.futures
import functools
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "flows"))
from game import Parser  # noqa: E402

COLLECTED = re.compile(r"Collected : (\d+)")
NOTHING = "^nothing$"
# The median over the repetitions of each round of a match's slowest frame, as timed, and by each frame's fastest over
# the repetitions so far, which takes out the machine's hitches.
WORST = {}
WORST_WORK = {}
# Callgrind keeps off the core of the timed runs.
OTHER_CPUS = ""


def escaped(name):
    """For the benchmark library's regular expressions, which take no escapes of plain characters."""
    return re.sub(r"([.^$|()\[\]{}*+?\\])", r"\\\1", name)


@functools.cache
def names(binary):
    listed = subprocess.run([binary, "--benchmark_list_tests"], capture_output=True, text=True, check=True).stdout
    return [line.split("/iterations")[0].split("/process_time")[0] for line in listed.splitlines() if line]


def instructions(binary, name, *options):
    """The instructions that callgrind collected, in millions."""
    with tempfile.NamedTemporaryFile() as out:
        run = subprocess.run(["taskset", "-c", OTHER_CPUS, "valgrind", "--tool=callgrind", f"--callgrind-out-file={out.name}", *options, binary,
                              f"--benchmark_filter=^{escaped(name)}(/|$)" if name != NOTHING else
                              f"--benchmark_filter={NOTHING}", "--benchmark_repetitions=1",
                              "--benchmark_min_time=0"], capture_output=True, text=True)
    found = COLLECTED.findall(run.stderr)
    # A benchmark that dies still leaves callgrind's count of what ran up to then, which is no figure.
    if run.returncode != 0 or not found:
        raise RuntimeError(f"{binary} {name}: no count (exit {run.returncode})\n{run.stderr[-2000:]}")
    return int(found[-1]) / 1e6


def counts(binaries, rows, jobs, cache_path):
    """A cache, when given, keeps the counts of a binary that has not changed since, for a later run."""
    cache = json.loads(open(cache_path).read()) if cache_path and os.path.exists(cache_path) else {}

    def key(binary, name):
        facts = os.stat(binary)
        return f"{os.path.realpath(binary)} {facts.st_size} {facts.st_mtime_ns} {name}"

    # The renderer's shader cache is shared: two Sprites runs at once would both fill it.
    sprites = threading.Lock()

    def count(binary, name):
        if key(binary, name) not in cache:
            if name.startswith("Sprites/"):
                with sprites:
                    instructions(binary, name)
                    cache[key(binary, name)] = instructions(binary, name)
            else:
                cache[key(binary, name)] = instructions(binary, name)
            if cache_path:
                with open(cache_path, "w") as out:
                    json.dump(cache, out)
        return cache[key(binary, name)]

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        # The longest first, so that they do not finish last.
        order = sorted(((binary, name) for binary in binaries for name in rows + [NOTHING]),
                       key=lambda job: not job[1].startswith("Match/giant"))
        futures = {job: pool.submit(count, *job) for job in order if job[1] == NOTHING or job[1] in names(job[0])}
        found = {job: future.result() for job, future in futures.items()}
    return {(binary, name): value - found[(binary, NOTHING)] for (binary, name), value in found.items()
            if name != NOTHING}


def wall_times(binaries, rows, rounds, repetitions, cpu):
    medians = {}
    for _ in range(rounds):
        for binary in binaries:
            run = subprocess.run(["taskset", "-c", str(cpu), binary, f"--benchmark_repetitions={repetitions}",
                                  f"--benchmark_filter={'|'.join(escaped(name) for name in rows)}",
                                  "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
                                 capture_output=True, text=True, check=True)
            for entry in json.loads(run.stdout)["benchmarks"]:
                # One repetition has no aggregates: its only run is its median.
                wanted = "iteration" if repetitions == 1 else "aggregate"
                if entry.get("run_type") != wanted or (wanted == "aggregate" and entry["aggregate_name"] != "median"):
                    continue
                name = entry["run_name"].split("/iterations")[0].split("/process_time")[0]
                scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[entry["time_unit"]]
                medians.setdefault((binary, name), []).append(entry["real_time"] * scale)
                if "worst_ms" in entry:
                    WORST.setdefault((binary, name), []).append(entry["worst_ms"])
                if "worst_work_ms" in entry:
                    WORST_WORK.setdefault((binary, name), []).append(entry["worst_work_ms"])
            print(f"round done: {binary}", file=sys.stderr, flush=True)
    return {key: statistics.median(values) for key, values in medians.items() if key[1] in rows}


def inside(binary, name, function):
    return instructions(binary, name, f"--toggle-collect={function}")


def change(before, after):
    return f"{(after / before - 1) * 100:+.1f}%" if before and after else ""


def main():
    parser = Parser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--cpu", type=int, default=2)
    parser.add_argument("--no-counts", action="store_true")
    parser.add_argument("--no-times", action="store_true")
    parser.add_argument("--cache", help="a file that keeps the counts of unchanged binaries from one run to the next")
    parser.add_argument("--filter", default="", help="only the benchmarks whose names match")
    arguments = parser.parse_args()
    for binary in (arguments.before, arguments.after):
        if not os.access(binary, os.X_OK):
            parser.error(f"{binary} is not a build of wrigglehall-bench")
    if not arguments.no_counts and shutil.which("valgrind") is None:
        sys.exit("compare.py counts instructions under valgrind, which is not installed: sudo apt-get install valgrind, "
                 "or give --no-counts")
    binaries = [arguments.before, arguments.after]
    rows = [name for name in names(arguments.after) if re.search(arguments.filter, name)]
    global OTHER_CPUS
    OTHER_CPUS = ",".join(str(cpu) for cpu in sorted(os.sched_getaffinity(0) - {arguments.cpu}))

    with concurrent.futures.ThreadPoolExecutor(1) as side:
        counted = side.submit(
            lambda: {} if arguments.no_counts else counts(binaries, rows, arguments.jobs, arguments.cache))
        timed = {} if arguments.no_times else wall_times(binaries, rows, arguments.rounds, arguments.repetitions,
                                                         arguments.cpu)
        found = counted.result()

    print("| benchmark | before (M) | after (M) | change | before (ms) | after (ms) | change |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name in rows:
        before, after = found.get((arguments.before, name)), found.get((arguments.after, name))
        slow, fast = timed.get((arguments.before, name)), timed.get((arguments.after, name))
        print(f"| `{name}` | {f'{before:,.1f}' if before else ''} | {f'{after:,.1f}' if after else ''} | "
              f"{change(before, after)} | {f'{slow:.3g}' if slow else ''} | {f'{fast:.3g}' if fast else ''} | "
              f"{change(slow, fast)} |")

    for (binary, name), rounds in WORST.items():
        if binary == arguments.after:
            before = ", ".join(f"{ms:.2f}" for ms in WORST.get((arguments.before, name), []))
            print(f"\nThe slowest frame of `{name}` in each round: {before} ms before, "
                  f"{', '.join(f'{ms:.2f}' for ms in rounds)} ms after")
            work = {side: ", ".join(f"{ms:.3f}" for ms in WORST_WORK.get((side, name), []))
                    for side in binaries}
            if work[arguments.after]:
                before = f"{work[arguments.before]} ms" if work[arguments.before] else "not measured"
                print(f"By each frame's fastest over the repetitions: {before} before, {work[arguments.after]} ms after")

    if not arguments.no_counts and "Script/dump" in rows:
        dump = inside(arguments.after, "Script/dump", "wrigglehall::ScriptDriver::Dump*") / 600
        frame = inside(arguments.after, "Match/typical", "*RunningMatch::Measure*") / 3600
        print(f"\nA dump: {dump * 1e3:,.0f} thousand instructions; a match frame: {frame * 1e3:,.0f} thousand")


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"compare.py: {error}")
