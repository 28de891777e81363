#!/usr/bin/env python3
"""Measures the back end under load: backend_load.py BACKEND [--seconds S] [--clients 1,8,64] [--tokens N] [--slow N]

Starts the back end on a fresh data folder and, for each number of clients, lets that many threads log in, write a
cloud save and read it back as fast as they can for a few seconds each. Prints requests a second and the median and
99th-percentile latency for each kind. Each client is its own account, so only the server's work is shared.

--tokens N first fills the token table with N live tokens of other accounts. --slow N keeps N connections busy sending
one header byte a second throughout.
"""

import argparse
import hashlib
import http.client
import json
import secrets
import socket
import sqlite3
import subprocess
import tempfile
import threading
import time
import urllib.parse
from pathlib import Path

APP = "com.orvane.snakehalvaneandroid"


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


def fill_tokens(database, count):
    with sqlite3.connect(database, timeout=30) as connection:
        connection.executemany("INSERT INTO tokens VALUES (?, -1, 4000000000)",
                               ((secrets.token_hex(32),) for _ in range(count)))


def percentile(sorted_values, fraction):
    return sorted_values[min(len(sorted_values) - 1, int(fraction * len(sorted_values)))]


def measure(clients, kind, seconds):
    """Requests a second, p50 and p99 in milliseconds, and the number that failed or took over 10 s."""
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
    began = time.monotonic()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    elapsed = time.monotonic() - began
    every = sorted(value for client in latencies for value in client)
    if not every:
        return 0, float("nan"), float("nan"), sum(failures)
    return len(every) / elapsed, percentile(every, 0.5) * 1000, percentile(every, 0.99) * 1000, sum(failures)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("backend")
    parser.add_argument("--seconds", type=float, default=5)
    parser.add_argument("--clients", default="1,8,64")
    parser.add_argument("--tokens", type=int, default=0)
    parser.add_argument("--slow", type=int, default=0)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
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
            print(f"{'clients':>7} {'kind':>6} {'per second':>10} {'p50 ms':>8} {'p99 ms':>8} {'failed':>6}")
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
                for kind in ("login", "save", "read"):
                    rate, p50, p99, failed = measure(clients, kind, options.seconds)
                    print(f"{count:>7} {kind:>6} {rate:>10.0f} {p50:>8.1f} {p99:>8.1f} {failed:>6}", flush=True)
            stop.set()
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
