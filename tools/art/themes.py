"""The live events' themes: each a bundle under assets/server/packs/theme_<name>/ that dresses the game in its own
palette and motif. A theme is drawn from a few colours and three drawings of its own: an ornament, the pattern of the
arena's floor and the faces of its pellets; everything else is built from those by the same hand."""
import math
import random
from dataclasses import dataclass
from typing import Callable

import emblems
from palette import INK, WHITE, dark, light, mix
from shapes import (arc, box, circle, ellipse, leaf, ngon, polar, polygon, rounded, sparkle, star, symmetric)
from skins import SKINS
from sprite import ASSETS, Sprite, drawing


@dataclass
class Theme:
    name: str
    deep: str       # the darkest ground, behind everything
    panel: str      # popups and banners
    rim: str        # their outline
    accent: str     # the one colour of the main action
    glow: str       # light that the theme gives off
    trim: str       # the ornament's second colour
    snakes: tuple   # the colours of the ladder's four skins: (body, pattern) pairs
    skins: tuple    # the ladder's skins by name, the boss's last: their own art draws every picture of them
    pellet_colours: tuple
    ornament: Callable = None
    floor: Callable = None
    pellet: Callable = None
    roaming: Callable = None


def _frame(s, inset, radius, top=0, bottom=0):
    return box(inset - s.width / 2, inset + top - s.height / 2, s.width - 2 * inset,
               s.height - 2 * inset - top - bottom, max(radius - inset, 0))


# The frost theme: ice crystals, snow caps and a pale winter sky.

def snowflake(s, x, y, size, colour, width=None, alpha=1):
    width = width or max(size * 0.09, 1.2)
    with s.at(x, y):
        for a in range(0, 360, 60):
            tip = polar(size, a)
            branch = polar(size * 0.55, a)
            s.line(f"M0 0L{tip[0]:.2f} {tip[1]:.2f}", colour, width, alpha)
            for side in (-38, 38):
                end = polar(size * 0.3, a + side, *branch)
                s.line(f"M{branch[0]:.2f} {branch[1]:.2f}L{end[0]:.2f} {end[1]:.2f}", colour, width * 0.8, alpha)
        s.fill(ngon(0, 0, size * 0.16, 6, 30), colour, alpha)


def frost_ornament(s, x, y, size, t):
    snowflake(s, x, y, size, WHITE, alpha=0.95)
    snowflake(s, x, y, size * 0.5, t.glow, alpha=0.9)


def frost_floor(s, t):
    chance = random.Random(11)
    # One colour behind the cells: a gradient would break the pattern at every edge where tiles meet.
    s.fill(box(-247, -247, 494, 494), mix(mix(t.deep, "#1d4f7a", 0.7), t.deep, 0.5))
    for column in range(7):
        for row in range(7):
            x, y = -210 + column * 70, -210 + row * 70
            shade = mix("#1f4e78", "#2a6592", chance.random())
            s.fill(ngon(x, y + 1, 34, 6, 30, 4), dark(shade, 0.2))
            s.fill(ngon(x, y, 33, 6, 30, 4), s.vertical(y - 33, y + 33, light(shade, 0.1), shade))
            # A glint along the tile's upper left face, as light on ice falls: straight, never a bent stroke.
            s.line(f"M{x - 19} {y - 4}L{x - 9} {y - 19}", WHITE, 1.6, 0.2)
            s.line(f"M{x - 13} {y + 1}L{x - 6} {y - 10}", WHITE, 1.2, 0.12)
    for _ in range(9):
        snowflake(s, chance.uniform(-230, 230), chance.uniform(-230, 230), chance.uniform(6, 11), WHITE, 1.3, 0.22)


def frost_pellet(s, colour):
    s.fill(circle(0, 0, 90), s.radial(0, 0, 90, (0.45, colour, 0.55), (0.7, colour, 0.16), (1, colour, 0)))
    gem = ngon(0, 0, 50, 6, 0, 6)
    s.fill(gem, s.linear(-30, -45, 30, 45, (0, light(colour, 0.7)), (0.5, colour), (1, dark(colour, 0.25))),
           rim=light(colour, 0.5), width=4)
    s.fill(polygon([(0, -44), (24, -8), (0, 4), (-24, -8)]), WHITE, 0.35)
    s.line("M-22 10L0 4L22 10M0 4L0 40", WHITE, 2.5, 0.35)


def frost_roaming(s, t):
    s.glow(0, 0, 90, t.glow, 0.85)
    snowflake(s, 0, 0, 66, WHITE, 9)
    s.ball(0, 2, 28, "#bfefff")
    _face(s, 0, 2, 28, "#ff8fb5")


FROST = Theme("frost", deep="#0b2340", panel="#2f6fb0", rim="#0d2a4d", accent="#39c7ff", glow="#9fe7ff",
              trim="#e8f8ff", snakes=(("#8fdcff", "#ffffff"), ("#5aa8ff", "#c9ecff"), ("#b9a8ff", "#f2ecff"),
                                      ("#e9f7ff", "#6fb7ff")),
              skins=("Snowdrop", "Icicle", "Yeti", "BlizzardKing"),
              pellet_colours=("#8fe3ff", "#5ab0ff", "#c5b4ff", "#e6faff", "#7ef0e0", "#a8c8ff"),
              ornament=frost_ornament, floor=frost_floor, pellet=frost_pellet, roaming=frost_roaming)


