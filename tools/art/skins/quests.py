"""The skins that quests offer: an adventurer's kit, one piece at a time."""
from emblems import GOLD
from palette import AMBER, BLUE, CREAM, INK, ORANGE, RED, TEAL, VIOLET, WHITE, YELLOW, dark, light
from shapes import box, circle, ellipse, ngon, polygon, shield, sparkle, star, symmetric

from .anatomy import BEAD, HEAD, STUB, TAIL, band, bead, blush, button_eyes, eyes, grin, skin, smile, spots

PARCHMENT = "#f1d9a6"
IRON = "#5d6483"


@skin(110, "Lantern")
def lantern(k):
    for lit in (True, False):
        s = k.body()
        bead(s, IRON, shape=ngon(0, 0, 50, 6, 30, 6), gloss=0)
        s.fill(ngon(0, 0, 32, 6, 30, 4), s.radial(0, 0, 34, (0, "#fff6c0"), (0.6, AMBER), (1, ORANGE))
               if lit else dark(AMBER, 0.25))
        s.line("M0 -34L0 34M-29 -17L29 17M-29 17L29 -17", IRON, 4)
    k.tail.tube("M0 10Q0 -40 0 -60", IRON, 8)
    k.tail.solid(circle(0, -66, 12), IRON, 3, dark(IRON, 0.4))
    bead(k.tail, IRON, shape=ngon(0, 6, 36, 6, 30, 5), gloss=0)
    s = k.head
    s.tube("M-30 -48Q0 -92 30 -48", IRON, 8)
    bead(s, IRON, shape=ngon(0, 2, 62, 6, 30, 10), gloss=0)
    s.glow(0, 10, 58, AMBER, 0.55)
    s.fill(ngon(0, 6, 44, 6, 30, 8), s.radial(0, 6, 48, (0, "#fff6c0"), (0.7, YELLOW), (1, AMBER)))
    eyes(s, ORANGE, 0, 18, 12)
    smile(s, 24, 9)


@skin(111, "Compass")
def compass(k):
    brass = "#d9a441"
    for turn in (0, 45):
        s = k.body()
        bead(s, brass, (CREAM, circle(0, 0, 32)), shape=BEAD)
        s.fill(star(0, 0, 28, 7, 4, turn), RED if turn else BLUE)
        s.fill(circle(0, 0, 4), INK)
    bead(k.tail, brass, (CREAM, circle(0, 8, 20)), shape=STUB)
    k.tail.fill(star(0, 8, 16, 4, 4), RED)
    s = k.head
    s.solid(circle(0, -62, 12), brass, 3, dark(brass, 0.4))
    bead(s, brass, (CREAM, ellipse(0, 6, 46, 42)), shape=HEAD)
    s.fill(star(0, -20, 22, 6, 4), RED)
    s.line("M-40 6L-32 6M32 6L40 6M0 44L0 38", dark(brass, 0.35), 3)
    button_eyes(s, 10, 18, 9)
    s.line("M-8 30Q0 36 8 30", INK, 3.5)


@skin(112, "Scroll")
def scroll(k):
    paper = PARCHMENT
    rolled = box(-46, -40, 92, 80, 14)
    for lines in ((-22, -8, 6), (-16, 0, 14)):
        s = k.body()
        bead(s, paper, (dark(paper, 0.14), box(-54, -44, 108, 12), box(-54, 32, 108, 12)), shape=rolled, gloss=0)
        s.line("".join(f"M-28 {y}L28 {y}" for y in lines), dark(paper, 0.45), 3)
    k.tail.solid(symmetric("M0 -14L18 -14L22 -60L0 -44"), RED, 3)
    bead(k.tail, paper, shape=box(-32, -26, 64, 58, 12), gloss=0)
    s = k.head
    bead(s, paper, (dark(paper, 0.14), box(-62, -58, 124, 16), box(-62, 48, 124, 16)),
         shape=box(-56, -52, 112, 108, 20), gloss=0)
    s.solid(circle(0, 58, 13), RED, 3, dark(RED, 0.35))
    s.fill(star(0, 58, 7, 3, 5), light(RED, 0.5))
    eyes(s, TEAL, -6, 22, 14)
    grin(s, 20, 12)


@skin(113, "Regal")
def regal(k):
    robe = "#8a2be2"
    for dots in (((-18, -16, 6), (18, -16, 6), (0, 8, 6)), ((0, -20, 6), (-18, 4, 6), (18, 4, 6))):
        s = k.body()
        bead(s, robe, (WHITE, band(-44, 14)), (INK, *spots(*dots)))
    bead(k.tail, robe, (WHITE, band(-30, 12)), shape=TAIL)
    s = k.head
    bead(s, robe, shape=HEAD)
    crown = polygon([(-44, -36), (-50, -86), (-24, -60), (0, -96), (24, -60), (50, -86), (44, -36)])
    s.solid(crown, GOLD, 4, dark(GOLD, 0.4))
    for x, tint in ((-26, RED), (0, BLUE), (26, RED)):
        s.fill(circle(x, -46, 6), tint)
    eyes(s, VIOLET, 2, 22, 15, lid=robe, droop=0.3)
    s.line("M-12 32Q0 26 12 32", INK, 4)
    s.fill(sparkle(-44, 16, 5), WHITE, 0.8)


@skin(114, "Warden")
def warden(k):
    crest = shield(0, -2, 52)
    for dark_half in (True, False):
        s = k.body()
        bead(s, BLUE if dark_half else WHITE, (RED if dark_half else BLUE, "M-60 -10L0 20L60 -10L60 6L0 36L-60 6Z"),
             shape=crest, gloss=0.35)
    bead(k.tail, BLUE, (WHITE, "M-60 -20L0 6L60 -20L60 -6L0 20L-60 -6Z"), shape=shield(0, 0, 38), gloss=0.35)
    s = k.head
    bead(s, IRON, (light(IRON, 0.35), box(-10, -60, 20, 120)), shape=HEAD, gloss=0.5)
    s.fill(box(-46, -6, 92, 20, 8), INK)
    with s.mirrored():
        s.fill(ellipse(22, 4, 10, 5), light(BLUE, 0.6))
    s.solid(symmetric("M0 -96Q10 -80 14 -54L0 -50"), RED, 3)


@skin(115, "Trailmap")
def trailmap(k):
    paper = light(PARCHMENT, 0.2)
    for path in ("M-30 20Q-10 -20 10 -6Q26 6 30 -30", "M-30 -24Q-4 0 -2 22Q4 -10 30 8"):
        s = k.body()
        bead(s, paper, (light(TEAL, 0.4), ellipse(-22, -24, 16, 12)), (light(ORANGE, 0.5), ellipse(24, 20, 14, 10)))
        s.line(path, RED, 3.5, 0.85)
    k.tail.line("M-14 -40L14 -12M14 -40L-14 -12", RED, 6)
    bead(k.tail, paper, shape=TAIL)
    s = k.head
    bead(s, paper, (light(TEAL, 0.45), ellipse(-30, -30, 24, 16)), (light(BLUE, 0.5), ellipse(36, -10, 16, 20)),
         shape=HEAD)
    s.line("M-40 -48L-20 -48M-30 -58L-30 -38", dark(paper, 0.5), 3)
    eyes(s, AMBER, 4, 22, 14)
    blush(s, 26, 40)
    smile(s, 30, 10)
