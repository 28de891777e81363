"""Fur, feathers and feelers."""
from palette import AMBER, CREAM, CYAN, GREEN, INK, LIME, ORANGE, PINK, RED, WHITE, YELLOW, dark
from shapes import both, box, circle, drop, ellipse, heart, leaf, scallop, symmetric

from .anatomy import (HEAD, STUB, TAIL, band, bead, blush, button_eyes, eye, eyes, grin, muzzle, pointed_ears,
                      round_ears, skin, smile, spots)

SOOT = "#3a3556"
MILK = "#f7f5ff"


def _feelers(s, tip):
    with s.mirrored():
        s.tube("M16 -46Q18 -70 34 -74", "#5a547e", 3, INK)
        s.ball(36, -75, 9, tip)


def _paws(s, colour):
    with s.mirrored():
        s.solid(ellipse(48, -8, 14, 13), colour, 3.5)


@skin(10, "Tiger")
def tiger(k):
    bead(k.body(), ORANGE, (SOOT, *both("M52 -28Q28 -32 8 -20Q30 -16 52 -10Z", "M52 2Q34 -2 18 8Q34 12 52 18Z")))
    bead(k.body(), ORANGE, (CREAM, *both(ellipse(52, 0, 14, 40))),
         (SOOT, "M-34 -22Q0 -44 34 -22Q0 -26 -34 -22Z", "M-38 4Q0 -22 38 4Q0 -2 -38 4Z"))
    bead(k.tail, ORANGE, (SOOT, band(-90, 44), band(-28, 11), band(-2, 11)), shape=TAIL)
    s = k.head
    round_ears(s, ORANGE, CREAM)
    bead(s, ORANGE, (CREAM, *both(ellipse(24, 42, 36, 26))),
         (SOOT, "M-9 -56L9 -56L0 -20Z", "M-24 -38Q0 -48 24 -38Q0 -36 -24 -38Z",
          *both("M62 -8L42 4L62 6Z", "M62 12L42 19L58 26Z")), shape=HEAD)
    eyes(s, GREEN, -3, 23, 15, lid=ORANGE, slant=0.25, droop=0.2)
    muzzle(s, 22, PINK)


@skin(11, "Panda")
def panda(k):
    s = k.body()
    bead(s, MILK)
    s.solid(leaf(8, -18, 15, 50), LIME, 2)
    s.solid(leaf(-10, -14, 12, -40), GREEN, 2)
    s = k.body()
    _paws(s, SOOT)
    bead(s, SOOT, gloss=0.3)
    k.tail.solid(scallop(0, -38, 15, 7, 5), SOOT, 4)
    bead(k.tail, MILK, shape=STUB)
    s = k.head
    round_ears(s, SOOT, "#59527f", radius=21)
    bead(s, MILK, shape=HEAD)
    with s.mirrored(), s.at(25, 2, turn=-28):
        s.fill(ellipse(0, 0, 17, 22), SOOT)
    eyes(s, "#8a5a3c", 0, 23, 10.5)
    blush(s, 29)
    muzzle(s, 24)


@skin(12, "Bumble")
def bumble(k):
    bead(k.body(), YELLOW, (SOOT, band(-26, 22)))
    s = k.body()
    bead(s, YELLOW, (SOOT, band(-26, 22)))
    with s.mirrored():
        s.fill(drop(34, -16, 28, -118), "#d9f6ff", 0.88, "#4f8fc9", 3)
        s.line("M16 -5L48 -22", "#8cc4ec", 2)
    k.tail.solid("M-12 -26L0 -68L12 -26Z", "#b8bce0", 4)
    bead(k.tail, YELLOW, (SOOT, band(-14, 18)), shape=STUB)
    s = k.head
    _feelers(s, YELLOW)
    bead(s, YELLOW, (SOOT, "M-70 -60L70 -60L70 -18Q24 -40 0 -22Q-24 -40 -70 -18Z"), shape=HEAD)
    button_eyes(s, 6, 24, 12)
    blush(s, 26)
    grin(s, 28, 11)


