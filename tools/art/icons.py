"""White icons in one style: round, thick and solid, within 28 of the centre."""
from emblems import SKULL
from palette import WHITE
from shapes import (arc, bolt, box, circle, ellipse, heart, ngon, placed, polar, rounded, shield, sparkle, star,
                    symmetric)
from sprite import drawing

HAND = ("M-10 -23C-10 -30 0 -30 0 -23L0 -9C2 -13 8 -12 8.5 -6C11 -10 16 -8 16.5 -3C19 -6 24 -4 24 1L24 12"
        "C24 22 18 28 9 28"
        "L2 28C-5 28 -8 25 -12 20L-22 7C-25 2 -19 -3 -14 2L-10 6Z")
_SPEAKER = rounded([(-27, -9), (-16, -9), (1, -24), (1, 24), (-16, 9), (-27, 9)], 3)
_NOTES = ellipse(-15, 18, 10, 8) + ellipse(15, 13, 10, 8) + "M-8 -21L22 -27L22 -15L-8 -9Z"
_CLOUD = "M-15 19C-32 19 -33 -4 -17 -5C-16 -25 12 -27 16 -8C33 -8 34 19 15 19Z"
_GEAR = rounded([polar(r, a + d) for a in range(0, 360, 45) for r, d in ((20, -15), (28, -9), (28, 9), (20, 15))], 2.5)
_LOCK = box(-21, -5, 42, 32, 7) + symmetric("M0 3C6 3 7 10 3 12L3 19L0 19")


def _tip(x, y, turn, size=12):
    return ngon(x, y, size, 3, turn, 2.5)


def _dots(radius, *points):
    return "".join(circle(x, y, radius) for x, y in points)


