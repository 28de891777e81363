"""Plants, rock and weather."""
from palette import AMBER, BLUE, CREAM, CYAN, GREEN, INK, ORANGE, PINK, RED, VIOLET, WHITE, YELLOW, dark, light
from shapes import bolt, both, box, circle, drop, flame, leaf, ngon, polar, polygon, scallop, sparkle, star, symmetric

from .anatomy import HEAD, TAIL, bead, blush, button_eyes, eyes, glowing_eyes, grin, skin, smile, spots


def _flower(s, x, y, size, colour):
    s.solid(scallop(x, y, size * 0.5, 6, size * 0.55), colour, 2.5)
    s.ball(x, y, size * 0.36, YELLOW)


@skin(33, "Prickles")
def prickles(k):
    green = "#3db874"
    def cactus(s, radius, **shape):
        s.fill(star(0, 2, radius + 14, radius - 16, 14), CREAM, rim=dark(green, 0.5), width=1.5)
        bead(s, green, (dark(green, 0.2), *both("M6 -60Q26 0 6 60Q18 0 6 -60Z", "M18 -60Q62 0 18 60Q52 0 18 -60Z")),
             **shape)
    cactus(k.body(), 47)
    s = k.body()
    cactus(s, 47)
    _flower(s, 8, -14, 17, PINK)
    bead(k.tail, "#e07a45",
         (CREAM, "M-50 -14L-30 -24L-15 -14L0 -24L15 -14L30 -24L50 -14L50 -7L30 -17L15 -7L0 -17L-15 -7L-30 -17L-50 -7Z"),
         shape=symmetric("M0 -46L24 -46Q29 -46 30 -40L42 40L0 40"), gloss=0)
    s = k.head
    cactus(s, 56, shape=HEAD)
    _flower(s, 22, -50, 25, PINK)
    eyes(s, AMBER, -2, 23, 15, lid=green, droop=0.3)
    smile(s, 36, 8)
    with s.mirrored():
        s.solid("M0 22C12 12 22 30 38 18C36 40 10 38 0 29Z", "#6b3d26", 2.5)


@skin(34, "Toadstool")
def toadstool(k):
    for colour in (RED, "#ff9a3d"):
        bead(k.body(), colour,
             (CREAM, *spots((0, -14, 13), (-34, -20, 11), (34, -22, 10), (-24, 14, 8), (28, 10, 8), (2, -47, 8))))
    bead(k.tail, CREAM, (GREEN, scallop(0, -62, 26, 9, 7)), shape=TAIL, rim="#94603c")
    s = k.head
    bead(s, CREAM, shape=box(-48, -30, 96, 88, 42), rim="#94603c", gloss=0)
    bead(s, RED, (CREAM, *spots((0, -46, 14), (-44, -36, 12), (44, -38, 13), (-22, -15, 7), (24, -16, 6), (-22, -72, 8),
                                (72, -14, 7))),
         shape=symmetric("M0 -74C46 -74 76 -42 76 -16C76 0 30 0 0 0"), gloss=0)
    button_eyes(s, 20, 20, 8.5)
    blush(s, 34, 30)
    smile(s, 36, 8)


@skin(35, "Magma")
def magma(k):
    rock = "#4d3548"
    def crust(s, outline, cracks):
        bead(s, rock, shape=outline, rim="#ff6a24", gloss=0)
        for paint, width, alpha in ((RED, 11, 0.4), (ORANGE, 5.5, 1), (YELLOW, 2, 1)):
            s.line(cracks, paint, width, alpha)
    crust(k.body(), ngon(0, 0, 52, 7, 0, 9), "M-42 -14L-16 -8L0 -22L4 -46M0 -22L20 -6L44 -12M-16 -8L-12 20M20 -6L18 20")
    s = k.body()
    bead(s, "#ff5a24", (AMBER, scallop(0, -4, 27, 7, 6)), (YELLOW, scallop(0, -6, 13, 5, 5)),
         shape=ngon(0, 0, 51, 9, 0, 9), gloss=0)
    s.line(circle(-25, -24, 4) + circle(30, -8, 3), YELLOW, 2)
    k.tail.solid(flame(0, -38, 34), ORANGE)
    k.tail.fill(flame(0, -34, 20), YELLOW)
    crust(k.tail, ngon(0, 10, 42, 6, 30, 8), "M-30 0L-6 4L10 -8L30 0")
    s = k.head
    s.solid(flame(0, -52, 33), ORANGE)
    s.fill(flame(0, -50, 19), YELLOW)
    crust(s, ngon(0, 4, 62, 8, 22.5, 11), "M-4 -50L4 -36L-4 -24M-54 16L-42 22M54 -22L40 -28")
    glowing_eyes(s, "M10 2L42 -12Q44 14 22 12Z", AMBER, 27, 3)
    s.fill("M-26 28L-14 33L-7 27L0 33L7 27L14 33L26 28Q18 50 0 48Q-18 50 -26 28Z", YELLOW, rim=ORANGE)


