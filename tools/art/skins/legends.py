"""Heroes and fabulous beasts."""
from emblems import GOLD
from palette import AMBER, BLUE, CREAM, CYAN, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, dark, light
from shapes import both, box, circle, crescent, drop, ellipse, flame, leaf, ngon, shield, sparkle, star, symmetric

from .anatomy import HEAD, STUB, TAIL, band, bead, eyes, fangs, grin, horns, skin, smile, spots

STEEL = "#b7c3e0"
FLESH = "#ffcfa6"


@skin(40, "Ember")
def ember(k):
    hide = "#e8384f"
    for winged in (False, True):
        s = k.body()
        with s.mirrored():
            s.solid("M34 16L62 2Q56 -8 63 -22Q52 -24 52 -44Q42 -34 28 -34Z" if winged else "M40 4L58 -24L34 -26Z",
                    AMBER)
        bead(s, hide, (dark(hide, 0.2), *both(drop(24, -20, 8), drop(32, 2, 8))))
        s.solid(drop(0, -16, 23), YELLOW)
    k.tail.solid(symmetric("M0 -77Q12 -56 25 -42L0 -46"), AMBER)
    bead(k.tail, hide, (YELLOW, drop(0, -4, 15)), shape=symmetric("M0 -52C8 -52 40 -18 40 10C40 32 22 46 0 46"),
         gloss=0)
    s = k.head
    horns(s, CREAM)
    with s.mirrored():
        s.solid("M48 -24L78 -26L68 -10L78 2L52 16Z", AMBER)
    bead(s, hide, shape=HEAD)
    s.solid(drop(0, -46, 20), YELLOW)
    eyes(s, YELLOW, -6, 25, 16, lid=dark(hide, 0.15), slant=0.35, droop=0.27, slit=True)
    s.solid(ellipse(0, 39, 37, 25), light(hide, 0.22), 3.5, dark(hide, 0.52))
    s.fill("".join(both(drop(13, 28, 5.5, -20))), dark(hide, 0.6))
    fangs(s, 42, 24)


@skin(41, "Stardust")
def stardust(k):
    coat, rim = "#fdf3ff", "#9a6cc9"
    for mane in (PINK, CYAN, YELLOW, VIOLET):
        s = k.body()
        bead(s, coat, (light(mane, 0.3), *both(star(31, -6, 7))), rim=rim)
        s.solid("M-14 24C-28 -10 -4 -26 -8 -54C22 -36 22 -6 14 24Z", light(mane, 0.15))
    for x, turn, mane in ((-20, -30, CYAN), (20, 30, YELLOW), (0, 0, PINK)):
        k.tail.solid(leaf(x, -40, 32, turn), mane)
    bead(k.tail, coat, shape=STUB, rim=rim)
    s = k.head
    with s.mirrored():
        s.solid(leaf(44, -48, 23, 32), coat, 4, rim)
        s.fill(leaf(45, -50, 11, 32), PINK)
    bead(s, coat, ("#ffd0e6", ellipse(0, 48, 38, 26)), shape=HEAD, rim=rim)
    s.solid("M8 -56C36 -62 48 -36 40 -20C30 -32 16 -26 4 -40Z", CYAN)
    s.solid("M10 -56C-24 -70 -56 -42 -48 -14C-36 -32 -8 -18 10 -40Z", PINK)
    s.solid("M-12 -36L0 -88L12 -36Q0 -28 -12 -36Z", GOLD)
    s.line("M-9 -44L8 -51M-6 -58L5 -64", dark(GOLD, 0.35), 2.5)
    eyes(s, VIOLET, 3, 25, 16, lashes=True)
    s.fill("".join(both(circle(10, 34, 2.8))), rim)
    smile(s, 42, 8, rim)


