"""The event-skin reminder: live_event_reminder.py BINARY [SCREENSHOT_FOLDER]

With notifications allowed, the running event's reminders are scheduled from the developer menu; the reminder that
skins are still to be won comes into the tray on the event's reminder date, a day before it ends, and not before.
"""

import json
import sys

from game import Game, main, require
from live_event_steps import TO_THE_END, allow_notifications_in_settings, close_until, shows
from run_flow import require_no_errors, run_steps

# The running event's reminder comes a day before its end.
TO_THE_REMINDER = TO_THE_END - 86400
REMINDER = "The event ends soon!"


def check(data):
    data.mkdir(parents=True, exist_ok=True)
    (data / "settings.json").write_text(json.dumps({"developerMenuLevel": "ReleaseBuild"}))
    with Game(sys.argv[1], data) as game:
        run_steps(game, "first_match")
        game.reach("onEndMenu", "Close", "AlertCancel")
        allow_notifications_in_settings(game)
        game.run("until state onEndMenu", "until eventphase Active")

        game.click("MenuButton")
        game.click("NavNotifications")
        game.click("LiveEventReminders/Run")
        game.click("MenuButton")
        game.run(f"clock +{TO_THE_REMINDER - 3600}", "frames 30")
        require(not shows(game.run(), REMINDER), "the reminder came before its date")
        game.run("clock +7200")
        # The tray comes once the popups that the hours away bring are put away.
        dump = close_until(game, "the reminder in the tray", lambda dump: shows(dump, REMINDER))
        require(dump["probes"]["tray"] >= 1, f"the tray holds {dump['probes']['tray']}")
        if len(sys.argv) > 2:
            game.run(f"screenshot {sys.argv[2]}/reminder_tray.png")
        require_no_errors(game)


if __name__ == "__main__":
    main(check)
