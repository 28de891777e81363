"""The interface kit: panels, buttons and controls. Whatever stretches is nine-sliced."""
import emblems
from palette import (AMBER, BLUE, CARD, GREEN, INK, INSET, MIST, NIGHT, PANEL, RED, SLATE, VIOLET, WHITE, YELLOW, dark,
                     light)
from shapes import arc, box, circle, polar, polygon, rounded, star
from sprite import drawing

BUTTONS = {"primary": AMBER, "secondary": BLUE, "positive": GREEN, "danger": RED, "special": VIOLET, "neutral": SLATE,
           "white": "#f4f4f8"}


def _sliced(name, width, height, border):
    return drawing(f"ui/{name}", width, height,
                   border=" ".join([str(border)] * 4) if isinstance(border, int) else border)


def _frame(s, inset, radius, top=0, bottom=0):
    """The sprite's rectangle drawn in by the inset, and further at the top and the bottom."""
    return box(inset - s.width / 2, inset + top - s.height / 2, s.width - 2 * inset,
               s.height - 2 * inset - top - bottom, radius - inset)


def _slab(s, colour, radius, lip, rim=INK):
    s.fill(_frame(s, 0, radius), rim)
    s.fill(_frame(s, 2, radius), dark(colour, 0.3))
    s.fill(_frame(s, 2, radius, bottom=lip), light(colour, 0.22))
    s.fill(_frame(s, 2, radius, top=2, bottom=lip), s.vertical(-s.height / 2, s.height / 2, colour, dark(colour, 0.1)))


def _well(s, colour, radius, rim=None):
    s.fill(_frame(s, 0, radius), rim or dark(colour, 0.35))
    s.fill(_frame(s, 2 if rim else 0, radius, top=0 if rim else 2.5), colour)


def _button(s, colour, radius):
    top, bottom = -s.height / 2, s.height / 2
    s.fill(_frame(s, 0, radius), INK)
    s.fill(_frame(s, 2, radius, top=5), dark(colour, 0.36))
    s.fill(_frame(s, 2, radius, bottom=6), s.vertical(top, bottom - 8, light(colour, 0.65), light(colour, 0.12)))
    s.fill(_frame(s, 3.5, radius, top=0.5, bottom=5.5),
           s.vertical(top, bottom - 8, light(colour, 0.28), colour, dark(colour, 0.07)))


def _panels():
    with _sliced("panel", 96, 96, "30 34 30 30") as s:
        _slab(s, PANEL, 26, 6)
    with _sliced("panel_light", 96, 96, "30 34 30 30") as s:
        _slab(s, "#f3f1ff", 26, 6)
    with _sliced("inset", 48, 48, 18) as s:
        _well(s, INSET, 14)
    for name, colour, rim in (("card", CARD, INK), ("card_selected", light(CARD, 0.12), YELLOW),
                              ("card_locked", "#2c2b6b", INK),
                              ("card_white", "#f4f4f8", INK)):
        with _sliced(name, 64, 64, "20 22 20 20") as s:
            _slab(s, colour, 16, 4, rim)
            if rim != INK:
                s.line(_frame(s, 2, 16), rim, 4)
    with _sliced("frame", 64, 64, 22) as s:
        s.line(_frame(s, 2, 18), WHITE, 4)
    with _sliced("banner_frame", 64, 64, 24) as s:
        s.line(_frame(s, 3.5, 20), INK, 7)
        s.line(_frame(s, 4, 20), MIST, 3.5)
    with _sliced("hud_panel", 40, 40, 14) as s:
        s.fill(_frame(s, 0, 12), NIGHT, 0.85)
        s.line(_frame(s, 0.75, 12), MIST, 1.5, 0.2)
    with _sliced("shadow", 96, 96, 44) as s:
        for inset in range(20):
            s.fill(_frame(s, inset, 42), NIGHT, 0.01 + inset * 0.003)
    with _sliced("rounded", 40, 40, 14) as s:
        s.fill(_frame(s, 0, 12), WHITE)
    with _sliced("pill", 48, 28, "15 13 15 13") as s:
        s.fill(_frame(s, 0, 14), WHITE)
    with _sliced("pill_dark", 48, 28, "15 13 15 13") as s:
        _well(s, INSET, 14, CARD)
    with drawing("ui/circle", 64) as s:
        s.fill(circle(0, 0, 31.5), WHITE)
    with _sliced("square", 8, 8, 3) as s:
        s.fill(box(-5, -5, 10, 10), WHITE)
    for name, colour in (("ribbon", "#f0479a"), ("ribbon_gold", AMBER), ("ribbon_white", "#f4f4f8")):
        with _sliced(name, 160, 60, "52 0 52 0") as s:
            with s.mirrored():
                s.fill(rounded([(38, -14), (80, -14), (68, 7), (80, 28), (38, 28)], 3), dark(colour, 0.22), rim=INK,
                       width=2)
                s.fill("M38 17L55 17L38 28Z", dark(colour, 0.55), rim=INK, width=2)
            s.fill(box(-56, -29, 112, 48, 9), s.vertical(-29, 19, light(colour, 0.2), colour, dark(colour, 0.1)),
                   rim=INK, width=2)
            s.line("M-47 -24.5L47 -24.5", WHITE, 2, 0.45)


