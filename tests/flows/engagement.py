"""Achievements, the rate prompt and push messages: engagement.py BINARY BACKEND

The first game unlocks an achievement once per profile; the rate prompt comes once, after the games the back end's
configuration asks for, and leads to the store's notice; a push message sent through the back end reaches the running
game in front and from the tray, while its token is registered once however often notifications are switched.
"""

import json
import shutil
import subprocess
import sys
import urllib.request

from game import START_TIME, Game, main, require
from run_flow import play_a_match, require_no_errors, run_steps

ACCESS_CODE = "console-of-the-maker"


def send(url, **message):
    request = urllib.request.Request(f"{url}/messaging/send.php", method="POST",
                                     data=json.dumps({"password": ACCESS_CODE, **message}).encode(),
                                     headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request) as reply:
        return json.load(reply)


def reports(data, name):
    journal = json.loads((data / "platform" / "reports.json").read_text())
    return [report for report in journal["reports"] if report["name"] == name]


def sees(game, text):
    game.wait_for(f"text {text!r}", lambda dump: any(text in shown for shown in dump["texts"]))


def check(folder):
    server_data = folder / "server"
    (server_data / "config" / "main").mkdir(parents=True)
    (server_data / "settings.json").write_text(json.dumps({"messaging.accessCode": ACCESS_CODE}))
    # Two games, any score and no waiting since the install are enough for the prompt.
    (server_data / "config" / "main" / "GameConfig.json").write_text(
        json.dumps({"RateMeInitial": 2, "MinMassForRateMe": 0, "RateMeSecondsInitial": -1}))
    server = subprocess.Popen([sys.argv[2], "--data-dir", server_data, "--port", "0", "--now", str(START_TIME)],
                              stdout=subprocess.PIPE, encoding="utf-8")
    try:
        url = server.stdout.readline().split()[-1]
        require(url.startswith("http://"), "the back end did not start")
        data = folder / "device"
        data.mkdir()
        shutil.copy(server_data / "client-settings.json", data / "settings.json")

        with Game(sys.argv[1], data) as game:
            run_steps(game, "first_match")
            sees(game, "Achievement unlocked")
            sees(game, "First game")
            play_a_match(game)
            sees(game, "Having fun?")
            game.click("AlertAccept")
            sees(game, "This computer has no app store")
            game.click("StoreClose")
            sees(game, "Thanks for rating us!")
            game.click("AlertAccept")
            dump = play_a_match(game)
            require(not any("Having fun?" in text for text in dump["texts"]), "the rate prompt came twice")
            require(not any("Achievement unlocked" in text for text in dump["texts"]), "the banner came twice")

            # Notifications on, through the system's dialog; then off and on again.
            for button in ("Settings", "Notifications", "AlertAccept"):
                game.click(button)
            game.run("frames 120")
            for _ in range(2):
                game.click("Notifications")
                game.run("frames 30")
            game.click("Close")
            game.run("until state onEndMenu", "frames 200")

            send(url, title="Double pellets!", body="This hour only.", data={"showInForeground": "true"})
            game.run("frames 400")
            sees(game, "Double pellets!")
            game.click("TrayClose")

            game.run("event pause")
            send(url, title="The arena misses you", body="Come back for a quick game.", data={"campaignId": "77"})
            game.run("clock +600", "event resume", "frames 60")
            sees(game, "The arena misses you")
            game.click("TrayItem1")
            game.run("frames 60")
            require_no_errors(game)

        require(len(reports(data, "messaging.token")) == 1, "the token was not registered exactly once")
        require(reports(data, "messaging.1"), "the message in front was not presented")
        require(reports(data, "messaging.2"), "the message from the tray was not acknowledged")
        require(json.loads((data / "platform" / "store.json").read_text())["visits"], "the store page was not opened")
        print("an achievement, one rate prompt with its store notice, and push messages in front and from the tray")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main(check)
