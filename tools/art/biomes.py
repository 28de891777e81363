"""A landscape for each biome, to stand behind a skin on a banner. The middle is kept quiet."""
import math
import random

from palette import CREAM, CYAN, GREEN, LIME, ORANGE, PINK, RAINBOW, RED, VIOLET, WHITE, YELLOW, dark, light, mix
from shapes import (arc, box, circle, clipped, ellipse, leaf, ngon, placed, polar, polygon, rounded, scallop, sparkle,
                    spiral, symmetric)
from skins.cursed import BAT
from sprite import drawing

WIDTH, HEIGHT = 480, 270
WINDOW = box(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, 20)


def _paint(s, outline, paint, alpha=1):
    s.fill(clipped(outline, WINDOW), paint, alpha)


def _sky(s, *colours):
    s.fill(WINDOW, s.vertical(-HEIGHT / 2, HEIGHT / 2 - 40, *colours))


def _halo(s, x, y, radius, colour, alpha=0.6):
    _paint(s, circle(x, y, radius),
           s.radial(x, y, radius, (0, colour, alpha), (0.5, colour, alpha * 0.3), (1, colour, 0)))


def _hills(s, y, rise, period, phase, colour):
    crest = [(x, y - rise * math.sin(x / period + phase)) for x in range(-250, 251, 10)]
    _paint(s, polygon(crest + [(250, 140), (-250, 140)]), s.vertical(y - rise, y + 80, colour, dark(colour, 0.18)))


def _cloud(s, x, y, scale, colour=WHITE, alpha=0.9):
    outline = "M-40 10C-56 10 -54 -10 -36 -8C-36 -28 -8 -32 0 -16C12 -28 32 -20 30 -6C52 -10 54 10 38 10Z"
    _paint(s, placed(outline, x, y, scale), colour, alpha)


def _stars(s, count, lowest):
    chance = random.Random(count)
    for i in range(count):
        x, y = chance.uniform(-226, 226), chance.uniform(-124, lowest)
        s.fill(sparkle(x, y, chance.uniform(3, 7)) if i % 6 == 0 else circle(x, y, chance.uniform(0.6, 1.5)), WHITE,
               chance.uniform(0.4, 1))


def _peak(s, x, y, half, colour, cap):
    height = 140 - y
    _paint(s, rounded([(x, y), (x + half, 140), (x - half, 140)], 7), colour)
    w, h = half * 0.24, height * 0.24
    _paint(s, rounded([(x, y), (x + w, y + h), (x + w * 0.4, y + h * 0.8), (x, y + h * 1.15),
                       (x - w * 0.45, y + h * 0.8), (x - w, y + h)], 4), cap)
    _paint(s, polygon([(x, y + 3), (x + half, 140), (x + half * 0.2, 140), (x - w * 0.1, y + h * 1.6)]),
           dark(colour, 0.5), 0.25)


def _pine(s, x, y, scale, colour):
    _paint(s, placed(symmetric("M0 -60L13 -36L7 -36L20 -16L12 -16L26 4L4 4L4 12L0 12"), x, y, scale), colour)


def _hall(s):
    _sky(s, "#3a2c9e", "#7a4fe0")
    for x in range(-192, 193, 96):
        arch = placed(symmetric("M0 -88C20 -88 32 -72 32 -52L32 62L0 62"), x, 0)
        s.fill(arch, s.vertical(-88, 62, "#23207a", "#d06be0"), rim="#8f74f5", width=5)
        s.fill(sparkle(x + 9, -50, 5) + circle(x - 12, -24, 1.5) + circle(x + 14, -4, 1.2), WHITE, 0.8)
    _paint(s, box(-250, 62, 500, 90), "#2f2888")
    for row, (near, far) in enumerate(((1, 1.25), (1.25, 1.65), (1.65, 2.3))):
        top, bottom = 62 + (near - 1) * 58, 62 + (far - 1) * 58
        for x in range(-288 + row % 2 * 36, 288, 72):
            _paint(s, polygon([(x * near, top), ((x + 36) * near, top), ((x + 36) * far, bottom), (x * far, bottom)]),
                   "#493cb5")
    for i in range(16):
        x = -225 + i * 30
        s.fill(ngon(x, -120 + 17 * math.sin(i % 8 / 7 * math.pi), 12, 3, 180, 2), RAINBOW[i % 8])


