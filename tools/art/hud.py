"""What lies over a match: touch controls, off-screen indicators and the boost icons."""
import emblems
from palette import AMBER, CYAN, INK, NIGHT, RED, WHITE, light
from shapes import bolt, circle, rounded
from sprite import drawing

# The indicators' code expects an arrow that points 126 degrees anticlockwise from +x.
INDICATOR_TURN = 90 - 126


def joystick_base(s):
    s.fill(circle(0, 0, 60), s.radial(0, 0, 60, (0, NIGHT, 0.25), (0.7, NIGHT, 0.3), (1, WHITE, 0.2)))
    s.line(circle(0, 0, 60), WHITE, 3, 0.6)
    for quarter in range(4):
        with s.at(turn=quarter * 90):
            s.line("M-7 -44L0 -51L7 -44", WHITE, 3.5, 0.7)


def joystick_knob(s):
    s.fill(circle(0, 2, 29), NIGHT, 0.35)
    s.fill(circle(0, 0, 27), s.vertical(-27, 27, WHITE, "#aab0e6"))
    s.fill(circle(0, 0, 19), s.vertical(-19, 19, "#c4c9f2", WHITE))


def steering_arrow(s):
    s.fill(rounded([(0, -23), (21, 20), (0, 10), (-21, 20)], 4), s.vertical(-20, 20, WHITE, "#cdd2ff"), rim=INK,
           width=2.5)


def draw():
    for name, size, paint in (("joystick_base", 128, joystick_base), ("joystick_knob", 64, joystick_knob),
                              ("steering_arrow", 48, steering_arrow)):
        with drawing(f"arena/hud/{name}", size) as s:
            paint(s)
    with drawing("arena/hud/boost_button", 96) as s:
        s.fill(circle(0, 0, 45), s.radial(0, 0, 45, (0, WHITE, 0.12), (0.7, WHITE, 0.2), (1, WHITE, 0.45)))
        s.line(circle(0, 0, 45), WHITE, 3, 0.85)
        s.fill(bolt(0, 0, 26, 6), WHITE, rim=WHITE, width=4)
    with drawing("arena/hud/progress_ring", 96) as s:
        s.line(circle(0, 0, 43), WHITE, 8)
    with drawing("arena/hud/crosshair", 48) as s:
        s.line(circle(0, 0, 14) + "M0 -21L0 -9M0 21L0 9M-21 0L-9 0M21 0L9 0", WHITE, 3.5)
        s.fill(circle(0, 0, 3), WHITE)
    for name, colour in (("leader", AMBER), ("boss", RED), ("zone", CYAN), ("white", WHITE)):
        with drawing(f"arena/hud/indicator_{name}", 72) as s, s.at(turn=INDICATOR_TURN):
            s.fill("M0 -35L16 -16C36 4 16 23 0 23C-16 23 -36 4 -16 -16Z", INK, 0.5)
            s.fill(rounded([(0, -36), (15, -16), (-15, -16)], 3), light(colour, 0.15))
            s.fill(circle(0, 0, 21), INK, rim=light(colour, 0.15), width=4)
    for name in ("more_mass", "speed", "invincibility"):
        with drawing(f"arena/boosts/{name}", 100) as s:
            getattr(emblems, name)(s)