@skin(13, "Dotty")
def dotty(k):
    for dots in (((22, -18, 10), (34, 12, 8)), ((17, -28, 7), (27, -2, 12))):
        s = k.body()
        with s.mirrored():
            s.tube("M42 -6L56 -14L61 -6", "#5a547e", 3, INK)
        bead(s, RED, (SOOT, box(-2, -60, 4, 120), *both(*spots(*dots))))
    bead(k.tail, RED, (SOOT, box(-2, -60, 4, 120), *both(circle(19, -6, 8))), shape=STUB)
    s = k.head
    _feelers(s, RED)
    bead(s, SOOT, ("#ffe0c4", heart(0, 22, 50)), shape=HEAD, gloss=0.3)
    eyes(s, RED, 6, 22, 14, lashes=True)
    blush(s, 29, 32)
    smile(s, 33, 9)


@skin(14, "Fox")
def fox(k):
    fur = "#ff7433"
    ruff = symmetric("M0 -56L13 -45L29 -48L33 -35L47 -31C54 -4 48 48 0 48")
    for tuft in (CREAM, dark(fur, 0.2)):
        s = k.body()
        bead(s, fur, shape=ruff)
        s.fill(symmetric("M0 -34L8 -18L18 -24Q20 6 0 14"), tuft)
    bead(k.tail, fur, (WHITE, "M-60 -90L60 -90L60 -30L24 -14L13 -28L0 -10L-13 -28L-24 -14L-60 -30Z"),
         shape=symmetric("M0 -76C26 -56 46 -32 46 0C46 28 24 46 0 46"), gloss=0)
    s = k.head
    pointed_ears(s, fur, SOOT)
    bead(s, fur, shape=symmetric("M0 -52C34 -52 54 -30 58 -2L72 16C54 40 26 52 0 62"), gloss=0)
    s.fill(symmetric("M0 44C8 26 22 6 68 17C52 38 26 50 0 59"), CREAM)
    eyes(s, AMBER, -3, 25, 15, lid=fur, slant=0.15, droop=0.33)
    muzzle(s, 33)


@skin(15, "Hopper")
def hopper(k):
    green = "#35c46a"
    bead(k.body(), green, (dark(green, 0.25), *spots((-16, -20, 11), (18, -8, 13), (-22, 8, 7), (12, -34, 5))))
    s = k.body()
    with s.mirrored():
        for x, y in ((57, -22), (59, -8), (56, 5)):
            s.tube(f"M40 -6L{x} {y}", LIME, 6)
    bead(s, green, (LIME, *spots((0, -14, 13), (-25, -4, 6), (25, -4, 6))))
    bead(k.tail, green, (LIME, *spots((0, -4, 9), (0, -28, 6))), shape=TAIL)
    s = k.head
    with s.mirrored():
        s.solid(circle(31, -33, 26), green, 4)
    bead(s, green, ("#e6fab0", ellipse(0, 56, 62, 34)), shape=ellipse(0, 8, 64, 48), gloss=0)
    eyes(s, AMBER, -32, 31, 18)
    s.fill("".join(both(circle(7, 3, 2.5))), INK)
    blush(s, 12, 46)
    grin(s, 17, 27)


@skin(16, "Moo")
def moo(k):
    bead(k.body(), MILK, (SOOT, scallop(-28, -18, 20, 4, 7), scallop(32, 8, 14, 3, 7)))
    bead(k.body(), MILK, (SOOT, scallop(20, -28, 20, 5, 6), circle(-28, 6, 12)))
    k.tail.tube("M0 -20Q10 -40 0 -52", MILK, 7)
    k.tail.solid(drop(0, -60, 16), SOOT)
    bead(k.tail, MILK, (SOOT, scallop(22, -10, 16, 4, 6)), shape=STUB)
    s = k.head
    with s.mirrored():
        s.solid("M20 -46Q30 -56 28 -72Q48 -62 42 -36Z", "#ffd98a", 4)
        s.solid(leaf(64, -22, 22, 72), SOOT, 4)
        s.fill(leaf(66, -22, 11, 72), "#ffa9c0")
    bead(s, MILK, (SOOT, scallop(34, -22, 27, 4, 7)), shape=HEAD)
    eyes(s, "#a0663c", -8, 23, 14)
    s.solid(ellipse(0, 35, 41, 25), "#ffa9c0", 4)
    s.fill("".join(both(ellipse(15, 28, 4.5, 6))), "#a83e68")
    smile(s, 42, 11, "#a83e68")