def _buttons():
    for name, colour in BUTTONS.items():
        with _sliced(f"button_{name}", 96, 56, "22 24 22 18") as s:
            _button(s, colour, 17)
            s.line("M-40.5 -13Q-40 -20 -32 -21", WHITE, 2.6, 0.75)
        with drawing(f"ui/round_{name}", 56, 62) as s:
            _button(s, colour, 28)
            s.line(arc(0, -3, 20.5, -68, -36), WHITE, 2.6, 0.75)
    for name, colour in (("tab_on", AMBER), ("tab_off", CARD)):
        with _sliced(name, 64, 36, "16 16 16 14") as s:
            _slab(s, colour, 13, 3)


def _controls():
    for name, colour, x in (("on", GREEN, 15), ("off", INSET, -15)):
        with drawing(f"ui/toggle_track_{name}", 64, 34) as s:
            _well(s, colour, 17, INK)
        with drawing(f"ui/toggle_{name}", 64, 34) as s:
            _well(s, colour, 17, INK)
            s.solid(circle(x, 0, 13), WHITE if name == "on" else light(SLATE), 2, INK)
    with drawing("ui/knob", 30) as s:
        s.solid(circle(0, 0, 13.5), WHITE, 2, INK)
    with drawing("ui/checkbox", 32) as s:
        _well(s, INSET, 9, SLATE)
    with drawing("ui/checkmark", 32) as s:
        s.tube("M-9 0L-3 7L10 -8", "#7dec5c", 5, INK)
    with _sliced("bar_track", 40, 20, "11 9 11 9") as s:
        _well(s, "#1a184b", 10, INK)
    with _sliced("slider_track", 32, 12, "7 5 7 5") as s:
        _well(s, "#1a184b", 6, INK)
    for name, colour in (("amber", AMBER), ("green", GREEN), ("red", RED), ("blue", BLUE), ("white", "#f4f4f8")):
        with _sliced(f"bar_fill_{name}", 160, 16, "8 7 8 7") as s:
            s.solid(_frame(s, 0, 8), colour, 0)
            s.line("M-73 -4L73 -4", WHITE, 2.5, 0.45)
    with _sliced("text_field", 64, 40, 14) as s:
        _well(s, "#1a184b", 12, "#6a6cd0")
    for name, colour in (("scroll_track", INSET), ("scroll_thumb", "#9294e8")):
        with _sliced(name, 8, 24, "3 5 3 5") as s:
            s.fill(_frame(s, 0, 4), colour)
    for name, colour, radius in (("dot_on", YELLOW, 6), ("dot_off", SLATE, 4.5)):
        with drawing(f"ui/{name}", 14) as s:
            s.solid(circle(0, 0, radius), colour, 1.5, INK)


def _ornaments():
    with drawing("ui/badge_new", 32) as s:
        s.solid(star(0, 0, 16, 12.5, 10, 0, 2), RED, 1.5, WHITE)
        s.line("M0 -6.5L0 1", WHITE, 4)
        s.fill(circle(0, 6.7, 2.2), WHITE)
    with _sliced("badge", 36, 22, "12 10 12 10") as s:
        s.solid(_frame(s, 1, 11), RED, 2, WHITE)
    with drawing("ui/spinner", 64) as s:
        for i in range(9):
            s.fill(circle(*polar(23, i * 36), 3 + i * 0.55), WHITE, 0.2 + i * 0.1)
    with drawing("ui/sunburst", 320) as s:
        rays = "".join(polygon([(0, 0), polar(160, a - 7), polar(160, a + 7)]) for a in range(0, 360, 30))
        s.fill(rays, s.radial(0, 0, 158, (0, WHITE, 0.8), (0.5, WHITE, 0.35), (1, WHITE, 0)))
        s.glow(0, 0, 100, WHITE, 0.6)
    with drawing("ui/cursor", 32, pivot="0.16 0.92") as s:
        s.solid(rounded([(-11, -15), (13, 2), (2, 4.5), (-6, 15)], 2.5), YELLOW, 2.2, INK)
    with drawing("ui/fade", 8, 64) as s:
        s.fill(box(-5, -33, 10, 66), s.linear(0, -32, 0, 32, (0, WHITE, 0), (1, WHITE)))
    with drawing("ui/backdrop", 800, 450) as s:
        s.fill(box(-401, -226, 802, 452), s.radial(0, -40, 520, (0, "#3b3494"), (0.6, "#221e62"), (1, "#141238")))
        for x, y, turn in ((-330, 190, -20), (340, -170, 160), (-350, -210, 25), (310, 230, 200)):
            with s.at(x, y, turn=turn):
                s.line("M-160 0C-100 -80 -60 -80 0 0C60 80 100 80 160 0", MIST, 46, 0.04)
    for name, paint in (("trophy", emblems.trophy), ("star", emblems.gold_star), ("skull", emblems.skull),
                        ("heart", emblems.life), ("gift", emblems.gift), ("lock", emblems.padlock),
                        ("crown", emblems.crown)):
        with drawing(f"ui/emblems/{name}", 100) as s:
            paint(s)
    for name, colour in (("gold", emblems.GOLD), ("silver", "#c5d0ea"), ("bronze", "#e08a4c")):
        with drawing(f"ui/emblems/medal_{name}", 100) as s:
            emblems.medal(s, colour)


def draw():
    _panels()
    _buttons()
    _controls()
    _ornaments()
