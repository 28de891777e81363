"""The pack that is downloaded: creatures of the coral reef."""
from emblems import GOLD
from palette import AMBER, BLUE, CREAM, INK, ORANGE, PINK, TEAL, VIOLET, WHITE, YELLOW, dark, light
from shapes import both, circle, ellipse, leaf, ngon, polar, star, symmetric

from .anatomy import HEAD, MOUTH, STUB, band, bead, blush, button_eyes, eye, eyes, grin, skin, smile, spots, taper

PACK = "reef"
FLUKE = symmetric("M0 -48Q18 -72 46 -72Q38 -36 12 -20L0 -20")


@skin(60, "Chomp", PACK)
def chomp(k):
    hide = "#5f93d6"
    flanks = ("#e9f4ff", *both(ellipse(54, 0, 17, 60)))
    s = k.body()
    bead(s, hide, flanks)
    s.line("M-18 -24Q0 -32 18 -24M-20 -10Q0 -18 20 -10M-18 4Q0 -4 18 4", dark(hide, 0.3), 3.5)
    s = k.body()
    with s.mirrored():
        s.solid("M38 16Q62 0 63 -38Q50 -24 34 -22Z", dark(hide, 0.12), 3.5)
    bead(s, hide, flanks)
    s.solid("M-12 12Q-14 -26 8 -44Q4 -14 14 12Z", dark(hide, 0.2))
    k.tail.solid(FLUKE, hide, 4)
    bead(k.tail, hide, shape=STUB)
    s = k.head
    s.solid("M-18 -46Q-8 -80 20 -86Q12 -64 20 -46Z", dark(hide, 0.12), 4)
    bead(s, hide, ("#e9f4ff", ellipse(0, 50, 66, 42)), shape=HEAD)
    eyes(s, BLUE, -12, 27, 13, lid=hide, slant=0.35, droop=0.25)
    jaw = "M-40 18Q0 26 40 18C32 60 -32 60 -40 18Z"
    s.fill(jaw, MOUTH)
    s.fill("".join(ngon(x, 25 - abs(x) * 0.08, 8.5, 3, 180) for x in range(-28, 29, 14))
           + "".join(ngon(x, 46 - abs(x) * 0.2, 7, 3) for x in (-19, -6.5, 6.5, 19)), WHITE)
    s.line(jaw, INK, 3.5)


@skin(61, "Guppy", PACK)
def guppy(k):
    for scales, fin in ((TEAL, PINK), (BLUE, YELLOW)):
        s = k.body()
        with s.mirrored():
            s.solid(leaf(47, -14, 20, 50), fin)
        bead(s, scales)
        for x, y in ((-11, -26), (11, -26), (-22, -8), (0, -8), (22, -8), (-11, 10), (11, 10)):
            s.line(f"M{x - 10} {y}Q{x} {y - 16} {x + 10} {y}", light(scales, 0.6), 3)
    for turn, fin in ((-48, PINK), (48, PINK), (-24, VIOLET), (24, VIOLET), (0, YELLOW)):
        k.tail.solid(leaf(*polar(40, turn, 0, -6), 29, turn), fin)
    bead(k.tail, TEAL, shape=STUB)
    s = k.head
    for turn in (-100, 100, -78, 78, -24, 24, 0):
        s.solid(leaf(*polar(60, turn), 21, turn), PINK if abs(turn) > 50 else YELLOW)
    bead(s, TEAL, (light(YELLOW), ellipse(0, 56, 50, 32)), shape=HEAD)
    eyes(s, VIOLET, -2, 28, 19)
    s.solid(ellipse(0, 37, 14, 11), PINK)
    s.fill(ellipse(0, 37, 6, 3.5), MOUTH)


@skin(62, "Inky", PACK)
def inky(k):
    hide = "#a85cf0"
    for cups in (((-17, -18, 11), (18, -2, 11)), ((17, -20, 11), (-18, -2, 11))):
        s = k.body()
        bead(s, hide)
        for x, y, radius in cups:
            s.solid(circle(x, y, radius), "#ffc2e6", 2.5)
            s.fill(circle(x, y, 4.5), dark(PINK, 0.2))
    k.tail.solid("M-32 10C-40 -50 -6 -78 22 -68C44 -58 36 -32 18 -38C28 -46 18 -56 8 -48C-2 -36 30 -22 34 10"
                 "C30 54 -28 54 -32 10Z", hide, 4)
    s = k.head
    with s.mirrored():
        s.tube("M44 26C60 44 80 36 74 18M22 44C26 70 50 74 52 58", hide, 13)
    bead(s, hide, shape=HEAD)
    eye(s, -23, 6, 16, AMBER)
    s.line("M-8 -24L56 20", INK, 4)
    s.solid(ellipse(24, 5, 16, 15), "#3a3556", 3, INK)
    s.line("M-12 36Q4 46 18 33", INK, 4)
    s.solid(symmetric("M0 -80C30 -80 36 -52 70 -48Q66 -22 44 -22Q20 -30 0 -30"), "#3a3556", 4, INK)
    s.line("M-65 -45C-34 -50 -28 -76 0 -76C28 -76 34 -50 65 -45", GOLD, 3.5)
    s.line("M0 -60L0 -39M-11 -47Q0 -31 11 -47M-6 -56L6 -56", WHITE, 3.5)
    s.line(circle(0, -64, 3.5), WHITE, 2.5)