# The jungle theme: a tropical carnival of leaves, hibiscus and fruit.

def hibiscus(s, x, y, size, colour, centre="#ffe14a"):
    with s.at(x, y):
        for a in range(0, 360, 72):
            with s.at(*polar(size * 0.45, a), turn=a):
                s.fill(ellipse(0, 0, size * 0.42, size * 0.55), s.radial(0, size * 0.2, size * 0.6,
                       (0, dark(colour, 0.2)), (0.7, colour), (1, light(colour, 0.3))), rim=dark(colour, 0.4),
                       width=max(size * 0.05, 1))
        s.fill(circle(0, 0, size * 0.2), centre, rim=dark(centre, 0.4), width=max(size * 0.04, 1))
        for a in range(0, 360, 72):
            s.fill(circle(*polar(size * 0.3, a + 36), size * 0.05), light(centre, 0.5))


def palm_leaf(s, x, y, size, turn, colour):
    with s.at(x, y, turn=turn):
        s.fill(symmetric(f"M0 {-size}C{size * 0.5} {-size * 0.5} {size * 0.45} {size * 0.5} 0 {size}"),
               s.vertical(-size, size, light(colour, 0.25), dark(colour, 0.25)), rim=dark(colour, 0.5),
               width=max(size * 0.04, 1.2))
        s.line(f"M0 {-size * 0.9}L0 {size * 0.95}", dark(colour, 0.45), max(size * 0.04, 1))
        for i in range(1, 6):
            yy = -size + i * size * 0.33
            s.line(f"M0 {yy:.1f}L{size * 0.32:.1f} {yy - size * 0.18:.1f}M0 {yy:.1f}L{-size * 0.32:.1f} "
                   f"{yy - size * 0.18:.1f}", dark(colour, 0.35), max(size * 0.025, 0.8), 0.7)


def jungle_ornament(s, x, y, size, t):
    palm_leaf(s, x - size * 0.55, y + size * 0.2, size * 0.7, -55, "#3cc84a")
    palm_leaf(s, x + size * 0.55, y + size * 0.2, size * 0.7, 55, "#2aa84f")
    hibiscus(s, x, y, size * 0.62, "#ff3d6e")


def jungle_floor(s, t):
    chance = random.Random(12)
    s.fill(box(-247, -247, 494, 494), dark(t.deep, 0.2))
    for column in range(7):
        for row in range(7):
            x, y = -210 + column * 70 + (row % 2) * 8, -210 + row * 70
            stone = mix("#173d22", "#1f4a27", chance.random())
            s.fill(rounded([(x - 31, y - 28), (x + 29, y - 31), (x + 32, y + 27), (x - 28, y + 31)], 12),
                   s.vertical(y - 31, y + 31, light(stone, 0.08), dark(stone, 0.12)), rim=dark(stone, 0.4), width=2)
    for _ in range(14):
        palm_leaf(s, chance.uniform(-230, 230), chance.uniform(-230, 230), chance.uniform(9, 15),
                  chance.uniform(0, 360), "#2c6a2c")
    for _ in range(5):
        hibiscus(s, chance.uniform(-220, 220), chance.uniform(-220, 220), 9, "#8a2f48", "#b89a3a")


def jungle_pellet(s, colour):
    s.fill(circle(0, 0, 90), s.radial(0, 0, 90, (0.45, colour, 0.5), (0.7, colour, 0.15), (1, colour, 0)))
    s.fill(circle(0, 6, 44), s.radial(-12, -8, 62, (0, light(colour, 0.55)), (0.6, colour), (1, dark(colour, 0.3))),
           rim=dark(colour, 0.45), width=4)
    with s.at(0, -38, turn=-20):
        s.fill(leaf(6, -6, 16, 30), "#3cc84a", rim="#1e6b2a", width=3)
    s.fill(ellipse(-14, -8, 11, 7), WHITE, 0.7)


def jungle_roaming(s, t):
    s.glow(0, 0, 90, "#ffe14a", 0.8)
    for a in range(-50, 60, 25):
        palm_leaf(s, *polar(40, a - 90, 0, -10), 26, a, "#3cc84a")
    s.fill(ellipse(0, 16, 40, 46), s.radial(-10, 0, 60, (0, "#ffe98a"), (0.6, "#ffb524"), (1, "#d8761a")),
           rim="#8a4208", width=4)
    for row in range(3):
        for column in range(-2, 3):
            s.line(f"M{column * 14 - 6} {row * 16 - 4}l6 6l6 -6", "#b8661a", 2.4, 0.7)
    _face(s, 0, 20, 30, "#ff6f8f")


JUNGLE = Theme("jungle", deep="#10301c", panel="#2f8a3f", rim="#0f3a1c", accent="#ffb524", glow="#ffe14a",
               trim="#ff3d6e", snakes=(("#3cc84a", "#ffe14a"), ("#ff7a2f", "#ffd13b"), ("#ff3d6e", "#ffe1ec"),
                                       ("#27c4b4", "#ff8a24")),
               skins=("Toucan", "Samba", "Jaguar", "PlumeTyrant"),
               pellet_colours=("#ff3d6e", "#ffb524", "#8fe03a", "#ff7a2f", "#b35cff", "#ffe14a"),
               ornament=jungle_ornament, floor=jungle_floor, pellet=jungle_pellet, roaming=jungle_roaming)