@skin(36, "Flurry")
def flurry(k):
    snow, rim = "#f0f8ff", "#5b87c9"
    bead(k.body(), snow, ("#3a3556", *spots((0, -26, 6.5), (0, -2, 6.5))), rim=rim)
    s = k.body()
    bead(s, "#8fd8ff", rim=rim)
    for turn in range(0, 360, 60):
        with s.at(0, -10, turn=turn):
            s.line("M0 0L0 -24M-6 -20L0 -14L6 -20", WHITE, 3)
    bead(k.tail, "#8fd8ff", (WHITE, "M0 -80L-14 40L0 40Z"), shape=symmetric("M0 -76L40 14Q38 44 0 46"), rim=rim,
         gloss=0)
    s = k.head
    bead(s, snow, shape=HEAD, rim=rim)
    with s.at(6, -42, turn=10):
        s.solid(box(-28, -40, 56, 42, 7), "#3a3556", 3.5, INK)
        s.fill(box(-27, -15, 54, 11), RED)
        s.solid(box(-44, -5, 88, 12, 6), "#3a3556", 3.5, INK)
    button_eyes(s, -2, 22, 9)
    blush(s, 19)
    s.fill("".join(circle(*polar(30, a, 0, 12), 3.5) for a in range(130, 231, 20)), INK)
    s.solid("M-3 9C-14 10 -13 25 -2 25L34 22Z", ORANGE)


@skin(37, "Daisy")
def daisy(k):
    for colour in (WHITE, PINK):
        s = k.body()
        with s.at(stretch=1 if colour == WHITE else -1):
            s.solid(leaf(44, -18, 23, 50), "#8fe03a")
        bead(s, GREEN)
        _flower(s, 0, -12, 21, colour)
    bead(k.tail, GREEN, shape=TAIL)
    k.tail.line("M0 -48L0 20M-16 -18L0 -4L16 -18M-9 -36L0 -26L9 -36", dark(GREEN, 0.3), 3)
    s = k.head
    for start, colour in ((15, AMBER), (0, YELLOW)):
        for turn in range(start, 360, 30):
            s.solid(leaf(*polar(54, turn), 23, turn), colour, 2.5)
    bead(s, "#c9803f", shape=circle(0, 0, 47))
    eyes(s, GREEN, -4, 19, 14, lashes=True)
    blush(s, 17, 31)
    grin(s, 18, 13)


@skin(38, "Geode")
def geode(k):
    def gem(s, colour, radius, sides):
        outer = [polar(radius, 360 * (i + 0.5) / sides) for i in range(sides)]
        inner = [(x * 0.62, y * 0.62 - 3) for x, y in outer]
        for i in range(sides):
            lit = -(outer[i][0] + outer[i - 1][0] + outer[i][1] * 1.5 + outer[i - 1][1] * 1.5) / radius / 3.4
            s.fill(polygon([outer[i - 1], outer[i], inner[i], inner[i - 1]]),
                   light(colour, lit * 0.7) if lit > 0 else dark(colour, -lit * 0.35))
        s.solid(polygon(inner), light(colour, 0.12), 1.5, light(colour, 0.7))
        s.line(polygon(outer), dark(colour, 0.55), 4)
        s.fill(sparkle(-radius * 0.45, -radius * 0.55, 11), WHITE)
    for colour in (VIOLET, CYAN, PINK):
        gem(k.body(), colour, 53, 6)
    def shard(s, x, y, turn, scale):
        with s.at(x, y, scale, turn):
            s.solid(symmetric("M0 -40L14 -22L10 20L0 20"), CYAN)
            s.fill("M0 -37L-11 -22L-8 18L0 18Z", WHITE, 0.45)
    for s, y in ((k.tail, -32), (k.head, -48)):
        for x, turn, scale in ((-27, -32, 0.8), (27, 32, 0.8), (0, 0, 1)):
            shard(s, x, y + abs(x) * 0.2, turn, scale)
    gem(k.tail, VIOLET, 43, 6)
    gem(k.head, VIOLET, 63, 8)
    eyes(k.head, CYAN, 0, 21, 15, lid=light(VIOLET, 0.2), droop=0.3, lashes=True)
    smile(k.head, 26, 10)


@skin(39, "Rumble")
def rumble(k):
    cloud = "#8590c9"
    s = k.body()
    bead(s, dark(cloud, 0.15), shape=scallop(0, 0, 40, 8, 11), gloss=0)
    s.solid(bolt(0, -10, 27), YELLOW)
    s = k.body()
    bead(s, light(cloud, 0.2), shape=scallop(0, 0, 40, 7, 11), gloss=0)
    for x, y in ((-19, -6), (0, -22), (19, -6)):
        s.solid(drop(x, y, 10), CYAN, 2)
    k.tail.solid(bolt(0, -34, 42), YELLOW, 4)
    bead(k.tail, cloud, shape=scallop(0, 14, 30, 7, 9), gloss=0)
    s = k.head
    with s.mirrored():
        s.solid(bolt(44, -54, 29, 20), YELLOW, 3.5)
    bead(s, cloud, shape=scallop(0, 3, 50, 9, 12), gloss=0)
    eyes(s, BLUE, 2, 22, 16, lid=dark(cloud, 0.25), slant=0.35, droop=0.32)
    s.line("M-12 39Q0 28 12 39", INK, 4.5)
