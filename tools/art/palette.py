"""The game's colours, and the ways of shading them."""
import colorsys

WHITE = "#ffffff"
BLACK = "#000000"
INK = "#17143a"
NIGHT = "#0d0c26"
FLOOR = "#1b2048"
PANEL = "#35358a"
INSET = "#211f5c"
CARD = "#4a4bb0"
MIST = "#c3c6ff"
SLATE = "#7b7fb2"
CREAM = "#fff4dc"

RED = "#ff4a5f"
ORANGE = "#ff8a24"
AMBER = "#ffab19"
YELLOW = "#ffd93b"
LIME = "#8fe03a"
GREEN = "#3ecf5e"
TEAL = "#22d3b8"
CYAN = "#3fd8ff"
BLUE = "#3b92ff"
VIOLET = "#9b5cff"
PINK = "#ff6fc0"
WALL = "#ff3d7f"

RAINBOW = (RED, ORANGE, YELLOW, LIME, TEAL, BLUE, VIOLET, PINK)


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(channels):
    return "#" + "".join(f"{round(c * 255):02x}" for c in channels)


def mix(a, b, amount):
    return _hex(x + (y - x) * amount for x, y in zip(_channels(a), _channels(b)))


def luminance(colour):
    return sum(weight * channel for weight, channel in zip((0.3, 0.59, 0.11), _channels(colour)))


def light(colour, amount=0.35):
    return mix(colour, "#fffdf0", amount)


def dark(colour, amount=0.3):
    """A shadow that turns towards violet and gains saturation, so that it never goes muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    if saturation < 0.1:
        return mix(colour, "#23204f", amount)
    towards_violet = (0.72 - hue + 0.5) % 1 - 0.5
    hue = (hue + max(-0.09, min(0.09, towards_violet)) * amount) % 1
    return _hex(colorsys.hsv_to_rgb(hue, min(1, saturation + amount * 0.4), value * (1 - amount * 0.95)))