@skin(63, "Puff", PACK)
def puff(k):
    sand = "#ffd25e"
    for freckles in (((0, -18, 7), (-22, -6, 5), (22, -6, 5)), ((-12, -22, 5), (14, -20, 6), (0, 0, 6))):
        s = k.body()
        s.solid(star(0, 0, 63, 40, 12, len(k.bodies) * 15), CREAM, 2.5, dark(sand, 0.52))
        bead(s, sand, ("#d98a3a", *spots(*freckles)))
    k.tail.solid(FLUKE, ORANGE, 4)
    bead(k.tail, sand, shape=STUB)
    s = k.head
    s.solid(star(0, 2, 76, 48, 16), CREAM, 2.5, dark(sand, 0.52))
    bead(s, sand, (CREAM, ellipse(0, 50, 66, 36)), ("#d98a3a", *spots((0, -38, 6), (18, -32, 4), (-16, -30, 4))),
         shape=HEAD)
    eyes(s, TEAL, -4, 27, 18)
    with s.mirrored():
        s.line("M22 22Q14 32 22 42", dark(sand, 0.4), 3)
    blush(s, 30, 37)
    s.fill(circle(0, 32, 6), MOUTH, rim=ORANGE, width=4)


@skin(64, "Pinch", PACK)
def pinch(k):
    shell = "#ff5f45"
    s = k.body()
    with s.mirrored():
        s.tube("M40 -18L54 -28L60 -18M42 4L56 -4L61 8", shell, 4)
    bead(s, shell, (dark(shell, 0.22), band(-24, 4), band(0, 4)),
         (CREAM, *spots((-14, -10, 3), (0, -12, 3), (14, -10, 3))))
    for turn in (-44, 44, -16, 16):
        k.tail.solid(leaf(*polar(38, turn, 0, -6), 27, turn), light(shell, 0.12))
    bead(k.tail, shell, (dark(shell, 0.22), band(-8, 4)), shape=STUB)
    s = k.head
    with s.mirrored():
        s.tube("M46 12Q66 18 64 38", shell, 9)
        s.solid("M62 30C88 34 88 74 62 84Q68 68 60 58Q52 66 50 78C32 62 40 32 62 30Z", shell, 4)
        s.tube("M18 -30L24 -48", shell, 8)
    bead(s, shell, (light(AMBER, 0.5), ellipse(0, 54, 44, 28)), shape=ellipse(0, 6, 57, 46), gloss=0)
    eyes(s, BLUE, -48, 25, 17)
    blush(s, 4, 36, WHITE)
    grin(s, 6, 22, teeth=True)


@skin(65, "Lottie", PACK)
def lottie(k):
    hide, frill = "#ffc0d9", "#ff5c9e"
    for legs in (False, True):
        s = k.body()
        if legs:
            with s.mirrored():
                s.solid(star(50, -8, 14, 8, 5, 90, 3), hide)
        bead(s, hide, (light(frill, 0.25), leaf(0, -10, 16), *both(*spots((25, -16, 4), (30, 0, 3)))))
    k.tail.solid(leaf(0, -20, 57), light(frill, 0.3))
    bead(k.tail, hide, shape=taper(60, 27), gloss=0)
    s = k.head
    with s.mirrored():
        for turn in (36, 66, 96):
            with s.at(*polar(66, turn, 0, 2), turn=turn, stretch=0.55):
                s.solid(star(0, 0, 24, 18, 9, 0, 3), frill, 3.5)
    bead(s, hide, shape=ellipse(0, 4, 60, 50), gloss=0)
    s.line("M-40 -18Q-32 -32 -16 -35", WHITE, 7, 0.6)
    button_eyes(s, 6, 30, 10)
    blush(s, 24, 42)
    smile(s, 20, 17)
