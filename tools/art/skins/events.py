"""The live events' skins, a pack for each theme: three to earn in turn and a boss above them."""
from palette import AMBER, BLUE, CREAM, CYAN, GREEN, INK, LIME, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, dark, \
    light
from shapes import both, box, circle, ellipse, flame, leaf, ngon, polar, polygon, scallop, sparkle, star, symmetric

from .anatomy import (HEAD, STUB, band, bead, blush, dwindle, eyes, fangs, glowing_eyes, grin, pointed_ears, skin,
                      smile, spots)

FROST = "frost_skins"
JUNGLE = "jungle_skins"
NEON = "neon_skins"


def _snowflake(s, x, y, size, colour, width=3):
    arms = "".join(f"M{x} {y}L{polar(size, turn, x, y)[0]:.1f} {polar(size, turn, x, y)[1]:.1f}" for turn in range(0, 360, 60))
    s.line(arms, colour, width)
    s.fill(circle(x, y, width * 0.9), colour)


def _crown(s, colour, gem, y=-48, height=34, points=5):
    half = 44
    top = []
    for i in range(points * 2 + 1):
        x = -half + i * half * 2 / (points * 2)
        top.append((x, y - (height if i % 2 == 0 else height * 0.45)))
    outline = polygon([(-half, y + 4), *top, (half, y + 4)])
    s.solid(outline, colour, 4, dark(colour, 0.5))
    for i in range(0, points * 2 + 1, 2):
        x = -half + i * half * 2 / (points * 2)
        s.solid(circle(x, y - height - 2, 5), gem, 2.5, INK)


# Frost: winter ice and snow


@skin(200, "Snowdrop", FROST)
def snowdrop(k):
    snow, frost = "#eaf6ff", "#9fd4ff"
    for shade in (snow, light(frost, 0.45)):
        s = k.body()
        bead(s, shade, rim="#6fa6d8")
        _snowflake(s, 0, -8, 17, frost, 3.5)
    dwindle(k.tail, snow, light(frost, 0.45), snow)
    s = k.head
    s.solid("M-46 -24C-46 -70 46 -70 46 -24Z", "#ff5f7a", 4, dark("#ff5f7a", 0.5))
    s.fill(box(-50, -30, 100, 16, 8), WHITE, rim="#c9d9ef", width=3)
    s.solid(circle(0, -74, 12), WHITE, 3, "#c9d9ef")
    bead(s, snow, (light(frost, 0.55), ellipse(0, 52, 46, 28)), shape=HEAD, rim="#6fa6d8")
    eyes(s, BLUE, 4, 24, 17)
    blush(s, 30, 40, "#ff8fb0")
    smile(s, 34, 10)


@skin(201, "Icicle", FROST)
def icicle(k):
    ice = "#63c6ff"
    for turn in (0, 30):
        s = k.body()
        bead(s, ice, (light(ice, 0.55), ngon(0, -4, 26, 6, turn)), (WHITE, ngon(0, -4, 10, 6, turn)))
    k.tail.solid(symmetric("M0 -90L16 -30L30 10C30 40 0 48 0 48"), light(ice, 0.3), 4, dark(ice, 0.45))
    bead(k.tail, ice, shape=STUB)
    s = k.head
    for x, length in ((-36, 38), (-14, 52), (10, 46), (32, 34)):
        s.solid(polygon([(x - 9, -40), (x + 9, -40), (x, -40 - length)]), light(ice, 0.5), 3, dark(ice, 0.4))
    bead(s, ice, (light(ice, 0.6), ellipse(0, 50, 46, 28)), shape=HEAD)
    eyes(s, "#1b4f8a", 2, 24, 18, lid=light(ice, 0.25), slant=0.2, droop=0.2)
    grin(s, 30, 13, teeth=True)


@skin(202, "Yeti", FROST)
def yeti(k):
    fur = "#f4f8ff"
    for lobes in (9, 10):
        s = k.body()
        s.solid(scallop(0, 0, 56, lobes, 7), fur, 3.5, "#a9bcd8")
        bead(s, fur, ("#dce8f8", ellipse(0, -6, 30, 24)), rim="#a9bcd8", gloss=0.3)
    k.tail.solid(scallop(0, 4, 48, 8, 7), fur, 3.5, "#a9bcd8")
    bead(k.tail, fur, shape=STUB, rim="#a9bcd8", gloss=0.3)
    s = k.head
    s.solid(scallop(0, 2, 66, 14, 8), fur, 3.5, "#a9bcd8")
    pointed_ears(s, fur, "#9fc3ea")
    bead(s, fur, ("#8fb6e6", ellipse(0, 24, 44, 36)), shape=HEAD, rim="#a9bcd8", gloss=0.3)
    eyes(s, "#3a77c4", 10, 18, 13)
    fangs(s, 38, 18)
    s.fill(ellipse(0, 26, 9, 6), "#31507e")


