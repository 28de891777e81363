"""The mascot, the plain colours and the two keepsakes."""
import emblems
from palette import (BLUE, CREAM, CYAN, GREEN, INK, LIME, ORANGE, PINK, RAINBOW, RED, TEAL, VIOLET, WHITE, YELLOW, dark,
                     light)
from shapes import both, box, circle, drop, ellipse, heart, leaf, scallop, sparkle, star

from .anatomy import (HEAD, STUB, band, bead, blush, button_eyes, dwindle, eye, eyes, fangs, forked_tongue, grin,
                      shut_eye, skin, smile, spots)


def _plain(k, colour):
    for shade in (colour, light(colour, 0.2)):
        bead(k.body(), shade, rim=dark(colour, 0.52))
    dwindle(k.tail, colour, light(colour, 0.2), colour)
    bead(k.head, colour, (light(colour, 0.3), ellipse(0, 52, 46, 30)), shape=HEAD)
    return k.head


@skin(4, "Sprout")
def sprout(k):
    green, pale = "#6fdc3c", "#e4fa8a"
    bead(k.body(), green, (pale, leaf(0, -12, 23), *both(circle(27, -8, 6))))
    bead(k.body(), "#45c94a", (pale, circle(0, -14, 11), *both(circle(25, -6, 5))))
    with k.tail.mirrored():
        k.tail.solid(leaf(11, -62, 16, 35), "#b9f54a", 3, dark(green, 0.55))
    dwindle(k.tail, green, "#45c94a")
    s = k.head
    bead(s, green, (pale, ellipse(0, 50, 48, 30)), shape=HEAD)
    s.tube("M0 -44Q-2 -56 1 -64", "#2fae4c", 5)
    for x, y, size, turn in ((20, -72, 21, 62), (-16, -69, 17, -66)):
        with s.at(x, y, turn=turn):
            s.solid(leaf(0, 0, size), "#b9f54a", 3.5, dark(green, 0.55))
            s.line(f"M0 {size - 3}L0 {-size * 0.35}", "#4cb53c", 2.5)
    eyes(s, "#1fa5c9", -3, 24, 20)
    s.fill("".join(both(ellipse(39, 26, 9, 6))), "#ff8f9e", 0.95)
    grin(s, 27, 15)


@skin(0, "Cherry")
def cherry(k):
    forked_tongue(k.head)
    s = _plain(k, RED)
    eyes(s, YELLOW, lid=dark(RED, 0.15), slant=0.38, droop=0.3)
    fangs(s)


@skin(1, "Tangerine")
def tangerine(k):
    s = _plain(k, ORANGE)
    eyes(s, GREEN, -3)
    s.fill("".join(both(*spots((36, 23, 2), (44, 20, 2), (42, 28, 2)))), dark(ORANGE, 0.4))
    s.fill(box(-9, 33, 9, 13, 2) + box(0, 33, 9, 13, 2), WHITE, rim=INK, width=2)
    s.line("M-19 28Q0 39 19 28", INK, 4)


@skin(2, "Sunny")
def sunny(k):
    s = _plain(k, YELLOW)
    with s.mirrored():
        s.solid("M5 -14L47 -16C49 20 9 24 5 -14Z", "#2c2660", 4, INK)
    s.line("M-57 -14L-5 -14L5 -14L57 -14", INK, 5)
    s.line("M16 2L26 -9M26 4L35 -6M-36 2L-26 -9M-26 4L-17 -6", WHITE, 3, 0.55)
    grin(s, 26, 19, teeth=True)


@skin(3, "Minty")
def minty(k):
    forked_tongue(k.head)
    s = _plain(k, TEAL)
    eyes(s, VIOLET, lid=dark(TEAL, 0.12), droop=0.47, slant=-0.1)
    s.line("M-14 34Q4 42 18 29", INK, 4)


@skin(5, "Splash")
def splash(k):
    s = _plain(k, BLUE)
    for x, y, size, turn in ((-17, -58, 11, 140), (17, -58, 11, 220), (0, -64, 15, 180)):
        s.solid(drop(x, y, size, turn), CYAN)
    eyes(s, CYAN, -2, radius=19)
    s.fill(ellipse(0, 36, 8, 9), "#5c1435", rim=INK)


@skin(6, "Plum")
def plum(k):
    s = _plain(k, VIOLET)
    eye(s, -23, -3, 22, LIME)
    eye(s, 26, 2, 14, LIME)
    s.solid("M0 36L18 33C24 58 2 62 0 36Z", "#ff7d9c", 3, INK)
    s.line("M-18 31Q2 42 24 29", INK, 4)


@skin(7, "Bubblegum")
def bubblegum(k):
    s = _plain(k, PINK)
    eyes(s, BLUE, -4, lashes=True)
    blush(s, 22, colour=RED)
    s.ball(0, 46, 22, "#ffb3e0")


@skin(9, "Pearl")
def pearl(k):
    s = _plain(k, "#e3e0ff")
    button_eyes(s, 4, 24, 12)
    blush(s)
    smile(s, 27, 9)
    s.solid(scallop(34, -40, 10, 5, 8), PINK)
    s.ball(34, -40, 6, YELLOW)


@skin(74, "Prism")
def prism(k):
    for first in range(0, 8, 2):
        s = k.body()
        bead(s, RAINBOW[(first + 5) % 8], (RAINBOW[(first + 4) % 8], band(-20, 90)))
        s.fill(sparkle(22, -18, 9), WHITE)
    bead(k.tail, VIOLET, shape=STUB)
    k.tail.solid(scallop(0, -34, 21, 7, 8), WHITE, 3.5)
    s = k.head
    for radius, colour in zip(range(78, 44, -7), (RED, ORANGE, YELLOW, GREEN, BLUE)):
        s.fill(f"M{-radius} -6C{-radius} {-6 - radius * 1.36} {radius} {-6 - radius * 1.36} {radius} -6Z", colour,
               rim=dark(RED, 0.5) if colour == RED else None, width=4)
    bead(s, "#f4f6ff", shape=scallop(0, 10, 46, 9, 12), rim="#6c72c4", gloss=0)
    with s.mirrored():
        s.solid(scallop(64, 0, 14, 6, 6), WHITE, 3.5, "#6c72c4")
    button_eyes(s, 6, 21, 11)
    blush(s, 25, 34)
    grin(s, 26, 12)


@skin(9999, "Sweetheart")
def sweetheart(k):
    gold = emblems.GOLD
    s = k.body()
    bead(s, gold)
    s.solid(heart(0, -10, 21), RED)
    bead(k.body(), "#ff7fa8", (CREAM, star(0, -12, 18, rounding=3), *both(circle(28, -6, 4))))
    k.tail.solid(heart(0, -46, 27), RED, 4)
    bead(k.tail, gold, shape=STUB)
    s = k.head
    bead(s, gold, (CREAM, ellipse(0, 54, 46, 30)), shape=HEAD)
    with s.at(0, -60, 0.66, 8):
        emblems.crown(s)
    s.solid(heart(-24, 0, 18), RED)
    s.fill(circle(-32, -7, 4), WHITE)
    shut_eye(s, 25, 5)
    blush(s)
    grin(s)
