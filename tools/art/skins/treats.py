"""Things from a picnic basket."""
from palette import BLUE, CREAM, CYAN, GREEN, INK, LIME, PINK, RED, VIOLET, WHITE, YELLOW, dark
from shapes import both, box, circle, drop, ellipse, leaf, placed, polar, polygon, scallop, star, symmetric

from .anatomy import BLOCK, HEAD, STUB, band, bead, blush, button_eyes, eyes, grin, shut_eye, skin, smile, taper

DOUGH = "#f0b365"


def _sprinkles(s, places):
    for i, (x, y) in enumerate(places):
        s.fill(placed(box(-5.5, -2, 11, 4, 2), x, y, 1, i * 67), (WHITE, YELLOW, CYAN, LIME, VIOLET)[i % 5])


@skin(20, "Sprinkles")
def sprinkles(k):
    for s, icing in ((k.body(), PINK), (k.body(), "#7d4630"), (k.body(), "#7fe8d8"), (k.tail, PINK)):
        bead(s, DOUGH, (icing, scallop(0, -2, 36, 9, 5)))
        s.fill(circle(0, -4, 11), dark(DOUGH, 0.72), rim=DOUGH, width=5)
        _sprinkles(s, [polar(27, a, 0, -3) for a in range(0, 330, 45)])
    s = k.head
    bead(s, DOUGH, (PINK, scallop(0, -1, 45, 10, 7)), shape=HEAD)
    _sprinkles(s, ((-14, -38), (8, -41), (27, -31), (0, -26), (42, -12), (-44, 6)))
    eyes(s, "#a0663c", 0, 22, 15, lashes=True)
    grin(s, 23, 14)


@skin(21, "Melon")
def melon(k):
    rind = "#35b34f"
    stripes = (dark(rind, 0.35), ellipse(0, 0, 7, 56), *both("M12 -50Q52 0 12 50Q32 0 12 -50Z"))
    bead(k.body(), "#6fd657", stripes)
    seeds = [drop(*polar(22, a), 6, a + 180) for a in range(-100, 101, 50)]
    bead(k.body(), rind, ("#eaffc9", circle(0, 0, 41)), ("#ff5570", circle(0, 0, 36)), (INK, *seeds))
    k.tail.tube("M0 -28C0 -60 26 -66 24 -50C22 -40 8 -48 14 -68", LIME, 4)
    bead(k.tail, "#6fd657", stripes, shape=STUB)
    s = k.head
    bead(s, rind, ("#eaffc9", ellipse(0, 2, 52, 48)), ("#ff5570", ellipse(0, 2, 46, 42)),
         (INK, *(drop(*polar(31, a, 0, 2), 5.5, a + 180) for a in (-32, 0, 32))), shape=HEAD)
    button_eyes(s, 2, 21, 10)
    grin(s, 20, 14, teeth=True)


@skin(22, "Berry")
def berry(k):
    fruit = symmetric("M0 -46C30 -50 52 -36 50 -8C48 20 22 52 0 52")
    pips = [drop(x, y, 4.5, 180) for x,
            y in ((-24, -22), (0, -26), (24, -22), (-13, -5), (13, -5), (-34, 0), (34, 0), (0, 10))]
    bead(k.body(), RED, ("#ffe98a", *pips), shape=fruit)
    s = k.body()
    bead(s, CREAM, shape=scallop(0, 0, 42, 9, 8), rim="#c98a6a")
    s.ball(0, -12, 14, "#5a6cf0")
    s.fill(star(0, -12, 5), INK, 0.6)
    k.tail.solid(star(0, -30, 36, 15, 6, rounding=4), GREEN)
    bead(k.tail, RED, ("#ffe98a", *pips[3:]), shape=STUB)
    s = k.head
    bead(s, RED, ("#ffe98a", *both(drop(46, -10, 4.5, 180), drop(18, 44, 4, 180))),
         shape=symmetric("M0 -50C36 -56 62 -38 60 -6C58 28 26 64 0 64"), gloss=0)
    s.tube("M0 -52Q0 -66 8 -74", GREEN, 6)
    for x, y, turn in ((-30, -48, -88), (30, -48, 88), (-17, -38, -130), (17, -38, 130), (0, -36, 180)):
        s.solid(leaf(x, y, 18, turn), GREEN)
    eyes(s, GREEN, 4, 23, 15, lashes=True)
    smile(s, 31, 11)