# The neon theme: a night city of synthwave: a striped sun, a glowing grid and chrome stars.

def neon_sun(s, x, y, size):
    paint = s.linear(0, y - size, 0, y + size, (0, "#ffe45c"), (0.5, "#ff5fa2"), (1, "#b23cff"))
    s.glow(x, y, size * 1.5, "#ff3fb0", 0.55)
    s.fill(circle(x, y, size), paint)
    for i in range(4):
        band = y + size * (0.15 + i * 0.22)
        s.fill(box(x - size - 2, band, size * 2 + 4, size * (0.05 + i * 0.025)), "#1a0b33")


def neon_ornament(s, x, y, size, t):
    neon_sun(s, x, y, size * 0.6)
    for a in (0, 90, 180, 270):
        s.fill(sparkle(*polar(size * 0.95, a + 45, x, y), size * 0.14), WHITE, 0.9)


def neon_floor(s, t):
    # One colour behind the grid, so that tiles meet without a seam.
    s.fill(box(-247, -247, 494, 494), mix("#170a2e", "#0d0620", 0.5))
    for i in range(8):
        at = -245 + i * 70
        s.line(f"M{at} -247L{at} 247", "#ff3fb0", 5, 0.12)
        s.line(f"M{at} -247L{at} 247", "#ff6fd0", 1.6, 0.55)
        s.line(f"M-247 {at}L247 {at}", "#3ff0ff", 5, 0.12)
        s.line(f"M-247 {at}L247 {at}", "#7ff6ff", 1.6, 0.5)
    chance = random.Random(13)
    for _ in range(10):
        s.fill(sparkle(chance.uniform(-230, 230), chance.uniform(-230, 230), chance.uniform(3, 6)), WHITE, 0.35)


def neon_pellet(s, colour):
    s.fill(circle(0, 0, 90), s.radial(0, 0, 90, (0.35, colour, 0.6), (0.7, colour, 0.2), (1, colour, 0)))
    shape = ngon(0, 0, 46, 4, 45, 6)
    s.fill(shape, "#140824", rim=colour, width=9)
    s.line(ngon(0, 0, 46, 4, 45, 6), light(colour, 0.7), 3)
    s.fill(ngon(0, 0, 18, 4, 45, 3), light(colour, 0.4))


def neon_roaming(s, t):
    s.glow(0, 0, 90, "#ff3fb0", 0.85)
    s.solid(star(0, 2, 56, 28, rounding=6), "#3ff0ff", 4, "#1a0b33")
    s.fill(star(0, 0, 34, 17, rounding=4), light("#3ff0ff", 0.6), 0.7)
    # Shades, for the night.
    s.fill(box(-24, -10, 48, 13, 5), "#1a0b33")
    s.line("M-20 -6L-6 -6", "#ff6fd0", 2.5)
    s.line("M6 -6L20 -6", "#ff6fd0", 2.5)
    s.line("M-7 13Q0 19 7 13", "#1a0b33", 3.5)


NEON = Theme("neon", deep="#120826", panel="#3a1a6e", rim="#ff3fb0", accent="#3ff0ff", glow="#ff6fd0",
             trim="#ffe45c", snakes=(("#3ff0ff", "#ff3fb0"), ("#ff3fb0", "#ffe45c"), ("#b23cff", "#3ff0ff"),
                                     ("#ffe45c", "#ff5fa2")),
             skins=("Glowstick", "SunsetDrive", "Pixel", "NightRider"),
             pellet_colours=("#3ff0ff", "#ff3fb0", "#ffe45c", "#b23cff", "#5cff9d", "#ff8a3d"),
             ornament=neon_ornament, floor=neon_floor, pellet=neon_pellet, roaming=neon_roaming)

THEMES = (FROST, JUNGLE, NEON)


# What every theme shares.

def _face(s, x, y, radius, cheek):
    with s.mirrored():
        s.fill(ellipse(x + radius * 0.34, y - radius * 0.12, radius * 0.13, radius * 0.19), INK)
        s.fill(circle(x + radius * 0.3, y - radius * 0.2, radius * 0.05), WHITE)
        s.fill(circle(x + radius * 0.6, y + radius * 0.22, radius * 0.14), cheek, 0.6)
    s.line(f"M{x - radius * 0.2} {y + radius * 0.25}Q{x} {y + radius * 0.45} {x + radius * 0.2} {y + radius * 0.25}",
           INK, max(radius * 0.09, 1.5))


def _panel(s, t, radius, lip=6, colour=None):
    """A rounded slab in the theme's colours: a rim, a lip below and a lit top."""
    colour = colour or t.panel
    s.fill(_frame(s, 0, radius), t.rim)
    s.fill(_frame(s, 3, radius), dark(colour, 0.35))
    s.fill(_frame(s, 3, radius, bottom=lip), s.vertical(-s.height / 2, s.height / 2, light(colour, 0.18),
                                                        colour, dark(colour, 0.12)))
    s.line(_frame(s, 6, radius, bottom=lip), light(colour, 0.45), 2, 0.5)