@skin(17, "Waddle")
def waddle(k):
    navy = "#39508f"
    s = k.body()
    with s.mirrored():
        s.solid(leaf(46, -14, 23, 42), dark(navy, 0.15), 4)
    bead(s, navy, (MILK, ellipse(0, 2, 28, 40)))
    bead(k.body(), navy, (MILK, ellipse(0, 2, 28, 40)))
    with k.tail.mirrored():
        k.tail.solid(heart(19, -40, 19, 20), AMBER)
    bead(k.tail, navy, (MILK, ellipse(0, 14, 23, 32)), shape=STUB)
    s = k.head
    bead(s, navy, (MILK, heart(0, 22, 50)), shape=HEAD)
    s.solid(scallop(0, -72, 10, 7, 4), MILK)
    s.solid("M-40 -38C-36 -76 36 -76 40 -38Z", RED, 4)
    s.solid("M-46 -42Q0 -56 46 -42L47 -28Q0 -42 -47 -28Z", MILK, 3.5)
    button_eyes(s, 6, 23)
    blush(s, 24, 35)
    s.solid(symmetric("M0 16Q12 16 15 23Q8 37 0 40"), AMBER)


@skin(18, "Mittens")
def mittens(k):
    fur, stripe = "#a5acd9", "#6e73ad"
    bead(k.body(), fur, (stripe, band(-32, 9), band(-10, 9)))
    s = k.body()
    _paws(s, MILK)
    bead(s, fur, (MILK, heart(0, -4, 13, 180), *spots((-18, -19, 6), (-7, -28, 6), (7, -28, 6), (18, -19, 6))))
    k.tail.tube("M0 -10C-26 -40 -4 -72 22 -60", fur, 20)
    k.tail.line("M14 -62L22 -60", MILK, 20)
    bead(k.tail, fur, (stripe, band(-12, 9)), shape=STUB)
    s = k.head
    pointed_ears(s, fur, "#ffa9c0")
    bead(s, fur, (MILK, ellipse(0, 42, 30, 26)), (stripe, leaf(0, -42, 18), *both(leaf(17, -44, 13, 12))), shape=HEAD)
    eyes(s, LIME, 0, 25, 17, slit=True)
    muzzle(s, 25, PINK)
    with s.mirrored():
        s.line("M38 26L72 20M38 33L70 38", WHITE, 2.5)


@skin(19, "Professor")
def professor(k):
    brown = "#b0703f"
    for colour in (brown, "#cf9455"):
        s = k.body()
        bead(s, colour, shape=scallop(0, 0, 43, 11, 7))
        for x, y in ((-12, -24), (12, -24), (-24, -4), (0, -4), (24, -4)):
            s.line(f"M{x - 8} {y}Q{x} {y - 14} {x + 8} {y}", CREAM, 4)
    for x, turn in ((-22, -28), (22, 28), (0, 0)):
        k.tail.solid(leaf(x, -42 + abs(x) * 0.3, 30, turn), dark(brown, 0.15))
    bead(k.tail, brown, shape=STUB)
    s = k.head
    with s.mirrored():
        s.solid("M14 -44Q44 -52 64 -66Q66 -36 52 -18Z", dark(brown, 0.2), 4)
    bead(s, brown, (CREAM, *both(circle(24, 4, 31))), shape=HEAD)
    with s.mirrored():
        eye(s, 25, 3, 18, AMBER)
        s.tube(circle(25, 3, 23), CYAN, 2, INK)
    s.solid(drop(0, 35, 15, 180), AMBER)