@skin(42, "Phoenix")
def phoenix(k):
    for colour, plume in ((ORANGE, YELLOW), (RED, AMBER)):
        s = k.body()
        with s.mirrored():
            s.solid(leaf(46, -14, 24, 42), plume)
            s.solid(leaf(32, -36, 23, 26), plume)
        bead(s, colour, (plume, flame(0, -12, 22)), (CREAM, drop(0, -3, 9)))
    for s, y in ((k.tail, -42), (k.head, -56)):
        for x, turn, colour in ((-28, -38, RED), (28, 38, RED), (0, 0, AMBER)):
            s.solid(flame(x, y + abs(x) * 0.3, 30, turn), colour)
            s.fill(drop(x * 0.95, y + abs(x) * 0.3 + 3, 13, turn), YELLOW)
    bead(k.tail, ORANGE, shape=STUB)
    s = k.head
    with s.mirrored():
        s.solid(leaf(60, -6, 21, 60) + leaf(58, 14, 18, 86), RED)
    bead(s, ORANGE, (YELLOW, *both(drop(28, -4, 33, 50))), shape=HEAD)
    eyes(s, TEAL, 1, 24, 15, lid=RED, slant=0.3, droop=0.26)
    s.solid(symmetric("M0 16Q13 16 17 28Q10 54 0 66"), GOLD, 3.5)
    s.line("M-6 26L-3 42", WHITE, 3, 0.7)


@skin(43, "Squire")
def squire(k):
    s = k.body()
    bead(s, STEEL)
    s.solid(shield(0, -11, 26), BLUE, 3.5, INK)
    s.fill(star(0, -12, 13, rounding=1.5), GOLD)
    bead(k.body(), STEEL, (dark(STEEL, 0.3), band(-26, 3), band(-2, 3)),
         (GOLD, *spots((-24, -10, 3.5), (0, -13, 3.5), (24, -10, 3.5))))
    k.tail.solid(symmetric("M0 -77L12 -62L12 -20L0 -20"), "#eef3ff")
    k.tail.line("M0 -64L0 -30", STEEL, 2.5)
    bead(k.tail, STEEL, shape=STUB)
    k.tail.solid(box(-28, -36, 56, 11, 5), GOLD)
    s = k.head
    s.solid("M-10 -46C-30 -90 40 -102 54 -56C40 -68 20 -66 10 -46Z", RED, 4)
    bead(s, STEEL, (GOLD, box(-5, -60, 10, 44)), shape=HEAD)
    s.fill(box(-47, -18, 94, 34, 15), INK)
    eyes(s, BLUE, -1, 20, 12.5)
    s.solid(symmetric("M0 16L56 6Q54 46 0 64"), light(STEEL, 0.2), 4)
    s.line("M0 28L0 50M14 26L14 45M-14 26L-14 45M28 23L28 38M-28 23L-28 38", INK, 4.5)
    with s.mirrored():
        s.ball(56, 4, 7, GOLD)


@skin(44, "Mumble")
def mumble(k):
    robe = "#5b4be0"
    bead(k.body(), robe, (YELLOW, star(4, -14, 17, rounding=2), *spots((-26, -2, 3), (30, 0, 3))))
    bead(k.body(), "#7a45d6", (CREAM, crescent(0, -12, 17), sparkle(24, -20, 7)))
    bead(k.tail, robe, (GOLD, band(-4, 8)), shape=TAIL)
    k.tail.solid(star(0, -60, 16, rounding=2), YELLOW)
    s = k.head
    bead(s, FLESH, shape=ellipse(0, 2, 54, 50), gloss=0)
    s.solid(symmetric("M0 24Q36 24 54 4C62 36 42 44 36 56Q20 60 0 84"), "#f4f4ff", 4)
    eyes(s, BLUE, 1, 20, 12)
    with s.mirrored():
        s.solid("M0 22C14 14 26 30 40 28C30 46 8 40 0 30Z", WHITE, 2.5)
    s.ball(0, 18, 9, "#ffa58c")
    s.solid("M-42 -26C-26 -56 -18 -92 18 -88Q40 -84 50 -66Q34 -72 26 -66Q32 -46 42 -26Z", robe, 4)
    s.solid("M-72 -14C-60 -42 60 -42 72 -14C40 -20 -40 -20 -72 -14Z", light(robe, 0.12), 4)
    s.fill(star(0, -54, 12, rounding=1.5), YELLOW)