def _themed_panel(s, t, radius, lip=6, caps=True):
    _panel(s, t, radius, lip)
    if not caps:
        return
    if t is FROST:
        # Snow along the top edge, with icicles.
        top = -s.height / 2 + 3
        cap = f"M{-s.width / 2 + 8} {top + 10}"
        for i in range(9):
            x = -s.width / 2 + 8 + (i + 0.5) * (s.width - 16) / 9
            cap += f"Q{x:.1f} {top - 6} {x + (s.width - 16) / 18:.1f} {top + 8}"
        cap += f"L{s.width / 2 - 8} {top + 14}L{-s.width / 2 + 8} {top + 14}Z"
        s.fill(cap, "#f4fbff", rim="#9fd2f0", width=1.5)
    elif t is JUNGLE:
        # A garland of leaves along the top, with a flower where it begins.
        top, left = -s.height / 2 + 4, -s.width / 2 + 10
        count = max(3, int((s.width - 20) / 18))
        for i in range(count):
            x = left + 6 + i * (s.width - 32) / (count - 1)
            palm_leaf(s, x, top + 4, 8, 70 + (i % 2) * 40, "#3cc84a" if i % 2 else "#2aa84f")
        hibiscus(s, left + 6, top + 6, 11, "#ff3d6e")
    else:
        s.line(_frame(s, 1.5, radius), t.rim, 3)
        s.line(_frame(s, 1.5, radius), light(t.rim, 0.6), 1.2)


def _bar(s, colour, rim, radius):
    s.fill(_frame(s, 0, radius), rim)
    s.fill(_frame(s, 2, radius), s.vertical(-s.height / 2, s.height / 2, light(colour, 0.35), colour,
                                            dark(colour, 0.2)))
    s.line(f"M{-s.width / 2 + radius} {-s.height / 2 + 5}L{s.width / 2 - radius} {-s.height / 2 + 5}", WHITE, 2, 0.4)


def _button(s, t, colour, radius):
    s.fill(_frame(s, 0, radius), INK)
    s.fill(_frame(s, 2, radius, top=5), dark(colour, 0.4))
    s.fill(_frame(s, 2, radius, bottom=6), s.vertical(-s.height / 2, s.height / 2, light(colour, 0.55),
                                                      light(colour, 0.1)))
    s.fill(_frame(s, 3.5, radius, top=0.5, bottom=5.5), s.vertical(-s.height / 2, s.height / 2 - 8,
                                                                   light(colour, 0.25), colour, dark(colour, 0.1)))


# An S from the head, which looks out of the picture, to the tip of the tail; in the units of the skins' art.
WORN_SPINE = "M0 78C-60 50 -70 -10 -15 -40C40 -70 50 -106 15 -140"


def _worn(s, name, x=0, y=0, scale=1, turn=0, spine=WORN_SPINE):
    """A skin as the match draws it: its own head, beads and tail along a line, so that a picture of it is the skin."""
    with s.at(x, y, scale, turn):
        SKINS[name].pose(s, spine, 1)


def _sliced(t, atlas, name, width, height, border):
    return drawing(f"theme_{t.name}/{atlas}/{name}", width, height, root=f"server/packs/theme_{t.name}/art",
                   border=" ".join([str(border)] * 4) if isinstance(border, int) else border)


def _plain(t, atlas, name, width, height=None, **attributes):
    return drawing(f"theme_{t.name}/{atlas}/{name}", width, height, root=f"server/packs/theme_{t.name}/art",
                   **attributes)


class Atlases:
    """The sprites of each atlas, in the order in which they were drawn."""

    def __init__(self, t):
        self.t, self.names = t, {}

    def sliced(self, atlas, name, width, height, border):
        self.names.setdefault(atlas, []).append(name)
        return _sliced(self.t, atlas, name, width, height, border)

    def plain(self, atlas, name, width, height=None, **attributes):
        self.names.setdefault(atlas, []).append(name)
        return _plain(self.t, atlas, name, width, height, **attributes)

    def save(self):
        for atlas, names in self.names.items():
            path = ASSETS / f"server/packs/theme_{self.t.name}/objects/theme_{self.t.name}/{atlas}.xml"
            path.parent.mkdir(parents=True, exist_ok=True)
            sprites = ", ".join(f"theme_{self.t.name}/{atlas}/{name}" for name in names)
            path.write_text(f'<SpriteAtlas sprites="{sprites}"/>\n')


def _menu_overlay(a, t):
    for corner, flip in (("upper_left", (1, 1)), ("upper_right", (-1, 1)), ("lower_left", (1, -1)),
                         ("lower_right", (-1, -1))):
        with a.plain("menu_overlay", corner, 240, 180) as s:
            with s.at(-120 if flip[0] > 0 else 120, -90 if flip[1] > 0 else 90, flip[1], 0, flip[0] * flip[1]):
                _corner(s, t, flip)
    for name, strength in (("ingame_vignette", 0.9), ("main_menu_vignette", 0.75)):
        with a.plain("menu_overlay", name, 400, 225) as s:
            s.fill(box(-201, -113, 402, 226), s.radial(0, 0, 235, (0.55, t.deep, 0), (0.85, t.deep, strength * 0.55),
                                                       (1, t.deep, strength)))
            if t is FROST:
                chance = random.Random(5)
                for _ in range(26):
                    angle = chance.uniform(0, 2 * math.pi)
                    x, y = math.cos(angle) * 200 * chance.uniform(0.85, 1), math.sin(angle) * 112 * chance.uniform(
                        0.85, 1)
                    snowflake(s, x, y, chance.uniform(3, 6), WHITE, 0.9, 0.5)
            elif t is NEON:
                s.line(box(-196, -108, 392, 216, 18), t.rim, 3, 0.35)
                s.line(box(-192, -104, 384, 208, 16), t.accent, 1.5, 0.3)
            else:
                for x, y, turn in ((-190, -100, 135), (190, -100, -135), (-190, 100, 45), (190, 100, -45)):
                    palm_leaf(s, x, y, 30, turn, "#2aa84f")


