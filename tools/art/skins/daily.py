"""The pack that is downloaded for the daily challenge: a week of skies, one for each day of the rotation."""
from palette import AMBER, BLUE, CREAM, CYAN, INK, LIME, MIST, ORANGE, PINK, TEAL, VIOLET, WHITE, YELLOW, dark, light
from shapes import arc, bolt, both, circle, crescent, drop, ellipse, flame, ngon, scallop, sparkle, star, symmetric

from .anatomy import HEAD, STUB, TAIL, band, bead, blush, button_eyes, eye, eyes, grin, shut_eye, skin, smile, spots

PACK = "daily"


@skin(100, "Sunburst", PACK)
def sunburst(k):
    for turn in (0, 15):
        s = k.body()
        s.solid(star(0, 0, 62, 44, 12, turn, 4), ORANGE, 3, dark(ORANGE, 0.35))
        bead(s, YELLOW, (light(YELLOW, 0.45), circle(0, -6, 26)))
    k.tail.solid(star(0, -10, 54, 30, 6, 0, 4), ORANGE, 3, dark(ORANGE, 0.35))
    bead(k.tail, YELLOW, shape=STUB)
    s = k.head
    s.solid(star(0, 2, 82, 60, 16, 0, 5), ORANGE, 3.5, dark(ORANGE, 0.35))
    bead(s, YELLOW, (light(YELLOW, 0.5), ellipse(0, 30, 44, 30)), shape=HEAD)
    with s.mirrored():
        s.fill(ellipse(26, -2, 22, 10), INK)
        s.line("M6 -4L-6 -4", INK, 5)
        s.fill(ellipse(32, -6, 6, 3), WHITE, 0.8)
    blush(s, 22, 40)
    grin(s, 28, 15)


@skin(101, "Crescent", PACK)
def crescent_moon(k):
    night = "#4b46c8"
    for marks in (((-18, -18, 9), (16, 6, 6)), ((14, -22, 7), (-16, 4, 8))):
        s = k.body()
        bead(s, night, (dark(night, 0.3), *spots(*marks)), (WHITE, sparkle(20, -30, 5), sparkle(-24, 20, 4)))
    bead(k.tail, night, (WHITE, sparkle(0, -20, 6)), shape=TAIL)
    s = k.head
    bead(s, night, shape=HEAD)
    s.fill(crescent(-4, -24, 30, -25), "#fff1b8", rim=dark(AMBER, 0.2), width=3)
    with s.mirrored():
        shut_eye(s, 22, 10, 11, CREAM)
    s.fill(sparkle(-40, -36, 6) + sparkle(44, -30, 4), WHITE)
    smile(s, 30, 9, CREAM)


@skin(102, "Nimbus", PACK)
def nimbus(k):
    cloud = "#f4f7ff"
    for lobes in (7, 8):
        s = k.body()
        bead(s, cloud, (light(BLUE, 0.55), ellipse(0, 18, 40, 18)), shape=scallop(0, 0, 40, lobes, 7), gloss=0.4)
    k.tail.fill(bolt(0, -40, 30), YELLOW, rim=dark(AMBER, 0.3), width=3)
    bead(k.tail, cloud, shape=scallop(0, 8, 32, 6, 6), gloss=0.4)
    s = k.head
    bead(s, cloud, (light(BLUE, 0.6), ellipse(0, 40, 56, 26)), shape=scallop(0, 2, 48, 9, 8), gloss=0.4)
    eyes(s, BLUE, -4, 22, 15)
    blush(s, 22, 36, "#9fc6ff")
    s.line("M-10 30Q0 24 10 30", INK, 4)
    for x in (-30, 0, 30):
        s.fill(drop(x, 78, 7), CYAN, rim=dark(BLUE, 0.2), width=2)


