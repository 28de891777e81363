"""A save that cannot be read is said on screen: unreadable_save.py BINARY [SCREENSHOT_FOLDER]

With the profile and its backup both damaged and no back end to bring them back, the player begins afresh, and the
main menu says why, once. The damaged files are kept aside. A damaged settings file gives way to its copy.
"""

import shutil
import sys

from game import Game, main, require
from run_flow import run_steps

TITLE = "Progress could not be read"


def damage(path):
    path.write_bytes(b"not a save" + path.read_bytes()[10:])


def check(data):
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
        game.click("Settings")
        game.click("Music")
        probes = game.run("frames 10")["probes"]
        require(probes["music"] == "off", "the music did not go off")
        profile = probes["profile"]
    saves = data / "Saves"
    for name in (profile, f"{profile}.bak", f"{profile}.stng", f"{profile}.stng.bak"):
        require((saves / name).is_file(), f"no {name} among {sorted(path.name for path in saves.iterdir())}")
    sound = data.with_name(data.name + "_sound")
    shutil.copytree(data, sound)

    damage(saves / f"{profile}.stng")
    with Game(sys.argv[1], data, "--backend", "off") as game:
        dump = game.run("until state onEndMenu", "frames 120")
        require(dump["probes"]["music"] == "off", "the damaged settings file took the player's setting with it")
        require(TITLE not in dump["texts"], "a damaged settings file alone is no lost progress")
    require(list(saves.glob(f"{profile}.stng.damaged*")), "the damaged settings file was not kept aside")

    shutil.rmtree(data)
    shutil.copytree(sound, data)
    for name in (profile, f"{profile}.bak"):
        damage(saves / name)
    with Game(sys.argv[1], data, "--backend", "off") as game:
        dump = game.wait_for("the notice", lambda dump: TITLE in dump["texts"])
        require(dump["probes"]["games"] == 0, f"the damaged save gave {dump['probes']['games']} games")
        if len(sys.argv) > 2:
            game.run("frames 40", f"screenshot {sys.argv[2]}/unreadable_save.png")
        game.click("AlertAccept")
        game.wait_for("the menu", lambda dump: TITLE not in dump["texts"] and dump["probes"]["state"] == "onEndMenu")
        # Once a run: the new player's first match leads back to the menu without it.
        run_steps(game, "first_match")
        require(TITLE not in game.run("frames 120")["texts"], "the notice came again")
    for name in (profile, f"{profile}.bak"):
        require(list(saves.glob(f"{name}.damaged*")), f"{name} was not kept aside")

    # Online, the cloud save brings the progress back, and nothing is said.
    shutil.rmtree(data)
    shutil.copytree(sound, data)
    for name in (profile, f"{profile}.bak"):
        damage(saves / name)
    with Game(sys.argv[1], data) as game:
        dump = game.wait_for("the progress back", lambda dump: dump["probes"]["games"] > 0)
        require(TITLE not in game.run("frames 120")["texts"], "the notice showed though the cloud brought it back")


main(check)