def _sweet_meadow(s):
    _sky(s, "#ff86c2", "#ffd9ae")
    for i, colour in enumerate((RED, YELLOW, LIME, CYAN)):
        s.line(arc(40, 90, 170 - i * 11, -85, 85), light(colour, 0.45), 11, 0.5)
    _cloud(s, -150, -84, 1)
    _cloud(s, 180, -98, 0.7)
    _hills(s, 46, 20, 60, 1, "#c98af0")
    for x, y, radius, colour in ((-196, -8, 32, RED), (-136, 30, 19, CYAN), (198, 0, 28, VIOLET),
                                 (148, 40, 16, ORANGE)):
        s.line(f"M{x} {y}L{x} 110", CREAM, radius * 0.2)
        s.solid(circle(x, y, radius), colour, 2)
        s.line(spiral(x, y, radius * 0.85, 2.5), WHITE, radius * 0.15, 0.9)
    _hills(s, 80, 13, 70, 4, "#5fd9b5")
    _hills(s, 112, 8, 50, 0, "#ff7ab8")
    for i in range(14):
        s.fill(placed(box(-5, -1.7, 10, 3.4, 1.7), -212 + i * 33, 124 + i % 3 * 2, 1, i * 53),
               (WHITE, YELLOW, CYAN)[i % 3])


def _cosmos(s):
    _sky(s, "#120f45", "#4527a3")
    _halo(s, -90, -10, 190, PINK, 0.4)
    _halo(s, 130, 20, 170, CYAN, 0.35)
    _stars(s, 80, 90)
    with s.at(168, -68, turn=-20):
        s.line(ellipse(0, 0, 58, 13), light(PINK), 6)
        s.solid(circle(0, 0, 33), ORANGE, 0)
        s.line("M-58 0C-58 17 58 17 58 0", light(PINK), 6)
    s.ball(-188, -72, 17, CYAN, 0)
    s.line("M-110 -92L-56 -116", s.linear(-110, 0, -56, 0, (0, WHITE), (1, WHITE, 0)), 3)
    _paint(s, ellipse(0, 190, 380, 112), s.vertical(78, 140, "#a79bf0", "#5b4fc0"))
    for x, y, radius in ((-150, 112, 26), (-40, 98, 15), (60, 118, 30), (164, 108, 17)):
        s.fill(ellipse(x, y, radius, radius * 0.28), "#5347b0", rim="#b5abf7", width=1.5)


def _terra(s):
    _sky(s, "#2f9bf0", "#c2f0ff")
    _halo(s, 150, -80, 110, CREAM, 0.9)
    s.fill(circle(150, -80, 22), "#fff6b8")
    _cloud(s, -40, -96, 0.8)
    for x, y, half, colour in ((20, -24, 170, "#93b4ea"), (-150, -84, 190, "#6f8fd9"), (190, -44, 160, "#7a9be0")):
        _peak(s, x, y, half, colour, WHITE)
    _hills(s, 64, 12, 70, 3, "#57c46a")
    _paint(s, ellipse(20, 100, 150, 26), s.vertical(74, 120, "#9ce8ff", "#3fb0f0"))
    _hills(s, 110, 14, 75, -1.7, "#3aa856")
    for x, y, scale in ((-214, 96, 1.5), (-170, 100, 1.05), (-136, 66, 0.6), (216, 98, 1.35), (178, 100, 0.9),
                        (150, 72, 0.5)):
        _pine(s, x, y, scale, mix("#2f9e6a", "#14664f", scale / 1.5))


def _mythos(s):
    _sky(s, "#5b35b8", "#f0709e", "#ffcf7a")
    _stars(s, 24, -60)
    _halo(s, -30, 60, 170, CREAM, 0.9)
    s.fill(circle(-30, 60, 44), "#fff0c2")
    stone = "#56329c"
    s.fill("M104 30L226 30L210 58L190 64L168 104L146 66L120 56Z", dark(stone, 0.2))
    s.fill(box(122, -8, 88, 40), stone)
    for x, top, half in ((124, -30, 11), (166, -66, 15), (206, -38, 11)):
        s.fill(box(x - half, top, half * 2, 31 - top), stone)
        s.fill(polygon([(x - half - 5, top), (x, top - half * 2.6), (x + half + 5, top)]), "#e8467c")
        s.fill(placed("M0 0L0 -13L13 -9L1.5 -5L1.5 0Z", x - 0.7, top - half * 2.4), YELLOW)
        s.fill(box(x - 3, top + 10, 6, 12, 3), YELLOW)
    s.fill(box(98, 26, 134, 9, 4.5), "#4fc48a")
    s.fill("M-222 4L-146 4L-160 26L-184 54L-204 26Z", dark(stone, 0.1))
    s.fill("".join(box(x, -34, 7, 36) for x in (-210, -195, -180, -165)) + "M-216 -34L-184 -52L-152 -34Z", "#ffe3e0")
    s.fill(box(-226, 0, 84, 7, 3.5), "#4fc48a")
    for y, colour, start in ((104, "#ffb8c2", -250), (128, "#ffe6e0", -210)):
        for x in range(start, 300, 84):
            _cloud(s, x, y + x % 13, 1.5, colour, 1)


