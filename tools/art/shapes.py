"""Outlines as SVG path data. Only absolute M, L, Q, C and Z are used, so any of them can be measured and clipped."""
import math
import re

_KAPPA = 0.5523
_CURVE_STEPS = 10


def number(value):
    return f"{round(value, 2) + 0:g}"


def _pairs(points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def polar(radius, degrees, x=0, y=0):
    """The point at that bearing: 0 is up, 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polyline(points):
    return "M" + " L".join(_pairs([point]) for point in points)


def polygon(points):
    return polyline(points) + "Z"


def ellipse(x, y, rx, ry):
    kx, ky = rx * _KAPPA, ry * _KAPPA
    quarters = ([(x + kx, y - ry), (x + rx, y - ky), (x + rx, y)], [(x + rx, y + ky), (x + kx, y + ry), (x, y + ry)],
                [(x - kx, y + ry), (x - rx, y + ky), (x - rx, y)], [(x - rx, y - ky), (x - kx, y - ry), (x, y - ry)])
    return f"M{_pairs([(x, y - ry)])}" + "".join(f"C{_pairs(quarter)}" for quarter in quarters) + "Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rounded(points, radius):
    """A polygon whose corners are cut back by the radius and rounded."""
    data = ""
    for i, corner in enumerate(points):
        def towards(other, share):
            length = math.dist(corner, other)
            t = min(radius, length / 2) / length * share
            return corner[0] + (other[0] - corner[0]) * t, corner[1] + (other[1] - corner[1]) * t
        before, after = points[i - 1], points[(i + 1) % len(points)]
        curve = [towards(before, 1 - _KAPPA), towards(after, 1 - _KAPPA), towards(after, 1)]
        data += f"{'L' if i else 'M'}{_pairs([towards(before, 1)])}C{_pairs(curve)}"
    return data + "Z"


def box(x, y, width, height, radius=0):
    corners = [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]
    return rounded(corners, min(radius, width / 2, height / 2)) if radius else polygon(corners)


def ngon(x, y, radius, sides, turn=0, rounding=0):
    points = [polar(radius, turn + 360 * i / sides, x, y) for i in range(sides)]
    return rounded(points, rounding) if rounding else polygon(points)


def star(x, y, outer, inner=None, tips=5, turn=0, rounding=0):
    radii = (outer, inner or outer * 0.5)
    points = [polar(radii[i % 2], turn + 180 * i / tips, x, y) for i in range(tips * 2)]
    return rounded(points, rounding) if rounding else polygon(points)


def scallop(x, y, radius, lobes, depth, turn=0):
    """A circle edged with round lobes: wool, petals, clouds."""
    step = 360 / lobes
    data = f"M{_pairs([polar(radius, turn - step / 2, x, y)])}"
    for i in range(lobes):
        angle = turn + i * step
        data += "C" + _pairs([polar(radius + depth * 1.4, angle - step * 0.38, x, y),
                              polar(radius + depth * 1.4, angle + step * 0.38, x, y),
                              polar(radius, angle + step / 2, x, y)])
    return data + "Z"


def arc(x, y, radius, start, end):
    steps = max(3, int(abs(end - start) / 7))
    return polyline([polar(radius, start + (end - start) * i / steps, x, y) for i in range(steps + 1)])


def spiral(x, y, radius, turns):
    steps = int(turns * 32)
    return polyline([polar(radius * i / steps, 360 * turns * i / steps, x, y) for i in range(steps + 1)])


def _commands(data):
    for letter, arguments in re.findall(r"([MLQCZ])([^MLQCZ]*)", data):
        values = [float(value) for value in re.findall(r"-?\d*\.?\d+", arguments)]
        yield letter, list(zip(values[::2], values[1::2]))


def placed(data, x, y, scale=1, turn=0):
    """The outline scaled and turned about the origin, then moved."""
    cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
    return "".join(letter + _pairs((x + px * cos - py * sin, y + px * sin + py * cos) for px, py in points)
                   for letter, points in _commands(data))


def both(*outlines):
    """The outlines and their mirror images."""
    return [*outlines, *("".join(letter + _pairs((-x, y) for x, y in points) for letter, points in _commands(data))
                         for data in outlines)]


def symmetric(half):
    """Closes the right half of an outline with its mirror image."""
    commands = list(_commands(half))
    data = f"{half}L{_pairs([(-commands[-1][1][-1][0], commands[-1][1][-1][1])])}"
    for (letter, points), (_, previous) in zip(commands[:0:-1], commands[-2::-1]):
        data += letter + _pairs((-x, y) for x, y in points[-2::-1] + previous[-1:])
    return data + "Z"


def flatten(data, steps=_CURVE_STEPS):
    result = []
    for letter, points in _commands(data):
        if letter in "ML":
            result += points
        elif letter in "QC":
            controls = result[-1:] + points
            result += [_bezier(controls, i / steps) for i in range(1, steps + 1)]
    return result


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def bounds(data):
    xs, ys = zip(*flatten(data))
    return min(xs), min(ys), max(xs), max(ys)


def clipped(data, window):
    """The part of an outline inside a convex, clockwise one: the rasteriser has no clip paths."""
    points, edges = flatten(data), flatten(window, 8)
    for a, b in zip(edges, edges[1:] + edges[:1]):
        if math.dist(a, b) < 0.05:
            continue
        sides = [(b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) for x, y in points]
        kept = []
        for i, point in enumerate(points):
            if (sides[i - 1] < 0) != (sides[i] < 0):
                kept.append(_bezier([points[i - 1], point], sides[i - 1] / (sides[i - 1] - sides[i])))
            if sides[i] >= 0:
                kept.append(point)
        points = kept
    if points == flatten(data):
        return data
    return polygon((round(x, 1), round(y, 1)) for x, y in points) if points else ""


def along(data, spacing):
    """Evenly spaced (x, y, bearing) along a line."""
    points, stops, due = flatten(data, 60), [], 0
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        while length and due <= length:
            stops.append((*_bezier([a, b], due / length), math.degrees(math.atan2(b[0] - a[0], a[1] - b[1]))))
            due += spacing
        due -= length
    return stops


def _motif(data):
    return lambda x, y, size, turn=0: placed(data, x, y, size / 10, turn)


# Each motif is about twice its size tall.
sparkle = _motif("M0 -10Q1.5 -1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5 -10 0Q-1.5 -1.5 0 -10Z")
heart = _motif(symmetric("M0 -4.5C2.5 -11 10.5 -9.5 10.5 -3C10.5 2 4 6.5 0 9.5"))
drop = _motif(symmetric("M0 -10C2 -6 7 -2 7 3C7 7 4 10 0 10"))
leaf = _motif(symmetric("M0 -10C7 -5 7.5 5 0 10"))
bolt = _motif("M3 -10L-6.5 1.8L-1 1.8L-3 10L6.5 -2.2L1 -2.2Z")
crescent = _motif("M2 -10C-13 -10 -13 10 2 10C5 10 8 8 9.5 5C-1 8 -6 -4 2 -10Z")
flame = _motif("M1 -11C2 -6 8 -3 8 3C8 7.5 4 10 0 10C-4 10 -8 7.5 -8 3C-8 0 -6 -3 -5 -5Q-4 -2 -2.5 -2"
               "C-3 -6 -2 -9 1 -11Z")
shield = _motif(symmetric("M0 -10Q4 -7.5 8.5 -7.5C9 2 6.5 7 0 10.5"))
