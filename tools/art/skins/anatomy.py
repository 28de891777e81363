"""What all skins are made of.

A skin is drawn as a portrait: the face upright, the snake coming towards +y and its body trailing away above. Saving
turns every part half round, because the game wants its art to face up. The bead in front covers y > 20 of each bead.
"""
from palette import INK, MIST, NIGHT, RED, WHITE, dark, light, luminance, mix
from shapes import along, arc, both, bounds, box, circle, clipped, ellipse, polygon, symmetric
from sprite import Sprite


def taper(length, half_width):
    return symmetric(f"M0 {-length}Q3 {-length} 5 {4 - length}L{half_width - 3} 6C{half_width + 5} 30 20 48 0 48")


TAIL = taper(72, 36)
HEAD = ellipse(0, 2, 59, 55)
BEAD = circle(0, 0, 48)
BLOCK = box(-45, -46, 90, 92, 26)
STUB = circle(0, 8, 41)
BEAD_SPACING = 70
MOUTH = "#5c1435"

SKINS = {}


class Skin:
    def __init__(self, number, name, pack):
        self.folder = f"skins/{number:04d}_{name}"
        self.root = f"server/packs/{pack}/art" if pack else "art"
        self.head, self.tail, self.bodies = Sprite(184), Sprite(160), []

    def body(self):
        self.bodies.append(Sprite(132))
        return self.bodies[-1]

    def save(self):
        parts = {"head": self.head, "tail": self.tail, **{f"body{i}": body for i, body in enumerate(self.bodies)}}
        for name, part in parts.items():
            turned = Sprite(part.width)
            turned.stamp(part, turn=180)
            turned.save(f"{self.folder}/{name}", self.root)

    def pose(self, s, spine, scale, with_head=True):
        """Draws the whole snake along a line that starts at its head."""
        stops = along(spine, BEAD_SPACING * scale)
        for i, (x, y, bearing) in reversed(list(enumerate(stops))):
            part = self.head if i == 0 else self.tail if i == len(stops) - 1 else self.bodies[i % len(self.bodies)]
            if i or with_head:
                s.stamp(part, x, y, scale, bearing)


def skin(number, name, pack=None):
    def register(paint):
        SKINS[name] = Skin(number, name, pack)
        paint(SKINS[name])
    return register


def bead(s, colour, *marks, shape=BEAD, rim=None, gloss=0.6):
    """A glossy piece of snake. A mark is (colour, outline, ...) and is cut to the shape, which must then be convex."""
    reach = max(52, bounds(shape)[2] + 3)
    if luminance(colour) < 0.33 and not rim:
        rim = mix(colour, MIST, 0.62)  # A dark snake must still be seen against the dark floor.
    s.line(shape, NIGHT, 11, 0.16)
    s.fill(shape, colour)
    for paint, *outlines in marks:
        for outline in outlines:
            s.fill(clipped(outline, shape), paint)
    shade = dark(colour, 0.55)
    s.fill(shape,
           s.radial(-5, -10, reach * 1.18, (0, WHITE, 0.3), (0.5, WHITE, 0.02), (0.52, shade, 0), (0.78, shade, 0.14),
                           (1, shade, 0.45)), rim=rim or dark(colour, 0.52), width=4)
    if gloss and shape == TAIL:
        s.line("M-20 2L-8 -34", WHITE, 5, gloss)
    elif gloss:
        radius = 31 if shape == STUB else reach - 15
        s.line(arc(0, 8 if shape == STUB else 2 if shape == HEAD else 0, radius, -62, -28), WHITE, 7, gloss)


def dwindle(s, *colours):
    """A tail of ever smaller beads, coloured from the body outwards."""
    for colour, y, scale in reversed(list(zip(colours, (10, -32, -60), (0.82, 0.56, 0.33)))):
        with s.at(0, y, scale):
            bead(s, colour)


def band(y, height, bow=14):
    """A stripe across a bead, bowed to follow its roundness."""
    return f"M-70 {y + bow}Q0 {y - bow} 70 {y + bow}L70 {y + bow + height}Q0 {y - bow + height} -70 {y + bow + height}Z"


def spots(*circles):
    return [circle(*each) for each in circles]


