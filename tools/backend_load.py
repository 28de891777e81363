#!/usr/bin/env python3
"""Measures the back end under load: backend_load.py BACKEND [--seconds S] [--clients 1,8,64] [--kinds K,...]
[--turns N] [--tokens N] [--slow N] [--scores N] [--devices N]

Starts the back end on a fresh data folder and, for each number of clients, lets that many threads log in, write a
cloud save and read it back as fast as they can for a few seconds each. Prints requests a second, the median and
99th-percentile latency, and the back end's processor time a request for each kind. Each client is its own account, so
only the server's work is shared.

--kinds picks among login, save, read, status (the health check, which touches no table), board (a daily global
board), event-read and event-submit (the running event's board), and board+login and broadcast+login, which time
logins while other clients read global boards or while the console sends push messages to every device.

--turns N lets the kinds take turns N times, each for its share of the seconds, so that a change of the machine's
load meanwhile weighs on all of them alike; with status among them, each other kind's processor time is also told as a
multiple of a status request's.

--tokens N first fills the token table with N live tokens of other accounts. --slow N keeps N connections busy sending
one header byte a second throughout. --scores N has N players' scores of today on the global boards before the back
end starts. --devices N registers N devices for push messages before it starts.
"""

import hashlib
import http.client
import json
import os
import secrets
import socket
import sqlite3
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request
from pathlib import Path
import sys

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "flows"))
from game import Parser  # noqa: E402

APP = "com.orvane.snakehalvaneandroid"
EVENT_APP = "com.orvane.snakehalvane"
MESSAGING_CODE = "load-console"


class Client:
    def __init__(self, url, keys, udid):
        parsed = urllib.parse.urlparse(url)
        self.host, self.port = parsed.hostname, parsed.port
        self.keys = keys
        self.account = {"udid": udid, "appName": APP, "password": APP}

    def call(self, path, fields):
        fields = dict(fields, publicKey=self.keys["backend.publicKey"])
        values = "".join(value for _, value in sorted(fields.items(), key=lambda item: item[0].lower()))
        fields["hash"] = hashlib.md5((values + self.keys["backend.privateKey"]).encode()).hexdigest()
        connection = http.client.HTTPConnection(self.host, self.port, timeout=10)
        try:
            connection.request("POST", "/" + path, urllib.parse.urlencode(fields),
                               {"Content-Type": "application/x-www-form-urlencoded"})
            reply = json.loads(connection.getresponse().read())
        finally:
            connection.close()
        if "error" in reply:
            raise RuntimeError(f"{path}: {reply['error']}")
        return reply["result"]

    def login(self):
        self.login_result = self.call("orvaneAuthentication/loginWithUdid.php", self.account)

    def call_text(self, path, fields):
        fields = dict(fields, publicKey=self.keys["backend.publicKey"])
        values = "".join(value for _, value in sorted(fields.items(), key=lambda item: item[0].lower()))
        fields["hash"] = hashlib.md5((values + self.keys["backend.privateKey"]).encode()).hexdigest()
        connection = http.client.HTTPConnection(self.host, self.port, timeout=30)
        try:
            connection.request("POST", "/" + path, urllib.parse.urlencode(fields),
                               {"Content-Type": "application/x-www-form-urlencoded"})
            reply = connection.getresponse().read().decode()
        finally:
            connection.close()
        if reply.startswith("Error::"):
            raise RuntimeError(f"{path}: {reply}")
        return reply

    def status(self):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=10)
        try:
            connection.request("GET", "/status")
            if connection.getresponse().read() != b'{"status":"up"}':
                raise RuntimeError("status: not up")
        finally:
            connection.close()

    def board(self):
        self.call_text("orvaneLeaderboard/getDailyScores.php", {"appName": APP, "isSandbox": "0", "uid": "me"})

    def event_fields(self):
        return {"appName": EVENT_APP, "ovUserId": self.login_result["ovUserId"],
                "authToken": self.login_result["token"], "eventKey": self.event_key}

    # A bracket's reply is long, and reading it in Python would measure the client, so only its start is checked.
    def event_call(self, path, fields):
        if not self.call_text(path, fields).startswith('{"status":"ok"'):
            raise RuntimeError(f"{path} refused")

    def event_submit(self):
        self.event_call("orvaneEventLeaderboard/submitBracketScore.php",
                        dict(self.event_fields(), score="10",
                             metaData=json.dumps({"skinID": "3", "playerName": "Load"})))

    def event_read(self):
        self.event_call("orvaneEventLeaderboard/getScoresByUserId.php", dict(self.event_fields(), isTeam="0"))

    def save_fields(self):
        return {"appName": APP, "ovUserId": self.login_result["ovUserId"], "authToken": self.login_result["token"],
                "type": "userData"}

    def save(self):
        self.call("orvaneMultiplayer/updateUserShareDataLarge.php", dict(self.save_fields(), userDataS3="x" * 2000))

    def read(self):
        fields = dict(self.save_fields(), getDataForovUserId=self.login_result["ovUserId"], isFriends="0")
        self.call("orvaneMultiplayer/getUserShareData.php", fields)


