"""A crowd of new accounts fills the cloud saves beside a player: crowded_back_end.py BINARY BACKEND

A minute after a player's first match, two hundred new accounts each send four saves of the largest size the back end
takes. What no longer fits is refused with the code that says to try again later, and the player's second device still
starts with the first one's progress.
"""

import hashlib
import http.client
import json
import sqlite3
import sys
import urllib.parse

from game import main, require
from run_flow import run_steps
from two_devices import devices_of_one_back_end, progress

APP = "com.orvane.snakehalvaneandroid"
FLOOD_ACCOUNTS = 200
SAVE_TYPES = ("p:cloudSaveData", "a", "b", "c")
LARGEST_SAVE = 512 << 10


def call(keys, path, fields):
    """The reply's envelope to a form signed with the back end's keys."""
    fields = dict(fields, publicKey=keys["backend.publicKey"])
    values = "".join(value for _, value in sorted(fields.items()))
    fields["hash"] = hashlib.md5((values + keys["backend.privateKey"]).encode()).hexdigest()
    url = urllib.parse.urlparse(keys["backend.url"])
    connection = http.client.HTTPConnection(url.hostname, url.port, timeout=30)
    try:
        connection.request("POST", "/" + path, urllib.parse.urlencode(fields),
                           {"Content-Type": "application/x-www-form-urlencoded"})
        return json.loads(connection.getresponse().read())
    finally:
        connection.close()


def flood(keys):
    """The saves that the crowd's accounts sent, taken and refused, by the codes of the refusals."""
    outcomes = {}
    for index in range(FLOOD_ACCOUNTS):
        account = {"udid": f"crowd-{index}", "appName": APP, "password": APP}
        call(keys, "orvaneAuthentication/createWithUdid.php", account)
        login = call(keys, "orvaneAuthentication/loginWithUdid.php", account)["result"]
        for kind in SAVE_TYPES:
            reply = call(keys, "orvaneMultiplayer/updateUserShareDataLarge.php",
                         {"appName": APP, "ovUserId": login["ovUserId"], "authToken": login["token"], "type": kind,
                          "userDataS3": "x" * LARGEST_SAVE})
            outcome = "taken" if reply.get("status") == "ok" else reply["error"]["code"]
            outcomes[outcome] = outcomes.get(outcome, 0) + 1
    return outcomes


def check(folder):
    with devices_of_one_back_end(sys.argv[2], folder) as devices:
        with devices.launch("one") as game:
            run_steps(game, "first_match")
            first = progress(game.run())
        with sqlite3.connect(folder / "server" / "backend.db") as database:
            stored = database.execute("SELECT length(data) FROM cloud_saves").fetchall()
        require(len(stored) == 1, f"the player's save is not stored alone: {stored}")

        outcomes = flood(devices.settings)
        print(f"the player's save holds {stored[0][0]} bytes; of the crowd's saves: {outcomes}")
        shown = devices.shows("two")[:2]
        require(shown == first, f"the second device shows games and best {shown}, not the first one's {first}")
        print(f"the second device shows games and best {shown}, as the first")
        require(set(outcomes) <= {"taken", "507001"}, f"the crowd's saves met other refusals: {outcomes}")
        require(outcomes.get("507001", 0) > 0, "the crowd's saves all fit")


if __name__ == "__main__":
    main(check)
