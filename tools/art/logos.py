"""The title, the two firms' marks and the window's icon. Letters are single round strokes on a baseline at y = 0."""
from palette import AMBER, CYAN, INK, ORANGE, PINK, RED, TEAL, WHITE, YELLOW, dark, light
from shapes import arc, box, circle, placed, rounded, sparkle
from skins import SKINS
from sprite import drawing

# letter: (width, stroke)
GLYPHS = {
    "r": (26, "M0 0L0 -40M0 -20Q5 -42 26 -40"),
    "i": (0, "M0 0L0 -40"),
    "g": (40, circle(20, -21, 20) + "M40 -41L40 8C40 32 14 34 3 24"),
    "l": (7, "M0 -68L0 -10Q0 0 8 0"),
    "e": (39, "M1 -18L39 -22C38 -48 0 -48 0 -20C0 2 24 5 35 -3"),
    "h": (36, "M0 -68L0 0M0 -22C4 -46 36 -46 36 -22L36 0"),
    "a": (40, circle(20, -20, 20) + "M40 -40L40 0"),
    "H": (34, "M0 0L0 -44M34 0L34 -44M0 -22L34 -22"),
    "A": (40, "M0 0L20 -44L40 0M8 -13L32 -13"),
    "L": (24, "M0 -44L0 0L28 0"),
    "V": (40, "M0 -44L20 0L40 -44"),
    "N": (34, "M0 0L0 -44L34 0L34 -44"),
    "E": (28, "M28 -44L0 -44L0 0L28 0M0 -22L23 -22"),
    "O": (46, circle(23, -22, 23)),
    "R": (31, "M0 0L0 -44L15 -44C36 -44 36 -19 15 -19L0 -19M15 -19L31 0"),
}
KERNING = {"LV": -10, "VA": -13, "RV": -6, "ri": -1}


def _set(word, gap):
    """Each letter's left edge, and the word's width."""
    lefts, x = [], 0
    for i, letter in enumerate(word):
        lefts.append(x)
        x += GLYPHS[letter][0] + gap + KERNING.get(word[i:i + 2], 0)
    return lefts, x - gap


def _wordmark(s, word, y, colour):
    lefts, width = _set(word, 21)
    s.line("".join(placed(GLYPHS[letter][1], x - width / 2, y) for letter, x in zip(word, lefts)), colour, 9)


def _title(s):
    word, left = "rigglehall", -136
    initial = "M-136 -52L-162 36Q-169 56 -177 36L-198 -18Q-205 -36 -212 -18L-233 36Q-241 56 -248 36L-274 -50"
    lefts, _ = _set(word, 21)
    bounce = (2, -2, 3, -3, 1, -2, 2, -2, 2, -2)
    strokes = [placed(GLYPHS[letter][1], left + 22 + x * 0.9, 42 + hop, 0.9, hop) for letter, x,
               hop in zip(word, lefts, bounce)]
    dot = (left + 22 + lefts[1] * 0.9 - 2, -19)
    outline = "".join(strokes) + circle(*dot, 2)
    for colour, width, drop in ((INK, 44, 9), (INK, 44, 0), ("#5a3fd0", 36, 5), ("#7a5cf5", 36, 0)):
        s.line(placed(outline, 0, drop), colour, width)
        s.line(placed(initial, 0, drop), colour, width + 9)
        s.fill(circle(-136, -52 + drop, 15 + width / 2), colour)
    for drop in (4, 0):
        s.line(placed(outline, 0, drop), INK, 22)
    for i, stroke in enumerate(strokes):
        top, colour = (light(YELLOW, 0.6), AMBER) if i < 6 else (WHITE, CYAN)
        s.line(placed(stroke, 0, 3.5), dark(colour, 0.3), 15)
        s.line(stroke, s.vertical(-14, 52, top, colour), 15)
    s.ball(*dot, 10, RED)
    mascot = SKINS["Sprout"]
    s.line(initial, INK, 32)
    mascot.pose(s, initial, 0.275, with_head=False)
    s.stamp(mascot.head, -136, -52, 0.54, 10)
    s.fill(sparkle(294, -48, 13) + sparkle(270, -62, 7) + sparkle(-294, 40, 9), WHITE)


def _halvane(s):
    """Half a sun rising behind the arrow of a weather vane."""
    with s.at(0, -8):
        for turn in range(-72, 73, 24):
            s.line(placed("M0 -66L0 -80", 0, -6, 1, turn), AMBER, 8)
        s.fill("M-52 -12C-50 -78 50 -78 52 -12Z", s.vertical(-62, -12, YELLOW, PINK))
        s.line("M-88 8L78 8M-92 -3L-81 8L-92 19M-74 -3L-63 8L-74 19", WHITE, 8)
        s.fill(rounded([(70, -8), (104, 8), (70, 24)], 4), WHITE)
    _wordmark(s, "HALVANE", 88, WHITE)


def _orvane(s):
    """A feather across a golden ring."""
    with s.at(0, -44, turn=38):
        s.line(arc(0, 0, 47, 40, 166) + arc(0, 0, 47, 194, 320), s.vertical(-48, 48, YELLOW, ORANGE), 11)
        s.fill("M-2 -80C-24 -56 -28 -30 -25 -12L-12 -4L-23 0C-20 14 -12 24 -2 30Z", s.vertical(-80, 30, WHITE, CYAN))
        s.fill("M2 -80C14 -66 20 -52 23 -40L11 -26L25 -28C26 0 18 20 2 30Z", s.vertical(-80, 30, CYAN, TEAL))
        s.line("M0 22L0 66", WHITE, 5)
    _wordmark(s, "ORVANE", 94, WHITE)


def _icon(s):
    s.fill(box(-62, -62, 124, 124, 28), s.radial(0, -10, 90, (0, "#8a63ff"), (1, "#35289c")), rim=INK, width=3)
    s.glow(0, 4, 60, CYAN, 0.5)
    s.stamp(SKINS["Sprout"].head, 0, 11, 0.74, -6)
    s.ball(-44, -40, 7, PINK)
    s.ball(46, -30, 6, YELLOW)


def draw():
    for name, width, height, paint in (("title", 640, 220, _title), ("halvane", 380, 230, _halvane),
                                       ("orvane", 380, 230, _orvane), ("icon", 128, 128, _icon)):
        with drawing(f"logos/{name}", width, height) as s:
            paint(s)
    with drawing("logos/mascot", 240, 200) as s:
        SKINS["Sprout"].pose(s, "M52 -26C56 40 20 66 -16 50C-50 34 -30 -20 -62 -22C-88 -22 -92 10 -90 44", 0.52,
                             with_head=False)
        s.stamp(SKINS["Sprout"].head, 52, -26, 0.76, 8)