@skin(103, "Breeze", PACK)
def breeze(k):
    kite = ngon(0, 0, 56, 4, 0, 10)
    for tint in (TEAL, light(TEAL, 0.3)):
        s = k.body()
        bead(s, tint, (light(tint, 0.5), symmetric("M0 -56L0 56L-8 56L-8 -56")), shape=kite, gloss=0.3)
        s.line("M-26 -6Q-8 -22 10 -6Q24 6 32 -8", WHITE, 4, 0.8)
    k.tail.line("M0 -20Q22 -40 0 -60Q-22 -80 0 -100", PINK, 5)
    for y in (-50, -86):
        k.tail.solid(ngon(0, y, 9, 4), PINK, 2)
    bead(k.tail, TEAL, shape=ngon(0, 6, 38, 4, 0, 8), gloss=0.3)
    s = k.head
    bead(s, TEAL, (light(TEAL, 0.55), ellipse(0, 40, 40, 24)), shape=ngon(0, 4, 66, 4, 0, 14), gloss=0.3)
    eyes(s, VIOLET, -2, 20, 14, lid=TEAL, droop=0.15)
    s.line("M-12 30Q0 40 12 30", INK, 4)
    s.line("M-44 -34Q-28 -44 -14 -36", WHITE, 4, 0.8)


@skin(104, "Comet", PACK)
def comet(k):
    core = "#6a3df0"
    for lick in (PINK, ORANGE):
        s = k.body()
        s.solid(flame(0, -30, 40), lick, 3, dark(lick, 0.3))
        bead(s, core, (light(core, 0.35), band(-4, 12, 10)), (WHITE, sparkle(-16, -14, 5)))
    k.tail.solid(flame(0, -34, 52), ORANGE, 3, dark(ORANGE, 0.3))
    k.tail.fill(flame(0, -26, 30), YELLOW)
    bead(k.tail, core, shape=STUB)
    s = k.head
    s.solid(flame(0, -20, 82), PINK, 4, dark(PINK, 0.3))
    s.fill(flame(0, -10, 54), AMBER)
    bead(s, core, (light(core, 0.3), ellipse(0, 42, 46, 22)), shape=HEAD)
    eye(s, -22, 6, 15, CYAN, lid=core, slant=0.3)
    eye(s, 22, 6, 15, CYAN, lid=core, slant=-0.3)
    grin(s, 30, 13, teeth=True)


@skin(105, "Aurora", PACK)
def aurora(k):
    sky = "#163c5c"
    waves = ((LIME, -30), (TEAL, -8), (VIOLET, 14))
    for shift in (0, 8):
        s = k.body()
        bead(s, sky, *((tint, f"M-70 {y + shift}Q-35 {y - 16 + shift} 0 {y + shift}Q35 {y + 16 + shift} 70 {y + shift}"
                              f"L70 {y + 10 + shift}Q35 {y + 26 + shift} 0 {y + 10 + shift}"
                              f"Q-35 {y - 6 + shift} -70 {y + 10 + shift}Z") for tint, y in waves))
    bead(k.tail, sky, (LIME, band(-30, 10)), (VIOLET, band(-6, 8)), shape=TAIL)
    s = k.head
    bead(s, sky, (LIME, band(-52, 12)), (TEAL, band(-34, 10)), (VIOLET, band(-18, 8)), shape=HEAD)
    eyes(s, LIME, 6, 23, 16)
    s.fill(sparkle(-38, 34, 5) + sparkle(40, 38, 4), WHITE)
    smile(s, 30, 10, MIST)


@skin(106, "Drizzle", PACK)
def drizzle(k):
    rain = "#3b7bff"
    for marks in (((-16, -20), (14, -4), (-6, 16)), ((14, -22), (-16, -2), (10, 18))):
        s = k.body()
        bead(s, rain, shape=drop(0, -6, 50), gloss=0.5)
        s.fill("".join(drop(x, y, 7) for x, y in marks), light(CYAN, 0.5))
    bead(k.tail, rain, shape=drop(0, -10, 40), gloss=0.5)
    s = k.head
    s.solid(ellipse(0, -58, 56, 18), "#ffd93b", 3, dark(AMBER, 0.3))
    s.solid(symmetric("M0 -96Q8 -96 10 -60L52 -56Q58 -60 62 -52L0 -52"), AMBER, 3, dark(AMBER, 0.35))
    bead(s, rain, (light(CYAN, 0.45), ellipse(0, 46, 48, 24)), shape=HEAD)
    button_eyes(s, 6, 22, 10)
    blush(s, 24, 40)
    s.fill(ellipse(0, 34, 8, 6), INK)
    s.fill(both(drop(56, 30, 8))[0], light(CYAN, 0.4))