@skin(45, "Ragna")
def ragna(k):
    s = k.body()
    bead(s, STEEL, (CREAM, circle(0, 0, 41)), (RED, "M0 0L0 -41Q38 -38 41 0Z", "M0 0L0 41Q-38 38 -41 0Z"))
    s.ball(0, 0, 13, STEEL)
    s = k.body()
    bead(s, "#a5683f", shape=star(0, 0, 55, 44, 13, 0, 4), gloss=0)
    s.line("M-6 4L-6 -30L10 -21L-6 -13L10 4", CYAN, 4.5)
    bead(k.tail, "#a5683f", (CREAM, band(-30, 12), band(-6, 12)), shape=TAIL)
    s = k.head
    with s.mirrored():
        s.solid("M44 -40C62 -42 68 -56 66 -76C92 -52 80 -18 52 -14Z", CREAM, 4)
        for x, y, radius in ((62, 52, 8), (60, 38, 11), (57, 21, 13), (54, 3, 14)):
            s.solid(circle(x, y, radius), ORANGE)
    bead(s, FLESH, (STEEL, box(-70, -70, 140, 52)), (CYAN, *both(box(32, 21, 30, 4), box(32, 29, 30, 4))), shape=HEAD,
         rim="#5c3a4a")
    eyes(s, BLUE, 5, 23, 14, lid=FLESH, slant=0.3, droop=0.22, lashes=True)
    s.solid(symmetric("M0 -56L7 -56L7 -28L54 -26L58 -13L7 -14L5 10L0 14"), GOLD)
    grin(s, 30, 16, teeth=True)


@skin(46, "Pharaoh")
def pharaoh(k):
    lapis = "#2d55d6"
    bead(k.body(), GOLD, (lapis, band(-36, 11), band(-14, 11), band(8, 11)))
    s = k.body()
    bead(s, GOLD, (lapis, *both("M8 -18L44 -26Q40 -2 8 -2Z")))
    s.ball(0, -11, 14, TEAL)
    bead(k.tail, GOLD, (lapis, *(band(y, 9) for y in (-48, -28, -8, 12))), shape=TAIL)
    s = k.head
    bead(s, GOLD, (lapis, *(box(-90, y, 180, 9) for y in range(-52, 50, 18))),
         shape=symmetric("M0 -66C40 -66 60 -50 78 24Q70 50 40 52L0 52"), gloss=0)
    s.solid(box(-8, 48, 16, 26, 6), lapis)
    bead(s, "#e8a35e", shape=box(-44, -32, 88, 88, 38), gloss=0)
    s.solid(box(-44, -36, 88, 14, 5), GOLD)
    s.solid(drop(0, -42, 17, 180), TEAL)
    with s.mirrored():
        s.line("M30 6L43 0", INK, 5)
    eyes(s, "#7d4630", 4, 19, 13, lid=TEAL, droop=0.36)
    smile(s, 32, 10)


@skin(47, "Shade")
def shade(k):
    cloth = "#454a80"
    s = k.body()
    bead(s, cloth, gloss=0.3)
    s.solid(star(0, -11, 27, 9, 4, 20), "#e2e8ff", 2.5, INK)
    s.fill(circle(0, -11, 4), INK)
    bead(k.body(), cloth, (RED, band(-22, 16)), gloss=0.3)
    bead(k.tail, cloth, (RED, band(-22, 10)), shape=TAIL, gloss=0.3)
    s = k.head
    s.solid(leaf(66, -44, 23, 42), RED)
    s.solid(leaf(72, -20, 18, 92), RED)
    bead(s, cloth, (RED, band(-36, 15, 5)), shape=HEAD, gloss=0.3)
    s.solid(box(-45, -13, 90, 38, 19), FLESH, 3, INK)
    eyes(s, "#7d4630", 6, 21, 13, lid=FLESH, slant=0.4, droop=0.3)
    s.solid(ngon(0, -29, 9, 4), GOLD, 2)
    s.line("M-18 38Q0 46 18 38", dark(cloth, 0.4), 3)
