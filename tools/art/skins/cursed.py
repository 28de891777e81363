"""Things that come out at night, and the boss."""
from emblems import GOLD, SKULL
from palette import AMBER, CREAM, CYAN, GREEN, INK, LIME, NIGHT, ORANGE, PINK, RED, VIOLET, WHITE, YELLOW, dark, light
from shapes import both, box, circle, ellipse, flame, leaf, ngon, placed, spiral, symmetric

from .anatomy import BLOCK, HEAD, STUB, TAIL, bead, blush, eye, eyes, fangs, glowing_eyes, grin, horns, skin

BONE = "#f1ecdc"
BAT = symmetric("M0 -6L4 -12L6 -5Q16 -16 32 -10Q24 -4 25 4Q17 0 13 8Q6 4 0 14")


@skin(49, "Reaper")
def reaper(k):
    cloak, edge, blade = "#3b2260", "#b04bff", "#dfe6ff"
    tatters = symmetric("M0 -60L12 -44L28 -54L33 -36L50 -38C54 0 48 48 0 48")
    s = k.body()
    with s.mirrored():
        s.solid("M38 14C66 8 68 -26 58 -52C56 -28 50 -16 36 -12Z", blade, 3, INK)
    bead(s, cloak, shape=tatters, rim=edge, gloss=0)
    with s.mirrored():
        s.tube("M4 -26Q18 -32 26 -22M4 -11Q22 -18 32 -6M4 4Q22 -2 32 10", BONE, 4.5, NIGHT)
    s.tube("M0 -36L0 20", BONE, 7, NIGHT)
    s = k.body()
    bead(s, dark(cloak, 0.15), shape=tatters, rim=edge, gloss=0)
    s.glow(0, -10, 40, RED, 0.8)
    s.fill(flame(0, -12, 22), RED)
    s.fill(flame(0, -7, 12), light(AMBER))
    s = k.tail
    s.tube("M-14 0L-22 -66", "#7d5a8c", 7, NIGHT)
    s.solid("M-28 -70C14 -86 58 -64 70 -20C46 -48 14 -56 -24 -50Z", blade, 3.5, INK)
    bead(s, cloak, shape=placed(tatters, 0, 10, 0.78), rim=edge, gloss=0)
    s = k.head
    s.glow(0, 0, 92, edge, 0.7)
    with s.mirrored():
        s.solid("M40 -40C62 -44 70 -60 66 -84C94 -56 84 -14 56 -6Z", BONE, 3.5, INK)
    bead(s, cloak, shape=symmetric("M0 -86C18 -62 68 -48 68 12C68 48 30 66 0 76"), rim=edge, gloss=0)
    s.fill(symmetric("M0 -54C20 -42 54 -30 54 12C54 42 24 58 0 66"), NIGHT)
    s.solid(symmetric("M0 -36C28 -36 44 -18 44 4L46 18L29 28L24 50L0 60"), BONE, 3, INK)
    with s.mirrored():
        s.fill("M5 4L38 -16C44 6 36 19 22 18Q10 17 5 4Z", NIGHT)
    glowing_eyes(s, "M13 6L32 -4Q32 13 20 12Z", "#ff2440", 23, 5)
    s.fill("M0 17L6 29L0 26L-6 29Z", NIGHT)
    s.fill("M-25 34L-17 38L-12 33L-6 40L0 34L6 40L12 33L17 38L25 34L18 48L12 43L6 52L0 45L-6 52L-12 43L-18 48Z", NIGHT)
    s.line("M8 -35L3 -25L10 -19L5 -11", INK, 2.5)


@skin(50, "Rattle")
def rattle(k):
    s = k.body()
    bead(s, "#463f73", gloss=0)
    with s.mirrored():
        s.tube("M0 -24Q26 -34 42 -18M0 2Q32 -8 52 10", BONE, 9, INK)
    for y in (-42, -16, 10):
        s.solid(box(-10, y, 20, 24, 8), BONE, 3, INK)
    for y, size in ((-58, 9), (-36, 15), (-8, 22), (24, 28)):
        k.tail.solid(ngon(0, y, size * 1.45, 4, 0, 7), BONE, 3.5, INK)
    s = k.head
    bead(s, BONE, shape=placed(SKULL, 0, 3, 1.45), rim=INK, gloss=0)
    with s.mirrored():
        s.fill(ellipse(24, 0, 17, 19), INK)
    glowing_eyes(s, circle(22, 3, 6), CYAN, 22, 3)
    s.fill("M0 18L7 30L-7 30Z", INK, rim=INK)
    s.line("M-30 41Q0 50 30 41M-18 39L-18 53M-6 41L-6 56M6 41L6 56M18 39L18 53M-14 -54L-8 -42L-16 -34", INK, 3)