@skin(23, "Maki")
def maki(k):
    nori, rice, salmon = "#27514a", "#fbf8f0", "#ff8a5c"
    bead(k.body(), nori, (rice, scallop(0, -2, 35, 14, 3)), (salmon, circle(-7, -12, 13)), (LIME, circle(11, -6, 10)),
         (YELLOW, circle(-1, 5, 8)))
    s = k.body()
    bead(s, salmon,
         ("#ffd9c2", *(polygon([(-60, y), (60, y - 44), (60, y - 39), (-60, y + 5)]) for y in (-14, 8, 30, 52))),
         (nori, box(-11, -60, 22, 120)), shape=BLOCK)
    with k.tail.mirrored():
        k.tail.solid(leaf(13, -48, 25, 26), RED)
    bead(k.tail, salmon, (CREAM, band(-16, 7), band(4, 7)), shape=STUB)
    s = k.head
    ball = symmetric("M0 -64C24 -64 64 0 64 26C64 52 30 56 0 56")
    bead(s, rice, (nori, box(-24, 32, 48, 40, 6)), (RED, band(-36, 12, 4)), shape=ball, gloss=0)
    s.solid(leaf(54, -42, 14, 50) + leaf(58, -24, 14, 100), RED)
    button_eyes(s, 4, 22, 9)
    blush(s, 19, 38)
    smile(s, 15, 8)


@skin(24, "Sundae")
def sundae(k):
    for flavour, chips in (("#8ff0c8", "#5b3526"), ("#a5683f", CREAM), ("#ffa6cf", RED), ("#fff0b8", BLUE)):
        s = k.body()
        bead(s, flavour, shape=scallop(0, 0, 44, 12, 5))
        s.fill("".join(placed(box(-4, -3, 8, 6, 2), x, y, 1, x * 5) for x,
                       y in ((-16, -8), (6, -26), (24, -8), (2, 2))), chips)
    waffle = [placed(box(-90, y, 180, 3), 0, 0, 1, turn) for turn in (45, -45) for y in range(-54, 50, 16)]
    bead(k.tail, DOUGH, (dark(DOUGH, 0.22), *waffle), shape=symmetric("M0 -76Q4 -76 6 -70L42 24Q40 44 0 46"), gloss=0)
    s = k.head
    drip = ("M-70 -60L70 -60L70 -14C52 -2 50 -26 40 -24C30 -22 34 -8 24 -10C14 -12 18 -28 4 -26C-8 -24 -4 -12 -14 -14"
            "C-26 -16 -20 -28 -34 -24C-44 -20 -42 0 -70 -12Z")
    bead(s, "#fff0b8", ("#7d4630", drip), shape=HEAD, rim="#7d4630")
    s.solid(scallop(0, -52, 15, 7, 6), WHITE)
    s.line("M2 -72Q6 -86 18 -87", GREEN, 3.5)
    s.ball(0, -65, 12, RED)
    with s.mirrored():
        shut_eye(s, 24, 12)
    blush(s, 25)
    grin(s, 26, 14)


@skin(25, "Jester")
def jester(k):
    for a, b in ((VIOLET, YELLOW), (RED, CYAN)):
        bead(k.body(), a, (b, *(polygon([(x, y - 26), (x + 17, y), (x, y + 26), (x - 17, y)]) for x in (-34, 0, 34)
                                for y in (-12, 40))))
    k.tail.ball(0, -64, 12, YELLOW)
    bead(k.tail, VIOLET, (RED, box(0, -80, 60, 140)), shape=taper(60, 36), gloss=0)
    s = k.head
    bead(s, "#ffe6d2", (CYAN, *both(star(24, 6, 28, 10, 4))), shape=HEAD)
    s.solid("M-20 -36Q-14 -66 0 -78Q14 -66 20 -36Z", CYAN, 4)
    for side, colour in ((1, RED), (-1, VIOLET)):
        with s.at(stretch=side):
            s.solid("M0 -32C10 -76 66 -84 78 -40C66 -52 54 -44 56 -14Z", colour, 4)
            s.ball(78, -34, 9, YELLOW)
    s.ball(0, -79, 9, YELLOW)
    s.tube("M-55 -15Q0 -46 55 -15", YELLOW, 7)
    eyes(s, VIOLET, 6, 24, 12)
    grin(s, 30, 18, teeth=True)
    s.ball(0, 20, 9, RED)