def eye(s, x, y, radius, iris, lid=None, slant=0, droop=0.35, slit=False, rim=INK):
    """A big eye. A lid in the given colour covers its top; a positive slant scowls."""
    white = ellipse(x, y, radius, radius * 1.1)
    s.fill(white, s.vertical(y - radius, y + radius, "#dfe2fa", WHITE, WHITE))
    cx, cy = x - (radius * 0.12 if x else 0), y + radius * 0.2
    s.fill(circle(cx, cy, radius * 0.7),
           s.vertical(cy - radius * 0.7, cy + radius * 0.7, dark(iris, 0.55), iris, light(iris, 0.25)))
    s.fill(ellipse(cx, cy, radius * (0.18 if slit else 0.46), radius * (0.58 if slit else 0.46)), INK)
    s.fill(circle(cx - radius * 0.26, cy - radius * 0.26, radius * 0.22)
           + circle(cx + radius * 0.28, cy + radius * 0.28, radius * 0.1), WHITE)
    if lid:
        edge = y - radius * 1.1 * (1 - 2 * droop)
        cover = polygon([(x - 40, y - 60), (x + 40, y - 60), (x + 40, edge - slant * 40), (x - 40, edge + slant * 40)])
        s.fill(clipped(cover, white), lid, rim=rim, width=3)
    s.line(white, rim, 3)


def eyes(s, iris, y=0, x=24, radius=18, lashes=False, **look):
    with s.mirrored():
        if lashes:
            s.line(f"M{x + radius * 0.7} {y - radius * 0.7}L{x + radius + 3} {y - radius - 1}"
                   f"M{x + radius * 0.9} {y - radius * 0.3}L{x + radius + 7} {y - radius * 0.6}", INK, 3.5)
        eye(s, x, y, radius, iris, **look)


def button_eyes(s, y=4, x=24, radius=10):
    for side in (-x, x):
        s.fill(ellipse(side, y, radius, radius * 1.15), s.vertical(y - radius, y + radius, INK, INK, "#4b3c8c"))
        s.fill(circle(side - radius * 0.3, y - radius * 0.42, radius * 0.4)
               + circle(side + radius * 0.38, y + radius * 0.45, radius * 0.17), WHITE)


def shut_eye(s, x, y, bend=-13, colour=INK):
    s.line(f"M{x - 11} {y}Q{x} {y + bend} {x + 11} {y}", colour, 5)


def glowing_eyes(s, outline, colour, x, y):
    with s.mirrored():
        s.glow(x, y, 25, colour, 0.75)
        s.fill(outline, light(colour, 0.65), rim=colour, width=2.5)


def blush(s, y=24, x=40, colour="#ff5c8a"):
    s.fill("".join(both(ellipse(x, y, 9, 6))), colour, 0.55)


def smile(s, y=30, half=12, colour=INK):
    s.line(f"M{-half} {y}Q0 {y + half} {half} {y}", colour, 4)


def grin(s, y=27, half=16, teeth=False):
    mouth = f"M{-half} {y}Q0 {y + 3} {half} {y}C{half} {y + half * 1.45} {-half} {y + half * 1.45} {-half} {y}Z"
    s.fill(mouth, MOUTH)
    s.fill(clipped(ellipse(0, y + half * 1.05, half * 0.62, half * 0.48),
                   ellipse(0, y + half * 0.4, half * 0.85, half * 0.68)), "#ff7d9c")
    if teeth:
        s.fill(box(-half * 0.7, y + 1, half * 1.4, 6, 2), WHITE)
    s.line(mouth, INK, 3)


def fangs(s, y=31, half=20):
    with s.mirrored():
        s.fill(polygon([(half * 0.32, y + 5), (half * 0.85, y + 2), (half * 0.62, y + 16)]), WHITE, rim=INK, width=2)
    s.line(f"M{-half} {y}Q0 {y + 11} {half} {y}", INK, 4)


def muzzle(s, y=20, nose=INK):
    s.line(f"M-14 {y + 11}Q-6 {y + 20} 0 {y + 9}Q6 {y + 20} 14 {y + 11}M0 {y}L0 {y + 9}", INK, 3.5)
    s.fill(symmetric(f"M0 {y - 4}C12 {y - 5} 8 {y + 4} 0 {y + 6}"), nose, rim=INK, width=2)


def forked_tongue(s):
    s.tube("M0 50L0 70L-7 80M0 70L7 80", RED, 5)


def round_ears(s, colour, inner, x=42, y=-42, radius=19):
    with s.mirrored():
        s.solid(circle(x, y, radius), colour, 4)
        s.fill(circle(x, y, radius * 0.55), inner)


def pointed_ears(s, colour, inner):
    with s.mirrored():
        s.solid("M12 -46Q32 -72 54 -76Q64 -48 54 -18Z", colour, 4)
        s.fill("M26 -46Q36 -60 48 -63Q53 -48 49 -32Z", inner)


def horns(s, colour):
    with s.mirrored():
        s.solid("M22 -44C38 -52 43 -62 42 -82C64 -68 66 -42 47 -26Z", colour, 4)