def _corner(s, t, flip):
    """An ornament that fills a corner from its point; drawn for the upper left and flipped for the rest."""
    if t is FROST:
        s.fill(f"M0 0L230 0Q200 30 150 26Q90 60 40 52Q20 110 0 170Z", s.radial(0, 0, 230, (0, "#f4fbff"),
               (0.7, "#d6f1ff"), (1, "#a8dcf5")), rim="#7cc3ea", width=2)
        for i, (x, length) in enumerate(((28, 40), (62, 30), (96, 46), (132, 26), (170, 34))):
            y = 24 if x > 100 else 44
            s.fill(f"M{x - 7} {y}L{x + 7} {y}L{x} {y + length}Z", s.vertical(y, y + length, "#e8f8ff", "#8fd3f5"),
                   rim="#7cc3ea", width=1.2)
        snowflake(s, 60, 26, 16, "#7cc3ea", 2.4)
        snowflake(s, 24, 96, 10, "#7cc3ea", 2)
    elif t is JUNGLE:
        for x, y, size, turn, colour in ((40, 30, 70, 120, "#2aa84f"), (20, 90, 60, 160, "#3cc84a"),
                                         (110, 14, 55, 95, "#3cc84a"), (70, 70, 40, 135, "#1f8a3f")):
            palm_leaf(s, x, y, size, turn, colour)
        hibiscus(s, 62, 48, 22, "#ff3d6e")
        hibiscus(s, 126, 30, 14, "#ffb524", "#ff3d6e")
    else:
        neon_sun(s, 36, 36, 44)
        for i in range(5):
            s.line(f"M0 {100 + i * 16}L{180 - i * 30} 0", t.accent, 3, 0.25)
            s.line(f"M0 {100 + i * 16}L{180 - i * 30} 0", light(t.accent, 0.6), 1.2, 0.6)
        s.fill(sparkle(120, 40, 7), WHITE, 0.9)
        s.fill(sparkle(40, 120, 5), WHITE, 0.8)


def _popup(a, t):
    with a.sliced("ui_popup", "popup_background", 120, 120, "44 48 44 40") as s:
        _themed_panel(s, t, 30, 7)
    with a.sliced("ui_popup", "shadow", 96, 96, 44) as s:
        for inset in range(20):
            s.fill(_frame(s, inset, 42), t.deep, 0.012 + inset * 0.004)
    with a.plain("ui_popup", "roaming_pellet_glow", 180) as s:
        s.glow(0, 0, 90, t.glow, 0.9)
        for angle in range(0, 360, 45):
            s.fill(sparkle(*polar(70, angle), 7), WHITE, 0.8)
    with a.plain("ui_popup", "lock", 64) as s:
        with s.at(scale=0.6):
            emblems.padlock(s)
        if t is FROST:
            s.fill(rounded([(-20, -8), (20, -8), (16, -3), (-16, -3)], 2), "#f4fbff", rim="#9fd2f0", width=1)
        elif t is JUNGLE:
            s.fill(leaf(14, -12, 8, 40), "#3cc84a", rim="#1e6b2a", width=1.5)
        else:
            s.line(box(-21, -7, 42, 32, 8), t.accent, 2, 0.8)
    for name, colour in (("popup_progress_bar_background", dark(t.deep, 0.1)), ("popup_progress_bar_foreground",
                                                                              t.accent)):
        with a.sliced("ui_popup", name, 160, 20, "10 9 10 9") as s:
            _bar(s, colour, t.rim if t is not NEON else "#0d0620", 10)
    with a.plain("ui_popup", "date_text_shadow", 240, 40) as s:
        s.fill(box(-118, -16, 236, 32, 16), s.linear(-118, 0, 118, 0, (0, t.deep, 0), (0.2, t.deep, 0.55),
                                                      (0.8, t.deep, 0.55), (1, t.deep, 0)))
    with a.plain("ui_popup", "skin_title_shadow", 240, 48) as s:
        s.fill(box(-118, -20, 236, 40, 20), s.linear(-118, 0, 118, 0, (0, t.panel, 0), (0.25, dark(t.panel, 0.3), 0.8),
                                                      (0.75, dark(t.panel, 0.3), 0.8), (1, t.panel, 0)))
    with a.plain("ui_popup", "event_title_effect", 360, 90) as s:
        s.fill(ellipse(0, 0, 178, 42), s.radial(0, 0, 178, (0, t.glow, 0.55), (0.6, t.glow, 0.18), (1, t.glow, 0)))
        for x in (-150, -100, 100, 150):
            s.fill(sparkle(x, -22 if abs(x) > 120 else 26, 5), WHITE, 0.75)
    for side, flip in (("event_title_side_left", 1), ("event_title_side_right", -1)):
        with a.plain("ui_popup", side, 72) as s:
            with s.at(0, 0, 1, 0, flip):
                t.ornament(s, 0, 0, 28, t)
    with a.plain("ui_popup", "check", 48) as s:
        s.solid(circle(0, 0, 21), "#3ecf5e", 2.5, INK)
        s.tube("M-9 0L-3 7L10 -8", WHITE, 5, INK)
    with a.plain("ui_popup", "skin_details_effect", 260, 120) as s:
        s.fill(ellipse(0, 0, 128, 58), s.radial(0, 0, 128, (0, t.glow, 0.35), (0.7, t.glow, 0.1), (1, t.glow, 0)))
    with a.sliced("ui_popup", "live_event_ops_card", 220, 300, "60 60 60 60") as s:
        _themed_panel(s, t, 28, 7)
        t.ornament(s, 0, -40, 60, t)
        for i, name in enumerate(t.skins[:3]):
            _worn(s, name, -60 + i * 60, 74, 0.2)


