"""Small coloured objects that the arena, the menus and the skins share. Each fits a square of about 100."""
from palette import AMBER, BLUE, CREAM, CYAN, GREEN, INK, ORANGE, PINK, RED, VIOLET, WHITE, YELLOW, dark, light
from shapes import bolt, box, circle, ellipse, heart, shield, sparkle, star, symmetric
from sprite import Sprite

GOLD = "#ffc629"
GOLD_RIM = "#8a4208"
SKULL = symmetric("M0 -40C24 -40 40 -25 40 -3C40 10 34 18 25 22L24 33Q23 40 16 40L0 40")


def crown(s: Sprite, colour=GOLD, rim=GOLD_RIM, band=AMBER):
    s.solid(symmetric("M0 -30L18 -1L41 -19L34 28L0 28"), colour, 4, rim)
    s.line("M-34 -6L-31 12M-2 -17L-12 0", WHITE, 3.5, 0.6)
    s.solid(box(-37, 21, 74, 14, 6), band, 4, rim)
    for x, y in ((-41, -21), (0, -32), (41, -21)):
        s.fill(circle(x, y, 6.5), light(colour), rim=rim, width=3.5)
    s.ball(0, 8, 7.5, RED)
    s.ball(-22, 12, 4, CYAN)
    s.ball(22, 12, 4, CYAN)


def gold_star(s):
    s.solid(star(0, 3, 49, 26, rounding=7), GOLD, 4, GOLD_RIM)
    s.fill(star(0, 2, 30, 16, rounding=4), light(YELLOW, 0.5), 0.8)


def trophy(s, colour=GOLD):
    with s.mirrored():
        s.tube("M24 -29L40 -29C42 -8 32 -2 20 0", colour, 5)
    s.solid(box(-7, 5, 14, 26), dark(colour, 0.12), 3.5)
    s.solid(symmetric("M0 -40L28 -40C29 -8 20 13 0 13"), colour, 4)
    s.solid(box(-24, 28, 48, 14, 5), VIOLET, 4)
    s.fill(star(0, -16, 13, rounding=1.5), WHITE, 0.9)
    s.line("M-20 -32Q-20 -14 -15 -5", WHITE, 3.5, 0.55)


def skull(s):
    s.solid(SKULL, "#f2eeff", 4, INK)
    with s.mirrored():
        s.fill(ellipse(17, -2, 11, 12), INK)
        s.line("M8 29L8 39", INK, 3.5)
    s.fill("M0 10L5 20L-5 20Z", INK, rim=INK, width=2)


def life(s):
    s.solid(heart(0, 0, 42), RED, 4)
    s.line("M-33 -12Q-33 -26 -20 -26", WHITE, 6, 0.7)


def gift(s):
    s.solid(box(-33, -8, 66, 50, 6), PINK, 4)
    with s.mirrored():
        s.solid("M0 -22C8 -50 36 -44 26 -27Q20 -20 0 -22Z", GOLD, 3.5, GOLD_RIM)
    s.solid(box(-40, -23, 80, 21, 6), light(PINK, 0.15), 4)
    s.solid(box(-8, -23, 16, 65, 2), GOLD, 3.5, GOLD_RIM)


def padlock(s):
    s.tube("M-18 -5L-18 -20C-18 -44 18 -44 18 -20L18 -5", "#d5daf5", 9)
    s.solid(box(-33, -10, 66, 52, 12), GOLD, 4, GOLD_RIM)
    s.fill(circle(0, 11, 8) + box(-3.5, 12, 7, 18, 3), GOLD_RIM)


def medal(s, colour):
    s.solid("M-28 -46L-8 -46L12 -10L-8 -4Z", BLUE)
    s.solid("M28 -46L8 -46L-12 -10L8 -4Z", RED)
    s.solid(circle(0, 13, 33), colour, 4)
    s.fill(circle(0, 13, 24), dark(colour, 0.1), rim=light(colour, 0.6), width=2.5)


def more_mass(s):
    for x, y, radius in ((-27, 24, 15), (-12, 10, 21), (12, -9, 29)):
        s.ball(x, y, radius, GREEN, 3.5)
    s.tube("M13 -21L13 5M0 -8L26 -8", WHITE, 8, dark(GREEN, 0.55))


def speed(s):
    s.line("M-42 -16L-26 -16M-46 0L-34 0M-40 18L-20 18", CREAM, 5)
    s.solid(bolt(7, 0, 44, 6), YELLOW, 4, dark(ORANGE, 0.5))
    s.line("M10 -22L-9 -1", WHITE, 3.5, 0.8)


def invincibility(s):
    s.solid(shield(0, 0, 44), "#e6f4ff", 4, dark(BLUE, 0.6))
    s.solid(shield(0, 0, 33), BLUE, 0)
    s.fill(star(0, 0, 21, 11, rounding=2.5), YELLOW)
    s.fill(sparkle(33, -32, 13), WHITE)
