#!/usr/bin/env python3
"""Synthesises the music and effects into assets/audio/; sox encodes them. With names it makes only those."""
import shutil
import sys
from pathlib import Path

from audio import effects, music

FOLDER = Path(__file__).resolve().parents[1] / "assets" / "audio"

# Peak levels. The match's music, the boost, two pellets and the two loudest effects together stay under full scale.
SOUNDS = {
    music.menu: 0.3, music.match: 0.22, effects.jingle: 0.34,
    effects.pellet: 0.1, effects.super_pellet: 0.13, effects.player_death: 0.27, effects.enemy_death: 0.2,
    effects.boost_loop: 0.06, effects.spawn: 0.2, effects.tap: 0.18, effects.boss_spawn: 0.24,
    effects.boss_defeat: 0.24,
}


def main():
    if shutil.which("sox") is None:
        sys.exit("make_audio.py encodes the sounds with sox, which is not installed: sudo apt-get install sox")
    sounds = {compose.__name__: compose for compose in SOUNDS}
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[1:] or sounds:
        if name not in sounds:
            sys.exit(f"Unknown sound '{name}'; choose from {', '.join(sounds)}.")
        sounds[name]().save(FOLDER / f"{name}.ogg", SOUNDS[sounds[name]])


if __name__ == "__main__":
    main()
