"""The two loops. A bar is eight quavers: a note, '-' to hold it or '.' to rest; '|' ends the bar."""
import random

from .synth import Mix, bass, bell, hertz, marimba, noise, pad, piano, pluck, reed, sweep

# name: (the bass's root, fifth and octave; the voicing)
CHORDS = {
    "F": ("F2 C3 F3", "A3 C4 E4 G4"), "Am": ("A2 E2 A2", "G3 C4 E4 A4"), "Bb": ("Bb1 F2 Bb2", "A3 D4 F4 C5"),
    "C7": ("C2 G2 C3", "Bb3 D4 E4 G4"), "Dm": ("D2 A2 D3", "A3 C4 F4 A4"), "Gm": ("G2 D2 G2", "Bb3 D4 F4 A4"),
    "Bbm": ("Bb1 F2 Bb2", "Bb3 Db4 F4 G4"), "C": ("C2 G2 C3", "G3 C4 E4 G4"), "G": ("G2 D2 G2", "G3 B3 D4 G4"),
    "Em": ("E2 B2 E3", "G3 B3 D4 E4"), "E7": ("E2 B2 E3", "G#3 B3 D4 E4"),
}

MENU_CHORDS = "F Am Bb C7 F Dm Gm C7 Bb C7 Am Dm Gm Am Bbm C7"
MENU_TUNE = """
A4 C5 . F5 - . E5 F5 | E5 - C5 . A4 - . . | Bb4 D5 . F5 - . G5 A5 | G5 - - E5 - . . . |
A4 C5 . F5 - . G5 A5 | C6 - A5 . F5 - D5 . | Bb5 - A5 G5 - D5 F5 . | E5 - G5 - . . . . |
. F5 A5 C6 - Bb5 A5 . | G5 - - E5 - . C5 . | . E5 G5 C6 - A5 G5 . | F5 - - D5 - . . . |
. D5 F5 A5 - G5 F5 . | E5 - G5 C5 - . . . | Db5 - F5 G5 - F5 Db5 . | C5 - - . . E4 G4 . """

VERSE_CHORDS = "Am F C G Am F Dm E7"
VERSE = """
E5 . E5 A5 . G5 E5 . | C5 . C5 D5 E5 - . . | G4 . C5 E5 . G5 E5 C5 | D5 - - B4 - . . . |
E5 . E5 A5 . B5 C6 . | A5 . G5 E5 F5 - . . | D5 . F5 A5 . F5 E5 D5 | E5 - - G#4 - B4 - . """
VERSE_ANSWER = """
. . . . . . . . | . . . . . G5 A5 C6 | . . . . . . . . | . . . . . G5 B5 D6 |
. . . . . . . . | . . . . . C6 A5 F5 | . . . . . . . . | . . . . . . E6 D6 """
CHORUS_CHORDS = "F G Em Am F G C C"
CHORUS = """
A5 - - G5 - A5 C6 - | B5 - - G5 - D5 - . | G5 - - E5 - G5 B5 - | A5 - - E5 - C5 - . |
F5 - - E5 - F5 A5 - | G5 - B5 - D6 - B5 - | C6 - - G5 - E5 G5 - | E5 - - - . . . . """
BRIDGE_CHORDS = "Dm Am F C Dm Am F E7"
BRIDGE = """
F5 - - - A5 - - - | E5 - - - . . C5 D5 | E5 - - - C5 - A4 - | G4 - - - . . . . |
F5 - - - A5 - D6 - | C6 - - - A5 - E5 - | F5 - A5 - C6 - A5 - | B5 - - - G#5 - . . """

KICK = sweep(150, 50, 0.22, 38, 15)
SNARE = [a + 0.5 * b for a, b in zip(noise(0.16, 2300, 1500, 24), sweep(260, 180, 0.16, 40, 30))]
RIM = sweep(1150, 820, 0.05, 120, 75, 0.4, 0.001)
SHAKER = noise(0.07, 6200, 6800, 48, 0.009, 0.7)
HAT = noise(0.14, 6800, 7000, 24, 0.002, 0.6)