def _anima(s):
    _sky(s, "#159a8a", "#c9f078")
    for x, width in ((-150, 16), (-84, 9), (70, 11), (140, 20)):
        _paint(s, polygon([(x, -140), (x + width, -140), (x + width * 1.4, 100), (x - width * 0.4, 100)]), "#128573",
               0.35)
    for x in (-60, 20, 100):
        _paint(s, polygon([(x, -140), (x + 26, -140), (x - 30, 120), (x - 90, 120)]), CREAM, 0.13)
    for x in range(-240, 260, 80):
        _paint(s, scallop(x, 96 + x % 17, 44, 10, 8), "#2fb06a")
        _paint(s, scallop(x, -156 + x % 23, 48, 10, 9), "#0f7059")
    _hills(s, 102, 6, 60, 1, "#7ad14f")
    s.line("M-190 -110Q-150 -50 -100 -112M110 -112Q160 -40 214 -106", "#0f7059", 3)
    for side in (-1, 1):
        for i, turn in enumerate((-8, 18, 44, 70)):
            x, y = polar(66, -side * turn, side * 232, 140)
            _paint(s, leaf(x, y, 62 - i * 4, -side * turn), ("#0c6b52", "#169460")[i % 2])
            s.line(placed("M0 -40L0 26", x, y, 1, -side * turn), GREEN, 1.5, 0.6)
        s.solid(scallop(side * 190, 108, 8, 5, 9), PINK if side < 0 else ORANGE, 0)
        s.fill(circle(side * 190, 108, 4.5), YELLOW)


def _cursed(s):
    _sky(s, "#1c1140", "#6b2d94")
    _stars(s, 36, 10)
    _halo(s, 140, -58, 130, "#d9ffb8", 0.6)
    s.fill(circle(140, -58, 42), "#eefad0")
    s.fill(circle(126, -70, 8) + circle(156, -46, 10) + circle(130, -38, 5), "#d0e3ab")
    night = "#1a1038"
    for x, y, scale, turn in ((112, -84, 0.7, -14), (186, -34, 0.5, 16), (60, -56, 0.4, 6)):
        s.fill(placed(BAT, x, y, scale, turn), night)
    _hills(s, 62, 16, 66, 5, "#3d2170")
    _halo(s, 0, 110, 190, LIME, 0.25)
    s.fill("M-214 110C-194 50 -206 10 -186 -40L-180 -38C-186 10 -176 60 -170 110Z", night)
    s.line("M-186 -30Q-180 -70 -156 -80Q-140 -84 -144 -98M-190 0Q-216 -16 -218 -52M-186 16Q-150 6 -140 -24"
           "Q-134 -36 -120 -32", night, 6)
    for x, y, turn in ((-128, 90, -8), (150, 86, 7), (202, 82, -5)):
        s.fill(placed(symmetric("M0 -32Q15 -32 15 -16L15 20L0 20"), x, y, 1, turn), "#6b56a8")
        s.line(placed("M-7 -16L7 -16M-7 -9L7 -9", x, y, 1, turn), night, 2, 0.6)
    _hills(s, 106, 7, 55, 2, night)
    for x, y in ((-90, 60), (100, 50), (-220, 40), (220, 26)):
        s.glow(x, y, 11, LIME)
        s.fill(circle(x, y, 2), CREAM)


def draw():
    scenes = {"0_hall": _hall, "1_dorizurevi": _sweet_meadow, "2_cosmos": _cosmos, "3_terra": _terra,
              "4_mythos": _mythos,
              "5_anima": _anima, "6_cursed": _cursed}
    for name, paint in scenes.items():
        with drawing(f"biomes/{name}", WIDTH, HEIGHT) as s:
            paint(s)