@skin(203, "BlizzardKing", FROST)
def blizzard_king(k):
    night, ice = "#24407a", "#8fe4ff"
    for mark in (0, 1):
        s = k.body()
        bead(s, night, (ice, band(-20 + mark * 12, 5)), rim=ice)
        _snowflake(s, 0, 6 - mark * 10, 12, light(ice, 0.3), 3)
    dwindle(k.tail, night, dark(night, 0.2), night)
    s = k.head
    with s.mirrored():
        s.solid("M40 -10L72 -44L62 -4Z", light(ice, 0.3), 3, dark(ice, 0.5))
    _crown(s, light(ice, 0.45), "#c9f4ff", -44, 36)
    bead(s, night, (dark(night, 0.3), ellipse(0, 50, 46, 26)), shape=HEAD, rim=ice)
    glowing_eyes(s, polygon([(10, 0), (38, -6), (34, 12), (14, 12)]), CYAN, 24, 4)
    s.line("M-16 36L-8 30L0 36L8 30L16 36", ice, 4)


# Jungle: a tropical carnival


@skin(204, "Toucan", JUNGLE)
def toucan(k):
    plume = "#2a2740"
    for bib in (YELLOW, "#ffe680"):
        s = k.body()
        bead(s, plume, (bib, ellipse(0, 10, 34, 22)), (RED, band(-26, 4)), rim="#6a6690")
    dwindle(k.tail, plume, "#3c3860", plume)
    s = k.head
    s.solid("M-30 22C-30 60 0 96 8 100C20 92 34 60 30 22Z", ORANGE, 4, dark(ORANGE, 0.5))
    s.fill("M-30 22C-30 40 -20 56 0 70C12 58 30 40 30 22Z", YELLOW)
    s.fill("M2 90C6 96 8 100 8 100C14 96 18 90 20 84Z", INK)
    bead(s, plume, (WHITE, ellipse(0, -8, 38, 26)), shape=HEAD, rim="#6a6690")
    eyes(s, "#5ad1ff", -6, 22, 14)


@skin(205, "Samba", JUNGLE)
def samba(k):
    skin_tone, sash = "#ff4fa8", TEAL
    for i, gem in enumerate((YELLOW, LIME)):
        s = k.body()
        bead(s, skin_tone, (sash, band(-8, 10)), (gem, *spots((-22, -8, 5), (0, -8, 5), (22, -8, 5))))
    for turn, colour in ((-40, YELLOW), (0, TEAL), (40, YELLOW)):
        k.tail.solid(leaf(*polar(42, turn, 0, -8), 26, turn), colour, 3, dark(colour, 0.45))
    bead(k.tail, skin_tone, shape=STUB)
    s = k.head
    for turn, colour in ((-70, TEAL), (-45, YELLOW), (-20, ORANGE), (0, LIME), (20, ORANGE), (45, YELLOW), (70, TEAL)):
        s.solid(leaf(*polar(72, turn - 180 + 180, 0, -30), 30, turn), colour, 3, dark(colour, 0.45))
    s.fill(box(-46, -44, 92, 14, 7), AMBER, rim=dark(AMBER, 0.5), width=3)
    s.fill("".join(circle(x, -37, 4) for x in range(-36, 37, 12)), WHITE)
    bead(s, skin_tone, (light(skin_tone, 0.4), ellipse(0, 52, 44, 26)), shape=HEAD)
    eyes(s, VIOLET, 6, 22, 16, lashes=True)
    grin(s, 30, 14)


@skin(206, "Jaguar", JUNGLE)
def jaguar(k):
    coat, rosette = "#f4b534", "#5a3412"
    for marks in (((-20, -14), (18, -4), (0, 16)), ((20, -16), (-16, 0), (4, 18))):
        s = k.body()
        bead(s, coat)
        for x, y in marks:
            s.line(circle(x, y, 8), rosette, 4.5)
            s.fill(circle(x, y, 3.5), dark(coat, 0.25))
    dwindle(k.tail, coat, dark(coat, 0.12), rosette)
    s = k.head
    pointed_ears(s, coat, "#ffd8a0")
    bead(s, coat, (CREAM, ellipse(0, 40, 40, 30)), shape=HEAD)
    for x, y in ((-34, -20), (34, -20), (0, -38)):
        s.line(circle(x, y, 7), rosette, 4)
    eyes(s, GREEN, 0, 24, 16, slit=True, lid=coat, slant=0.15, droop=0.2)
    s.fill(symmetric("M0 22C10 22 8 30 0 32"), "#c2576a", rim=INK, width=2)
    fangs(s, 38, 16)


@skin(207, "PlumeTyrant", JUNGLE)
def plume_tyrant(k):
    feather, flash = "#17a85a", "#ff3d5f"
    for tip in (flash, YELLOW):
        s = k.body()
        with s.mirrored():
            s.solid(leaf(50, -10, 24, 60), tip, 3, dark(tip, 0.45))
        bead(s, feather, (dark(feather, 0.25), band(-22, 5)), (light(feather, 0.4), ellipse(0, 10, 24, 14)))
    for turn, colour in ((-50, flash), (-25, YELLOW), (0, CYAN), (25, YELLOW), (50, flash)):
        k.tail.solid(leaf(*polar(46, turn, 0, -8), 34, turn), colour, 3, dark(colour, 0.45))
    bead(k.tail, feather, shape=STUB)
    s = k.head
    for turn, colour in ((-60, flash), (-38, YELLOW), (-14, CYAN), (14, CYAN), (38, YELLOW), (60, flash)):
        s.solid(leaf(*polar(86, turn, 0, -10), 40, turn), colour, 3.5, dark(colour, 0.45))
    _crown(s, AMBER, flash, -42, 30, 4)
    bead(s, feather, (dark(feather, 0.3), ellipse(0, 52, 46, 26)), shape=HEAD)
    eyes(s, RED, 2, 24, 17, lid=dark(feather, 0.2), slant=0.45, droop=0.3)
    s.solid("M-22 30Q0 70 22 30Q0 44 -22 30Z", ORANGE, 3.5, INK)


