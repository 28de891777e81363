#!/usr/bin/env python3
"""Synthesises the music and effects into assets/audio/: make_audio.py [SOUND...]

sox encodes them. With names it makes only those.
"""
import shutil
import sys
from pathlib import Path

from audio import effects, music

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "flows"))
from game import Parser  # noqa: E402

FOLDER = Path(__file__).resolve().parents[1] / "assets" / "audio"

# Peak levels. The match's music, the boost, two pellets and the two loudest effects together stay under full scale.
SOUNDS = {
    music.menu: 0.3, music.match: 0.22, effects.jingle: 0.34,
    effects.pellet: 0.1, effects.super_pellet: 0.13, effects.player_death: 0.27, effects.enemy_death: 0.2,
    effects.boost_loop: 0.06, effects.spawn: 0.2, effects.tap: 0.18, effects.boss_spawn: 0.24,
    effects.boss_defeat: 0.24,
}


def main():
    sounds = {compose.__name__: compose for compose in SOUNDS}
    parser = Parser()
    parser.add_argument("sounds", nargs="*", metavar="SOUND", help=f"any of {', '.join(sounds)}; all when none")
    names = parser.parse_args().sounds or list(sounds)
    if unknown := next((name for name in names if name not in sounds), None):
        parser.error(f"unknown sound '{unknown}', not one of {', '.join(sounds)}")
    if shutil.which("sox") is None:
        sys.exit("make_audio.py encodes the sounds with sox, which is not installed: sudo apt-get install sox")
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names:
        sounds[name]().save(FOLDER / f"{name}.ogg", SOUNDS[sounds[name]])


if __name__ == "__main__":
    main()
