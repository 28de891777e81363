#!/usr/bin/env python3
"""Draws the game's SVG art into assets/. With names (arena, skins, ...) it draws only those subjects."""
import importlib
import sys
from pathlib import Path

SUBJECTS = ("arena", "hud", "kit", "icons", "skins", "logos", "biomes", "tutorial", "themes", "boards")


def main():
    sys.path.insert(0, str(Path(__file__).resolve().parent / "art"))
    for subject in sys.argv[1:] or SUBJECTS:
        if subject not in SUBJECTS:
            sys.exit(f"Unknown subject '{subject}'; choose from {', '.join(SUBJECTS)}.")
        importlib.import_module(subject).draw()


if __name__ == "__main__":
    main()
