"""Instruments and a stereo mix bus. A sound is a list of samples."""
import array
import math
import random
import subprocess
from functools import cache

RATE = 44100
TAU = 2 * math.pi
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a name such as C4, F#5 or Bb2."""
    semitone = _SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def render(seconds, wave, attack=0.003, release=0.03):
    """Samples wave(t), faded at both ends so that it never clicks."""
    times = (i / RATE for i in range(int(seconds * RATE)))
    return [wave(t) * min(1, t / attack, (seconds - t) / release) for t in times]


def _struck(pitch, seconds, partials, attack=0.003, release=0.05):
    """Partials are (frequency ratio, level, decay per second)."""
    audible = [(TAU * pitch * ratio, level, decay) for ratio, level, decay in partials if pitch * ratio < 14000]
    return render(seconds,
                  lambda t: sum(level * math.sin(speed * t) * math.exp(-decay * t) for speed, level, decay in audible),
                  attack, release)


@cache
def marimba(pitch, seconds):
    return _struck(pitch, seconds + 0.45, ((1, 1, 4.5), (2, 0.12, 9), (4, 0.3, 20), (9.2, 0.06, 55)))


@cache
def bell(pitch, seconds):
    return _struck(pitch, seconds + 0.9, ((1, 1, 3.2), (2, 0.28, 4.5), (3, 0.1, 7), (5.4, 0.05, 14)), release=0.3)


@cache
def pluck(pitch, seconds):
    return _struck(pitch, seconds + 0.12, [(n, 1 / n ** 1.2, 6 + 4.5 * n) for n in range(1, 9)])


@cache
def bass(pitch, seconds):
    return _struck(pitch, seconds, ((1, 1, 1.6), (2, 0.55, 3.5), (3, 0.25, 7), (4, 0.13, 11), (5, 0.06, 16)), 0.006,
                   0.04)


@cache
def piano(pitch, seconds):
    """An electric piano: the tine's brightness dies before its body."""
    def wave(t):
        phase = TAU * pitch * t
        tremolo = 1 + 0.1 * math.sin(TAU * 4.5 * t)
        return math.sin(phase + 1.3 * math.exp(-4 * t) * math.sin(phase)) * math.exp(-1.7 * t) * tremolo
    return render(seconds + 0.08, wave, 0.005, 0.1)


@cache
def reed(pitch, seconds):
    """A hollow lead whose vibrato grows on long notes."""
    def wave(t):
        phase = TAU * pitch * t + min(1, t * 2.5) * pitch * 0.0011 * math.sin(TAU * 5.5 * t)
        edge = (0.26 * math.sin(3 * phase) + 0.09 * math.sin(5 * phase)) * math.exp(-3 * t)
        tone = math.sin(phase) + 0.16 * math.sin(2 * phase) + edge
        return tone * (0.6 + 0.4 * math.exp(-9 * t))
    return render(seconds * 0.92 + 0.03, wave, 0.012, 0.06)


@cache
def pad(pitch, seconds):
    voices = [(TAU * pitch * n * detune, 0.5 / n ** 1.6) for n in (1, 2, 3) for detune in (0.9975, 1.0025)]
    return render(seconds + 0.3, lambda t: sum(level * math.sin(speed * t + speed) for speed, level in voices), 0.3,
                  0.5)


def sweep(start, end, seconds, glide, decay, overtone=0.0, attack=0.003):
    """A tone that slides from one frequency towards another at the rate `glide`."""
    def wave(t):
        phase = TAU * (end * t + (start - end) * (1 - math.exp(-glide * t)) / glide)
        return (math.sin(phase) + overtone * math.sin(2 * phase)) * math.exp(-decay * t)
    return render(seconds, wave, attack, seconds / 4)


def noise(seconds, start, end, decay, attack=0.002, damping=1.0):
    """Band-passed noise of peak 1 whose centre moves between two frequencies."""
    chance, low, band, soft, samples = random.Random(start), 0, 0, 0, []
    count = int(seconds * RATE)
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - damping * band)
        soft += tuning * (band - soft)
        samples.append(soft)
    peak, source = max(map(abs, samples)), iter(samples)
    return render(seconds, lambda t: next(source) / peak * math.exp(-decay * t), attack, seconds / 4)


def _echoed(samples, delay, feedback):
    out = list(samples)
    for start in range(delay, len(out), delay):
        out[start:start + delay] = [x + feedback * y for x,
                                    y in zip(out[start:start + delay], out[start - delay:start])]
    return out


def _diffused(samples, delay):
    ringing = _echoed(samples, delay, 0.6)
    return [late - 0.6 * now for now, late in zip(ringing, [0] * delay + ringing)]


def _room(samples, spread):
    """Schroeder's reverberator: parallel combs into all-pass filters."""
    dull = [(a + b + c + d) / 4 for a, b, c, d in zip(samples, [0] * 2 + samples, [0] * 4 + samples, [0] * 6 + samples)]
    combs = [[0] * (delay + spread) + _echoed(dull, delay + spread, 0.001 ** (delay / RATE / 1.3))
             for delay in (1187, 1361, 1553, 1733, 1949)]
    wet = [sum(taps) / 5 for taps in zip(*combs)][:len(samples)]
    for delay in (557, 331, 113):
        wet = _diffused(wet, delay + spread)
    return wet


class Mix:
    """In a loop, whatever rings past the end is folded onto the start, so that there is no seam."""
    _OVERHANG = 4

    def __init__(self, seconds, loop=False):
        self._length, self._loop = round(seconds * RATE), loop
        self._left, self._right, self._send = ([0.0] * (self._length + self._OVERHANG * RATE) for _ in range(3))

    def add(self, at, sound, gain=1.0, pan=0.0, reverb=0.0):
        start = round(at * RATE)
        end = start + len(sound)
        for bus, level in ((self._left, math.sqrt(1 - pan)), (self._right, math.sqrt(1 + pan)), (self._send, reverb)):
            if level:
                level *= gain
                bus[start:end] = [x + level * y for x, y in zip(bus[start:end], sound)]

    def _channel(self, dry, spread):
        samples = [x + y for x, y in zip(dry, _room(self._send, spread))]
        body, overhang = samples[:self._length], samples[self._length:]
        if self._loop:
            for i, sample in enumerate(overhang):
                body[i % self._length] += sample
            return body
        fade = self._length / 5
        return [sample * min(1, (self._length - i) / fade) for i, sample in enumerate(body)]

    def save(self, path, peak):
        left, right = self._channel(self._left, 0), self._channel(self._right, 37)
        gain = peak / max(map(abs, left + right))
        frames = array.array("f", (sample * gain for pair in zip(left, right) for sample in pair))
        subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "2", "-", "-C", "4", "--comment", "",
                        str(path)],
                       input=frames.tobytes(), check=True)
