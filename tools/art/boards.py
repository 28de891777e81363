"""The event board's art: crowns for the first three, the backgrounds of its rows, the winner's rosette and the star
of a rank inside the reward zone."""
import emblems
from kit import _frame, _slab, _sliced
from palette import BLUE, RED, WHITE, YELLOW, light
from shapes import circle, polar, star
from sprite import drawing

CROWNS = {"gold": (emblems.GOLD, emblems.GOLD_RIM, "#ffa41b"), "silver": ("#dfe6f7", "#4a5783", "#aab6d6"),
          "bronze": ("#eb9a5c", "#6b2f0b", "#c8692e")}
ROWS = {"success": "#3f8f6e", "player": "#c98a1c", "fail": "#3a3673"}


def _rosette(s):
    for a in range(0, 360, 30):
        s.fill(circle(*polar(30, a), 14), emblems.GOLD, rim=emblems.GOLD_RIM, width=3)
    s.solid("M-22 18L-34 46L-20 41L-12 52L-2 24Z", RED, 3.5)
    s.solid("M22 18L34 46L20 41L12 52L2 24Z", BLUE, 3.5)
    s.solid(circle(0, 0, 30), light(emblems.GOLD, 0.15), 4, emblems.GOLD_RIM)
    s.fill(star(0, 1, 19, 9, rounding=2), WHITE, 0.95)
    s.line("M-20 -12Q-16 -22 -6 -25", WHITE, 3.5, 0.6)


def draw():
    for name, (colour, rim, band) in CROWNS.items():
        with drawing(f"ui/boards/crown_{name}", 100) as s:
            emblems.crown(s, colour, rim, band)
    for name, colour in ROWS.items():
        with _sliced(f"boards/row_{name}", 96, 48, "22 20 22 20") as s:
            _slab(s, colour, 18, 4)
            s.line("M-36 -16Q-34 -19 -28 -19", WHITE, 2.4, 0.5)
            if name == "player":
                s.line(_frame(s, 2, 18), YELLOW, 3)
    with drawing("ui/boards/winner", 100) as s:
        _rosette(s)
    with drawing("ui/boards/star", 100) as s:
        emblems.gold_star(s)
