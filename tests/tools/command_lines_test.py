#!/usr/bin/env python3
"""Every tool, benchmark script and flow answers --help with its usage and exit 0, and refuses an option that it does
not know in one line, before it starts any work."""

import pathlib
import subprocess
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
PYTHON = [sys.executable, "-B"]
# Modules that the flows import, which run nothing of their own.
FLOW_MODULES = {"game.py", "live_event_steps.py"}

COMMANDS = [
    [ROOT / "tools/fuzz"],
    [ROOT / "tools/format"],
    [ROOT / "tools/check-layers"],
    [ROOT / "tools/check-sizes"],
    [*PYTHON, ROOT / "bench/frames.py"],
    [*PYTHON, ROOT / "bench/window_rates.py"],
    [*PYTHON, ROOT / "bench/compare.py"],
    [*PYTHON, ROOT / "tools/backend_load.py"],
    [*PYTHON, ROOT / "tools/slow_clients.py"],
    [*PYTHON, ROOT / "tools/screens.py"],
    [*PYTHON, ROOT / "tools/event_skin_sheet.py"],
    [*PYTHON, ROOT / "tools/make_art.py"],
    [*PYTHON, ROOT / "tools/make_audio.py"],
] + [[*PYTHON, flow] for flow in sorted((ROOT / "tests/flows").glob("*.py")) if flow.name not in FLOW_MODULES]


def run(command, *words):
    # A tool that took the word for work would start a build or reformat the tree; the time-out ends that.
    return subprocess.run([*map(str, command), *words], capture_output=True, text=True, timeout=60, cwd=ROOT)


class CommandLines(unittest.TestCase):
    def test_help_gives_the_usage(self):
        for command in COMMANDS:
            with self.subTest(command[-1].name):
                done = run(command, "--help")
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertIn(command[-1].name, done.stdout)

    def test_an_unknown_option_is_refused_in_one_line_that_names_it(self):
        # Alone, where a missing argument could be named instead, and with an argument after it.
        for words in [["--no-such-option"], ["--no-such-option=1", "no-such-file"]]:
            for command in COMMANDS:
                with self.subTest(command[-1].name, words=words):
                    done = run(command, *words)
                    self.assertEqual(done.returncode, 2, done.stderr)
                    self.assertEqual(done.stdout, "")
                    self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                    self.assertIn(words[0], done.stderr)


if __name__ == "__main__":
    unittest.main()