@skin(51, "Jack")
def jack(k):
    def pumpkin(s, colour, size):
        with s.at(scale=size):
            for x, rx, shade in ((26, 26, 0.14), (13, 26, 0.05)):
                with s.mirrored():
                    s.solid(ellipse(x, 0, rx, 42 + (26 - x) * 0.3), dark(colour, shade), 3, dark(colour, 0.45))
            s.solid(ellipse(0, 0, 19, 47), colour, 2, dark(colour, 0.25))
    pumpkin(k.body(), ORANGE, 1)
    s = k.body()
    pumpkin(s, VIOLET, 0.96)
    s.fill(placed(BAT, 0, -12), INK)
    k.tail.tube(placed(spiral(0, 0, 20, 1.5), 0, -50), GREEN, 4)
    pumpkin(k.tail, ORANGE, 0.8)
    s = k.head
    s.solid("M-10 -48Q-8 -72 8 -78L18 -68Q8 -62 10 -48Z", GREEN, 3.5)
    pumpkin(s, ORANGE, 1.2)
    s.solid(leaf(-24, -56, 17, -70), LIME)
    lit = s.vertical(-20, 44, "#fffbd0", YELLOW)
    s.fill("".join(both("M10 4L26 -22L42 4Z")) + "M0 4L6 14L-6 14Z"
           "M-42 18L-22 24L-18 32L-10 25L10 25L18 32L22 24L42 18Q32 44 8 46L4 39L-4 39L-8 46Q-32 44 -42 18Z", lit,
           rim="#7a2408", width=3.5)


@skin(52, "Boo")
def boo(k):
    sheet, rim = "#e6f4ff", "#6a86d6"
    hem = symmetric("M0 -44C8 -60 22 -58 24 -42C36 -54 50 -46 48 -20C52 20 36 48 0 48")
    for tint in (sheet, "#bfe0ff"):
        s = k.body()
        s.glow(0, 0, 66, CYAN, 0.9)
        bead(s, tint, shape=hem, rim=rim, gloss=0)
        s.line("M-18 -30Q-22 -10 -16 8M18 -30Q22 -10 16 8", rim, 3, 0.3)
    bead(k.tail, sheet, shape="M-38 14C-44 -30 10 -30 -4 -72C40 -54 44 -16 38 14C30 54 -30 54 -38 14Z", rim=rim,
         gloss=0)
    s = k.head
    s.glow(0, 0, 90, CYAN, 0.7)
    with s.mirrored():
        s.solid(placed(ellipse(0, 0, 20, 12), 62, 14, 1, -35), sheet, 4, rim)
    bead(s, sheet, shape="M-56 8C-58 -40 -22 -48 -4 -58Q8 -66 6 -78C40 -66 58 -30 56 8C52 74 -52 74 -56 8Z", rim=rim,
         gloss=0)
    for x in (-21, 21):
        s.fill(ellipse(x, 0, 11, 16), INK)
        s.fill(circle(x - 3, -7, 4.5), WHITE)
    blush(s, 20, 37, VIOLET)
    grin(s, 24, 15)
    s.solid("M-8 36L8 36C10 58 -10 58 -8 36Z", PINK, 2.5, INK)


@skin(53, "Wraps")
def wraps(k):
    linen = "#eadcb4"
    def wound(*strips):
        return [mark for y, turn in strips
                for mark in ((dark(linen, 0.38), placed(box(-80, -10, 160, 20), 0, y, 1, turn)),
                                                        (light(linen, 0.2 + turn / 80),
                                                         placed(box(-80, -8, 160, 16), 0, y, 1, turn)))]
    bead(k.body(), dark(linen, 0.6), *wound((-38, -8), (14, 10), (-4, -14), (-22, 12), (34, -6)), gloss=0)
    s = k.body()
    s.solid("M36 -4Q56 -8 54 -34L64 -28Q66 6 40 12Z", linen)
    bead(s, dark(linen, 0.6), *wound((-38, 12), (-20, -12), (16, -10), (-2, 14), (34, 6)), gloss=0)
    bead(k.tail, dark(linen, 0.6), *wound(*((y, 13 if y % 2 else -13) for y in range(-56, 44, 17))), shape=TAIL,
         gloss=0)
    s = k.head
    bead(s, "#3d2f4a", *wound((-48, -6), (48, 8), (-30, 10), (28, -8)), shape=HEAD, gloss=0)
    eye(s, -22, -2, 17, LIME)
    s.glow(24, 0, 20, LIME)
    s.fill(circle(24, 0, 6.5), light(LIME, 0.6))
    s.solid("M44 -36Q70 -40 72 -66L83 -56Q80 -26 52 -22Z", linen)
    s.line("M-12 37Q2 44 16 34", INK, 4)


