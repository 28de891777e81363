"""Runs the real binary under its script driver, for the checks in this folder."""

import argparse
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import __main__

START_TIME = 1_800_000_000
BREADCRUMB_BODY = re.compile(r' *["}]')


class Failure(Exception):
    pass


class GameEnded(Failure):
    pass


def require(holds, reason):
    if not holds:
        raise Failure(reason)


class Game:
    """One launch. Leaving the `with` block quits it as closing the window would, and checks its exit code."""

    def __init__(self, binary, data, *options, seed=1, now=START_TIME, headless=True):
        self._log = tempfile.TemporaryFile("w+", errors="replace")
        # The whole log on standard error, for the checks that read it and for the failures' messages.
        command = [binary, "--script", "-", "--data-dir", data, "--seed", seed, "--now", now, "--verbose", *options]
        command += ["--headless"] if headless else []
        self.process = subprocess.Popen([str(word) for word in command], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self._log, encoding="utf-8")

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        if kind:
            self.process.kill()
        code = self.close()
        require(kind or code == 0, f"the game ended with {code}\n{self.log_tail()}")

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        return self.process.wait()

    def send(self, *commands):
        """Does not wait for the commands to run."""
        try:
            self.process.stdin.write("".join(command + "\n" for command in commands))
            self.process.stdin.flush()
        except BrokenPipeError:
            raise GameEnded(f"the game has ended\n{self.log_tail()}") from None

    def run(self, *commands, probes=()):
        """Runs the commands and gives the dump after them: the probes named, or without names every probe but those
        that a dump holds only when named."""
        self.send(*commands, " ".join(("dump", *probes)))
        line = self.process.stdout.readline()
        if not line.endswith("\n"):
            raise GameEnded(f"the game ended with {self.process.wait()}\n{self.log_tail()}")
        return json.loads(line)

    def wait_for(self, what, holds, seconds=30):
        """Runs frames until `holds(dump)`."""
        for _ in range(seconds * 10):
            dump = self.run("frames 6")
            if holds(dump):
                return dump
        raise Failure(f"no {what} after {seconds} seconds: {dump}\n{self.log_tail()}")

    def click(self, name):
        """Waits for the button, and for the screen to stop moving and guarding against double taps; then taps it."""
        self.wait_for(f"button {name}", lambda dump: name.split("/")[-1] in dump["buttons"])
        return self.run("frames 45", f"tap {name}")

    def reach(self, state, *buttons):
        """Taps whichever of the buttons comes up, until the game is in that state."""
        def offered(dump):
            return next((name for name in buttons if name in dump["buttons"]), None)

        for _ in range(30):
            dump = self.wait_for(f"way to {state}", lambda dump: dump["probes"]["state"] == state or offered(dump))
            if dump["probes"]["state"] == state:
                return dump
            if name := offered(self.run("frames 45")):
                self.run(f"tap {name}")
        raise Failure(f"tapping does not lead to {state}: {dump}")

    def log(self):
        self._log.seek(0)
        return self._log.read()

    def log_tail(self):
        lines = [line for line in self.log().splitlines() if not BREADCRUMB_BODY.match(line)]
        errors = [line for line in lines[:-25] if line.startswith("error")]
        return "\n".join(errors[:10] + lines[-25:])

    def resident_megabytes(self):
        pages = int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1])
        return pages * 4096 / 2**20


class Parser(argparse.ArgumentParser):
    """The options of a check that takes more than its arguments, described by the check's own text. A mistake is
    said in one line."""

    read = False

    def __init__(self):
        super().__init__(description=__main__.__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)

    def parse_args(self, args=None, namespace=None):
        Parser.read = True
        words = sys.argv[1:] if args is None else list(args)
        # argparse names a missing argument before an option it does not know, which hides the mistake made.
        if unknown := self.unknown_option(words):
            self.error(f"unrecognized arguments: {unknown}")
        return super().parse_args(words, namespace)

    def unknown_option(self, words):
        """The first option, before any "--", that no argument of this parser takes, even abbreviated; none when --help
        is asked for, which goes first."""
        words = words[: words.index("--")] if "--" in words else words
        if any(word in ("-h", "--help") for word in words):
            return None
        options = (word for word in words if word.startswith("-") and not re.fullmatch(r"-|-\d.*", word))
        known = self._option_string_actions
        return next((word for word in options if not any(name.startswith(word.split("=")[0]) for name in known)), None)

    def error(self, message):
        self.exit(2, f"{self.prog}: {message}; --help shows the usage\n")


def read_command_line():
    """Answers --help with the check's own text, and refuses an option or a wrong number of arguments in one line. The
    text's first paragraph ends in the usage: the script's name and its arguments, the optional ones in brackets."""
    name = Path(sys.argv[0]).name
    text = (__main__.__doc__ or name).strip()
    first = " ".join(text.split("\n\n", 1)[0].split())
    usage = first[first.find(name):] if name in first else name
    words = usage.split()[1:]
    required, optional = sum(not word.startswith("[") for word in words), sum(word.startswith("[") for word in words)
    given = sys.argv[1:]
    if any(word in ("-h", "--help") for word in given):
        print(text)
        raise SystemExit(0)
    if unknown := next((word for word in given if word.startswith("-")), None):
        refuse(f"{name}: unknown option {unknown}; usage: {usage}")
    if not required <= len(given) <= required + optional:
        refuse(f"{name}: {len(given)} arguments given; usage: {usage}")


def refuse(message):
    """A mistake in the command line: one line, and the exit code of argparse's refusals."""
    print(message, file=sys.stderr)
    raise SystemExit(2)


def main(check):
    """Runs `check(folder)` in a fresh folder, and turns a Failure into a message and an exit code."""
    if not Parser.read:
        read_command_line()
    try:
        with tempfile.TemporaryDirectory(prefix="wrigglehall-") as folder:
            check(Path(folder))
    except Failure as failure:
        raise SystemExit(f"FAILED: {failure}") from None
