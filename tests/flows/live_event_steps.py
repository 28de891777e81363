"""What the live-event checks share: the running event at the checks' start time, and the way through its popups
to its matches."""

import json
from pathlib import Path

from game import require
from run_flow import probes, run_steps

SHIPPED = Path(__file__).resolve().parents[2] / "assets/config/main"

# The event that runs at the checks' start time, and the seconds until it ends.
RUNNING = 258
TO_THE_END = 230400
# What puts away the event popups, the offer of reminders and the results.
CLOSERS = ("Close", "Ok", "Next", "AlertCancel", "Continue")
# The states of the popups that tell of an event that ended, and of those that begin one.
ENDED = ("OnLiveEventLastChancePopup", "onLastChanceAllSkinsUnlockedPopup", "onEventLeaderboardCompletionPopup",
         "onEventLeaderboardCompletionSuccessPopup")
BEGUN = ("onEventStartPopup", "onEventTutorialPopup", "onEventInfoPopup")


def shows(dump, text):
    return any(text in shown for shown in dump["texts"])


def require_ended_first(order, what):
    """What ended speaks before what begins, in popups' states in the order they came."""
    begun = [order.index(state) for state in BEGUN if state in order]
    ended = [order.index(state) for state in ENDED if state in order]
    require(not ended or not begun or max(ended) < min(begun), f"{what}: the new event spoke first: {order}")


def close_until(game, what, holds, tries=8):
    """Puts away what comes up until `holds(dump)`, and gives that dump."""
    for _ in range(tries):
        dump = game.run("frames 60")
        if holds(dump):
            return dump
        closable = [name for name in CLOSERS if name in dump["buttons"]]
        if closable:
            game.run(f"tap {closable[0]}")
    return game.wait_for(what, holds)


def settle_on_menu(game):
    """The end menu, once the popups that come up with it are put away."""
    game.reach("onEndMenu", *CLOSERS)
    close_until(game, "the menu alone", lambda dump: dump["probes"]["state"] == "onEndMenu" and
                not any(name in dump["buttons"] for name in CLOSERS))


def allow_notifications_in_settings(game):
    """Turns notifications on from the settings, says yes to the system's question, and closes the settings."""
    game.click("Settings")
    game.click("Notifications")
    game.wait_for("the system's question", lambda dump: shows(dump, "Allow notifications?"))
    game.click("AlertAccept")
    game.run("until state onSettingsMenu", "frames 30")
    game.click("Close")


def start_event_match(game, title, kind="Event", by_name=False):
    """From the menu into a match through the play button of the event's banner, once nothing covers it. The press
    lands where the button is at 1280x720; `by_name` taps it wherever it is, as other sizes need."""
    settle_on_menu(game)
    close_until(game, "the event's banner", lambda dump: title in dump["texts"] and dump["probes"]["state"] ==
                "onEndMenu" and not any(name in dump["buttons"] for name in CLOSERS), tries=20)
    if by_name:
        game.run("tap LiveEventCell/Play")
    else:
        game.run("press 826 452", "release")
    game.reach("inGame", *CLOSERS)
    started = probes(game)["gametype"]
    require(started == kind, f"the banner started a match of the kind {started}, not {kind}")


def play_event_match(game, title, kind="Event"):
    """Once round, eating a little, then into the wall and back to the menu; gives the dump at the death."""
    start_event_match(game, title, kind)
    for key in ["Up", "Right", "Down", "Left"]:
        if game.run(f"keydown {key}", "frames 15", f"keyup {key}")["probes"]["state"] != "inGame":
            break
    dump = game.run("until state onDeath 60")
    run_steps(game, "to_menu")
    return dump


def serve_score_quests(data, with_live_event):
    """Makes the back end's tables a rotation of score quests, with the live event running or none."""
    folder = data / "backend/config/main"
    folder.mkdir(parents=True, exist_ok=True)
    quests = [{"Order": order, "SkinID": skin, "Enable": True} for order, skin in enumerate((111, 113), 1)]
    (folder / "LimitedQuestRotation.json").write_text(json.dumps(quests))
    switches = json.loads((SHIPPED / "FeaturesConfig.json").read_text(encoding="utf-8"))
    for switch in switches:
        if switch["Key"] == "LiveEventEnabled":
            switch["Value"] = 2 if with_live_event else 0
    (folder / "FeaturesConfig.json").write_text(json.dumps(switches))
