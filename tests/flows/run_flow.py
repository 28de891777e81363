"""Plays a .flow file: run_flow.py BINARY FLOW

A flow is a script (docs/scripts.md) with a few more words:

  launch [OPTION...]   quit, if running, and start the game on the flow's data folder
  click NAME           wait for that button, then tap it
  reach STATE NAME...  tap whichever of these buttons comes up, until the game is in that state
  see TEXT             wait for a text that contains this
  include NAME         the lines of steps/NAME.flow
  new profile NAME     wait for a profile id not seen before, under the device's random account; `$NAME` stands
                       for it in later lines

Every launch must end without an error in the log, and without the back end's keys or the stored login in it.
"""

import json
import re
import sys
from contextlib import ExitStack
from pathlib import Path

from game import Failure, Game, main, require

STEPS = Path(__file__).parent / "steps"


def lines_of(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        word, _, rest = line.strip().partition(" ")
        if word == "include":
            yield from lines_of(STEPS / f"{rest}.flow")
        elif word and not word.startswith("#"):
            yield f"{path.name}:{number}", word, rest


RANDOM_ID = re.compile("[0-9a-f]{32}-[0-9]+")


def new_profile(game, name, names):
    """A new stand-in profile's id begins with 128 random bits, so no one can guess it and sign in as that player."""
    def is_new(dump):
        return dump["probes"]["profile"] not in ("", "unset", *names.values())

    profile = game.wait_for("new profile", is_new)["probes"]["profile"]
    require(RANDOM_ID.fullmatch(profile), f"the profile id {profile} is no random one")
    names[name] = profile


def run_line(game, word, rest, names=None):
    names = {} if names is None else names
    for name, value in names.items():
        rest = rest.replace(f"${name}", value)
    if word == "new":
        kind, _, name = rest.partition(" ")
        require(kind == "profile" and name, f"new {rest}: only a profile")
        new_profile(game, name, names)
    elif word == "click":
        game.click(rest)
    elif word == "reach":
        game.reach(*rest.split())
    elif word == "see":
        game.wait_for(f"text {rest!r}", lambda dump: any(rest in text for text in dump["texts"]))
    else:
        game.run(f"{word} {rest}")


def run_steps(game, name):
    """Lets the other checks share the flows' steps."""
    for _, word, rest in lines_of(STEPS / f"{name}.flow"):
        run_line(game, word, rest)


def play_a_match(game):
    """From the main menu to the main menu, through one match and its end; the running event's popups and the store
    notice that a rating leads to are closed."""
    game.reach("inGame", "Close", "StoreClose", "Play", "Next", "AlertAccept")
    run_steps(game, "die")
    run_steps(game, "to_menu")
    return game.run()


def probes(game):
    return game.run()["probes"]


def add_profile(game):
    """From the main menu into a second player's new profile, up to its sign-in; gives the first player's id."""
    first = probes(game)["profile"]
    game.click("HalvaneButton")
    game.click("AddProfile")
    game.wait_for("a second profile", lambda dump: dump["probes"]["profile"] not in (first, "unset"))
    game.click("Sync")
    return first


def return_to_profile(game, first):
    """Signs the current player out and the first player of the device back in, to the main menu."""
    game.click("HalvaneButton")
    game.click("SignOut")
    game.run("until state onHalvaneProfileSignedOut")
    game.click("Profile1")
    game.run(f"until profile {first}")
    game.reach("onEndMenu", "Sync")


# The two window sizes that the checks of a game left open or asleep cover: a wide one and a narrow one.
SIZES = ("1280x720", "960x720")


def at_each_size(data, *cases):
    """Runs each case(folder, size) at both sizes, each on a data folder of its own."""
    for size in SIZES:
        for case in cases:
            folder = data / f"{case.__name__}_{size}"
            folder.mkdir(parents=True)
            case(folder, size)


def screenshot_at(game, size, name):
    """A picture named for its size and case, into the folder given after the binary, if one was."""
    if len(sys.argv) > 2:
        game.run(f"screenshot {sys.argv[2]}/{size}_{name}.png")


def require_no_errors(game):
    require(game.run()["probes"]["errors"] == 0, f"errors were logged\n{game.log_tail()}")


def secrets(data):
    """The local back end's keys and what the game keeps in its credential store."""
    def read(name):
        path = data / name
        return json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}

    found = list(read("backend/keys.json").values())
    found += [entry["secret"] for entry in read("platform/credentials.json").get("secrets", [])]
    return [secret for secret in found if isinstance(secret, str) and len(secret) >= 8]


def require_no_secrets(game, data):
    log = game.log()
    leaked = [name for name in secrets(data) if name in log]
    require(not leaked, f"{len(leaked)} secret(s) of the data folder were logged")


def require_clean_log(game, data):
    require_no_errors(game)
    require_no_secrets(game, data)


def play(binary, flow, data):
    game = None
    names = {}
    with ExitStack() as running:
        for place, word, rest in lines_of(flow):
            try:
                if word != "launch":
                    run_line(game, word, rest, names)
                    continue
                if game:
                    require_clean_log(game, data)
                running.close()
                game = running.enter_context(Game(binary, data, *rest.split()))
            except Failure as failure:
                raise Failure(f"{place}: {word} {rest}: {failure}") from None
        require_clean_log(game, data)


if __name__ == "__main__":
    main(lambda folder: play(sys.argv[1], Path(sys.argv[2]), folder))