def trickle(host, port, stop):
    """Sends a request one byte a second that never ends; connects again whenever it is dropped."""
    while not stop.is_set():
        try:
            with socket.create_connection((host, port), timeout=5) as connection:
                connection.sendall(b"POST / HTTP/1.1\r\nX-Slow: ")
                while not stop.wait(1):
                    connection.sendall(b"a")
        except OSError:
            pass


def keep_reading(client, stop):
    while not stop.is_set():
        try:
            client.board()
        except (OSError, RuntimeError):
            pass


def fill_tokens(database, count):
    with sqlite3.connect(database, timeout=30) as connection:
        connection.executemany("INSERT INTO tokens VALUES (?, -1, 4000000000)",
                               ((secrets.token_hex(32),) for _ in range(count)))


def running_event(client):
    """The key of the event whose board takes points now, from the served configuration."""
    flight = client.call("orvaneFlights/getData.php", {"appName": APP, "flight": "live", "udid": "load"})
    now = time.time()
    for row in flight["summaryData"]:
        if row["dataType"] != "ServerEvent":
            continue
        fields = dict(field.split("=", 1) for field in row["dataValue"].split(";") if "=" in field)
        start = int(fields.get("startTimeUnix", 0))
        if fields.get("enable") in ("true", "1") and start <= now < start + int(fields.get("durationSeconds", 0)):
            return fields["eventKey"]
    raise RuntimeError("no event is running")


def fill_scores(database, count):
    """Today's scores of `count` players, in the table of scores by day that the back end takes over."""
    today = int(time.time()) // 86400
    with sqlite3.connect(database) as connection:
        connection.execute("CREATE TABLE global_scores (app TEXT NOT NULL, sandbox INTEGER NOT NULL, uid TEXT NOT NULL,"
                           " day INTEGER NOT NULL, name TEXT NOT NULL, skin INTEGER NOT NULL, score INTEGER NOT NULL,"
                           " PRIMARY KEY (app, sandbox, uid, day))")
        connection.executemany("INSERT INTO global_scores VALUES (?, 0, ?, ?, ?, 1, ?)",
                               ((APP, f"uid-{i}", today, f"P{i}", 1 + (i * 7919) % 100000) for i in range(count)))


def fill_devices(database, count):
    with sqlite3.connect(database) as connection:
        connection.execute("CREATE TABLE messaging_tokens (token TEXT PRIMARY KEY, created INTEGER NOT NULL,"
                           " key_hash TEXT NOT NULL DEFAULT '')")
        now = int(time.time())
        connection.executemany("INSERT INTO messaging_tokens VALUES (?, ?, '')",
                               ((secrets.token_hex(32), now) for _ in range(count)))


def broadcast(url, stop, timings):
    """Sends a push message to every device, again and again, and keeps how long each took."""
    while not stop.is_set():
        began = time.perf_counter()
        request = urllib.request.Request(f"{url}/messaging/send.php", method="POST",
                                         data=json.dumps({"password": MESSAGING_CODE, "title": "Load"}).encode(),
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=600) as reply:
                reply.read()
            timings.append(time.perf_counter() - began)
        except OSError:
            pass


