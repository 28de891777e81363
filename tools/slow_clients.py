#!/usr/bin/env python3
"""How long an honest request waits while slow clients hold the back end's connections:
slow_clients.py BACKEND [--slow 0,700,3000] [--kinds head,body] [--seconds S]

Starts the back end on a fresh data folder. For each number of slow clients and each kind, keeps that many
connections open that send their request one byte a second and never finish it (head: the headers never end; body:
the headers promise a body that never comes whole), connecting again whenever one is dropped. Meanwhile an honest
client asks for /status again and again, each time on a new connection, and the 99th percentile of its waits is
printed beside the number of slow clients, and the median number of their connections that were open as it asked. A request that has no answer after 10 s counts as failed.
"""

import asyncio
import multiprocessing
import resource
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "flows"))
from game import Parser  # noqa: E402

GIVE_UP = 10
PROCESSES = 4
REQUESTS = {
    "head": b"GET /status HTTP/1.1\r\nX-Slow: ",
    "body": b"POST /orvaneServerTime/getTime.php HTTP/1.1\r\nContent-Length: 100000\r\n\r\nappName=",
}


async def slow_client(host, port, start, stop_at, connected):
    """Sends its request a byte a second and never ends it; connects again whenever it is dropped."""
    while time.monotonic() < stop_at:
        try:
            reader, writer = await asyncio.open_connection(host, port)
        except OSError:
            await asyncio.sleep(0.1)
            continue
        with connected.get_lock():
            connected.value += 1
        try:
            writer.write(start)
            while time.monotonic() < stop_at and not reader.at_eof():
                await writer.drain()
                try:
                    # Whatever the server says, or its closing, ends the wait early.
                    if await asyncio.wait_for(reader.read(4096), 1) == b"":
                        break
                except asyncio.TimeoutError:
                    writer.write(b"a")
        except OSError:
            pass
        finally:
            writer.close()
            with connected.get_lock():
                connected.value -= 1


def run_slow_clients(host, port, kind, count, seconds, connected):
    async def all_of_them():
        stop_at = time.monotonic() + seconds
        await asyncio.gather(*(slow_client(host, port, REQUESTS[kind], stop_at, connected) for _ in range(count)))

    asyncio.run(all_of_them())


def honest_wait(host, port):
    """Seconds until the whole reply to GET /status came, or None when it did not within GIVE_UP."""
    began = time.perf_counter()
    try:
        with socket.create_connection((host, port), timeout=GIVE_UP) as connection:
            connection.sendall(b"GET /status HTTP/1.1\r\n\r\n")
            reply = b""
            while chunk := connection.recv(4096):
                reply += chunk
    except OSError:
        return None
    return time.perf_counter() - began if reply.startswith(b"HTTP/1.1 200") else None


def measure(host, port, kind, count, seconds):
    """The honest client's waits in seconds, how many of its requests failed, and the median number of slow
    connections that were open as it asked."""
    settle = 2 + count / 1000
    connected = multiprocessing.Value("i", 0)
    workers = [multiprocessing.Process(target=run_slow_clients,
                                       args=(host, port, kind, count // PROCESSES + (i < count % PROCESSES),
                                             settle + seconds + GIVE_UP, connected))
               for i in range(PROCESSES if count else 0)]
    for worker in workers:
        worker.start()
    time.sleep(settle if count else 0)
    waits, failed, held = [], 0, []
    stop_at = time.monotonic() + seconds
    while time.monotonic() < stop_at:
        held.append(connected.value)
        wait = honest_wait(host, port)
        if wait is None:
            failed += 1
        else:
            waits.append(wait)
        time.sleep(0.02)
    for worker in workers:
        worker.terminate()
        worker.join()
    return sorted(waits), failed, sorted(held)[len(held) // 2]


def percentile(sorted_values, fraction):
    return sorted_values[min(len(sorted_values) - 1, int(fraction * len(sorted_values)))]


def main():
    parser = Parser()
    parser.add_argument("backend")
    parser.add_argument("--slow", default="0,700,3000", help="numbers of slow clients, comma-separated")
    parser.add_argument("--kinds", default="head,body", help="head, body or both: where the slow requests stall")
    parser.add_argument("--seconds", type=float, default=10, help="how long each number and kind runs")
    options = parser.parse_args()

    # Every slow client is a socket of this script's.
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))

    with tempfile.TemporaryDirectory() as folder:
        server = subprocess.Popen([options.backend, "--data-dir", folder, "--port", "0"], stdout=subprocess.PIPE,
                                  encoding="utf-8")
        try:
            url = urllib.parse.urlparse(server.stdout.readline().split()[-1])
            print(f"{'slow':>6} {'open':>6} {'kind':>5} {'requests':>8} {'p50 ms':>8} {'p99 ms':>8} {'max ms':>8} "
                  f"{'failed':>6}", flush=True)
            for kind in options.kinds.split(","):
                for count in (int(text) for text in options.slow.split(",")):
                    waits, failed, held = measure(url.hostname, url.port, kind, count, options.seconds)
                    times = (f"{percentile(waits, 0.5) * 1000:>8.1f} {percentile(waits, 0.99) * 1000:>8.1f} "
                             f"{waits[-1] * 1000:>8.1f}" if waits else f"{'-':>8} {'-':>8} {'-':>8}")
                    print(f"{count:>6} {held:>6} {kind:>5} {len(waits):>8} {times} {failed:>6}", flush=True)
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