# name: (filled outline, in which an inner outline is a hole; stroked lines; their width)
ICONS = {
    "play": (ngon(-3, 0, 31, 3, 90, 8), "", 0),
    "pause": (box(-19, -23, 14, 46, 5) + box(5, -23, 14, 46, 5), "", 0),
    "settings": (_GEAR + circle(0, 0, 9), "", 0),
    "back": ("", "M22 0L-20 0M-3 -19L-22 0L-3 19", 10),
    "close": ("", "M-17 -17L17 17M17 -17L-17 17", 11),
    "check": ("", "M-21 2L-7 16L21 -15", 11),
    "left": ("", "M9 -21L-11 0L9 21", 11),
    "right": ("", "M-9 -21L11 0L-9 21", 11),
    "up": ("", "M-21 9L0 -11L21 9", 11),
    "down": ("", "M-21 -9L0 11L21 -9", 11),
    "plus": ("", "M-20 0L20 0M0 -20L0 20", 11),
    "menu": ("", "M-21 -17L21 -17M-21 0L21 0M-21 17L21 17", 8),
    "lock": (_LOCK, "M-12 -4L-12 -12C-12 -28 12 -28 12 -12L12 -4", 7),
    "unlock": (_LOCK, "M-12 -4L-12 -14C-12 -28 9 -29 12 -17", 7),
    "skins": (ellipse(11, -14, 17, 14) + _dots(3.5, (8, -17), (19, -17)), "M8 -4C26 24 -2 28 -6 12C-9 0 -22 2 -23 19",
              11),
    "trophy": (symmetric("M0 -26L17 -26C18 -6 13 5 4 8L4 17L12 18Q15 19 15 26L0 26"),
               "M16 -19L25 -19Q26 -3 12 -1M-16 -19L-25 -19Q-26 -3 -12 -1", 5),
    "leaderboard": (box(-28, -4, 16, 29, 3) + box(-8, -24, 16, 49, 3) + box(12, 5, 16, 20, 3), "", 0),
    "skull": (placed(SKULL, 0, 0, 0.66) + _dots(7, (-11, -1), (11, -1)) + "M0 7L4 14L-4 14Z" + box(-7, 19, 3, 7.4)
              + box(4, 19, 3, 7.4), "", 0),
    "crown": (rounded([(0, -26), (13, -3), (29, -18), (23, 14), (-23, 14), (-29, -18), (-13, -3)], 3), "M-20 21L20 21",
              6),
    "star": (star(0, 2, 31, 16, rounding=4), "", 0),
    "sparkles": (sparkle(-6, 5, 23) + sparkle(18, -17, 11), "", 0),
    "clock": ("", circle(0, 0, 24) + "M0 -13L0 1L10 7", 6.5),
    "calendar": (box(-25, -20, 50, 46, 7) + box(-19, -6, 38, 26, 3) + star(0, 8, 11), "M-12 -25L-12 -17M12 -25L12 -17",
                 6),
    "quest": (box(-22, -27, 44, 54, 7)
              + "".join(circle(-11, y, 3.5) + box(-4, y - 2.5, 19, 5, 2.5) for y in (-13, 0, 13)), "", 0),
    "music": (_NOTES, "M-8 17L-8 -21L22 -27L22 12", 6),
    "sound": (_SPEAKER, arc(0, 0, 13, 50, 130) + arc(0, 0, 25, 45, 135), 6),
    "mute": (_SPEAKER, "M11 -8L26 8M26 -8L11 8", 6),
    "language": ("", circle(0, 0, 25) + ellipse(0, 0, 11, 25) + "M-23 -9L23 -9M-23 9L23 9", 4.5),
    "controls": (circle(0, -15, 12) + box(-25, 13, 50, 14, 6), "M0 -6L0 15M-16 11L-13 11", 7),
    "gamepad": (symmetric("M0 -17L15 -17C26 -17 28 -4 30 10C31 22 21 24 16 17L11 10L0 10")
                + _dots(3.2, (12, -1), (19, -7))
                + "M-17 -11L-13 -11L-13 -6L-8 -6L-8 -2L-13 -2L-13 3L-17 3L-17 -2L-22 -2L-22 -6L-17 -6Z", "", 0),
    "mouse": (box(-19, -28, 38, 56, 19) + box(-3.5, -19, 7, 16, 3.5), "", 0),
    "keyboard": (box(-30, -19, 60, 38, 7) + box(-14, 8, 28, 5, 2)
                 + "".join(box(x, y, 6, 6, 1.5) for x in range(-23, 20, 10) for y in (-13, -3)), "", 0),
    "hand": (HAND, "", 0),
    "swap": (_tip(15, -13, 90, 14) + _tip(-15, 13, -90, 14), "M-20 -13L12 -13M20 13L-12 13", 8),
    "help": (circle(0, 22, 5.5), "M-13 -12C-12 -29 14 -28 14 -12C14 -2 0 -3 0 7", 9),
    "info": (circle(0, 0, 28) + circle(0, -13, 4.8) + box(-4, -4, 8, 22, 4), "", 0),
    "warning": (ngon(0, 7, 35, 3, 0, 8) + box(-3.5, -11, 7, 19, 3.5) + circle(0, 15, 4), "", 0),
    "mail": ("", box(-25, -18, 50, 36, 6) + "M-22 -14L0 4L22 -14", 6),
    "link": ("", "M-5 -19L-15 -19Q-22 -19 -22 -12L-22 15Q-22 22 -15 22L12 22Q19 22 19 15L19 6M-2 2L22 -22M8 -23"
                 "L23 -23L23 -8", 6.5),
    "share": (_dots(9, (-17, 0), (16, -18), (16, 18)), "M16 -18L-17 0L16 18", 5),
    "document": (rounded([(-21, -27), (8, -27), (21, -14), (21, 27), (-21, 27)], 5) + box(-12, -4, 24, 5, 2.5)
                 + box(-12, 9, 24, 5, 2.5), "", 0),
    "reset": (_tip(-13, -16, -125, 14), arc(0, 2, 21, -25, 265), 8),
    "replay": (_tip(13, -16, 125, 14), arc(0, 2, 21, 25, -265), 8),
    "sync": (_tip(20, -6, 165) + _tip(-20, 6, -15), arc(0, 0, 21, -62, 62) + arc(0, 0, 21, 118, 242), 7),
    "trash": (rounded([(-19, -10), (19, -10), (16, 27), (-16, 27)], 5) + box(-9, -2, 5, 21, 2.5)
              + box(4, -2, 5, 21, 2.5),
              "M-21 -18L21 -18M-5 -23L5 -23", 6),
    "home": (rounded([(0, -28), (30, 1), (21, 1), (21, 26), (7, 26), (7, 8), (-7, 8), (-7, 26), (-21, 26), (-21, 1),
                      (-30, 1)], 3), "", 0),
    "heart": (heart(0, 0, 26), "", 0),
    "revive": (heart(0, 0, 27) + "M-3 -6L3 -6L3 0L9 0L9 6L3 6L3 12L-3 12L-3 6L-9 6L-9 0L-3 0Z", "", 0),
    "dice": (box(-25, -25, 50, 50, 11) + _dots(4.8, (-12, -12), (12, -12), (0, 0), (-12, 12), (12, 12)), "", 0),
    "edit": (placed(box(-8, -31, 16, 10, 4) + rounded([(-8, -17), (8, -17), (8, 17), (0, 33), (-8, 17)], 2), 0, 0, 1,
                    45), "", 0),
    "user": (circle(0, -13, 13) + symmetric("M0 4C14 4 23 11 23 22Q23 26 19 26L0 26"), "", 0),
    "friends": (circle(-9, -11, 11) + placed(symmetric("M0 4C12 4 19 11 19 23L0 23"), -9, 0) + circle(16, -8, 8.5)
                + "M10 5C22 2 29 10 29 23L15 23Q15 12 10 5Z", "", 0),
    "cloud": (_CLOUD, "", 0),
    "cloud_save": (_CLOUD + "M0 -11L11 2L4 2L4 13L-4 13L-4 2L-11 2Z", "", 0),
    "download": ("", "M0 -23L0 8M-13 -4L0 9L13 -4M-21 23L21 23", 8),
    "wifi": (circle(0, 18, 6), arc(0, 20, 19, -42, 42) + arc(0, 20, 35, -44, 44), 7.5),
    "bell": (symmetric("M0 -27C13 -27 18 -16 18 -6C18 6 21 9 24 13Q25 17 21 17L0 17") + "M-8 21L8 21C6 30 -6 30 -8 21Z",
             "", 0),
    "gift": (box(-26, -13, 23, 12, 3) + box(3, -13, 23, 12, 3) + box(-22, 3, 19, 24, 3) + box(3, 3, 19, 24, 3),
             "M0 -16C6 -34 24 -20 8 -16L-8 -16C-24 -20 -6 -34 0 -16", 4.5),
    "power": ("", arc(0, 3, 22, 42, 318) + "M0 -25L0 -1", 8),
    "bolt": (bolt(0, 0, 27, 6), bolt(0, 0, 27, 6), 3),
    "shield": (shield(0, 0, 27), "", 0),
    "target": (circle(0, 0, 5.5), circle(0, 0, 25) + circle(0, 0, 14.5), 5),
    "video": (box(-28, -21, 56, 42, 10) + ngon(-1, 0, 14, 3, 90, 3), "", 0),
    "eye": ("M-30 0C-16 -25 16 -25 30 0C16 25 -16 25 -30 0Z" + circle(0, 0, 12) + circle(0, 0, 6), "", 0),
    "copy": (box(-9, -11, 33, 38, 6), "M-17 13Q-22 13 -22 7L-22 -18Q-22 -24 -16 -24L4 -24Q10 -24 10 -19", 5.5),
}


def draw():
    for name, (filled, lines, width) in ICONS.items():
        with drawing(f"ui/icons/{name}", 64) as s:
            s.fill(filled, WHITE, holes=True)
            s.line(lines, WHITE, width)
