"""Visitors from space."""
from palette import AMBER, BLUE, CYAN, INK, LIME, ORANGE, PINK, RED, VIOLET, WHITE, YELLOW, dark, light
from shapes import arc, bolt, both, box, circle, ellipse, flame, ngon, sparkle, star, symmetric

from .anatomy import (BEAD, HEAD, STUB, TAIL, band, bead, blush, button_eyes, eye, eyes, glowing_eyes, grin, shut_eye,
                      skin, smile, spots)

SPACE = "#3d35a8"
STEEL = "#a9b8d9"


def _starry(s, colour, shape=BEAD):
    bead(s, colour, (WHITE, sparkle(16, -20, 10), sparkle(-20, 0, 6), *spots((-4, -32, 2), (30, 4, 2.5), (2, 2, 2))),
         shape=shape)


@skin(26, "Astro")
def astro(k):
    suit = "#eef1ff"
    s = k.body()
    bead(s, suit)
    s.solid(box(-23, -26, 46, 30, 7), "#46508f")
    for x, colour in ((-12, RED), (0, YELLOW), (12, CYAN)):
        s.fill(circle(x, -11, 4.5), colour)
    bead(k.body(), suit, (ORANGE, band(-28, 14)), (BLUE, band(-8, 6)))
    k.tail.solid(flame(0, -48, 27), ORANGE, 0)
    k.tail.fill(flame(0, -40, 16), YELLOW)
    with k.tail.mirrored():
        k.tail.solid("M30 20Q62 4 58 -34L26 -14Z", RED, 4)
    bead(k.tail, suit, (STEEL, band(-44, 24)), shape=STUB)
    s = k.head
    s.tube("M40 -40L54 -68", STEEL, 3)
    s.ball(55, -70, 7, RED)
    with s.mirrored():
        s.solid(box(50, -14, 18, 36, 8), ORANGE, 4)
    bead(s, suit, (ORANGE, box(-9, -60, 18, 30)), shape=HEAD)
    s.fill(box(-45, -26, 90, 70, 33), s.vertical(-26, 44, "#1c1f63", "#2f6fd6"), rim=INK, width=4)
    s.fill(ellipse(0, 14, 33, 27), "#ffd5ae")
    button_eyes(s, 9, 14, 7)
    smile(s, 24, 8)
    s.line("M-36 2Q-33 -16 -14 -18", WHITE, 5, 0.7)


@skin(27, "Zib")
def zib(k):
    s = k.body()
    bead(s, LIME, (VIOLET, *spots((-18, -14, 10), (16, -24, 7), (22, 2, 9))))
    s = k.body()
    bead(s, STEEL, shape=ellipse(0, 0, 56, 46), gloss=0)
    s.ball(0, -8, 22, CYAN)
    with s.mirrored():
        s.fill(circle(40, -6, 5) + circle(28, -27, 4), YELLOW, rim=INK, width=1.5)
    bead(k.tail, LIME, (VIOLET, *spots((6, -4, 9), (-4, -30, 6))), shape=TAIL)
    s = k.head
    with s.mirrored():
        s.tube("M24 -36Q30 -56 44 -60", LIME, 8)
    bead(s, LIME, shape=HEAD)
    with s.mirrored():
        eye(s, 47, -63, 14, PINK)
    eye(s, 0, -8, 26, VIOLET)
    grin(s, 29, 18)
    s.fill(box(-11, 31, 8, 8, 2) + box(3, 31, 8, 8, 2), WHITE)


@skin(28, "Sprocket")
def sprocket(k):
    plate = box(-44, -45, 88, 90, 15)
    s = k.body()
    bead(s, STEEL, (dark(STEEL), *both(circle(32, -33, 4))), shape=plate, gloss=0)
    s.solid(circle(0, -10, 22), "#27305e")
    s.fill(bolt(0, -10, 16), YELLOW)
    s = k.body()
    bead(s, AMBER, shape=star(0, 0, 56, 42, 10, 18, 6), gloss=0)
    s.solid(circle(0, 0, 27), dark(AMBER, 0.2))
    s.solid(ngon(0, 0, 15, 6), STEEL)
    with k.tail.mirrored():
        k.tail.solid(box(8, -66, 10, 44, 4), YELLOW)
    bead(k.tail, STEEL, (RED, box(-50, -14, 100, 10)), shape=box(-34, -32, 68, 76, 16), gloss=0)
    s = k.head
    s.tube("M0 -46L-6 -56L6 -62L0 -70", STEEL, 3)
    s.ball(0, -76, 10, RED)
    with s.mirrored():
        s.solid(box(50, -16, 18, 36, 6), AMBER, 4)
    bead(s, STEEL, shape=box(-56, -48, 112, 102, 24), gloss=0)
    s.fill(box(-44, -32, 88, 48, 16), "#1a2050", rim=INK)
    glowing_eyes(s, box(12, -21, 18, 26, 8), CYAN, 21, -8)
    s.fill(box(-26, 26, 52, 17, 7), WHITE, rim=INK)
    s.line("M-13 27L-13 42M0 27L0 42M13 27L13 42", INK, 2.5)