def _banner(a, t):
    with a.sliced("ui_banner", "banner_background", 200, 100, "40 40 40 36") as s:
        _themed_panel(s, t, 26, 6)
    with a.sliced("ui_banner", "banner_background_with_boss_snake", 200, 100, "40 40 40 36") as s:
        _themed_panel(s, t, 26, 6)
        _worn(s, t.skins[3], 62, 8, 0.17, -70)
    for name, paint in (("banner_close_button", "#ff4a5f"), ("banner_info_button", t.accent)):
        with a.plain("ui_banner", name, 48) as s:
            s.solid(circle(0, 0, 21), paint, 2.5, INK)
            if "close" in name:
                s.line("M-7 -7L7 7M7 -7L-7 7", WHITE, 4.5)
            else:
                s.fill(circle(0, -8, 3.4), WHITE)
                s.line("M0 -1L0 10", WHITE, 5)
    for name, colour in (("progress_bar_background", dark(t.deep, 0.1)), ("progress_bar_foreground", t.accent)):
        with a.sliced("ui_banner", name, 160, 20, "10 9 10 9") as s:
            _bar(s, colour, t.rim if t is not NEON else "#0d0620", 10)
    with a.sliced("ui_banner", "progress_bar_shadow", 160, 24, "12 11 12 11") as s:
        s.fill(_frame(s, 0, 12), t.deep, 0.45)


def _ingame(a, t):
    with a.plain("ui_ingame", "joystick_pad", 160) as s:
        s.fill(circle(0, 0, 76), t.deep, 0.35)
        s.line(circle(0, 0, 74), t.glow, 4, 0.6)
        for angle in range(0, 360, 90):
            s.fill(polygon([polar(64, angle - 6), polar(56, angle), polar(64, angle + 6)]), t.glow, 0.8)
    with a.plain("ui_ingame", "joystick_inner", 80) as s:
        s.ball(0, 0, 34, t.accent)
    with a.plain("ui_ingame", "eject_mass_button", 96) as s:
        s.solid(circle(0, 0, 42), t.accent, 3, INK)
        s.fill(polygon([(-12, 14), (0, -16), (12, 14)]), WHITE, 0.9)
    with a.sliced("ui_ingame", "leaderboard_background", 40, 40, 14) as s:
        s.fill(_frame(s, 0, 12), t.deep, 0.6)
        s.line(_frame(s, 0.75, 12), t.glow, 1.5, 0.35)
    with a.sliced("ui_ingame", "skin_unlock_popup_background", 96, 96, 32) as s:
        _themed_panel(s, t, 24, 5, caps=False)
    with a.sliced("ui_ingame", "skin_unlock_popup_header_background", 160, 48, "24 20 24 20") as s:
        _button(s, t, t.accent, 20)


def _mainmenu(a, t):
    for name, colour in (("main_play_button_background", t.accent), ("start_big_button_background", t.accent),
                         ("main_menu_button_background", t.panel), ("incentivized_button_background_active",
                                                                    t.accent),
                         ("incentivized_button_background_inactive", mix(t.panel, "#808080", 0.4))):
        with a.sliced("ui_mainmenu", name, 96, 56, "22 24 22 18") as s:
            _button(s, t, colour, 17)
            s.line("M-40.5 -13Q-40 -20 -32 -21", WHITE, 2.6, 0.75)
    with a.sliced("ui_mainmenu", "trapezoid_button_background", 120, 56, "30 24 30 18") as s:
        s.fill(polygon([(-58, 26), (58, 26), (48, -26), (-48, -26)]), INK)
        s.fill(polygon([(-55, 21), (55, 21), (46, -23), (-46, -23)]), s.vertical(-23, 21, light(t.accent, 0.25),
                                                                                   t.accent, dark(t.accent, 0.2)))
    with a.plain("ui_mainmenu", "main_play_button_icon", 64) as s:
        s.solid(rounded([(-14, -20), (22, 0), (-14, 20)], 5), WHITE, 3, INK)
    with a.plain("ui_mainmenu", "circle_button_effect", 64) as s:
        s.line(arc(0, 0, 26, -150, -30), WHITE, 4, 0.6)
        s.fill(sparkle(18, -20, 5), WHITE, 0.9)
    with a.sliced("ui_mainmenu", "rectangle_button_effect", 96, 56, "22 24 22 18") as s:
        s.line("M-36 -15Q-35 -19 -28 -20L20 -20", WHITE, 3, 0.55)
        if t is FROST:
            s.fill("M-46 -26L46 -26L46 -20Q30 -14 16 -20Q0 -12 -14 -20Q-30 -14 -46 -20Z", "#f4fbff", 0.95)
        elif t is JUNGLE:
            palm_leaf(s, -36, -20, 9, 60, "#3cc84a")
            s.fill(circle(-30, -22, 4), "#ff3d6e")
        else:
            s.fill(sparkle(34, -16, 5), WHITE, 0.9)
    with a.sliced("ui_mainmenu", "main_panel_background", 96, 96, "30 34 30 30") as s:
        _themed_panel(s, t, 26, 6)
    with a.plain("ui_mainmenu", "notification_icon", 32) as s:
        s.solid(circle(0, 0, 13), "#ff4a5f", 2, WHITE)


