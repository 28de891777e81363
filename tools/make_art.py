#!/usr/bin/env python3
"""Draws the game's SVG art into assets/: make_art.py [SUBJECT...]

With names (arena, skins, ...) it draws only those subjects.
"""
import importlib
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS.parent / "tests" / "flows"))
from game import Parser  # noqa: E402

SUBJECTS = ("arena", "hud", "kit", "icons", "skins", "logos", "biomes", "tutorial", "themes", "boards")


def main():
    parser = Parser()
    parser.add_argument("subjects", nargs="*", metavar="SUBJECT", help=f"any of {', '.join(SUBJECTS)}; all when none")
    subjects = parser.parse_args().subjects or SUBJECTS
    if unknown := next((subject for subject in subjects if subject not in SUBJECTS), None):
        parser.error(f"unknown subject '{unknown}', not one of {', '.join(SUBJECTS)}")
    sys.path.insert(0, str(TOOLS / "art"))
    for subject in subjects:
        importlib.import_module(subject).draw()


if __name__ == "__main__":
    main()
