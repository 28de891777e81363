"""The jingle and the effects. Their notes are in the key of the match's music."""
import math

from .synth import RATE, TAU, Mix, bass, bell, hertz, marimba, noise, pad, piano, pluck, reed, sweep


def _run(mix, at, notes, gap, instrument, gain, seconds=0.1):
    for i, note in enumerate(notes.split()):
        mix.add(at + i * gap, instrument(hertz(note), seconds), gain, reverb=0.35)


def _burst(mix, pitch, seconds):
    mix.add(0, sweep(pitch * 4, pitch, seconds, 24, 4.5 / seconds, 0.3), 0.9)
    mix.add(0, noise(seconds, 2200, 260, 5 / seconds), 0.8, reverb=0.3)


def jingle():
    mix = Mix(2.6)
    _run(mix, 0, "G4 C5 E5 D5", 0.13, marimba, 0.6)
    _run(mix, 0.62, "G5 C6 E6", 0.045, bell, 0.3, 0.9)
    _run(mix, 0.62, "C4 E4 G4 D5", 0.012, piano, 0.2, 1.5)
    _run(mix, 0.62, "C3", 0, bass, 0.35, 1.5)
    return mix


def pellet():
    mix = Mix(0.11)
    mix.add(0, sweep(420, hertz("G5") * 1.04, 0.11, 70, 34, 0.12))
    return mix


def super_pellet():
    mix = Mix(0.4)
    mix.add(0, sweep(330, hertz("C5"), 0.12, 60, 26, 0.2), 0.8)
    _run(mix, 0.03, "G5 C6 E6", 0.045, pluck, 0.4)
    return mix


def player_death():
    mix = Mix(1.5)
    _burst(mix, 55, 0.55)
    _run(mix, 0.14, "E5 C5 A4", 0.13, reed, 0.3, 0.12)
    mix.add(0.53, sweep(hertz("F4"), hertz("C4"), 0.8, 2.5, 3, 0.35, 0.015), 0.36, reverb=0.4)
    return mix


def enemy_death():
    mix = Mix(0.6)
    _burst(mix, 110, 0.24)
    _run(mix, 0.06, "E5 A5", 0.06, marimba, 0.33)
    return mix


def boost_loop():
    """Overlapping gusts over a hum whose every frequency fits the loop a whole number of times."""
    seconds = 2
    mix = Mix(seconds, loop=True)
    for gust in range(16):
        mix.add(gust * seconds / 16, noise(0.6, 700 + gust * 37 % 160, 1100, 0, attack=0.25, damping=0.7), 0.4,
                pan=(-0.4, 0.4)[gust % 2])
    times = (i / RATE for i in range(seconds * RATE))
    mix.add(0, [(math.sin(TAU * 110 * t) + 0.5 * math.sin(TAU * 165 * t) + 0.4 * math.sin(TAU * 220.5 * t))
                * (0.75 + 0.25 * math.sin(TAU * 16 * t)) for t in times], 0.15)
    return mix


def spawn():
    mix = Mix(0.9)
    mix.add(0, sweep(160, 700, 0.3, 7, 6, 0.2, 0.03), 0.4)
    _run(mix, 0.08, "C5 E5 G5 C6", 0.06, marimba, 0.5)
    return mix


def tap():
    mix = Mix(0.08)
    mix.add(0, sweep(900, hertz("C5"), 0.08, 160, 52, 0.25, 0.001))
    return mix


def boss_spawn():
    mix = Mix(2.8)
    for at, chord, seconds in ((0, "A2 E3 A3", 0.34), (0.42, "Bb2 F3 Bb3", 0.34), (0.84, "A2 E3 A3 C4 Eb4", 1.4)):
        mix.add(at, sweep(130, 52, 0.7, 20, 6, 0.3), 0.8, reverb=0.3)
        _run(mix, at, chord, 0.006, reed, 0.24, seconds)
    _run(mix, 0.84, "A4 Eb5", 0, bell, 0.2, 0.9)
    mix.add(0.5, noise(2, 900, 200, 0.8, attack=0.5), 0.3, reverb=0.5)
    return mix


def boss_defeat():
    mix = Mix(2.8)
    _burst(mix, 48, 0.8)
    _run(mix, 0.3, "G4 C5 E5 G5 F5 A5", 0.115, reed, 0.33, 0.11)
    _run(mix, 1.02, "E5 G5 C6", 0, reed, 0.17, 0.9)
    _run(mix, 1.02, "C3 G3 C4 E4", 0, pad, 0.17, 1.1)
    _run(mix, 1.02, "C6 E6 G6 C7", 0.08, bell, 0.12, 0.5)
    return mix