def _skin_images(a, t):
    for index, name in enumerate(t.skins, 1):
        with a.plain("skin_images", f"snake_image_{index}", 200) as s:
            s.glow(0, 10, 95, t.glow, 0.35)
            _worn(s, name, 0, 14, 0.52, -10 + index * 5)
    for count in (3, 4):
        for index in range(1, count + 1):
            with a.plain("skin_images", f"snake_image_ad_{index}-{count}", 160, 200) as s:
                s.fill(ellipse(0, 78, 60, 14), t.deep, 0.4)
                _worn(s, t.skins[index - 1], 0, 16, 0.44, (index - (count + 1) / 2) * 8)


def _pellets(a, t):
    for index, colour in enumerate(t.pellet_colours):
        with a.plain("pellets", f"pellet_{index + 1}", 180) as s:
            t.pellet(s, colour)
    with a.plain("pellets", "roaming_pellet", 180) as s:
        t.roaming(s, t)


def _share(a, t):
    with a.sliced("ui_share", "share_background", 120, 120, "44 48 44 40") as s:
        _themed_panel(s, t, 30, 7)


def _center_banner(a, t):
    with a.plain("ui_center_banner", "boss_snake_bend", 300, 200) as s:
        s.glow(0, 0, 120, t.trim, 0.3)
        _worn(s, t.skins[3], 16, 6, 0.6, -70)
    # Nothing in the middle: the middle of a sliced sprite stretches with the banner.
    with a.sliced("ui_center_banner", "center_banner_event_background", 200, 120, "44 48 44 40") as s:
        _themed_panel(s, t, 28, 7)
    for name, colour in (("progress_bar_background", dark(t.deep, 0.1)), ("progress_bar_foreground", t.accent)):
        with a.sliced("ui_center_banner", name, 160, 20, "10 9 10 9") as s:
            _bar(s, colour, t.rim if t is not NEON else "#0d0620", 10)
    with a.sliced("ui_center_banner", "live_event-multiple-banner-background", 200, 120, "44 48 44 40") as s:
        _themed_panel(s, t, 28, 7)


def _floor(t):
    with _plain(t, "floor", "background_tile", 490, ppu=5) as s:
        t.floor(s, t)


# Each theme's rows of the configuration: its look, and which of the bundle's optional assets it has. Every field is
# given, since a field that a row leaves empty would draw black.

def _rgba(colour, alpha=1):
    return f"{colour.upper()}{round(alpha * 255):02X}"


