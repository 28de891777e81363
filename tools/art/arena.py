"""The floor, the wall, pellets and the effects of a match."""
import math
import random

import emblems
from palette import (AMBER, BLUE, CYAN, FLOOR, INK, NIGHT, ORANGE, RAINBOW, RED, VIOLET, WALL, WHITE, YELLOW, dark,
                     light, mix)
from shapes import arc, box, circle, ellipse, flame, ngon, polar, polygon, rounded, scallop, sparkle, star
from sprite import drawing

PELLETS = dict(zip(("red", "orange", "yellow", "lime", "teal", "blue", "violet", "pink", "cyan", "white"),
                   (*RAINBOW, CYAN, "#e9e6ff")))
EXPLOSION_FRAMES = 12
KILL_ZONE_PPU = round(250 * 0.0242, 4)
WALL_REACH = 96


def floor_tiles(s, columns, rows, size=70, colour=FLOOR):
    """Octagonal flagstones with a small diamond where four meet."""
    chance = random.Random(4)
    left, top = -columns * size / 2, -rows * size / 2
    s.fill(box(left - 2, top - 2, columns * size + 4, rows * size + 4), dark(colour, 0.2))
    for column in range(columns):
        for row in range(rows):
            stone = mix(colour, mix(colour, BLUE, 0.07), chance.random())
            with s.at(left + (column + 0.5) * size, top + (row + 0.5) * size, size / 70):
                s.fill(ngon(0, -0.4, 35.6, 8, 22.5, 5), mix(stone, BLUE, 0.1))
                s.fill(ngon(0, 0.6, 35.2, 8, 22.5, 5), s.vertical(-34, 34, stone, dark(stone, 0.07)))
    for column in range(columns + 1):
        for row in range(rows + 1):
            x, y = left + column * size, top + row * size
            s.fill(ngon(x, y, size * 0.235, 4, 0, size * 0.06), mix(colour, VIOLET, 0.05))
            s.fill(sparkle(x, y, size * 0.09), mix(colour, VIOLET, 0.2))


# From the far outside (0) through the tube (0.5) to the arena's floor (1).
_WALL_PROFILE = ((0, NIGHT, 1), (0.2, mix(NIGHT, WALL, 0.1), 1), (0.36, mix(NIGHT, WALL, 0.34), 1),
                 (0.43, mix(NIGHT, WALL, 0.62), 1), (0.44, WALL, 1), (0.47, light(WALL, 0.4), 1), (0.49, WHITE, 1),
                 (0.51, WHITE, 1), (0.53, light(WALL, 0.4), 1), (0.56, WALL, 1), (0.57, WALL, 0.58),
                 (0.66, WALL, 0.3), (0.82, WALL, 0.08), (1, WALL, 0))