def processor_seconds(pid):
    """The processor time that all threads of the process have had so far, to the nanosecond."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (OSError, IndexError, ValueError):
            pass  # a thread that ended meanwhile
    return total / 1e9


def percentile(sorted_values, fraction):
    return sorted_values[min(len(sorted_values) - 1, int(fraction * len(sorted_values)))]


def measure(clients, kind, seconds, server):
    """Each request's latency in seconds, the number that failed or took over 10 s, the seconds taken and the server's
    processor seconds meanwhile."""
    latencies = [[] for _ in clients]
    failures = [0 for _ in clients]
    stop = time.monotonic() + seconds

    def run(index):
        while time.monotonic() < stop:
            began = time.perf_counter()
            try:
                getattr(clients[index], kind)()
                latencies[index].append(time.perf_counter() - began)
            except (OSError, RuntimeError, ValueError):
                failures[index] += 1

    threads = [threading.Thread(target=run, args=(i,)) for i in range(len(clients))]
    began, processor = time.monotonic(), processor_seconds(server)
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return ([value for client in latencies for value in client], sum(failures), time.monotonic() - began,
            processor_seconds(server) - processor)


def summary(samples):
    """Requests a second, p50 and p99 in milliseconds, the server's processor microseconds a request, and the number
    that failed, over the samples of one kind."""
    every = sorted(value for sample in samples for value in sample[0])
    failed = sum(sample[1] for sample in samples)
    if not every:
        return 0, float("nan"), float("nan"), float("nan"), failed
    elapsed, processor = sum(sample[2] for sample in samples), sum(sample[3] for sample in samples)
    return (len(every) / elapsed, percentile(every, 0.5) * 1000, percentile(every, 0.99) * 1000,
            processor / (len(every) + failed) * 1e6, failed)


def main():
    parser = Parser()
    parser.add_argument("backend")
    parser.add_argument("--seconds", type=float, default=5, help="how long each number of clients runs")
    parser.add_argument("--clients", default="1,8,64", help="numbers of clients, comma-separated, one run each")
    parser.add_argument("--tokens", type=int, default=0, help="live tokens of other accounts in the table first")
    parser.add_argument("--slow", type=int, default=0, help="connections that send one header byte a second")
    parser.add_argument("--scores", type=int, default=0, help="players with a score of today on the global boards")
    parser.add_argument("--devices", type=int, default=0, help="devices registered for push messages")
    parser.add_argument("--kinds", default="login,save,read", help="kinds of request, comma-separated (see above)")
    parser.add_argument("--turns", type=int, default=1,
                        help="the kinds take turns this many times, each for its share of the seconds")
    options = parser.parse_args()
    if not os.access(options.backend, os.X_OK):
        parser.error(f"{options.backend} is not a build of wrigglehall-backend")

    with tempfile.TemporaryDirectory() as folder:
        if options.scores:
            fill_scores(Path(folder) / "backend.db", options.scores)
        if options.devices:
            fill_devices(Path(folder) / "backend.db", options.devices)
        (Path(folder) / "settings.json").write_text(json.dumps({"messaging.accessCode": MESSAGING_CODE}))
        server = subprocess.Popen([options.backend, "--data-dir", folder, "--port", "0"], stdout=subprocess.PIPE,
                                  encoding="utf-8")
        try:
            url = server.stdout.readline().split()[-1]
            keys = json.loads((Path(folder) / "client-settings.json").read_text())
            if options.tokens:
                fill_tokens(Path(folder) / "backend.db", options.tokens)
            stop = threading.Event()
            parsed = urllib.parse.urlparse(url)
            slow = [threading.Thread(target=trickle, args=(parsed.hostname, parsed.port, stop), daemon=True)
                    for _ in range(options.slow)]
            for thread in slow:
                thread.start()
            time.sleep(1 if slow else 0)
            print(f"{'clients':>7} {'kind':>15} {'per second':>10} {'p50 ms':>8} {'p99 ms':>8} {'cpu us':>8} "
                  f"{'failed':>6}")
            for count in (int(text) for text in options.clients.split(",")):
                clients = [Client(url, keys, f"load-{count}-{i}") for i in range(count)]
                try:
                    for client in clients:
                        client.call("orvaneAuthentication/createWithUdid.php",
                                    dict(client.account, name="", userGlobalData=""))
                        client.login()
                        client.save()
                except OSError as error:
                    print(f"{count:>7} accounts could not be made: {error}", flush=True)
                    continue
                event_key = running_event(clients[0])
                kinds = options.kinds.split(",")
                for client in clients:
                    client.event_key = event_key
                    # A board answers only those who have joined it, which their first score does.
                    if "event-read" in kinds:
                        client.event_submit()
                samples = {kind: [] for kind in kinds}
                timings = []
                for _ in range(options.turns):
                    for kind in kinds:
                        background, stop_background = [], threading.Event()
                        if kind == "board+login":
                            readers = [Client(url, keys, "") for _ in range(8)]
                            background = [threading.Thread(target=keep_reading, args=(reader, stop_background))
                                          for reader in readers]
                        elif kind == "broadcast+login":
                            background = [threading.Thread(target=broadcast, args=(url, stop_background, timings))]
                        for thread in background:
                            thread.start()
                        if background:
                            time.sleep(0.5)
                        measured = kind.split("+")[-1].replace("-", "_")
                        samples[kind].append(measure(clients, measured, options.seconds / options.turns, server.pid))
                        stop_background.set()
                        for thread in background:
                            thread.join()
                status = summary(samples["status"])[3] if "status" in samples else None
                for kind in kinds:
                    rate, p50, p99, cpu, failed = summary(samples[kind])
                    extra = f"  each broadcast {max(timings):.2f} s at most" if timings and "broadcast" in kind else ""
                    if status and kind != "status":
                        extra += f"  {cpu / status:.2f} times the processor time of a status"
                    print(f"{count:>7} {kind:>15} {rate:>10.0f} {p50:>8.1f} {p99:>8.1f} {cpu:>8.0f} {failed:>6}{extra}",
                          flush=True)
            stop.set()
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