class Song:
    def __init__(self, tempo, bars, swing=0.0):
        self._quaver, self._swing = 30 / tempo, swing
        self._chance = random.Random(tempo)
        self.mix = Mix(bars * 8 * self._quaver, loop=True)

    def _time(self, step):
        return (step + self._swing * (1 - abs(step % 2 - 1))) * self._quaver

    def _hit(self, step, sound, gain, **placing):
        self.mix.add(self._time(step), sound, gain * self._chance.uniform(0.88, 1), **placing)

    def _notes(self, bar, line):
        """(step, token, seconds) for each note of a line."""
        tokens = line.replace("|", " ").split()
        assert len(tokens) % 8 == 0, line
        for i, token in enumerate(tokens):
            if token not in "-.":
                held = next((n for n, later in enumerate(tokens[i + 1:] + ["."]) if later != "-")) + 1
                yield bar * 8 + i, token, round(self._time(i + held) - self._time(i), 3)

    def melody(self, bar, line, instrument, gain, octave=0, echo=0.0, pan=0.0):
        for step, note, seconds in self._notes(bar, line):
            sound = instrument(hertz(note) * 2 ** octave, seconds)
            self._hit(step, sound, gain, pan=pan, reverb=0.45)
            if echo:
                self._hit(step + 1.5, sound, gain * echo, pan=-0.7, reverb=0.4)
                self._hit(step + 3, sound, gain * echo / 2, pan=0.7, reverb=0.4)

    def bass_line(self, bar, chords, figure, gain):
        """The figure's digits are 0 for the root, 1 for the fifth and 2 for the octave."""
        for offset, chord in enumerate(chords.split()):
            for step, degree, seconds in self._notes(bar + offset, figure):
                self._hit(step, bass(hertz(CHORDS[chord][0].split()[int(degree)]), seconds), gain)

    def comp(self, bar, chords, figure, instrument, gain, octave=0):
        """In the figure, x is the whole chord and a digit is one of its notes."""
        for offset, chord in enumerate(chords.split()):
            voicing = CHORDS[chord][1].split()
            for step, token, seconds in self._notes(bar + offset, figure):
                for voice in range(4) if token == "x" else [int(token)]:
                    self._hit(step + (voice * 0.02 if token == "x" else 0),
                              instrument(hertz(voicing[voice]) * 2 ** octave, seconds),
                              gain, pan=(voice - 1.5) * 0.35, reverb=0.35)

    def drum(self, bars, pattern, sound, gain, pan=0.0):
        """The pattern is in semiquavers: x is a hit and o a soft one."""
        for bar in bars:
            for i, mark in enumerate(pattern):
                if mark != ".":
                    self._hit(bar * 8 + i / 2, sound, gain * (1 if mark == "x" else 0.45), pan=pan,
                              reverb=0 if sound is KICK else 0.15)


def menu():
    song = Song(tempo=100, bars=16, swing=0.2)
    later_chords = " ".join(MENU_CHORDS.split()[8:])
    song.melody(0, MENU_TUNE, marimba, 0.5, pan=0.1)
    song.melody(8, MENU_TUNE.split("|", 8)[8], reed, 0.13, octave=-1, pan=-0.3)
    song.comp(0, MENU_CHORDS, "x - - x - . x .", piano, 0.115)
    song.comp(8, later_chords, "x - - - - - - -", pad, 0.06)
    song.comp(8, later_chords, ". . . . . 1 2 3", bell, 0.045, octave=1)
    song.bass_line(0, MENU_CHORDS, "0 - - 0 1 - . 1", 0.36)
    song.drum(range(16), "x.....o.x.......", KICK, 0.36)
    song.drum(range(16), "....x.......x...", RIM, 0.13, -0.25)
    song.drum(range(16), "x.o.x.o.x.o.x.o.", SHAKER, 0.16, 0.4)
    song.drum((7, 15), "..........o...x.", RIM, 0.12, 0.3)
    return song.mix


def match():
    song = Song(tempo=128, bars=32)
    for bar, chords in ((0, VERSE_CHORDS), (8, VERSE_CHORDS), (16, CHORUS_CHORDS)):
        song.bass_line(bar, chords, "0 . 2 0 . 0 1 2", 0.42)
        song.comp(bar, chords, ". x . x . x . x", pluck, 0.1)
    song.melody(0, VERSE, marimba, 0.44, echo=0.18)
    song.melody(8, VERSE, reed, 0.27, echo=0.2)
    song.melody(8, VERSE_ANSWER, bell, 0.14, pan=0.5)
    song.melody(16, CHORUS, reed, 0.25, echo=0.2)
    song.melody(16, CHORUS, marimba, 0.2, octave=-1, pan=-0.3)
    song.comp(16, CHORUS_CHORDS, "0 2 1 3 0 2 3 1", pluck, 0.09, octave=1)
    song.comp(16, f"{CHORUS_CHORDS} {BRIDGE_CHORDS}", "x - - - - - - -", pad, 0.08)
    song.melody(24, BRIDGE, bell, 0.25, echo=0.25)
    song.comp(24, BRIDGE_CHORDS, "0 1 2 3 2 1 2 1", marimba, 0.12)
    song.bass_line(24, BRIDGE_CHORDS, "0 - - 0 - - 1 -", 0.34)
    song.drum([*range(24), *range(28, 32)], "x...x...x...x...", KICK, 0.46)
    song.drum(range(24, 28), "x...........o...", KICK, 0.4)
    song.drum(range(4, 24), "....x.......x...", SNARE, 0.27)
    song.drum([*range(4), *range(24, 32)], "....x.......x..o", RIM, 0.12, -0.25)
    song.drum(range(32), "o.xoo.x.o.xoo.xo", SHAKER, 0.15, 0.4)
    song.drum(range(16, 24), "..x...x...x...x.", HAT, 0.11, -0.4)
    song.drum((7, 15, 23, 31), "..........o..oxx", SNARE, 0.2, 0.2)
    song.drum((15, 31), "x", noise(1.85, 500, 5000, 0, attack=1.5), 0.09)
    return song.mix
