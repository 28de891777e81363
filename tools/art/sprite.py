"""A drawing surface that writes only the SVG that the game's rasteriser understands."""
import zlib
from contextlib import contextmanager
from pathlib import Path

from palette import WHITE, dark, light
from shapes import bounds, circle, number

ASSETS = Path(__file__).resolve().parents[2] / "assets"


class Sprite:
    """The origin is the centre and y points down. A gradient stop is (offset, colour) or (offset, colour, alpha)."""

    def __init__(self, width, height=None, ppu=None, pivot=None, border=None):
        self.width, self.height = width, height or width
        self._data = {"data-ppu": ppu, "data-pivot": pivot, "data-border": border}
        self._gradients = {}
        self._body = []

    def _gradient(self, kind, geometry, stops):
        content = "".join(f'<stop offset="{number(offset)}" stop-color="{colour}"'
                          + (f' stop-opacity="{number(alpha[0])}"/>' if alpha else "/>")
                          for offset, colour, *alpha in stops)
        place = " ".join(f'{key}="{number(value)}"' for key, value in geometry.items())
        # Named after its content, so that a stamped sprite's gradients cannot collide with ours.
        name = f"g{zlib.crc32((place + content).encode()):08x}"
        self._gradients[kind, place, content] = name
        return f"url(#{name})"

    def linear(self, x1, y1, x2, y2, *stops):
        return self._gradient("linearGradient", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, stops)

    def vertical(self, top, bottom, *colours):
        return self.linear(0, top, 0, bottom, *((i / (len(colours) - 1), c) for i, c in enumerate(colours)))

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", {"cx": x, "cy": y, "r": radius}, stops)

    def fill(self, data, paint, alpha=1, rim=None, width=3, holes=False):
        if not data:
            return
        extra = f' stroke="{rim}" stroke-width="{number(width)}"' if rim else ""
        extra += f' opacity="{number(alpha)}"' if alpha != 1 else ""
        extra += ' fill-rule="evenodd"' if holes else ""
        self._body.append(f'<path d="{data}" fill="{paint}"{extra}/>')

    def line(self, data, paint, width=3, alpha=1):
        self.fill(data, "none", alpha, paint, width)

    def solid(self, data, colour, width=3, rim=None):
        """A softly lit shape with a darker rim."""
        _, top, _, bottom = bounds(data)
        paint = self.vertical(top, bottom, light(colour, 0.3), colour, dark(colour, 0.14))
        self.fill(data, paint, rim=(rim or dark(colour, 0.55)) if width else None, width=width)

    def tube(self, data, colour, width, rim=None):
        self.line(data, rim or dark(colour, 0.55), width + 5)
        self.line(data, colour, width)

    def glow(self, x, y, radius, colour, alpha=1):
        falloff = ((0, 1), (0.25, 0.78), (0.5, 0.38), (0.75, 0.1), (1, 0))
        self.fill(circle(x, y, radius), self.radial(x, y, radius, *((t, colour, a * alpha) for t, a in falloff)))

    def ball(self, x, y, radius, colour, width=None):
        """A shiny sphere."""
        paint = self.radial(x - radius * 0.25, y - radius * 0.3, radius * 1.35,
                            (0, light(colour, 0.55)), (0.5, colour), (1, dark(colour, 0.28)))
        width = min(3, radius * 0.22) if width is None else width
        self.fill(circle(x, y, radius), paint, rim=dark(colour, 0.5) if width else None, width=width)
        self.fill(circle(x - radius * 0.33, y - radius * 0.4, radius * 0.2), WHITE, 0.85)

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, stretch=1):
        steps = [f"translate({number(x)} {number(y)})" if x or y else "", f"rotate({number(turn)})" if turn else "",
                 f"scale({scale * stretch:.4g} {scale:.4g})" if (scale, stretch) != (1, 1) else ""]
        self._body.append(f'<g transform="{" ".join(filter(None, steps))}">' if any(steps) else "<g>")
        yield
        self._body.append("</g>")

    @contextmanager
    def mirrored(self):
        """Draws the block twice, the second time flipped left to right."""
        start = len(self._body)
        yield
        self._body += ['<g transform="scale(-1 1)">', *self._body[start:], "</g>"]

    def stamp(self, other, x=0, y=0, scale=1, turn=0):
        self._gradients.update(other._gradients)
        with self.at(x, y, scale, turn):
            self._body += other._body

    def save(self, name, root="art"):
        data = "".join(f' {key}="{value}"' for key, value in self._data.items() if value)
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                 f'viewBox="0 0 {self.width} {self.height}"{data}>']
        if self._gradients:
            lines += ["<defs>", *(f'<{kind} id="{key}" gradientUnits="userSpaceOnUse" {place}>{stops}</{kind}>'
                                  for (kind, place, stops), key in self._gradients.items()), "</defs>"]
        lines += [f'<g transform="translate({self.width / 2:g} {self.height / 2:g})" '
                  'stroke-linecap="round" stroke-linejoin="round">', *self._body, "</g>", "</svg>"]
        path = ASSETS / root / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("\n".join(lines) + "\n")


@contextmanager
def drawing(name, width, height=None, root="art", **attributes):
    """A new sprite, saved under that name at the end of the block."""
    sprite = Sprite(width, height, **attributes)
    yield sprite
    sprite.save(name, root)