def _look(t):
    text = "#FFFFFF"
    soft = light(t.glow, 0.55)
    shade = dark(t.deep, 0.2)
    ladder = [light(body, 0.2) for body, _ in t.snakes]
    title = {"frost": ("#FFFFFFFF,#D4F4FFFF,#7FD0FFFF", "Vertical", "TextArea", "OutlineGradientShadow", "Override",
                       "0:0,0.5:0.5,1:0"),
             "jungle": ("#FFF27AFF,#FFB524FF,#FF5A3DFF", "Vertical", "TextArea", "OutlineGradientShadow", "Override",
                        "0:0,0.5:0.7,1:0"),
             "neon": ("#3FF0FFFF,#FFFFFFFF,#FF3FB0FF", "Horizontal", "TextArea", "SoftShadow", "Override",
                      "0:0,1:0")}[t.name]
    look = {
        "LiveEventInGameVignetteEnabled": 1,
        "LiveEventInGameVignetteOpacity": 0.55,
        "LiveEventTitleGradientColors": title[0],
        "LiveEventTitleGradientDirection": title[1],
        "LiveEventTitleGradientMode": title[2],
        "LiveEventTitleShadowType": title[3],
        "LiveEventTitleOutlineColor": _rgba(dark(t.rim, 0.2)),
        "LiveEventMainMenuTextColor": _rgba(text),
        "LiveEventDateTextColor": _rgba(soft),
        "LiveEventTextColor": _rgba(text),
        "LiveEventEndTextColor": _rgba(light(t.trim, 0.2)),
        "LiveEventTextShadowStartGradientColor": _rgba(t.rim),
        "LiveEventTextShadowEndGradientColor": _rgba(shade),
        "LiveEventInGameSkinUnlockHeaderTextColor": _rgba(text),
        "LiveEventInGameSkinUnlockHeaderTextShadowColor": _rgba(shade, 0.8),
        "LiveEventInGameSkinUnlockTextColor": _rgba(light(t.accent, 0.4)),
        "LiveEventTaskStartTextColor": _rgba(light(t.glow, 0.6)),
        "LiveEventTaskStartShadowColor": _rgba(shade),
        "LiveEventTaskCompletedTextColor": _rgba("#fff4a8"),
        "LiveEventTaskCompletedShadowColor": _rgba(shade),
        "LiveEventBannerBGColor": _rgba(t.panel),
        "LiveEventLeaderboardPlayerNameColor": _rgba(light(t.accent, 0.3)),
        "LiveEventPopupTextColor": _rgba(text),
        "LiveEventPopupButtonTextColor": _rgba(text),
        "LiveEventSkinUnlockText": _rgba(text),
        "LiveEventInfoSkinTitle": _rgba(text),
        "LiveEventSkinUnlockValueTextColor": _rgba(light(t.accent, 0.3)),
        "LiveEventPlayButtonIconAlpha": 1,
        "LiveEventSkinUnlockDescriptionTextColor": _rgba(text),
        "LiveEventSkinUnlockDescriptionTextColor1": _rgba(text),
        "LiveEventSkinUnlockDescriptionTextColor2": _rgba(text),
        "LiveEventSkinUnlockDescriptionTextColor3": _rgba(text),
        "LiveEventSkinUnlockDescriptionColor4": _rgba(text),
        "LiveEventMainMenuTextShadowColor": _rgba(shade, 0.55),
        "LiveEventSkinUnlockDescriptionTextShadowColor": _rgba(shade, 0.6),
        "LiveEventInfoSkinTitleShadowStartGradientColor": _rgba(t.rim),
        "LiveEventInfoSkinTitleShadowEndGradientColor": _rgba(shade),
        "LiveEventInGameSkinUnlockTextShadowColor": _rgba(shade, 0.8),
        "RoamingPelletTrail": True,
        "LiveEventInGameLeaderboardTextShadowColor": _rgba(shade),
        "LiveEventTutorialDescriptionTextColor": _rgba(text),
        "LiveEventTutorialDescriptionShadowColor": _rgba(shade, 0.6),
        "LiveEventOverlayAlpha": 0.9,
        "LiveEventInfoPopupUnlockTextColor": _rgba("#7dec5c"),
        "LiveEventInfoPopupUnlockTextShadowColor": _rgba(shade),
        "LiveEventPopupTextShadowImageOpacity": 0.8,
        "LiveEventTitleAnimationCurveKeys": title[5],
        "LiveEventRoomScoreGoalTextColor": _rgba(light(t.accent, 0.3)),
        "LiveEventDateTextShadowStartGradientColor": _rgba(t.rim, 0.8),
        "LiveEventDateTextShadowEndGradientColor": _rgba(shade, 0.8),
        "EventLeaderboardBonusSkinTextColor": _rgba(light(t.accent, 0.3)),
        "EventLeaderboardBossSkinTextColor": _rgba(light(t.trim, 0.1)),
        "EventLeaderboardUnlockedAllSkinsTextColor": _rgba(text),
        "EventLeaderboardGoalTextColor": _rgba(text),
        "EventLeaderboardCongratulationsTextColor": _rgba("#fff4a8"),
        "EventLeaderboardBannerStatsTextColor": _rgba(text),
        "EventLeaderboardBannerStatsValueTextColor": _rgba(light(t.accent, 0.3)),
        "EventLeaderboardPopupTitleTextColor": _rgba(text),
        "LiveEventLeaderboardScoreTextColor": _rgba(text),
        "EventLeaderboardTabTextColor": _rgba(text),
        "LiveEventInGameLeaderboardDefaultColor": _rgba(light(t.glow, 0.7)),
        "LiveEventInGameLeaderboardTopColor": _rgba("#fff4a8"),
        "MultipleEventsBannerTabColorSelected": _rgba(t.panel),
        "MultipleEventsBannerTabColorDeselected": _rgba(t.panel, 0.65),
        "LiveEventTitleGradientColorMode": title[4],
        "CustomLiveEventTitleEnabled": False,
        "ShouldRotateBossSnakeIconIngame": t is NEON,
    }
    for index, colour in enumerate(ladder, 1):
        look[f"LiveEventSkinUnlockValueTextColor{index}"] = _rgba(colour)
        look[f"LiveEventInfoSkinTitleStartGradientColor{index}"] = _rgba(light(colour, 0.5))
        look[f"LiveEventInfoSkinTitleEndGradientColor{index}"] = _rgba(colour)
    return look


def _rows(t):
    import json
    path = ASSETS / "config" / "live_events" / f"{t.name}.json"
    tables = json.loads(path.read_text()) if path.exists() else {}
    tables["LiveEventUIConfig"] = _look(t)
    tables["LiveEventAssetsConfig"] = {key: False for key in (
        "TitleFontEnabled", "BossSnakeSpawnSoundEnabled", "KilledByBossSnakeSoundEnabled",
        "DefeatedBossSnakeSoundEnabled", "CustomInGameBGMEnabled", "GameEndSoundEnabled")}
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tables, indent=2, ensure_ascii=False) + "\n")


def _texts(t):
    import theme_texts
    for name, xml in theme_texts.files(t.name):
        path = ASSETS / f"server/packs/theme_{t.name}/texts/theme_{t.name}/{name}.xml"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(xml)


def draw():
    for t in THEMES:
        a = Atlases(t)
        _menu_overlay(a, t)
        _popup(a, t)
        _banner(a, t)
        _ingame(a, t)
        _mainmenu(a, t)
        _skin_images(a, t)
        _pellets(a, t)
        _share(a, t)
        _center_banner(a, t)
        a.save()
        _floor(t)
        _texts(t)
        _rows(t)
