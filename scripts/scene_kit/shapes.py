"""Outlines of the shapes a player draws, in the order a person draws them.

Each function maps a shape into a box (x0, y0 lower-left, w, h; y up) and returns its way-points.
The same points are the hint path of a puzzle and the geometry its solved thing is drawn along,
so the hint always lies on the drawn thing. The freer shapes (heart, spiral, wave) are taken
from the shipped pattern files so the hint is the recogniser's own idea of the shape.
"""
import json
import math
import os

ASSETS = os.path.join(os.path.dirname(__file__), '..', '..', 'assets')


def _pattern(name):
    with open(os.path.join(ASSETS, 'patterns', name + '.json')) as f:
        return json.load(f)['gesture']['lines'][0]['points']


def _fit(unit, x0, y0, w, h, bounds=None):
    xs = [p[0] for p in unit]
    ys = [p[1] for p in unit]
    bx0, by0, bx1, by1 = bounds or (min(xs), min(ys), max(xs), max(ys))
    sx = w / (bx1 - bx0)
    sy = h / (by1 - by0)
    return [(x0 + (x - bx0) * sx, y0 + (y - by0) * sy) for x, y in unit]


def _thin(points, limit):
    if len(points) <= limit:
        return points
    step = (len(points) - 1) / (limit - 1)
    return [points[round(i * step)] for i in range(limit)]


def circle(x0, y0, w, h, n=24):
    cx, cy, rx, ry = x0 + w / 2, y0 + h / 2, w / 2, h / 2
    return [(cx - rx * math.sin(2 * math.pi * i / n), cy + ry * math.cos(2 * math.pi * i / n)) for i in range(n + 1)]


def rectangle(x0, y0, w, h, per_side=3):
    """From the top-left corner down, along the bottom, up and back along the top."""
    corners = [(x0, y0 + h), (x0, y0), (x0 + w, y0), (x0 + w, y0 + h)]
    return _edges(corners, per_side, closed=True)


def _edges(corners, per_side, closed):
    out = []
    n = len(corners)
    for i in range(n if closed else n - 1):
        a, b = corners[i], corners[(i + 1) % n]
        for k in range(per_side):
            t = k / per_side
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    out.append(corners[0] if closed else corners[-1])
    return out


def triangle(x0, y0, w, h, per_side=4):
    """From the apex down the left side, along the base and back up."""
    return _edges([(x0 + w / 2, y0 + h), (x0, y0), (x0 + w, y0)], per_side, closed=True)


def caret(x0, y0, w, h, per_side=4):
    return _edges([(x0, y0), (x0 + w / 2, y0 + h), (x0 + w, y0)], per_side, closed=False)


def v(x0, y0, w, h, per_side=4):
    return _edges([(x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)], per_side, closed=False)


def check(x0, y0, w, h):
    """The short stroke down, then the long one up to the right."""
    return _edges([(x0, y0 + 0.45 * h), (x0 + 0.3 * w, y0), (x0 + w, y0 + h)], 4, closed=False)


def zigzag(x0, y0, w, h):
    """Points up like a crown: low, high, low, high, low."""
    return _edges([(x0 + w * i / 4, y0 + (h if i % 2 else 0)) for i in range(5)], 2, closed=False)


def star(x0, y0, w, h):
    """One line from the top point, as the five-point star is drawn without lifting."""
    unit = [(0.5, 1.0), (0.2061, 0.0955), (0.9755, 0.6545), (0.0245, 0.6545), (0.7939, 0.0955)]
    corners = _fit(unit, x0, y0, w, h, (0.0245, 0.0955, 0.9755, 1.0))
    return _edges(corners, 3, closed=True)


def heart(x0, y0, w, h):
    """From the notch over the left lobe to the tip and up the right lobe."""
    pts = _pattern('PatternHeart')
    pts = pts + pts[:1]
    return _thin(_fit(pts, x0, y0, w, h), 40)


def spiral(x0, y0, w, h):
    """From the centre outwards, anticlockwise."""
    return _thin(_fit(_pattern('PatternSpiral'), x0, y0, w, h), 48)


def wave(x0, y0, w, h):
    """Two crests, starting upwards from the left end."""
    return _fit(_pattern('PatternWave'), x0, y0, w, h)


def u(x0, y0, w, h):
    return _fit(_pattern('PatternU'), x0, y0, w, h)


def arc(x0, y0, w, h, n=16):
    """Bulging upwards, from the left end over the top to the right end."""
    return [(x0 + w / 2 - w / 2 * math.cos(math.pi * i / n), y0 + h * math.sin(math.pi * i / n)) for i in range(n + 1)]


def vertical(x0, y0, w, h, n=5):
    """Bottom to top (a standing pole, a candle)."""
    return [(x0 + w / 2, y0 + h * i / (n - 1)) for i in range(n)]


def hanging(x0, y0, w, h, n=5):
    """Top to bottom (a rope, a string)."""
    return [(x0 + w / 2, y0 + h - h * i / (n - 1)) for i in range(n)]


def horizontal(x0, y0, w, h, n=5):
    return [(x0 + w * i / (n - 1), y0 + h / 2) for i in range(n)]


# Shape name -> (outline function, recogniser patterns, natural width : height).
SHAPES = {
    'circle': (circle, ['PatternCircle'], 1.0),
    'rectangle': (rectangle, ['PatternRectangle', 'PatternSquare'], 1.33),
    'square': (rectangle, ['PatternSquare', 'PatternRectangle'], 1.0),
    'triangle': (triangle, ['PatternTriangle'], 1.15),
    'roof': (caret, ['PatternCaret', 'PatternTriangle'], 1.6),
    'caret': (caret, ['PatternCaret'], 1.0),
    'v': (v, ['PatternV'], 0.9),
    'check': (check, ['PatternCheck'], 0.8),
    'zigzag': (zigzag, ['PatternZigzag'], 1.7),
    'star': (star, ['PatternStar'], 1.05),
    'heart': (heart, ['PatternHeart'], 1.05),
    'spiral': (spiral, ['PatternSpiral'], 1.0),
    'wave': (wave, ['PatternWave'], 2.6),
    'u': (u, ['PatternU'], 1.6),
    'arc': (arc, ['PatternArc'], 1.9),
    'vertical': (vertical, ['PatternVertical'], 0.1),
    'hanging': (hanging, ['PatternI'], 0.1),
    'horizontal': (horizontal, ['PatternHorizontal'], 10.0),
}
