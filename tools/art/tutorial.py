"""Wordless pictures of how to play, staged with the game's own sprites."""
import arena
import emblems
import hud
from icons import HAND
from palette import BLUE, CYAN, FLOOR, INK, LIME, RAINBOW, RED, WHITE, YELLOW, dark, mix
from shapes import along, arc, bolt, box, circle, clipped, ngon, placed, sparkle
from skins import SKINS
from sprite import drawing

WIDE, SMALL = (400, 220), (200, 150)


def _stage(s):
    window = box(2 - s.width / 2, 2 - s.height / 2, s.width - 4, s.height - 4, 16)
    s.fill(window, dark(FLOOR, 0.15))
    for x in range(-200, 201, 50):
        for y in range(-100, 101, 50):
            s.fill(clipped(ngon(x, y, 25.2, 8, 22.5), window), mix(FLOOR, BLUE, 0.05))
            s.fill(clipped(ngon(x + 25, y + 25, 11, 4), window), FLOOR)
    s.line(window, "#6a6cd0", 3)


def _pellets(s, places, scale=0.13):
    for i, (x, y, *_) in enumerate(places):
        with s.at(x, y, scale):
            arena.pellet(s, RAINBOW[i * 3 % 8])


def _route(s, line, colour=WHITE):
    stops = along(line, 11)
    s.fill("".join(circle(x, y, 2.2) for x, y, _ in stops[:-1]), colour, 0.85)
    x, y, bearing = stops[-1]
    s.line(placed("M-7 5L0 -3L7 5", x, y, 1, bearing), colour, 4)


def _finger(s, x, y, taps=1):
    for ring in range(taps):
        s.line(circle(x, y, 11 + ring * 8), WHITE, 2.5, 0.8 - ring * 0.35)
    s.solid(placed(HAND, x + 9, y + 20, 0.85, -12), WHITE, 2.5, INK)


def _burst(s, x, y, scale):
    with s.at(x, y, scale):
        arena.explosion(s, 0.36)


def _steer(s):
    _pellets(s, [(-160, -70), (-96, -82), (150, 76), (-30, 86), (40, -84)], 0.1)
    _pellets(s, along("M34 22Q80 30 104 -10Q120 -44 150 -58", 30))
    SKINS["Sprout"].pose(s, "M-8 12C-50 -4 -60 -50 -100 -36C-136 -20 -118 40 -176 50", 0.38)
    _route(s, "M30 50Q100 62 128 4")
    _finger(s, 146, -14)


def _boost(s):
    spine = "M92 -22C40 -10 20 -44 -30 -30C-70 -18 -80 4 -128 2"
    for width in (66, 56, 46):
        s.line(spine, CYAN, width, 0.13)
    for x, y, length in ((50, -64, 90), (-40, -70, 70), (66, 20, 100), (-50, 40, 80)):
        s.line(f"M{x} {y}L{x - length} {y + 6}", s.linear(x, 0, x - length, 0, (0, WHITE, 0.9), (1, WHITE, 0)), 3.5)
    for x, y, radius in ((-150, 4, 6), (-166, 10, 5), (-181, 6, 4)):
        s.ball(x, y, radius, LIME)
    SKINS["Sprout"].pose(s, spine, 0.38)
    _pellets(s, [(140, -34), (170, -48), (-120, 76), (-150, -76)])
    s.fill(circle(128, 52, 32), WHITE, 0.2)
    s.line(circle(128, 52, 32), WHITE, 2.5)
    s.solid(bolt(126, 50, 21, 6), YELLOW, 2)
    _finger(s, 146, 56, 0)


def _crash(s):
    SKINS["Plum"].pose(s, "M-12 0C-50 -4 -60 -50 -104 -48C-140 -44 -136 -6 -160 14", 0.36)
    SKINS["Sprout"].pose(s, "M-34 74C20 80 44 44 42 0C40 -50 70 -78 110 -66C146 -52 126 0 158 30", 0.38)
    _burst(s, 26, 0, 0.32)
    with s.at(-16, -62, 0.4, -10):
        emblems.skull(s)
    _pellets(s, [(-100, 60), (-76, 70), (-130, 76), (110, 66), (150, 80)], 0.16)