def wall_strip(s, length):
    """A wall along the x axis with the arena below it."""
    s.fill(box(-length / 2 - 2, -WALL_REACH - 2, length + 4, WALL_REACH * 2 + 2),
           s.linear(0, -WALL_REACH, 0, WALL_REACH, *_WALL_PROFILE))
    for i in range(length // 64):
        x = -length / 2 + 32 + i * 64
        s.fill(rounded([(x - 19, -24), (x, -52), (x + 19, -24)], 5),
               s.linear(0, -24, 0, -54, (0, WALL), (1, WALL, 0.15)))


def _floor_and_wall():
    for name, colour in (("floor", FLOOR), ("floor_dusk", "#2c1a45"), ("floor_lagoon", "#0f2e40")):
        with drawing(f"arena/{name}", 490, ppu=5) as s:
            floor_tiles(s, 7, 7, colour=colour)
    with drawing("arena/wall_edge", 128, WALL_REACH * 2, ppu=8) as s:
        wall_strip(s, 128)
    with drawing("arena/wall_corner", WALL_REACH * 2, ppu=8) as s:
        r = WALL_REACH
        s.fill(polygon([(-r, -r), (r, -r), (-r, r)]), s.linear(0, -r, 0, r, *_WALL_PROFILE))
        s.fill(polygon([(r, -r), (r, r), (-r, r)]), s.linear(r, 0, -r, 0, *_WALL_PROFILE))
        s.line(f"M0 0L{r} {-r}", s.linear(r, -r, -r, r, *_WALL_PROFILE), 2)
        s.glow(0, 0, 70, WALL, 0.8)
        s.ball(0, 0, 25, light(WALL, 0.15))
    with drawing("arena/void", 16, ppu=1) as s:
        s.fill(box(-9, -9, 18, 18), NIGHT)


def pellet(s, colour):
    s.fill(circle(0, 0, 90), s.radial(0, 0, 90, (0.5, colour, 0.55), (0.7, colour, 0.18), (1, colour, 0)))
    s.fill(circle(0, 0, 48), s.radial(0, 8, 56, (0, light(colour, 0.6)), (0.6, colour), (1, dark(colour, 0.15))),
           rim=light(colour, 0.3), width=4)
    with s.at(-13, -23, turn=-28):
        s.fill(ellipse(0, 0, 19, 11), WHITE, 0.85)


def _pellets():
    for name, colour in PELLETS.items():
        with drawing(f"arena/pellets/{name}", 180) as s:
            pellet(s, colour)
    with drawing("arena/pellets/roaming", 180) as s:
        s.glow(0, 0, 90, YELLOW, 0.8)
        with s.at(scale=1.25):
            emblems.gold_star(s)
            with s.mirrored():
                s.fill(ellipse(10, 0, 4, 6), INK)
                s.fill(circle(19, 10, 4.5), RED, 0.4)
            s.line("M-6 11Q0 17 6 11", INK, 3)


def explosion(s, t):
    """The burst at t from 0 to 1, within a radius of 100."""
    chance = random.Random(7)
    out, fade = 1 - (1 - t) ** 2.4, min(1, (1 - t) * 2.2)
    s.glow(0, 0, 55 + 45 * out, AMBER, 0.9 * (1 - t))
    s.line(circle(0, 0, 22 + 72 * out), WHITE, 11 * (1 - t) ** 2 + 0.5, 0.85 * (1 - t))
    puffs = [(*polar(8 + out * chance.uniform(44, 58), i * 40 + chance.uniform(-9, 9)),
              chance.uniform(18, 26) * math.sin(math.pi * (0.16 + 0.84 * t) ** 0.8)) for i in range(9)]
    for colour, share in ((mix(ORANGE, WALL, t), 1), (mix(YELLOW, ORANGE, t), 0.76), (light(YELLOW, 0.75), 0.45)):
        s.fill("".join(circle(x * (0.8 + share / 5), y * (0.8 + share / 5), r * share) for x, y, r in puffs), colour,
               fade)
    if t < 0.55:
        size = 66 * math.sin(math.pi * (0.2 + t * 1.45))
        s.fill(star(0, 0, size, size * 0.52, 8, t * 40, 2), WHITE, rim=YELLOW, width=4)
    for i, colour in enumerate(RAINBOW):
        x, y = polar(24 + out * chance.uniform(54, 66), i * 45 + 20)
        s.fill(sparkle(x, y, 12 - 6 * t, t * 120), light(colour, 0.25), fade)


def _effects():
    for frame in range(EXPLOSION_FRAMES):
        with drawing(f"arena/explosion/{frame:02d}", 200, ppu=80) as s:
            explosion(s, (frame + 0.4) / EXPLOSION_FRAMES)
    with drawing("arena/glow", 128, ppu=25.6) as s:
        s.glow(0, 0, 64, WHITE)
    with drawing("arena/body_glow", 160) as s:
        s.fill(circle(0, 0, 80), s.radial(0, 0, 80, (0, WHITE, 0.15), (0.45, WHITE, 0.35), (0.63, WHITE, 0.9),
                                          (0.78, WHITE, 0.3), (1, WHITE, 0)))
    with drawing("arena/smoke", 64, ppu=64) as s:
        s.fill(scallop(0, 0, 23, 7, 7), s.radial(-4, -5, 38, (0, WHITE, 0.95), (0.6, WHITE, 0.75), (1, "#cfd3f5", 0.4)))
    with drawing("arena/star", 64, ppu=32) as s:
        s.glow(0, 0, 32, WHITE, 0.5)
        s.fill(star(0, 1, 25, 12.5, rounding=3), WHITE)
    with drawing("arena/spark", 64, ppu=32) as s:
        s.glow(0, 0, 26, WHITE, 0.6)
        s.fill(sparkle(0, 0, 31), WHITE)
    with drawing("arena/trail", 64, 256, pivot="0.5 1") as s:
        for half in (30, 21, 11):
            s.fill(f"M{-half} -100C{-half} -136 {half} -136 {half} -100L0 128Z",
                   s.linear(0, -128, 0, 128, (0, WHITE, 0.45), (1, WHITE, 0)))
    with drawing("arena/trail_strip", 32) as s:
        s.fill(box(-16, -17, 32, 34), s.linear(-16, 0, 16, 0, (0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0)))
    with drawing("arena/crown", 104, 84) as s:
        emblems.crown(s)


def projectile(s):
    s.glow(0, 0, 80, CYAN, 0.8)
    for size, colour, y in ((52, "#2a8cff", 16), (39, CYAN, 9), (25, WHITE, 2)):
        s.fill(flame(0, y, size, 180), colour)


def kill_zone(s):
    s.fill(circle(0, 0, 250), s.radial(0, 0, 250, (0, CYAN, 0.04), (0.7, CYAN, 0.12), (1, CYAN, 0.4)))
    s.line(circle(0, 0, 247), light(CYAN), 5)
    s.line(circle(0, 0, 226), NIGHT, 22, 0.45)


def crosshair(s):
    for quarter in range(4):
        with s.at(turn=quarter * 90):
            s.line(arc(0, 0, 128, 16, 74), WHITE, 7, 0.8)
            s.line("M0 -108L0 -160", WHITE, 9, 0.9)


def _boss():
    with drawing("arena/boss/spawn_marker", 400) as s:
        s.fill(circle(0, 0, 196), s.radial(0, 0, 196, (0, NIGHT, 0.9), (0.5, dark(RED, 0.6), 0.7), (0.84, RED, 0.55),
                                           (1, RED, 0)))
        s.line(circle(0, 0, 164), light(RED, 0.2), 8)
        for i in range(12):
            with s.at(turn=i * 30):
                s.fill(rounded([(-17, -152), (17, -152), (0, -112)], 4), RED)
        with s.at(scale=1.7):
            emblems.skull(s)
    with drawing("arena/boss/projectile", 160) as s:
        projectile(s)
    with drawing("arena/boss/zone_disc", 500, ppu=KILL_ZONE_PPU) as s:
        kill_zone(s)
    with drawing("arena/boss/zone_ring", 500, ppu=KILL_ZONE_PPU) as s:
        s.line(circle(0, 0, 226), YELLOW, 34, 0.2)
        s.line(circle(0, 0, 226), YELLOW, 20)
        s.line(circle(0, 0, 226), WHITE, 6, 0.7)
    with drawing("arena/boss/zone_crosshair", 500, ppu=KILL_ZONE_PPU) as s:
        crosshair(s)
    with drawing("arena/boss/warning_sign", 96) as s:
        s.solid(ngon(0, 11, 55, 3, 0, 15), YELLOW, 5, INK)
        s.line("M0 -15L0 8", INK, 10)
        s.fill(circle(0, 24, 5.5), INK)
    for name, colour in (("warning_band", RED), ("victory_band", "#22b573")):
        with drawing(f"arena/boss/{name}", 800, 96) as s:
            def faded(paint, alpha):
                return s.linear(-400, 0, 400, 0, (0, paint, 0), (0.22, paint, alpha), (0.78, paint, alpha),
                                (1, paint, 0))
            s.fill(box(-400, -46, 800, 92), faded(dark(colour, 0.65), 0.9))
            for y in (-46, 35):
                s.fill("".join(polygon([(x, y + 11), (x + 9, y), (x + 25, y), (x + 16, y + 11)])
                               for x in range(-400, 400, 32)), faded(colour, 1))
            s.fill(box(-400, -48, 800, 2) + box(-400, 46, 800, 2), faded(light(colour), 1))
    with drawing("arena/boss/vignette", 320, 180) as s, s.at(stretch=16 / 9):
        s.fill(box(-91, -91, 182, 182),
               s.radial(0, 0, 128, (0, WHITE, 0), (0.5, WHITE, 0), (0.75, WHITE, 0.25), (1, WHITE, 0.8)))


def draw():
    _floor_and_wall()
    _pellets()
    _effects()
    _boss()