@skin(29, "Orbit")
def orbit(k):
    bead(k.body(), BLUE, (LIME, "M-40 -30C-10 -44 4 -26 -10 -16C-18 -8 -8 6 -24 8C-34 8 -30 -10 -50 -8Z",
                          "M14 -16C30 -34 56 -10 44 8C34 22 20 8 22 0Z"))
    bead(k.body(), "#ff7a52", (dark(RED, 0.1), *spots((-16, -14, 10), (18, -22, 6), (22, 4, 8))))
    bead(k.body(), VIOLET, (light(PINK), band(-32, 9, 6), band(-4, 6, 6)), (PINK, band(-18, 9, 6)))
    bead(k.tail, "#d5d9f0", ("#9ea3cf", *spots((-12, -6, 8), (16, -12, 6))), shape=STUB)
    s = k.head
    with s.at(0, -14, turn=-14):
        s.tube(ellipse(0, 0, 80, 18), CYAN, 9)
    bead(s, "#ffc46b", ("#f29549", band(-44, 10, 5), band(42, 8, -5)), shape=HEAD)
    with s.at(0, -14, turn=-14):
        s.tube("M-80 0C-80 8 -44 9 0 9C44 9 80 8 80 0", CYAN, 9)
    button_eyes(s, 17, 22, 9)
    blush(s, 30, 37)
    smile(s, 33, 9)


@skin(30, "Twinkle")
def twinkle(k):
    for colour in (BLUE, VIOLET, PINK):
        _starry(k.body(), colour)
    for x, y, size in ((-8, -66, 10), (8, -44, 19)):
        k.tail.solid(star(x, y, size, turn=x * 2, rounding=2), YELLOW)
    _starry(k.tail, BLUE, STUB)
    s = k.head
    s.glow(0, 0, 92, YELLOW, 0.7)
    bead(s, YELLOW, shape=star(0, 2, 86, 50, rounding=17), rim="#b8650f", gloss=0)
    s.line("M-14 -36L-4 -56", WHITE, 6, 0.7)
    eyes(s, BLUE, -1, 19, 15)
    blush(s, 22, 33)
    grin(s, 22, 12)


@skin(31, "Luna")
def luna(k):
    moon = "#f3eec9"
    _starry(k.body(), SPACE)
    bead(k.body(), SPACE, (moon, circle(0, -10, 24)), (SPACE, circle(11, -16, 20)), (WHITE, sparkle(14, -16, 7)))
    _starry(k.tail, SPACE, TAIL)
    s = k.head
    bead(s, moon, ("#d6cd9c", *spots((-44, 4, 8), (44, 30, 9), (-22, 46, 6))), shape=HEAD, rim="#7b719e")
    s.solid("M-52 -24C-44 -86 52 -96 72 -38C60 -50 52 -48 52 -24Z", BLUE, 4)
    s.fill(star(-14, -54, 8) + star(16, -60, 6) + star(38, -50, 5), YELLOW)
    s.tube("M-52 -21Q0 -44 52 -21", WHITE, 11)
    s.ball(73, -32, 10, WHITE)
    with s.mirrored():
        shut_eye(s, 22, 8, 12)
    blush(s, 24, 34)
    s.fill(ellipse(0, 32, 5, 6), INK)


@skin(32, "Neon")
def neon(k):
    shell = "#221c4d"
    def lit(s, outline, colour):
        for paint, width, alpha in ((colour, 13, 0.28), (colour, 6, 1), (WHITE, 2, 0.9)):
            s.line(outline, paint, width, alpha)
    for colour in (CYAN, PINK):
        s, plate = k.body(), ngon(0, 0, 51, 6, 0, 9)
        s.solid(plate, shell, 0)
        lit(s, plate + "M-18 -20L0 -4L18 -20", colour)
    k.tail.solid(TAIL, shell, 0)
    lit(k.tail, TAIL + "M0 -30L0 4", CYAN)
    s, helm = k.head, symmetric("M0 -48L30 -48L56 -68L60 14L28 56L0 62")
    s.solid(helm, shell, 0)
    lit(s, helm + arc(0, 18, 22, 135, 225), PINK)
    glowing_eyes(s, "M10 2L44 -16L40 8L16 12Z", CYAN, 28, 0)
    lit(s, "M0 -36L0 -20", CYAN)