def _boss_arrives(s):
    s.glow(60, -10, 100, RED, 0.35)
    SKINS["Reaper"].pose(s, "M24 22C40 -30 70 -66 112 -58C160 -46 130 20 160 70", 0.52)
    SKINS["Sprout"].pose(s, "M-158 46C-150 10 -110 10 -112 -26C-114 -56 -130 -66 -160 -76", 0.3)
    s.solid(ngon(-40, -52, 30, 3, 0, 8), YELLOW, 3, INK)
    s.line("M-40 -66L-40 -54M-40 -45L-40 -44.5", INK, 5.5)


def _zone(s, x, y, scale, charge):
    with s.at(x, y, scale):
        arena.kill_zone(s)
        arena.crosshair(s)
        s.line(arc(0, 0, 226, 0, 360 * charge), YELLOW, 22)
    s.stamp(SKINS["Reaper"].head, x, y, scale * 0.85)


def _boss_zone(s):
    _zone(s, -64, 4, 0.37, 0.7)
    SKINS["Sprout"].pose(s, "M-14 -22C0 30 -30 68 -70 62C-110 56 -130 70 -178 84", 0.28)
    SKINS["Reaper"].pose(s, "M96 -14C120 -50 170 -30 160 14C154 44 130 50 120 84", 0.38)
    s.fill(box(56, -90, 124, 15, 7.5), INK, rim=WHITE, width=1.5)
    s.solid(box(59, -87, 68, 9, 4.5), RED, 0)
    with s.at(52, -8, 0.32, 90):
        arena.projectile(s)


def _boss_defeated(s):
    s.glow(50, 0, 105, YELLOW, 0.4)
    _pellets(s, [(x, y + (i % 2 * 2 - 1) * 8) for i,
                 (x, y, _) in enumerate(along("M-30 50C40 90 170 80 160 0C156 -40 140 -60 110 -74", 19))], 0.2)
    _burst(s, 56, -14, 0.85)
    s.stamp(SKINS["Reaper"].head, 56, -14, 0.5, 24)
    SKINS["Sprout"].pose(s, "M-70 22C-76 -20 -90 -62 -130 -56C-170 -46 -140 20 -172 70", 0.38)
    with s.at(-70, -8, 0.42, -8):
        emblems.crown(s)
    s.fill(sparkle(-24, -60, 11) + sparkle(-108, 62, 8), WHITE)


def _joystick(s):
    SKINS["Sprout"].pose(s, "M56 -34C30 -6 14 -44 -14 -44C-36 -44 -44 -30 -74 -44", 0.24)
    with s.at(-40, 24, 0.6):
        hud.joystick_base(s)
        with s.at(24, -20):
            hud.joystick_knob(s)
    _finger(s, -24, 14, 0)
    _pellets(s, [(78, -54), (60, 40)], 0.1)


def _arrow(s):
    SKINS["Sprout"].pose(s, "M24 -22C0 -6 -10 -40 -36 -36C-56 -30 -52 -8 -82 0", 0.24)
    with s.at(62, -46, 0.7, 57):
        hud.steering_arrow(s)
    _route(s, "M-36 54Q0 50 26 28", CYAN)
    _finger(s, 40, 18)


def _classic(s):
    SKINS["Sprout"].pose(s, "M-8 8C-30 20 -36 -26 -56 -22C-76 -16 -62 24 -82 46", 0.24)
    _route(s, "M14 -2Q28 -10 42 -22", CYAN)
    _finger(s, 58, -36, 2)
    _pellets(s, [(40, 46), (-20, -50)], 0.1)


def draw():
    pictures = {"steer": (WIDE, _steer), "boost": (WIDE, _boost), "crash": (WIDE, _crash),
                "boss_arrives": (WIDE, _boss_arrives), "boss_zone": (WIDE, _boss_zone),
                "boss_defeated": (WIDE, _boss_defeated),
                "control_joystick": (SMALL, _joystick), "control_arrow": (SMALL, _arrow),
                "control_classic": (SMALL, _classic)}
    for name, (size, paint) in pictures.items():
        with drawing(f"tutorial/{name}", *size) as s:
            _stage(s)
            paint(s)