@skin(54, "Count")
def count(k):
    cape, pale = "#3a2a5e", "#dcd5f7"
    bead(k.body(), cape, (RED, *both(ellipse(52, 0, 17, 60))), (pale, placed(BAT, 0, -12, 0.85)), gloss=0.3)
    s = k.body()
    bead(s, "#c92a52", (cape, *both(ellipse(52, 0, 17, 60))))
    s.solid(ngon(0, -12, 18, 4, 0, 3), GOLD)
    s.ball(0, -12, 8, RED)
    k.tail.solid(placed(BAT, 0, -36, 2), cape, 3.5, VIOLET)
    bead(k.tail, cape, shape=STUB, gloss=0.3)
    s = k.head
    with s.mirrored():
        s.solid("M20 50L80 -44L30 -34Z", RED, 4)
        s.solid(leaf(60, 2, 17, 50), pale)
    bead(s, pale, (cape, "M-70 -70L70 -70L70 4Q44 -50 0 -16Q-44 -50 -70 4Z"), shape=HEAD, rim=INK, gloss=0.35)
    eyes(s, RED, 4, 23, 14, lid=light(VIOLET, 0.3), slant=0.25, droop=0.38)
    fangs(s, 30, 22)


@skin(55, "Stitches")
def stitches(k):
    flesh = "#8fcf7a"
    for colour, patch in ((flesh, "#a583d6"), ("#6fb5a8", "#e6c36a")):
        s = k.body()
        bead(s, colour, (patch, "M4 -60L60 -60L60 8L-2 -2Z"), shape=BLOCK)
        s.line("M3 -44L-2 -2L43 5M-4 -34L8 -33M-6 -18L6 -17M12 -6L10 6M28 -3L26 9", INK, 3)
    k.tail.solid(box(-8, -58, 16, 34) + box(-17, -66, 34, 14, 4), "#b7c3e0")
    bead(k.tail, flesh, shape=STUB)
    s = k.head
    with s.mirrored():
        s.solid(box(48, 14, 20, 12), "#b7c3e0")
        s.solid(box(64, 7, 10, 26, 3), "#b7c3e0")
    bead(s, flesh,
         ("#3a3556", "M-70 -70L70 -70L70 -26L44 -36L34 -26L22 -38L8 -28L-6 -38L-20 -27L-32 -38L-44 -26L-70 -34Z"),
         shape=box(-54, -56, 108, 112, 26), gloss=0)
    eye(s, -22, 0, 18, AMBER)
    eye(s, 24, 2, 13, VIOLET, lid=flesh, droop=0.4)
    s.line("M-26 34Q0 44 26 32M-16 32L-18 43M0 34L0 45M15 31L17 42", INK, 3.5)


@skin(56, "Imp")
def imp(k):
    hide = "#c93ad6"
    s = k.body()
    with s.mirrored():
        s.solid("M34 14L63 -2Q54 -10 60 -26Q48 -24 46 -46L26 -30Z", "#4a2a78", 3, INK)
    bead(s, hide)
    bead(k.body(), dark(hide, 0.2), (CYAN, flame(0, -12, 21)), (WHITE, flame(0, -6, 10)))
    k.tail.tube("M0 -20Q-16 -38 0 -54", hide, 8)
    k.tail.solid("M14 -76L14 -44L2 -52L-14 -60Z", "#4a2a78", 3.5, hide)
    bead(k.tail, hide, shape=STUB)
    s = k.head
    horns(s, CREAM)
    with s.mirrored():
        s.solid(leaf(63, -2, 21, 68), hide, 4)
    bead(s, hide, shape=HEAD)
    eyes(s, YELLOW, -4, 23, 16, lid=dark(hide, 0.2), slant=0.45, droop=0.3, slit=True)
    s.fill("M-34 20Q0 34 34 20C26 56 -26 56 -34 20Z", WHITE, rim=INK, width=3.5)
    s.line("M-29 29L-20 39L-11 29L0 45L11 29L20 39L29 29", INK, 2.5)