# Neon: the night city in synthwave colours


@skin(208, "Glowstick", NEON)
def glowstick(k):
    body, glow = "#20183e", LIME
    for y in (-18, 4):
        s = k.body()
        bead(s, body, rim=glow)
        s.glow(0, y, 30, glow, 0.5)
        s.fill(box(-34, y - 5, 68, 10, 5), light(glow, 0.4), rim=glow, width=2.5)
    dwindle(k.tail, body, dark(body, 0.1), body)
    s = k.head
    s.tube("M0 -44L0 -74", glow, 7)
    s.glow(0, -80, 20, glow, 0.8)
    s.solid(circle(0, -80, 9), light(glow, 0.6), 3, glow)
    bead(s, body, (dark(body, 0.3), ellipse(0, 52, 44, 26)), shape=HEAD, rim=glow)
    glowing_eyes(s, ellipse(22, 4, 12, 14), glow, 22, 4)
    s.line("M-12 32Q0 42 12 32", light(glow, 0.4), 4)


@skin(209, "SunsetDrive", NEON)
def sunset_drive(k):
    dusk = "#6d2ca8"
    for stripe in (PINK, ORANGE):
        s = k.body()
        bead(s, dusk, (stripe, band(-6, 6), band(10, 4)), (YELLOW, band(-20, 4)))
    dwindle(k.tail, dusk, PINK, dusk)
    s = k.head
    bead(s, dusk, (PINK, ellipse(0, 52, 44, 26)), shape=HEAD)
    s.fill(box(-48, -8, 96, 22, 9), s.vertical(-8, 14, CYAN, VIOLET, PINK), rim=INK, width=3.5)
    s.line("M-40 2L40 2", WHITE, 2, 0.6)
    s.line("M-4 -8L4 14", INK, 3)
    grin(s, 32, 13)
    for x, y, size in ((-30, -36, 7), (26, -40, 5)):
        s.fill(sparkle(x, y, size), WHITE)


@skin(210, "Pixel", NEON)
def pixel(k):
    screen, lit = "#1b2a5c", CYAN
    for pattern in (((-16, -16), (16, -16), (0, 0), (-16, 16), (16, 16)), ((0, -16), (-16, 0), (16, 0), (0, 16))):
        s = k.body()
        bead(s, screen, rim=lit)
        for x, y in pattern:
            s.fill(box(x - 7, y - 7, 14, 14, 2), light(lit, 0.3), rim=lit, width=2)
    dwindle(k.tail, screen, dark(screen, 0.1), screen)
    s = k.head
    s.solid(box(-14, -76, 28, 34, 4), PINK, 3.5, INK)
    bead(s, screen, (dark(screen, 0.3), ellipse(0, 52, 44, 26)), shape=HEAD, rim=lit)
    with s.mirrored():
        s.fill(box(12, -10, 22, 22, 3), WHITE, rim=INK, width=3)
        s.fill(box(20, -2, 10, 10, 1), INK)
    s.fill(box(-18, 28, 36, 8, 2), PINK, rim=INK, width=2.5)


@skin(211, "NightRider", NEON)
def night_rider(k):
    chrome, glow = "#2b2d45", "#ff3df0"
    for y in (-12, 8):
        s = k.body()
        bead(s, chrome, ("#5a5f86", band(y, 5)), rim=glow)
        s.glow(0, y, 26, glow, 0.45)
        s.line(f"M-36 {y}L36 {y}", light(glow, 0.4), 3)
    k.tail.solid(flame(0, -50, 30), glow, 3, dark(glow, 0.4))
    bead(k.tail, chrome, shape=STUB, rim=glow)
    s = k.head
    with s.mirrored():
        s.solid("M30 -30L66 -60L58 -14Z", "#5a5f86", 3.5, glow)
    bead(s, chrome, ("#171829", ellipse(0, 52, 46, 26)), shape=HEAD, rim=glow)
    s.fill(box(-50, -8, 100, 20, 10), s.vertical(-8, 12, "#1a0f2e", glow, "#1a0f2e"), rim=INK, width=3.5)
    s.glow(0, 2, 40, glow, 0.5)
    s.fill(polygon([(-20, 34), (20, 34), (12, 44), (-12, 44)]), dark(glow, 0.3), rim=INK, width=3)
    s.line("M-34 -28L-12 -40M34 -28L12 -40", light(glow, 0.3), 4)
