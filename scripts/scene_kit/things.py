"""The removable things of the scenes: each is drawn along the outline a player draws.

A thing kind is a function registered with @thing(shape): it gets an Art with room around the
shape's box, the box itself (x0, y0, w, h; y up) and the outline way-points in the same frame,
and paints the object so that its main form follows the outline. What sticks out (rays, a knot,
a brim, a trunk) is kept small so the drawn thing stays inside its target rectangle; the
document is then cropped to what was painted, so the image frame never clips the thing.
"""
import math

from . import shapes
from .svg import Art, shade, tint, mix

KINDS = {}

INK = '#3a2a26'
WHITE = '#ffffff'


def thing(shape, aspect=None):
    """Registers a thing kind drawn along `shape` (scene_kit.shapes.SHAPES); `aspect` overrides the
    shape's natural width : height for this kind."""
    def register(fn):
        KINDS[fn.__name__.rstrip('_')] = (shape, aspect, fn)
        return fn
    return register


class Drawn:
    """One thing drawn: its SVG, the hint way-points and the shape box, all in the art's frame."""

    def __init__(self, kind, art, outline, box, patterns):
        self.kind = kind
        self.art = art
        self.outline = outline
        self.box = box
        self.patterns = patterns


def draw(kind, w, h, colour=None, **options):
    """The thing drawn in a document cropped to what it paints; outline and box in that frame."""
    shape, _, fn = KINDS[kind]
    outline_fn, patterns, _ = shapes.SHAPES[shape]
    room = max(w, h)
    art = Art(w + 2 * room, h + 2 * room)
    box = (room, room, w, h)
    outline = outline_fn(*box)
    fn(art, box, outline, colour, **options)
    dx, dy = art.crop()
    outline = [(x - dx, y - dy) for x, y in outline]
    return Drawn(kind, art, outline, (room - dx, room - dy, w, h), patterns)


def natural_aspect(kind):
    shape, aspect, _ = KINDS[kind]
    return aspect or shapes.SHAPES[shape][2]


def _c(colour, default):
    return colour or default


def outlined(a, points, colour, width, smooth=False):
    """A thick stroke with a soft outline in its own darker shade (ropes, handles, bodies)."""
    a.line(points, shade(colour), width + 8, smooth=smooth)
    a.line(points, colour, width, smooth=smooth)


# ----------------------------------------------------------------------------------------------
# circles
# ----------------------------------------------------------------------------------------------
@thing('circle')
def sun(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.glow(cx, cy, r * 1.35, '#fff3b0', 0.7)
    for i in range(12):
        ang = 2 * math.pi * i / 12
        a.line([(cx + math.cos(ang) * r * 1.08, cy + math.sin(ang) * r * 1.08),
                (cx + math.cos(ang) * r * 1.3, cy + math.sin(ang) * r * 1.3)], '#f5a742', max(6, r * 0.09))
    a.circle(cx, cy, r, _c(colour, '#ffd25a'), '#c99a1c', 6)
    a.circle(cx - r * 0.3, cy + r * 0.3, r * 0.18, '#ffe89a', False)


@thing('circle')
def wheel(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - r * 0.07, None, '#3a3a44', r * 0.14)
    a.circle(cx, cy, r * 0.78, None, _c(colour, '#b8c2cc'), 5)
    for i in range(8):
        ang = math.pi * i / 4
        a.line([(cx, cy), (cx + math.cos(ang) * r * 0.78, cy + math.sin(ang) * r * 0.78)], '#9aa6b2', 4)
    a.circle(cx, cy, r * 0.14, _c(colour, '#e8553e'))


@thing('circle')
def clock(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 5, _c(colour, '#e8553e'), None, 8)
    a.circle(cx, cy, r * 0.8, '#fffaf0', '#c9b89a', 4)
    a.segments([((cx + math.cos(t) * r * 0.66, cy + math.sin(t) * r * 0.66),
                 (cx + math.cos(t) * r * 0.74, cy + math.sin(t) * r * 0.74))
                for t in (math.pi * i / 6 for i in range(12))], INK, max(4, r * 0.05))
    a.line([(cx, cy), (cx, cy + r * 0.55)], INK, max(5, r * 0.07))
    a.line([(cx, cy), (cx + r * 0.38, cy - r * 0.12)], INK, max(5, r * 0.07))
    a.circle(cx, cy, max(5, r * 0.07), INK, False)


@thing('circle')
def plate(a, box, pts, colour, food=None):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, WHITE, '#b9c7d3', 6)
    a.circle(cx, cy, r * 0.7, None, _c(colour, '#9fc9e8'), 6)
    if food == 'cake':
        a.poly([(cx - r * 0.4, cy - r * 0.25), (cx + r * 0.4, cy - r * 0.25), (cx + r * 0.4, cy + r * 0.1), (cx - r * 0.4, cy + r * 0.25)], '#f6d7a7')
        a.poly([(cx - r * 0.4, cy + r * 0.25), (cx + r * 0.4, cy + r * 0.1), (cx + r * 0.4, cy + r * 0.2), (cx - r * 0.4, cy + r * 0.35)], '#f48fb1')
    elif food == 'egg':
        a.ellipse(cx, cy, r * 0.45, r * 0.38, WHITE, '#d6dde4', 4)
        a.circle(cx + r * 0.05, cy + r * 0.03, r * 0.17, '#ffc233', '#d9961c', 4)


@thing('circle')
def balloon(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#e8553e')
    a.poly([(cx, y0 + 4), (cx - r * 0.14, y0 - r * 0.16), (cx + r * 0.14, y0 - r * 0.16)], fill)
    a.line([(cx, y0 - r * 0.16), (cx + r * 0.08, y0 - r * 0.3), (cx - r * 0.04, y0 - r * 0.38)], shade(fill), 4, smooth=True)
    a.circle(cx, cy, r, fill)
    a.ellipse(cx - r * 0.4, cy + r * 0.35, r * 0.14, r * 0.24, tint(fill, 0.55), False)


@thing('circle')
def beachball(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, WHITE, '#9fb6cf')
    for i, col in enumerate(('#e8553e', '#ffd25a', '#3f8fd8')):
        ang = math.pi * 2 * i / 3
        p = [(cx, cy)] + [(cx + math.cos(ang + t) * (r - 6), cy + math.sin(ang + t) * (r - 6)) for t in (0, 0.5, 1.05)]
        a.poly(p, col, False, smooth=False)
    a.circle(cx, cy, r - 3, None, '#9fb6cf', 6)
    a.circle(cx, cy, r * 0.14, WHITE, '#9fb6cf', 4)


@thing('circle')
def football(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, WHITE, '#6b7785')
    pent = [(cx + math.sin(2 * math.pi * i / 5) * r * 0.3, cy + math.cos(2 * math.pi * i / 5) * r * 0.3) for i in range(5)]
    a.poly(pent, '#3a3a44', False)
    for px, py in pent:
        a.line([(px, py), (cx + (px - cx) * 3.1, cy + (py - cy) * 3.1)], '#6b7785', 5)


@thing('circle')
def moon(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.glow(cx, cy, r * 1.04, '#fff4c2', 0.5)
    a.circle(cx, cy, r - 3, _c(colour, '#fff1b8'), '#d8c27a')
    for dx, dy, rr in ((-0.3, 0.25, 0.16), (0.3, -0.1, 0.2), (-0.1, -0.4, 0.1)):
        a.circle(cx + dx * r, cy + dy * r, rr * r, '#f0dc96', False)


@thing('circle')
def orange(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#f59a3a')
    a.circle(cx, cy, r - 3, fill)
    a.dots([(cx + math.cos(t) * r * 0.5, cy + math.sin(t) * r * 0.5) for t in range(0, 7)], r * 0.03 + 1, shade(fill, 0.15))
    a.ellipse(cx + r * 0.25, y0 + h + r * 0.12, r * 0.28, r * 0.12, '#7cc26a')
    a.ellipse(cx - r * 0.35, cy + r * 0.35, r * 0.12, r * 0.2, tint(fill, 0.5), False)


@thing('circle')
def apple(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#e8553e')
    a.line([(cx, y0 + h - 6), (cx + r * 0.08, y0 + h + r * 0.2)], '#7a4a22', 7)
    a.ellipse(cx + r * 0.3, y0 + h + r * 0.12, r * 0.24, r * 0.11, '#7cc26a')
    a.circle(cx, cy, r - 3, fill)
    a.ellipse(cx - r * 0.38, cy + r * 0.3, r * 0.12, r * 0.22, tint(fill, 0.5), False)


@thing('circle')
def cookie(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, _c(colour, '#e0a96a'), '#9a6a36')
    a.dots([(cx + dx * r, cy + dy * r) for dx, dy in ((-0.4, 0.3), (0.2, 0.45), (0.45, -0.1), (-0.1, -0.35), (-0.45, -0.2), (0.1, 0.05))],
           r * 0.09, '#6b4226')


@thing('circle')
def porthole(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 6, _c(colour, '#d9a441'), '#8a6420', 8)
    a.circle(cx, cy, r * 0.74, '#9fd8f2', '#5f8fa8', 5)
    a.line([(cx - r * 0.35, cy + r * 0.05), (cx - r * 0.05, cy + r * 0.4)], WHITE, max(6, r * 0.1))
    a.dots([(cx + math.cos(t) * r * 0.88, cy + math.sin(t) * r * 0.88) for t in (math.pi * i / 4 for i in range(8))], max(3, r * 0.05), '#8a6420')


@thing('circle')
def donut(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, '#e0a96a', '#9a6a36')
    a.circle(cx, cy, r * 0.82, _c(colour, '#f48fb1'), False)
    a.circle(cx, cy, r * 0.3, '#fff6e6', '#9a6a36', 5)
    cols = ['#ffd25a', '#3f8fd8', WHITE, '#7cc26a']
    for i in range(14):
        t = i * 2.4
        rr = r * (0.45 + 0.25 * ((i * 7) % 5) / 5)
        x, y = cx + math.cos(t) * rr, cy + math.sin(t) * rr
        a.line([(x, y), (x + math.cos(t * 3) * r * 0.08, y + math.sin(t * 3) * r * 0.08)], cols[i % 4], max(4, r * 0.05))


@thing('circle')
def coin(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, _c(colour, '#ffd25a'), '#c99a1c')
    a.circle(cx, cy, r * 0.72, None, '#e0b23c', 6)
    a.poly(shapes.star(cx - r * 0.35, cy - r * 0.34, r * 0.7, r * 0.66)[::3][:5], '#f5c842', '#c99a1c', 4)


@thing('circle')
def bubble(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, _c(colour, '#d8f1fb'), '#7fc3e3', 6, opacity=0.6)
    a.line([(cx - r * 0.5, cy + r * 0.1), (cx - r * 0.3, cy + r * 0.48)], WHITE, max(6, r * 0.1))


@thing('circle')
def lantern(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#e8553e')
    a.glow(cx, cy, r * 1.05, '#fff3b0', 0.5)
    a.rect(cx - r * 0.3, y0 + h - 6, r * 0.6, r * 0.16, '#ffd25a', '#c99a1c', 4)
    a.rect(cx - r * 0.3, y0 - r * 0.1, r * 0.6, r * 0.16, '#ffd25a', '#c99a1c', 4)
    a.circle(cx, cy, r - 3, fill)
    for k in (-0.5, 0, 0.5):
        a.ellipse(cx, cy, r * abs(k) + 2, r - 6, None, shade(fill, 0.2), 4)


@thing('circle')
def target_board(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    for i, col in enumerate(('#e8553e', WHITE, '#e8553e', WHITE, '#ffd25a')):
        a.circle(cx, cy, (r - 3) * (1 - i * 0.19), col, '#9c3322' if i == 0 else False, 6)


@thing('circle')
def lifebuoy(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, WHITE, '#9fb6cf')
    for i in range(4):
        t0 = math.pi / 2 * i
        seg = [(cx + math.cos(t0 + s) * (r - 4), cy + math.sin(t0 + s) * (r - 4)) for s in (0, 0.2, 0.4, 0.6, 0.78)]
        seg += [(cx + math.cos(t0 + s) * r * 0.55, cy + math.sin(t0 + s) * r * 0.55) for s in (0.78, 0.4, 0)]
        a.poly(seg, _c(colour, '#e8553e'), False)
    a.circle(cx, cy, r * 0.55, '#5bb8e0', '#9fb6cf', 5)


@thing('circle')
def planet(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#f0a860')
    a.circle(cx, cy, r - 3, fill)
    a.poly([(cx - r * 0.9, cy + r * 0.1), (cx + r * 0.9, cy + r * 0.35), (cx + r * 0.95, cy + r * 0.15), (cx - r * 0.85, cy - r * 0.1)], shade(fill, 0.12), False)
    a.ellipse(cx, cy, r * 1.28, r * 0.3, None, '#ffe6b8', 8)
    a.circle(cx - r * 0.3, cy - r * 0.4, r * 0.12, shade(fill, 0.18), False)


@thing('circle')
def pan(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, '#4a4f5c', '#2c3038')
    a.circle(cx, cy, r * 0.8, '#5d6472', False)
    a.ellipse(cx, cy, r * 0.42, r * 0.36, WHITE, '#d6dde4', 4)
    a.circle(cx + r * 0.05, cy + r * 0.03, r * 0.17, '#ffc233', '#d9961c', 4)


@thing('circle')
def drumhead(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 4, '#fdf6e8', _c(colour, '#e8553e'), 10)
    a.circle(cx, cy, r * 0.2, None, '#e3d6bd', 4)
    a.dots([(cx + math.cos(t) * (r - 4), cy + math.sin(t) * (r - 4)) for t in (math.pi * i / 5 for i in range(10))], 6, '#c9c9c9')


@thing('circle')
def record(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, '#2f2f3a', '#1d1d25')
    for k in (0.85, 0.7, 0.55):
        a.circle(cx, cy, r * k, None, '#474755', 3)
    a.circle(cx, cy, r * 0.3, _c(colour, '#e8553e'), False)
    a.circle(cx, cy, r * 0.05, '#fff', False)


@thing('circle')
def pizza(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, '#e0a96a', '#9a6a36')
    a.circle(cx, cy, r * 0.84, '#f0c35a', False)
    a.dots([(cx + dx * r, cy + dy * r) for dx, dy in ((-0.4, 0.3), (0.25, 0.45), (0.45, -0.15), (-0.1, -0.45), (0.05, 0.02), (-0.45, -0.2))], r * 0.11, '#d9442f')


@thing('circle')
def button_(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#3f8fd8')
    a.circle(cx, cy, r - 3, fill)
    a.circle(cx, cy, r * 0.72, None, shade(fill, 0.2), 5)
    a.dots([(cx + dx * r, cy + dy * r) for dx, dy in ((-0.2, 0.2), (0.2, 0.2), (-0.2, -0.2), (0.2, -0.2))], r * 0.1, shade(fill, 0.3))


@thing('circle')
def lamp_globe(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.glow(cx, cy, r * 1.04, '#fff3b0', 0.9)
    a.circle(cx, cy, r * 0.85, _c(colour, '#fff6c8'), '#e0c35a')


@thing('circle')
def tomato(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, _c(colour, '#e8553e'))
    a.poly([(cx + math.cos(t) * r * (0.35 if i % 2 else 0.1), cy + r * 0.55 + math.sin(t) * r * (0.25 if i % 2 else 0.06)) for i, t in enumerate(x * math.pi / 5 for x in range(10))], '#6aa84f')
    a.ellipse(cx - r * 0.4, cy + r * 0.1, r * 0.12, r * 0.2, '#f59a8a', False)


@thing('circle')
def flower_face(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, _c(colour, '#ffd25a'), '#c99a1c')
    a.circle(cx, cy, r * 0.55, '#a0642c', '#6b4226')


# ----------------------------------------------------------------------------------------------
# rectangles and squares
# ----------------------------------------------------------------------------------------------
@thing('rectangle')
def window(a, box, pts, colour, view='sky'):
    x0, y0, w, h = box
    frame = _c(colour, '#f5f0e6')
    a.rect(x0, y0, w, h, frame, '#a89c86', 6, r=6)
    t = max(12, min(w, h) * 0.08)
    sky = {'sky': '#bfe6f6', 'night': '#3a4f86', 'snow': '#dcecf5'}[view]
    a.rect(x0 + t, y0 + t, w - 2 * t, h - 2 * t, sky, False)
    if view == 'sky':
        a.poly([(x0 + t, y0 + t), (x0 + t, y0 + h * 0.35), (x0 + w * 0.45, y0 + h * 0.25), (x0 + w - t, y0 + h * 0.42), (x0 + w - t, y0 + t)], '#a6d37f', False)
    a.line([(x0 + w / 2, y0 + t), (x0 + w / 2, y0 + h - t)], frame, t * 0.8)
    a.line([(x0 + t, y0 + h / 2), (x0 + w - t, y0 + h / 2)], frame, t * 0.8)
    a.line([(x0 + w * 0.18, y0 + h * 0.62), (x0 + w * 0.3, y0 + h * 0.82)], WHITE, 8)
    a.rect(x0 - w * 0.03, y0 - 8, w * 1.06, 16, frame, '#a89c86', 5, r=4)


@thing('rectangle')
def painting(a, box, pts, colour):
    x0, y0, w, h = box
    frame = _c(colour, '#c98a4b')
    a.rect(x0, y0, w, h, frame, None, 6, r=4)
    t = max(14, min(w, h) * 0.1)
    a.rect(x0 + t, y0 + t, w - 2 * t, h - 2 * t, '#e3f5fb', shade(frame, 0.2), 4)
    ix0, iy0, iw, ih = x0 + t + 3, y0 + t + 3, w - 2 * t - 6, h - 2 * t - 6
    a.poly([(ix0, iy0), (ix0, iy0 + ih * 0.45), (ix0 + iw * 0.35, iy0 + ih * 0.7), (ix0 + iw * 0.6, iy0 + ih * 0.4), (ix0 + iw, iy0 + ih * 0.55), (ix0 + iw, iy0)], '#8cc96b', False)
    a.circle(ix0 + iw * 0.78, iy0 + ih * 0.78, ih * 0.12, '#ffd25a', False)


@thing('rectangle')
def screen(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, '#3a3f4b', '#22262e', 6, r=10)
    t = max(12, min(w, h) * 0.07)
    a.rect(x0 + t, y0 + t, w - 2 * t, h - 2 * t, _c(colour, '#7fd0f0'), False)
    a.circle(x0 + w * 0.68, y0 + h * 0.6, h * 0.14, '#ffd25a', False)
    a.poly([(x0 + t, y0 + t), (x0 + t, y0 + h * 0.35), (x0 + w * 0.4, y0 + h * 0.5), (x0 + w - t, y0 + h * 0.3), (x0 + w - t, y0 + t)], '#8cc96b', False)
    a.line([(x0 + w * 0.14, y0 + h * 0.72), (x0 + w * 0.26, y0 + h * 0.86)], WHITE, 7)


@thing('rectangle')
def chalkboard(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, '#c98a4b', '#7a4a22', 6, r=6)
    t = max(14, min(w, h) * 0.08)
    a.rect(x0 + t, y0 + t, w - 2 * t, h - 2 * t, _c(colour, '#3f6b55'), False)
    a.line([(x0 + w * 0.2, y0 + h * 0.65), (x0 + w * 0.5, y0 + h * 0.65)], '#eef5ee', 6)
    a.line([(x0 + w * 0.2, y0 + h * 0.45), (x0 + w * 0.7, y0 + h * 0.45)], '#eef5ee', 6)
    a.line([(x0 + w * 0.2, y0 + h * 0.28), (x0 + w * 0.4, y0 + h * 0.28)], '#eef5ee', 6)


@thing('rectangle')
def poster(a, box, pts, colour, icon='star'):
    x0, y0, w, h = box
    fill = _c(colour, '#ffd25a')
    a.rect(x0, y0, w, h, fill, None, 6, r=4)
    a.rect(x0 + w * 0.08, y0 + h * 0.1, w * 0.84, h * 0.8, tint(fill, 0.45), False)
    cx, cy, s = x0 + w / 2, y0 + h / 2, min(w, h) * 0.28
    if icon == 'star':
        a.poly(shapes.star(cx - s, cy - s, 2 * s, 2 * s)[::3][:5], '#e8553e', '#9c3322', 4)
    elif icon == 'fish':
        a.ellipse(cx, cy, s, s * 0.55, '#3f8fd8')
        a.poly([(cx + s * 0.8, cy), (cx + s * 1.4, cy + s * 0.5), (cx + s * 1.4, cy - s * 0.5)], '#3f8fd8')
    elif icon == 'note':
        a.circle(cx - s * 0.3, cy - s * 0.5, s * 0.3, INK, False)
        a.line([(cx - s * 0.02, cy - s * 0.5), (cx - s * 0.02, cy + s * 0.7), (cx + s * 0.5, cy + s * 0.4)], INK, 8)
    elif icon == 'heart':
        a.poly(shapes.heart(cx - s, cy - s * 0.9, 2 * s, 1.8 * s), '#e8553e', '#9c3322', 4, smooth=True)
    elif icon == 'planet':
        a.circle(cx, cy, s * 0.7, '#9b7fd1')
        a.ellipse(cx, cy, s * 1.2, s * 0.3, None, '#f48fb1', 6)
    a.dots([(x0 + 14, y0 + h - 14), (x0 + w - 14, y0 + h - 14)], 6, '#9aa6b2')


@thing('rectangle')
def present(a, box, pts, colour, ribbon='#ffd25a'):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    a.rect(x0, y0, w, h, fill, None, 6, r=4)
    a.rect(x0 + w * 0.44, y0 + 3, w * 0.12, h - 6, ribbon, False)
    a.rect(x0 + 3, y0 + h * 0.44, w - 6, h * 0.12, ribbon, False)
    bx, by = x0 + w / 2, y0 + h
    for s in (-1, 1):
        a.poly([(bx, by), (bx + s * w * 0.2, by + h * 0.18), (bx + s * w * 0.24, by + h * 0.02)], ribbon, shade(ribbon), 4)
    a.rect(x0, y0, w, h, None, shade(fill), 6, r=4)


@thing('rectangle')
def crate(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#c98a4b')
    a.rect(x0, y0, w, h, fill, '#7a4a22', 6)
    t = min(w, h) * 0.12
    a.segments([((x0 + t, y0 + h * k), (x0 + w - t, y0 + h * k)) for k in (0.36, 0.64)], '#a86f3a', 6)
    a.line([(x0 + t, y0 + t), (x0 + w - t, y0 + h - t)], '#a86f3a', t * 0.7)
    a.rect(x0 + 4, y0 + 4, w - 8, h - 8, None, '#a86f3a', t * 0.6)
    a.rect(x0, y0, w, h, None, '#7a4a22', 6)


@thing('rectangle')
def book(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#3f8fd8')
    a.rect(x0, y0, w, h, fill, None, 6, r=6)
    a.rect(x0 + w * 0.08, y0, w * 0.1, h, shade(fill, 0.15), False)
    a.rect(x0 + w * 0.32, y0 + h * 0.55, w * 0.5, h * 0.16, tint(fill, 0.5), False, r=4)
    a.rect(x0, y0, w, h, None, shade(fill), 6, r=6)


@thing('rectangle')
def envelope(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#fffaf0')
    a.rect(x0, y0, w, h, fill, '#c9b89a', 6, r=4)
    a.line([(x0 + 6, y0 + h - 6), (x0 + w / 2, y0 + h * 0.42), (x0 + w - 6, y0 + h - 6)], '#c9b89a', 6)
    a.rect(x0 + w * 0.74, y0 + h * 0.1, w * 0.16, h * 0.22, '#e8553e', False)


@thing('rectangle')
def flag(a, box, pts, colour, second='#ffffff'):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    a.rect(x0, y0, w, h, fill, None, 6, r=3)
    a.rect(x0 + 3, y0 + h * 0.36, w - 6, h * 0.28, second, False)
    a.rect(x0, y0, w, h, None, shade(fill), 6, r=3)


@thing('rectangle')
def map_(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, '#f6e2b3'), '#c9a86a', 6, r=3)
    a.poly([(x0 + w * 0.15, y0 + h * 0.3), (x0 + w * 0.3, y0 + h * 0.7), (x0 + w * 0.55, y0 + h * 0.75), (x0 + w * 0.6, y0 + h * 0.4)], '#a6d37f', '#8cbf6a', 4, smooth=True)
    a.line([(x0 + w * 0.25, y0 + h * 0.2), (x0 + w * 0.5, y0 + h * 0.35), (x0 + w * 0.7, y0 + h * 0.6)], '#e8553e', 5, smooth=True)
    a.segments([((x0 + w * 0.72, y0 + h * 0.56), (x0 + w * 0.84, y0 + h * 0.72)), ((x0 + w * 0.84, y0 + h * 0.56), (x0 + w * 0.72, y0 + h * 0.72))], '#e8553e', 7)


@thing('rectangle')
def cake_box(a, box, pts, colour):
    """A layer cake seen from the side."""
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, '#f6d7a7', '#b98a4e', 6, r=8)
    a.rect(x0 + 3, y0 + h * 0.45, w - 6, h * 0.1, _c(colour, '#e8553e'), False)
    a.poly([(x0, y0 + h), (x0, y0 + h * 0.78)] + [(x0 + w * i / 8, y0 + h * (0.68 if i % 2 else 0.8)) for i in range(1, 8)] +
           [(x0 + w, y0 + h * 0.78), (x0 + w, y0 + h)], '#f48fb1', '#c2577f', 5, smooth=False)
    a.rect(x0, y0, w, h, None, '#b98a4e', 6, r=8)


@thing('rectangle')
def suitcase(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    a.rect(x0, y0, w, h, fill, None, 6, r=14)
    a.segments([((x0 + w * 0.25, y0 + 8), (x0 + w * 0.25, y0 + h - 8)), ((x0 + w * 0.75, y0 + 8), (x0 + w * 0.75, y0 + h - 8))], shade(fill, 0.2), 8)
    a.rect(x0 + w * 0.4, y0 + h * 0.42, w * 0.2, h * 0.14, '#ffd25a', '#c99a1c', 4, r=3)


@thing('rectangle')
def haybale(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, '#f2cf6b'), '#b8902e', 6, r=12)
    a.segments([((x0 + w * 0.1, y0 + h * k), (x0 + w * 0.9, y0 + h * (k + 0.04))) for k in (0.2, 0.4, 0.6, 0.8)], '#d9b04a', 5)
    a.segments([((x0 + w * k, y0 + 4), (x0 + w * k, y0 + h - 4)) for k in (0.3, 0.7)], '#c98a4b', 8)


@thing('rectangle')
def aquarium_glass(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, '#9fd8f2'), '#5f8fa8', 6, r=6)
    a.line([(x0 + w * 0.1, y0 + h * 0.7), (x0 + w * 0.18, y0 + h * 0.88)], WHITE, 8)


@thing('rectangle')
def rug(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#9b7fd1')
    a.rect(x0, y0, w, h, fill, None, 6, r=8)
    a.rect(x0 + w * 0.1, y0 + h * 0.15, w * 0.8, h * 0.7, None, tint(fill, 0.45), 8, r=6)
    a.poly([(x0 + w / 2, y0 + h * 0.3), (x0 + w * 0.62, y0 + h / 2), (x0 + w / 2, y0 + h * 0.7), (x0 + w * 0.38, y0 + h / 2)], '#ffd25a', False)


@thing('rectangle')
def sign(a, box, pts, colour, icon='arrow'):
    x0, y0, w, h = box
    fill = _c(colour, '#3f8fd8')
    a.rect(x0, y0, w, h, fill, None, 6, r=12)
    a.rect(x0 + 10, y0 + 10, w - 20, h - 20, None, WHITE, 5, r=8)
    cx, cy = x0 + w / 2, y0 + h / 2
    if icon == 'arrow':
        a.poly([(cx - w * 0.28, cy - h * 0.1), (cx + w * 0.05, cy - h * 0.1), (cx + w * 0.05, cy - h * 0.25), (cx + w * 0.3, cy),
                (cx + w * 0.05, cy + h * 0.25), (cx + w * 0.05, cy + h * 0.1), (cx - w * 0.28, cy + h * 0.1)], WHITE, False)
    elif icon == 'bus':
        a.rect(cx - w * 0.22, cy - h * 0.2, w * 0.44, h * 0.4, WHITE, False, r=8)
        a.rect(cx - w * 0.16, cy, w * 0.32, h * 0.12, fill, False)
    elif icon == 'cross':
        a.rect(cx - w * 0.06, cy - h * 0.3, w * 0.12, h * 0.6, WHITE, False)
        a.rect(cx - h * 0.3, cy - w * 0.06, h * 0.6, w * 0.12, WHITE, False)
    elif icon == 'cup':
        a.poly([(cx - w * 0.15, cy + h * 0.2), (cx + w * 0.15, cy + h * 0.2), (cx + w * 0.1, cy - h * 0.22), (cx - w * 0.1, cy - h * 0.22)], WHITE, False)
        a.line([(cx + w * 0.14, cy + h * 0.12), (cx + w * 0.24, cy + h * 0.02), (cx + w * 0.13, cy - h * 0.1)], WHITE, 6)


@thing('square')
def square_window(a, box, pts, colour, view='sky'):
    window(a, box, pts, colour, view)


@thing('square')
def gift(a, box, pts, colour, ribbon='#ffd25a'):
    present(a, box, pts, colour, ribbon)


@thing('square')
def square_crate(a, box, pts, colour):
    crate(a, box, pts, colour)


@thing('square')
def photo(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, WHITE, '#b9c7d3', 6, r=3)
    t = w * 0.1
    a.rect(x0 + t, y0 + t * 1.8, w - 2 * t, h - 2.8 * t, _c(colour, '#bfe6f6'), False)
    a.circle(x0 + w * 0.5, y0 + h * 0.52, w * 0.16, '#f2c9a0', '#8a5a3c', 4)
    a.poly([(x0 + w * 0.3, y0 + t * 1.8), (x0 + w * 0.36, y0 + h * 0.36), (x0 + w * 0.64, y0 + h * 0.36), (x0 + w * 0.7, y0 + t * 1.8)], '#2fa39a', False)


@thing('square')
def sticky_note(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#ffe47a')
    a.rect(x0, y0, w, h, fill, None, 6, r=3)
    a.segments([((x0 + w * 0.15, y0 + h * k), (x0 + w * 0.8, y0 + h * k)) for k in (0.65, 0.45, 0.25)], shade(fill, 0.25), 5)


@thing('square')
def dice(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, WHITE), '#9aa6b2', 6, r=w * 0.16)
    a.dots([(x0 + w * dx, y0 + h * dy) for dx, dy in ((0.28, 0.72), (0.72, 0.28), (0.5, 0.5), (0.28, 0.28), (0.72, 0.72))], w * 0.08, '#e8553e')


@thing('square')
def toast(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, '#c98a4b', '#7a4a22', 6, r=w * 0.2)
    a.rect(x0 + w * 0.1, y0 + h * 0.1, w * 0.8, h * 0.75, _c(colour, '#f3d9a4'), False, r=w * 0.14)
    a.rect(x0 + w * 0.35, y0 + h * 0.35, w * 0.3, h * 0.22, '#ffe47a', '#e0c35a', 4, r=6)


@thing('square')
def calendar(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, WHITE, '#b9c7d3', 6, r=6)
    a.rect(x0 + 3, y0 + h * 0.74, w - 6, h * 0.26 - 3, _c(colour, '#e8553e'), False)
    a.dots([(x0 + w * (0.2 + 0.2 * i), y0 + h * (0.18 + 0.17 * j)) for i in range(4) for j in range(3)], w * 0.035, '#9aa6b2')
    a.rect(x0, y0, w, h, None, '#b9c7d3', 6, r=6)


@thing('square')
def cushion(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f48fb1')
    a.rect(x0, y0, w, h, fill, None, 6, r=w * 0.18)
    a.circle(x0 + w / 2, y0 + h / 2, w * 0.06, shade(fill, 0.2), False)
    a.segments([((x0 + w * 0.2, y0 + h * 0.2), (x0 + w * 0.4, y0 + h * 0.4)), ((x0 + w * 0.8, y0 + h * 0.8), (x0 + w * 0.6, y0 + h * 0.6))], tint(fill, 0.4), 5)


@thing('square')
def tv_square(a, box, pts, colour):
    screen(a, box, pts, colour)


@thing('square')
def stamp(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, WHITE, '#c9b89a', 6)
    a.rect(x0 + w * 0.12, y0 + h * 0.12, w * 0.76, h * 0.76, _c(colour, '#9fd8f2'), False)
    a.circle(x0 + w * 0.5, y0 + h * 0.55, w * 0.18, '#ffd25a', False)


# ----------------------------------------------------------------------------------------------
# triangles and roofs
# ----------------------------------------------------------------------------------------------
@thing('triangle')
def sail(a, box, pts, colour, stripe='#3f8fd8'):
    x0, y0, w, h = box
    a.poly(pts[:-1], _c(colour, WHITE), '#9fb6cf', 6)
    a.line([(x0 + w * 0.24, y0 + h * 0.3), (x0 + w * 0.76, y0 + h * 0.3)], stripe, max(10, h * 0.05))


@thing('triangle')
def pizza_slice(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts[:-1], '#f0c35a', '#c48a2a', 6)
    a.rect(x0, y0, w, h * 0.14, '#e0a96a', '#9a6a36', 6, r=h * 0.07)
    a.dots([(x0 + w * dx, y0 + h * dy) for dx, dy in ((0.5, 0.62), (0.38, 0.34), (0.62, 0.3))], w * 0.07, '#d9442f')


@thing('triangle')
def tent(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f5a742')
    a.poly(pts[:-1], fill)
    a.poly([(x0 + w / 2, y0 + h * 0.62), (x0 + w * 0.36, y0), (x0 + w * 0.64, y0)], shade(fill, 0.3), False)
    a.line([(x0 + w / 2, y0 + h), (x0 + w / 2, y0 + h * 0.62)], shade(fill), 5)


@thing('triangle')
def pine(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0 + w * 0.44, y0 - h * 0.15, w * 0.12, h * 0.18, '#a86f3a', '#7a4a22', 5)
    fill = _c(colour, '#4f9a5a')
    a.poly(pts[:-1], fill)
    a.poly([(x0 + w * 0.2, y0 + h * 0.28), (x0 + w * 0.5, y0 + h * 0.42), (x0 + w * 0.8, y0 + h * 0.28)], None, shade(fill, 0.2), 6)


@thing('triangle')
def cheese(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts[:-1], _c(colour, '#ffd25a'), '#c99a1c')
    for dx, dy, r in ((0.42, 0.3, 0.07), (0.6, 0.18, 0.05), (0.5, 0.55, 0.05), (0.3, 0.12, 0.05)):
        a.circle(x0 + w * dx, y0 + h * dy, w * r, '#f0b83a', False)


@thing('triangle')
def warning_sign(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts[:-1], _c(colour, '#ffd25a'), '#9c3322', 10)
    a.rect(x0 + w / 2 - w * 0.04, y0 + h * 0.3, w * 0.08, h * 0.36, INK, False, r=w * 0.03)
    a.circle(x0 + w / 2, y0 + h * 0.17, w * 0.05, INK, False)


@thing('triangle')
def party_hat(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#9b7fd1')
    a.poly(pts[:-1], fill)
    for k in (0.25, 0.55):
        a.line([(x0 + w * k * 0.5, y0 + h * k), (x0 + w * (1 - k * 0.5), y0 + h * k)], '#ffd25a', 10)
    a.circle(x0 + w / 2, y0 + h, w * 0.1, '#ffd25a', '#c99a1c', 5)
    a.poly(pts[:-1], None, shade(fill), 6)


@thing('triangle')
def wizard_hat(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#5f4a91')
    a.poly(pts[:-1], fill)
    a.ellipse(x0 + w / 2, y0 + h * 0.02, w * 0.65, h * 0.07, shade(fill, 0.12))
    for dx, dy in ((0.42, 0.35), (0.58, 0.6)):
        a.poly(shapes.star(x0 + w * dx - w * 0.07, y0 + h * dy - w * 0.07, w * 0.14, w * 0.14)[::3][:5], '#ffd25a', False)


@thing('triangle')
def pyramid(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e3b86c')
    a.poly(pts[:-1], fill, '#a8823a')
    a.poly([(x0 + w / 2, y0 + h), (x0 + w * 0.62, y0), (x0 + w, y0)], shade(fill, 0.12), False)
    a.segments([((x0 + w * k / 2, y0 + h * k), (x0 + w * (1 - k / 2), y0 + h * k)) for k in (0.25, 0.5, 0.75)], '#c49a50', 4)
    a.poly(pts[:-1], None, '#a8823a', 6)


@thing('triangle')
def mountain(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#9aa6b8')
    a.poly(pts[:-1], fill)
    a.poly([(x0 + w / 2, y0 + h), (x0 + w * 0.36, y0 + h * 0.72), (x0 + w * 0.45, y0 + h * 0.66), (x0 + w * 0.52, y0 + h * 0.72),
            (x0 + w * 0.6, y0 + h * 0.66), (x0 + w * 0.64, y0 + h * 0.72)], WHITE, False)
    a.poly(pts[:-1], None, shade(fill), 6)


@thing('triangle')
def music_triangle(a, box, pts, colour):
    x0, y0, w, h = box
    t = max(10, w * 0.06)
    a.poly(pts[:-2] + [(x0 + w * 0.9, y0)], None, '#8a97a6', t + 6, closed=False)
    a.poly(pts[:-2] + [(x0 + w * 0.9, y0)], None, _c(colour, '#d5dde6'), t, closed=False)


@thing('triangle')
def cone(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f5873a')
    a.rect(x0 - w * 0.06, y0 - h * 0.06, w * 1.12, h * 0.08, fill, None, 5, r=4)
    a.poly(pts[:-1], fill)
    a.poly([(x0 + w * 0.32, y0 + h * 0.36), (x0 + w * 0.68, y0 + h * 0.36), (x0 + w * 0.6, y0 + h * 0.52), (x0 + w * 0.4, y0 + h * 0.52)], WHITE, False)
    a.poly(pts[:-1], None, shade(fill), 6)


@thing('triangle')
def sandwich(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts[:-1], '#f3d9a4', '#c48a2a')
    a.line([(x0 + w * 0.14, y0 + h * 0.12), (x0 + w * 0.86, y0 + h * 0.12)], '#7cc26a', 12)
    a.line([(x0 + w * 0.2, y0 + h * 0.24), (x0 + w * 0.8, y0 + h * 0.24)], _c(colour, '#e8553e'), 10)


@thing('triangle')
def cake_slice(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts[:-1], '#f6d7a7', '#b98a4e')
    a.line([(x0 + w * 0.2, y0 + h * 0.35), (x0 + w * 0.8, y0 + h * 0.35)], _c(colour, '#f48fb1'), 12)
    a.circle(x0 + w / 2, y0 + h * 0.92, w * 0.07, '#e8553e', False)


@thing('roof')
def roof(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    t = max(22, h * 0.2)
    left, apex, right = (x0, y0), (x0 + w / 2, y0 + h), (x0 + w, y0)
    a.poly([left, apex, right, (x0 + w - t * 0.7, y0), (x0 + w / 2, y0 + h - t), (x0 + t * 0.7, y0)], fill)
    for k in (0.3, 0.55, 0.8):
        a.segments([((x0 + w / 2 * (1 - k) + t * 0.3, y0 + h * k), (x0 + w / 2 * (1 - k) + t * 0.9, y0 + h * k - t * 0.5)),
                    ((x0 + w - w / 2 * (1 - k) - t * 0.3, y0 + h * k), (x0 + w - w / 2 * (1 - k) - t * 0.9, y0 + h * k - t * 0.5))],
                   shade(fill, 0.15), 5)


@thing('roof')
def roof_straw(a, box, pts, colour):
    roof(a, box, pts, _c(colour, '#e3b86c'))


@thing('caret')
def step_ladder(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#c98a4b')
    outlined(a, [(x0, y0), (x0 + w / 2, y0 + h), (x0 + w, y0)], fill, 12)
    for k in (0.25, 0.5, 0.75):
        a.line([(x0 + w / 2 * k, y0 + h * k), (x0 + w - w / 2 * k, y0 + h * k)], shade(fill, 0.2), 8)


@thing('caret')
def a_frame(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    outlined(a, [(x0, y0), (x0 + w / 2, y0 + h), (x0 + w, y0)], fill, 14)


# ----------------------------------------------------------------------------------------------
# V, check, zigzag
# ----------------------------------------------------------------------------------------------
@thing('v')
def gull(a, box, pts, colour):
    x0, y0, w, h = box
    c = _c(colour, '#4a4f5c')
    a.poly([(x0, y0 + h), (x0 + w * 0.25, y0 + h * 0.55), (x0 + w / 2, y0), (x0 + w * 0.75, y0 + h * 0.55), (x0 + w, y0 + h)], None, c, max(12, w * 0.07), closed=False, cap='round')


@thing('v')
def slingshot(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#a86f3a')
    a.rect(x0 + w / 2 - w * 0.07, y0 - h * 0.3, w * 0.14, h * 0.34, fill, None, 5, r=6)
    outlined(a, [(x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)], fill, 16)
    a.line([(x0 + 4, y0 + h * 0.92), (x0 + w / 2, y0 + h * 0.7), (x0 + w - 4, y0 + h * 0.92)], '#e8553e', 5, smooth=True)


@thing('v')
def funnel(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#b8c2cc')
    a.poly([(x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)], fill)
    a.ellipse(x0 + w / 2, y0 + h, w / 2, h * 0.06, tint(fill, 0.3))


@thing('v')
def icecream_cone(a, box, pts, colour):
    x0, y0, w, h = box
    a.circle(x0 + w / 2, y0 + h + h * 0.02, w * 0.42, _c(colour, '#f48fb1'))
    a.poly([(x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)], '#e3b070', '#a8823a')
    a.segments([((x0 + w * k, y0 + h), (x0 + w * k * 0.5 + w * 0.25, y0 + h * 0.3)) for k in (0.3, 0.6)] +
               [((x0 + w * 0.15, y0 + h * 0.7), (x0 + w * 0.85, y0 + h * 0.7)), ((x0 + w * 0.3, y0 + h * 0.4), (x0 + w * 0.7, y0 + h * 0.4))], '#c49a50', 4)


@thing('v')
def goblet(a, box, pts, colour):
    x0, y0, w, h = box
    a.line([(x0 + w / 2, y0), (x0 + w / 2, y0 - h * 0.24)], '#b9c7d3', 10)
    a.ellipse(x0 + w / 2, y0 - h * 0.26, w * 0.26, h * 0.05, '#d8f1fb', '#b9c7d3', 5)
    a.poly([(x0 + w * 0.18, y0 + h * 0.64), (x0 + w / 2, y0 + h * 0.05), (x0 + w * 0.82, y0 + h * 0.64)], _c(colour, '#f59a3a'), False)
    a.poly([(x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)], '#d8f1fb', '#9fb6cf', 6, opacity=0.35)
    a.poly([(x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)], None, '#9fb6cf', 6)


@thing('v')
def fork_branch(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#a86f3a')
    a.poly([(x0 + w / 2 - w * 0.09, y0 - h * 0.22), (x0 + w / 2 - w * 0.07, y0 + h * 0.05), (x0 + w / 2 + w * 0.07, y0 + h * 0.05), (x0 + w / 2 + w * 0.09, y0 - h * 0.22)], fill)
    outlined(a, [(x0, y0 + h), (x0 + w / 2, y0), (x0 + w, y0 + h)], fill, 20)
    a.ellipse(x0 + w * 0.1, y0 + h * 0.95, w * 0.1, h * 0.06, '#7cc26a')
    a.ellipse(x0 + w * 0.9, y0 + h * 0.95, w * 0.1, h * 0.06, '#7cc26a')


@thing('v')
def geese(a, box, pts, colour):
    x0, y0, w, h = box
    c = _c(colour, '#4a4f5c')
    for k in (0, 0.25, 0.5, 0.75, 1.0):
        for side in (-1, 1):
            if k == 0 and side == 1:
                continue
            x = x0 + w / 2 + side * w / 2 * k
            y = y0 + h * k
            a.line([(x - w * 0.06, y + h * 0.04), (x, y), (x + w * 0.06, y + h * 0.04)], c, 7)


@thing('check')
def tick(a, box, pts, colour):
    c = _c(colour, '#3aa655')
    x0, y0, w, h = box
    a.line([pts[0], pts[4], pts[-1]], shade(c), max(20, w * 0.14) + 8)
    a.line([pts[0], pts[4], pts[-1]], c, max(20, w * 0.14))


@thing('check')
def hockey_stick(a, box, pts, colour):
    x0, y0, w, h = box
    c = _c(colour, '#c98a4b')
    outlined(a, [pts[0], pts[4], pts[-1]], c, 18)
    a.line([pts[-1], (pts[-1][0] - w * 0.12, pts[-1][1] - h * 0.17)], '#3a3a44', 18)


@thing('zigzag')
def crown(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#ffd25a')
    band = h * 0.35
    a.poly([(x0, y0 - band)] + pts + [(x0 + w, y0 - band)], fill, '#c99a1c')
    a.rect(x0, y0 - band, w, band, shade(fill, 0.08), '#c99a1c', 6)
    for k in (0.2, 0.5, 0.8):
        a.circle(x0 + w * k, y0 - band / 2, band * 0.28, '#e8553e' if k != 0.5 else '#3f8fd8', False)
    for k in (0.25, 0.75):
        a.circle(x0 + w * k, y0 + h, h * 0.08, '#f48fb1', False)


@thing('zigzag')
def saw(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly([(x0, y0 - h * 0.3)] + pts + [(x0 + w, y0 - h * 0.3)], _c(colour, '#c9d2dc'), '#7d8a99')


@thing('zigzag')
def spikes(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#7cc26a')
    a.poly([(x0, y0 - h * 0.2)] + pts + [(x0 + w, y0 - h * 0.2)], fill)


@thing('zigzag')
def heartbeat(a, box, pts, colour):
    c = _c(colour, '#3aa655')
    a.line(pts, tint(c, 0.5), 16)
    a.line(pts, c, 8)


@thing('zigzag')
def jester_hat(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly([(x0 + w * 0.1, y0 - h * 0.28)] + pts + [(x0 + w * 0.9, y0 - h * 0.28)], _c(colour, '#9b7fd1'))
    a.poly([(x0 + w * 0.5, y0)] + pts[4:] + [(x0 + w * 0.9, y0 - h * 0.28), (x0 + w * 0.5, y0 - h * 0.28)], '#e8553e')
    a.rect(x0 + w * 0.08, y0 - h * 0.3, w * 0.84, h * 0.14, '#ffd25a', '#c99a1c', 5, r=6)
    for p in (pts[2], pts[6]):
        a.circle(p[0], p[1], h * 0.1, '#ffd25a', '#c99a1c', 4)


@thing('zigzag')
def mountains(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#8f9fc4')
    a.poly([(x0, y0 - h * 0.3)] + pts + [(x0 + w, y0 - h * 0.3)], fill)
    for p in (pts[2], pts[6]):
        a.poly([p, (p[0] - w * 0.07, p[1] - h * 0.25), (p[0], p[1] - h * 0.18), (p[0] + w * 0.07, p[1] - h * 0.25)], WHITE, False)


@thing('zigzag')
def zig_stitch(a, box, pts, colour):
    c = _c(colour, '#e8553e')
    outlined(a, pts, c, 11)


# ----------------------------------------------------------------------------------------------
# heart, star, spiral
# ----------------------------------------------------------------------------------------------
@thing('heart')
def heart_(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    a.poly(pts, fill, smooth=True)
    a.ellipse(x0 + w * 0.28, y0 + h * 0.7, w * 0.07, h * 0.11, tint(fill, 0.5), False)


@thing('heart')
def heart_balloon(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f48fb1')
    a.line([(x0 + w / 2, y0), (x0 + w * 0.55, y0 - h * 0.1), (x0 + w * 0.47, y0 - h * 0.18)], shade(fill), 4, smooth=True)
    heart_(a, box, pts, fill)


@thing('heart')
def heart_cookie(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts, '#e0a96a', '#9a6a36', smooth=True)
    inner = [(x0 + w / 2 + (x - x0 - w / 2) * 0.78, y0 + h * 0.52 + (y - y0 - h * 0.52) * 0.78) for x, y in pts]
    a.poly(inner, _c(colour, '#f48fb1'), False, smooth=True)


@thing('heart')
def heart_pillow(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f48fb1')
    a.poly(pts, fill, smooth=True)
    inner = [(x0 + w / 2 + (x - x0 - w / 2) * 0.8, y0 + h * 0.52 + (y - y0 - h * 0.52) * 0.8) for x, y in pts]
    a.poly(inner, None, tint(fill, 0.4), 5, smooth=True)


@thing('heart')
def locket(a, box, pts, colour):
    x0, y0, w, h = box
    a.line([(x0 + w * 0.5, y0 + h * 0.85), (x0 + w * 0.2, y0 + h * 1.18)], '#c99a1c', 4)
    a.line([(x0 + w * 0.5, y0 + h * 0.85), (x0 + w * 0.8, y0 + h * 1.18)], '#c99a1c', 4)
    a.poly(pts, _c(colour, '#ffd25a'), '#c99a1c', smooth=True)
    a.circle(x0 + w / 2, y0 + h * 0.5, w * 0.08, '#e8553e', False)


@thing('star')
def star_(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#ffd25a')
    corners = pts[::3][:5]
    a.glow(x0 + w / 2, y0 + h / 2, w * 0.55, '#fff3b0', 0.6)
    a.poly(_star_outline(corners), fill, '#c99a1c')


def _star_outline(corners):
    """The filled star behind the one-line star: outer points and inner corners in turn."""
    cx = sum(p[0] for p in corners) / 5
    cy = sum(p[1] for p in corners) / 5
    outer = sorted(corners, key=lambda p: math.atan2(p[1] - cy, p[0] - cx))
    pts = []
    for i, p in enumerate(outer):
        q = outer[(i + 1) % 5]
        pts.append(p)
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        pts.append((cx + (mx - cx) * 0.47, cy + (my - cy) * 0.47))
    return pts


@thing('star')
def starfish(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f5873a')
    a.poly(_star_outline(pts[::3][:5]), fill, smooth=False)
    a.dots([(x0 + w / 2, y0 + h * 0.52), (x0 + w * 0.42, y0 + h * 0.62), (x0 + w * 0.6, y0 + h * 0.44), (x0 + w * 0.36, y0 + h * 0.42), (x0 + w * 0.58, y0 + h * 0.64)], w * 0.025, tint(fill, 0.5))


@thing('star')
def medal(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly([(x0 + w * 0.38, y0 + h * 0.2), (x0 + w * 0.3, y0 - h * 0.28), (x0 + w * 0.42, y0 - h * 0.2), (x0 + w * 0.5, y0 - h * 0.3), (x0 + w * 0.5, y0 + h * 0.2)], '#3f8fd8')
    a.poly([(x0 + w * 0.62, y0 + h * 0.2), (x0 + w * 0.7, y0 - h * 0.28), (x0 + w * 0.58, y0 - h * 0.2), (x0 + w * 0.5, y0 - h * 0.3), (x0 + w * 0.5, y0 + h * 0.2)], '#e8553e')
    a.poly(_star_outline(pts[::3][:5]), _c(colour, '#ffd25a'), '#c99a1c')


@thing('star')
def badge(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(_star_outline(pts[::3][:5]), _c(colour, '#f0c35a'), '#a8823a')
    a.circle(x0 + w / 2, y0 + h * 0.5, w * 0.14, '#ffe89a', '#a8823a', 4)


@thing('star')
def shooting_star(a, box, pts, colour):
    x0, y0, w, h = box
    for k, off in ((0.9, -0.1), (0.6, 0.05)):
        a.line([(x0 + w * 0.75, y0 + h * (0.5 + off)), (x0 + w * (1.0 + 0.28 * k), y0 + h * (0.15 + off))], '#fff3b0', 10)
    star_(a, box, pts, colour)


@thing('spiral')
def shell(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8a86a')
    a.circle(x0 + w * 0.52, y0 + h * 0.5, w * 0.5, fill)
    a.line(pts, shade(fill, 0.3), max(8, w * 0.035), smooth=True)


@thing('spiral')
def lollipop(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0 + w / 2 - w * 0.04, y0 - h * 0.9, w * 0.08, h * 0.95, '#fffaf0', '#c9b89a', 5, r=w * 0.03)
    fill = _c(colour, '#f48fb1')
    a.circle(x0 + w * 0.52, y0 + h * 0.5, w * 0.5, WHITE, shade(fill))
    a.line(pts, fill, max(14, w * 0.09), smooth=True)


@thing('spiral')
def cinnamon_roll(a, box, pts, colour):
    x0, y0, w, h = box
    a.circle(x0 + w * 0.52, y0 + h * 0.5, w * 0.5, _c(colour, '#e0a96a'), '#9a6a36')
    a.line(pts, '#9a6a36', max(8, w * 0.04), smooth=True)
    a.line(pts[10:30], '#fff6e6', max(5, w * 0.02), smooth=True)


@thing('spiral')
def galaxy(a, box, pts, colour):
    x0, y0, w, h = box
    a.glow(x0 + w / 2, y0 + h / 2, w * 0.55, _c(colour, '#d9c8ff'), 0.7)
    a.line(pts, '#b7a4f0', max(12, w * 0.07), smooth=True)
    a.line(pts, '#fff4c2', max(5, w * 0.025), smooth=True)


@thing('spiral')
def whirlpool(a, box, pts, colour):
    x0, y0, w, h = box
    a.circle(x0 + w * 0.52, y0 + h * 0.5, w * 0.5, _c(colour, '#4aa6d4'), '#3f94c2')
    a.line(pts, '#bfe6f6', max(8, w * 0.04), smooth=True)


@thing('spiral')
def fossil(a, box, pts, colour):
    x0, y0, w, h = box
    a.circle(x0 + w * 0.52, y0 + h * 0.5, w * 0.5, _c(colour, '#d8c7a8'), '#9c8866')
    a.line(pts, '#9c8866', max(8, w * 0.035), smooth=True)


@thing('spiral')
def tendril(a, box, pts, colour):
    c = _c(colour, '#6aa84f')
    a.line(pts, shade(c), max(12, box[2] * 0.05) + 6, smooth=True)
    a.line(pts, c, max(12, box[2] * 0.05), smooth=True)


# ----------------------------------------------------------------------------------------------
# U, arc, wave
# ----------------------------------------------------------------------------------------------
@thing('u')
def horseshoe(a, box, pts, colour):
    x0, y0, w, h = box
    t = max(24, w * 0.16)
    c = _c(colour, '#b8c2cc')
    outlined(a, pts, c, t, smooth=True)
    a.dots([pts[i] for i in (2, 4, 10, 12)], t * 0.14, shade(c, 0.3))


@thing('u')
def magnet(a, box, pts, colour):
    x0, y0, w, h = box
    t = max(28, w * 0.2)
    c = _c(colour, '#e8553e')
    outlined(a, pts, c, t, smooth=True)
    for p in (pts[0], pts[-1]):
        a.rect(p[0] - t / 2, p[1] - h * 0.18, t, h * 0.18, '#d5dde6', '#8a97a6', 4)


@thing('u')
def bowl(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#3f8fd8')
    a.poly(pts, fill, closed=True, smooth=True)
    a.ellipse(x0 + w / 2, y0 + h, w / 2, h * 0.07, tint(fill, 0.4))
    a.line([(x0 + w * 0.15, y0 + h * 0.5), (x0 + w * 0.85, y0 + h * 0.5)], tint(fill, 0.35), 8)


@thing('u')
def hammock(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f5a742')
    inner = [(x, y + h * 0.22 * (1 - abs(x - x0 - w / 2) / (w / 2)) ** 0.5) for x, y in pts[1:-1]]
    a.poly(pts[1:-1] + inner[::-1], fill, smooth=False)
    a.line(pts, shade(fill), 8, smooth=True)
    a.segments([((x, y), (x, y + h * 0.14)) for x, y in pts[4:-4]], tint(fill, 0.3), 5)


@thing('u')
def smile(a, box, pts, colour):
    c = _c(colour, '#8a3a2c')
    a.line(pts, c, max(12, box[2] * 0.08), smooth=True)


@thing('u')
def tub(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, WHITE)
    a.poly(pts, fill, '#9fb6cf', smooth=True)
    a.rect(x0 - w * 0.03, y0 + h - 14, w * 1.06, 28, fill, '#9fb6cf', 6, r=12)


@thing('u')
def banana(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#ffd85a')
    inner = [(x, y + h * 0.35 * (1 - ((x - x0 - w / 2) / (w / 2)) ** 2)) for x, y in pts[2:-2]]
    a.poly(pts[1:-1] + inner[::-1], fill, '#c99a1c', smooth=True)
    a.line(pts[:2], '#7a5a22', 14)
    a.line(pts[-2:], '#7a5a22', 10)


@thing('u')
def necklace(a, box, pts, colour):
    a.line(pts, '#c99a1c', 5, smooth=True)
    a.dots(pts[1:-1], max(10, box[2] * 0.04), _c(colour, '#f48fb1'))


@thing('u')
def trophy(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#ffd25a')
    a.rect(x0 + w * 0.42, y0 - h * 0.02, w * 0.16, h * 0.1, fill, '#c99a1c', 5)
    a.poly(pts, fill, '#c99a1c', smooth=True)
    a.ellipse(x0 + w / 2, y0 + h, w / 2, h * 0.05, tint(fill, 0.4), '#c99a1c', 5)


@thing('u')
def jump_rope(a, box, pts, colour):
    c = _c(colour, '#e8553e')
    outlined(a, pts, c, 8, smooth=True)
    for p in (pts[0], pts[-1]):
        a.rect(p[0] - 9, p[1] - 2, 18, 44, '#ffd25a', '#c99a1c', 4, r=8)


@thing('u')
def chain(a, box, pts, colour):
    a.line(pts, '#8a97a6', 14, smooth=True)
    a.line(pts, _c(colour, '#d5dde6'), 6, smooth=True)


@thing('u')
def halfpipe(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#c98a4b')
    a.poly([(x0, y0 - h * 0.05)] + pts + [(x0 + w, y0 - h * 0.05)], None, False)
    body = [(x0 - 8, y0 + h)] + pts + [(x0 + w + 8, y0 + h), (x0 + w + 8, y0 - h * 0.05), (x0 - 8, y0 - h * 0.05)]
    a.poly(body, fill, '#7a4a22')
    a.line(pts, '#7a4a22', 10, smooth=True)


@thing('u')
def stethoscope(a, box, pts, colour):
    x0, y0, w, h = box
    a.line(pts, '#4a4f5c', 14, smooth=True)
    a.circle(x0 + w / 2, y0 - 4, w * 0.1, '#d5dde6', '#8a97a6', 5)
    for p in (pts[0], pts[-1]):
        a.circle(p[0], p[1], 9, '#8a97a6', False)


@thing('arc')
def rainbow(a, box, pts, colour):
    x0, y0, w, h = box
    cols = ['#e8553e', '#f5a742', '#ffd25a', '#7cc26a', '#3f8fd8', '#9b7fd1']
    t = min(w, h) * 0.08
    for i, c in enumerate(cols):
        k = i * t
        a.line(shapes.arc(x0 + k, y0, w - 2 * k, h - k), c, t + 1, smooth=True)


@thing('arc')
def bridge_arch(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#b5a99a')
    t = max(40, h * 0.28)
    top = [(x, y + t * 0.3) for x, y in shapes.arc(x0 - t * 0.2, y0, w + t * 0.4, h + t * 0.2)]
    inner = shapes.arc(x0 + t * 0.8, y0 - h * 0.1, w - t * 1.6, h - t * 0.8)
    a.poly(top + inner[::-1], fill, smooth=False)
    a.line(pts, shade(fill, 0.2), 6, smooth=True)


@thing('arc')
def umbrella(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    scallop = []
    for i in range(5):
        xa, xb = x0 + w * i / 5, x0 + w * (i + 1) / 5
        scallop += [(xb - (xb - xa) * k, y0 + h * 0.08 * math.sin(math.pi * k)) for k in (0.25, 0.5, 0.75, 1.0)]
    a.poly(pts + scallop[::-1][1:], fill)
    for k in (0.3, 0.5, 0.7):
        a.line([(x0 + w / 2, y0 + h), (x0 + w * k, y0 + h * 0.05)], shade(fill, 0.2), 5)


@thing('arc')
def mushroom_cap(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    a.poly(pts, fill)
    a.dots([(x0 + w * dx, y0 + h * dy) for dx, dy in ((0.3, 0.45), (0.55, 0.7), (0.72, 0.35), (0.45, 0.22))], w * 0.06, WHITE)
    a.ellipse(x0 + w / 2, y0, w * 0.48, h * 0.08, '#fff6e6', '#c9b89a', 5)


@thing('arc')
def dome(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#d5dde6')
    a.poly(pts, fill)
    a.segments([((x0 + w * k, y0 + 4), (x0 + w * k, y0 + h * math.sin(math.pi * k) * 0.95)) for k in (0.3, 0.5, 0.7)], shade(fill, 0.15), 5)
    a.poly(pts, None, shade(fill), 6)


@thing('arc')
def basket_handle(a, box, pts, colour):
    c = _c(colour, '#c98a4b')
    outlined(a, pts, c, 16, smooth=True)


@thing('arc')
def turtle_shell(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#6aa84f')
    a.poly(pts, fill)
    for dx, dy, r in ((0.5, 0.45, 0.14), (0.26, 0.25, 0.1), (0.74, 0.25, 0.1)):
        a.circle(x0 + w * dx, y0 + h * dy, w * r, tint(fill, 0.3), shade(fill, 0.2), 4)
    a.rect(x0 - 6, y0 - 10, w + 12, 20, '#8cc96b', '#4f8a3a', 5, r=10)


@thing('arc')
def ladybug(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts, _c(colour, '#e8553e'))
    a.line([(x0 + w / 2, y0), (x0 + w / 2, y0 + h)], INK, 6)
    a.dots([(x0 + w * dx, y0 + h * dy) for dx, dy in ((0.3, 0.4), (0.7, 0.4), (0.38, 0.75), (0.62, 0.75), (0.2, 0.12), (0.8, 0.12))], w * 0.05, INK)


@thing('arc')
def bun(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts, _c(colour, '#e0a96a'), '#9a6a36')
    a.dots([(x0 + w * dx, y0 + h * dy) for dx, dy in ((0.3, 0.5), (0.5, 0.7), (0.68, 0.45), (0.45, 0.35))], w * 0.025, '#fff6e6')


@thing('arc')
def jellyfish(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f48fb1')
    a.poly(pts, fill, opacity=0.85)
    a.poly(pts, None, shade(fill), 6)
    a.dots([(x0 + w * 0.38, y0 + h * 0.45), (x0 + w * 0.62, y0 + h * 0.45)], w * 0.04, INK)


@thing('arc')
def helmet(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#3f8fd8')
    a.poly(pts, fill)
    a.line([(x0 + w / 2, y0 + h), (x0 + w / 2, y0 + 10)], tint(fill, 0.35), 14)
    a.rect(x0 - 10, y0 - 8, w + 20, 18, shade(fill, 0.1), None, 5, r=8)


@thing('arc')
def headphones(a, box, pts, colour):
    x0, y0, w, h = box
    c = _c(colour, '#4a4f5c')
    a.line(pts, c, 18, smooth=True)
    for p in (pts[0], pts[-1]):
        a.rect(p[0] - 22, p[1] - 10, 44, 70, '#e8553e', '#9c3322', 5, r=18)


@thing('arc')
def half_sun(a, box, pts, colour):
    x0, y0, w, h = box
    a.glow(x0 + w / 2, y0, w * 0.55, '#fff3b0', 0.7)
    a.poly(pts, _c(colour, '#ffb84a'), '#c97a1c')


@thing('wave')
def snake(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#7cc26a')
    t = max(22, h * 0.22)
    outlined(a, pts, fill, t, smooth=True)
    a.dots(pts[3:-4:4], t * 0.18, '#ffd25a')
    hx, hy = pts[-1]
    a.ellipse(hx + t * 0.2, hy, t * 0.8, t * 0.6, fill, shade(fill), 5)
    a.dots([(hx + t * 0.4, hy + t * 0.2)], t * 0.12, INK)


@thing('wave')
def ribbon(a, box, pts, colour):
    c = _c(colour, '#f48fb1')
    outlined(a, pts, c, 14, smooth=True)


@thing('wave')
def water(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#5bb8e0')
    a.poly(pts + [(x0 + w, y0 - h * 0.2), (x0, y0 - h * 0.2)], fill, False, opacity=0.9)
    a.line(pts, '#3f94c2', 8, smooth=True)
    a.line([(x, y - h * 0.12) for x, y in pts[4:12]], '#bfe6f6', 5, smooth=True)


@thing('wave')
def worm(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f4a0a0')
    t = max(20, h * 0.2)
    outlined(a, pts, fill, t, smooth=True)
    hx, hy = pts[-1]
    a.dots([(hx - t * 0.1, hy + t * 0.1)], t * 0.14, INK)


@thing('wave')
def garland(a, box, pts, colour):
    a.line(pts, '#4f8a3a', 14, smooth=True)
    a.line(pts, '#7cc26a', 8, smooth=True)
    cols = ['#e8553e', '#ffd25a', '#3f8fd8', '#f48fb1']
    for i, p in enumerate(pts[2:-1:4]):
        a.circle(p[0], p[1], 10, cols[i % 4], False)


@thing('wave')
def dragon(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    t = max(30, h * 0.3)
    outlined(a, pts, fill, t, smooth=True)
    a.line(pts, '#ffd25a', t * 0.25, smooth=True)


@thing('wave')
def hose(a, box, pts, colour):
    c = _c(colour, '#6aa84f')
    outlined(a, pts, c, 16, smooth=True)
    x, y = pts[-1]
    a.rect(x - 6, y - 12, 30, 24, '#d5dde6', '#8a97a6', 4, r=4)


@thing('wave')
def noodle(a, box, pts, colour):
    c = _c(colour, '#f6d97a')
    for off in (-10, 0, 10):
        a.line([(x, y + off) for x, y in pts], shade(c, 0.15) if off else c, 8, smooth=True)


@thing('wave')
def scarf(a, box, pts, colour):
    c = _c(colour, '#e8553e')
    outlined(a, pts, c, 26, smooth=True)
    for p in pts[4:-2:6]:
        a.line([(p[0], p[1] - 12), (p[0], p[1] + 12)], tint(c, 0.5), 6)


# ----------------------------------------------------------------------------------------------
# straight things: standing, hanging, lying
# ----------------------------------------------------------------------------------------------
def _bar(a, box, fill, rounded=True):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, fill, None, 6, r=min(w, h) / 2 if rounded else 3)


@thing('vertical')
def pole(a, box, pts, colour):
    x0, y0, w, h = box
    _bar(a, box, _c(colour, '#b8c2cc'))
    a.circle(x0 + w / 2, y0 + h, w * 0.8, '#ffd25a', '#c99a1c', 5)


@thing('vertical')
def candle(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f48fb1')
    a.glow(x0 + w / 2, y0 + h + w * 0.5, w * 1.2, '#fff3b0', 0.9)
    a.rect(x0, y0, w, h, fill, None, 6, r=6)
    a.segments([((x0 + 4, y0 + h * k), (x0 + w - 4, y0 + h * (k + 0.12))) for k in (0.2, 0.5, 0.8) if k < 0.85], tint(fill, 0.5), 6)
    a.line([(x0 + w / 2, y0 + h), (x0 + w / 2, y0 + h + w * 0.2)], INK, 4)
    a.poly([(x0 + w / 2, y0 + h + w * 1.1), (x0 + w * 0.15, y0 + h + w * 0.45), (x0 + w / 2, y0 + h + w * 0.1), (x0 + w * 0.85, y0 + h + w * 0.45)], '#ffb84a', '#e07a1c', 4, smooth=True)


@thing('vertical')
def mast(a, box, pts, colour):
    _bar(a, box, _c(colour, '#a86f3a'), rounded=False)


@thing('vertical')
def pencil(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#ffd25a')
    a.poly([(x0, y0 + h * 0.12), (x0 + w / 2, y0 - w * 0.2), (x0 + w, y0 + h * 0.12)], '#f3d9a4', '#c9a86a', 5)
    a.poly([(x0 + w * 0.35, y0 + h * 0.02), (x0 + w / 2, y0 - w * 0.2), (x0 + w * 0.65, y0 + h * 0.02)], INK, False)
    a.rect(x0, y0 + h * 0.12, w, h * 0.8, fill, None, 6)
    a.rect(x0, y0 + h * 0.9, w, h * 0.1, '#f48fb1', '#c2577f', 5, r=5)


@thing('vertical')
def straw(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, WHITE, '#b9c7d3', 5, r=4)
    a.segments([((x0 + 3, y0 + h * k), (x0 + w - 3, y0 + h * (k + 0.05))) for k in (0.1, 0.3, 0.5, 0.7, 0.9) if k < 0.95], _c(colour, '#e8553e'), 7)


@thing('vertical')
def bamboo(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#8cc96b')
    a.rect(x0, y0, w, h, fill, None, 6, r=6)
    a.segments([((x0 - 2, y0 + h * k), (x0 + w + 2, y0 + h * k)) for k in (0.25, 0.5, 0.75)], shade(fill), 6)
    a.ellipse(x0 + w * 1.4, y0 + h * 0.78, w * 0.9, w * 0.25, '#6aa84f', False)


@thing('vertical')
def trunk(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#a86f3a')
    a.rect(x0, y0, w, h, fill, None, 6, r=8)
    a.segments([((x0 + w * 0.3, y0 + h * k), (x0 + w * 0.35, y0 + h * (k + 0.1))) for k in (0.2, 0.5)], shade(fill, 0.2), 5)


@thing('vertical')
def stem(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#6aa84f')
    a.rect(x0, y0, w, h, fill, None, 5, r=w / 2)
    a.ellipse(x0 + w * 2.0, y0 + h * 0.4, w * 1.4, w * 0.5, '#7cc26a')


@thing('vertical')
def antenna(a, box, pts, colour):
    x0, y0, w, h = box
    _bar(a, box, _c(colour, '#9aa6b2'))
    for k in (0.6, 0.85):
        a.line([(x0 - w * 0.8, y0 + h * k), (x0 + w * 1.8, y0 + h * k)], '#7d8a99', 6)
    a.circle(x0 + w / 2, y0 + h + w * 0.6, w * 0.6, '#e8553e', '#9c3322', 4)


@thing('vertical')
def thermometer(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, WHITE, '#9fb6cf', 5, r=w / 2)
    a.rect(x0 + w * 0.3, y0 + 6, w * 0.4, h * 0.9, _c(colour, '#e8553e'), False, r=w * 0.2)


@thing('vertical')
def torch(a, box, pts, colour):
    x0, y0, w, h = box
    a.glow(x0 + w / 2, y0 + h + w, w * 1.8, '#fff3b0', 0.8)
    _bar(a, box, _c(colour, '#a86f3a'), rounded=False)
    a.poly([(x0 + w / 2, y0 + h + w * 1.6), (x0 - w * 0.2, y0 + h + w * 0.6), (x0 + w / 2, y0 + h), (x0 + w * 1.2, y0 + h + w * 0.6)], '#ffb84a', '#e07a1c', 4, smooth=True)


@thing('vertical')
def signpost(a, box, pts, colour):
    _bar(a, box, _c(colour, '#c98a4b'), rounded=False)


@thing('vertical')
def brush(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0 + h * 0.2, w, h * 0.8, '#c98a4b', '#7a4a22', 5, r=w / 2)
    a.rect(x0 - w * 0.1, y0 + h * 0.14, w * 1.2, h * 0.08, '#b8c2cc', '#7d8a99', 4)
    a.poly([(x0 - w * 0.1, y0 + h * 0.15), (x0 + w / 2, y0), (x0 + w * 1.1, y0 + h * 0.15)], _c(colour, '#3f8fd8'), None, 4)


@thing('hanging')
def rope(a, box, pts, colour):
    x0, y0, w, h = box
    c = _c(colour, '#c9a06a')
    a.rect(x0, y0, w, h, c, None, 5, r=w / 2)
    a.segments([((x0 + 3, y0 + h * (k / 12)), (x0 + w - 3, y0 + h * (k / 12) + w * 0.6)) for k in range(1, 12)], shade(c, 0.2), 4)


@thing('hanging')
def string_(a, box, pts, colour):
    x0, y0, w, h = box
    a.line([(x0 + w / 2, y0), (x0 + w / 2, y0 + h)], _c(colour, '#8a7a6a'), max(4, w))


@thing('hanging')
def chain_link(a, box, pts, colour):
    x0, y0, w, h = box
    n = max(4, int(h / (w * 1.6)))
    for i in range(n):
        cy = y0 + h * (i + 0.5) / n
        a.ellipse(x0 + w / 2, cy, w * 0.4, h / n * 0.6, None, _c(colour, '#8a97a6'), 5)


@thing('hanging')
def thread(a, box, pts, colour):
    x0, y0, w, h = box
    a.line([(x0 + w / 2, y0), (x0 + w / 2, y0 + h)], _c(colour, '#e8eef4'), max(3, w * 0.8))
    a.line([(x0 + w / 2, y0), (x0 + w / 2, y0 + h)], '#a8b4c0', 2)


@thing('horizontal')
def shelf(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#c98a4b')
    a.rect(x0, y0, w, h, fill, None, 6, r=4)
    for k in (0.12, 0.88):
        a.poly([(x0 + w * k - h * 0.5, y0), (x0 + w * k + h * 0.5, y0), (x0 + w * k, y0 - h * 1.1)], shade(fill, 0.1))


@thing('horizontal')
def plank(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#c98a4b')
    a.rect(x0, y0, w, h, fill, None, 6, r=4)
    a.segments([((x0 + w * k, y0 + 4), (x0 + w * k, y0 + h - 4)) for k in (0.33, 0.66)], '#a86f3a', 4)


@thing('horizontal')
def bar(a, box, pts, colour):
    _bar(a, box, _c(colour, '#d5dde6'))


@thing('horizontal')
def branch(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#a86f3a')
    a.poly([(x0, y0), (x0, y0 + h), (x0 + w, y0 + h * 0.7), (x0 + w, y0 + h * 0.3)], fill)
    for k in (0.35, 0.7, 0.95):
        a.ellipse(x0 + w * k, y0 + h * 1.3, h * 0.9, h * 0.45, '#7cc26a')


@thing('horizontal')
def baguette(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, '#e0a96a'), '#9a6a36', 6, r=h / 2)
    a.segments([((x0 + w * k, y0 + h * 0.3), (x0 + w * (k + 0.07), y0 + h * 0.75)) for k in (0.2, 0.38, 0.56, 0.74)], '#f6d7a7', 6)


@thing('horizontal')
def barbell(a, box, pts, colour):
    x0, y0, w, h = box
    _bar(a, box, '#b8c2cc')
    for x in (x0 + w * 0.08, x0 + w * 0.92):
        a.rect(x - h * 0.9, y0 - h * 2.2, h * 1.8, h * 5.4, _c(colour, '#3a3a44'), None, 5, r=8)


@thing('horizontal')
def skateboard(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, '#e8553e'), None, 6, r=h / 2)
    for x in (x0 + w * 0.2, x0 + w * 0.8):
        a.circle(x, y0 - h * 0.2, h * 0.45, '#ffd25a', '#c99a1c', 4)


@thing('horizontal')
def flute(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, '#d5dde6'), '#8a97a6', 5, r=h / 2)
    a.dots([(x0 + w * k, y0 + h / 2) for k in (0.3, 0.42, 0.54, 0.66, 0.78)], h * 0.2, '#4a4f5c')


@thing('horizontal')
def stripe_bar(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, WHITE, '#9c3322', 6, r=4)
    for i in range(0, 8, 2):
        a.rect(x0 + w * i / 8, y0 + 3, w / 8, h - 6, _c(colour, '#e8553e'), False)
    a.rect(x0, y0, w, h, None, '#9c3322', 6, r=4)


@thing('horizontal')
def oar(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w * 0.75, h, '#c98a4b', '#7a4a22', 5, r=h / 2)
    a.ellipse(x0 + w * 0.87, y0 + h / 2, w * 0.13, h * 1.3, _c(colour, '#e8553e'))


@thing('horizontal')
def ski(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#e8553e')
    a.poly([(x0, y0), (x0 + w * 0.92, y0), (x0 + w, y0 + h * 1.6), (x0 + w * 0.9, y0 + h), (x0, y0 + h)], fill)
    a.rect(x0 + w * 0.4, y0 + h, w * 0.16, h * 0.6, '#4a4f5c', None, 4, r=3)


@thing('triangle')
def flask(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly(pts[:-1], '#e3f2f8', '#7fa8c0', 6, opacity=0.9)
    a.poly([(x0 + w * 0.14, y0 + h * 0.25), (x0 + w * 0.86, y0 + h * 0.25), (x0 + w, y0), (x0, y0)], _c(colour, '#7cc26a'), False)
    a.poly(pts[:-1], None, '#7fa8c0', 6)
    a.circle(x0 + w * 0.4, y0 + h * 0.12, w * 0.04, tint(_c(colour, '#7cc26a'), 0.5), False)


@thing('square')
def block(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#3f8fd8')
    a.rect(x0, y0, w, h, fill, None, 6, r=w * 0.08)
    a.rect(x0 + w * 0.14, y0 + h * 0.14, w * 0.72, h * 0.72, tint(fill, 0.35), False, r=w * 0.06)
    a.poly(shapes.triangle(x0 + w * 0.3, y0 + h * 0.28, w * 0.4, h * 0.4)[::4][:3], '#ffd25a', '#c99a1c', 4)


@thing('circle')
def mirror(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 5, _c(colour, '#d9a441'), '#8a6420', 8)
    a.circle(cx, cy, r * 0.8, '#dff3fb', '#9fb6cf', 4)
    a.line([(cx - r * 0.4, cy + r * 0.05), (cx - r * 0.05, cy + r * 0.45)], WHITE, max(8, r * 0.12))
    a.line([(cx - r * 0.15, cy - r * 0.25), (cx + r * 0.2, cy + r * 0.15)], WHITE, max(5, r * 0.06))


@thing('horizontal')
def cue(a, box, pts, colour):
    x0, y0, w, h = box
    a.poly([(x0, y0), (x0, y0 + h), (x0 + w, y0 + h * 0.7), (x0 + w, y0 + h * 0.3)], _c(colour, '#c98a4b'), '#7a4a22', 5)
    a.rect(x0, y0 - 1, w * 0.2, h + 2, '#3a3a44', None, 4, r=4)
    a.rect(x0 + w * 0.97, y0 + h * 0.3, w * 0.03, h * 0.4, '#3f8fd8', False)


@thing('vertical')
def barber_pole(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, WHITE, '#9fb6cf', 6, r=w * 0.3)
    for k in range(0, 10):
        yy = y0 + h * k / 10
        a.poly([(x0 + 3, yy), (x0 + 3, yy + h * 0.035), (x0 + w - 3, yy + h * 0.085), (x0 + w - 3, yy + h * 0.05)], _c(colour, '#e8553e'), False)
    a.rect(x0, y0, w, h, None, '#9fb6cf', 6, r=w * 0.3)
    a.circle(x0 + w / 2, y0 + h, w * 0.55, '#d5dde6', '#8a97a6', 5)


@thing('rectangle')
def towel(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#7cc6e8')
    a.rect(x0, y0, w, h, fill, None, 6, r=10)
    a.segments([((x0 + 8, y0 + h * k), (x0 + w - 8, y0 + h * k)) for k in (0.2, 0.3, 0.7, 0.8)], tint(fill, 0.45), 6)


@thing('circle')
def lilypad(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#6aa84f')
    a.circle(cx, cy, r - 3, fill)
    a.poly([(cx, cy), (cx + r * 0.2, cy + r), (cx + r * 0.7, cy + r * 0.72)], '#5d9bd0', False)
    a.segments([((cx, cy), (cx + r * 0.7 * math.cos(t), cy + r * 0.7 * math.sin(t))) for t in (2.5, 3.6, 4.8, 6.0)], shade(fill, 0.15), 5)
    a.circle(cx - r * 0.3, cy - r * 0.1, r * 0.18, '#f48fb1', '#c2577f', 4)


@thing('circle')
def ice_hole(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, _c(colour, '#2a6f9e'), '#bcd6ea', 8)
    a.line([(cx - r * 0.4, cy + r * 0.2), (cx - r * 0.1, cy + r * 0.4)], '#5ba6d4', 8)


@thing('circle')
def tennis_ball(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, _c(colour, '#d7e84a'), '#8fa022')
    a.line([(cx - r * 0.9, cy + r * 0.3), (cx - r * 0.2, cy + r * 0.05), (cx + r * 0.2, cy - r * 0.5), (cx + r * 0.5, cy - r * 0.8)], WHITE, 6, smooth=True)
    a.line([(cx - r * 0.3, cy + r * 0.9), (cx + r * 0.2, cy + r * 0.4), (cx + r * 0.9, cy + r * 0.3)], WHITE, 6, smooth=True)


@thing('circle')
def baseball(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    a.circle(cx, cy, r - 3, WHITE, '#b9c7d3')
    for d in (-1, 1):
        a.line([(cx + d * r * 0.55, cy + r * 0.8), (cx + d * r * 0.35, cy), (cx + d * r * 0.55, cy - r * 0.8)], _c(colour, '#e8553e'), 5, smooth=True)


@thing('square')
def base_pad(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, WHITE), '#b9c7d3', 6, r=6)
    a.rect(x0 + w * 0.15, y0 + h * 0.15, w * 0.7, h * 0.7, None, '#e3e8ee', 5, r=4)


@thing('square')
def square_sail(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#fffaf0')
    a.poly([(x0, y0), (x0 - w * 0.04, y0 + h / 2), (x0, y0 + h), (x0 + w, y0 + h), (x0 + w * 1.04, y0 + h / 2), (x0 + w, y0)], fill, '#c9b89a', 6, smooth=False)
    a.line([(x0 + w * 0.3, y0 + h * 0.2), (x0 + w * 0.3, y0 + h * 0.8)], '#e6dcc8', 6)
    a.line([(x0 + w * 0.7, y0 + h * 0.2), (x0 + w * 0.7, y0 + h * 0.8)], '#e6dcc8', 6)


@thing('rectangle')
def pirate_flag(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0, y0, w, h, _c(colour, '#3a3a44'), '#22222a', 6, r=3)
    cx, cy = x0 + w / 2, y0 + h * 0.58
    a.circle(cx, cy, h * 0.2, WHITE, False)
    a.dots([(cx - h * 0.08, cy), (cx + h * 0.08, cy)], h * 0.05, '#3a3a44')
    a.line([(cx - w * 0.22, y0 + h * 0.18), (cx + w * 0.22, y0 + h * 0.36)], WHITE, 8)
    a.line([(cx + w * 0.22, y0 + h * 0.18), (cx - w * 0.22, y0 + h * 0.36)], WHITE, 8)


@thing('horizontal')
def arrow(a, box, pts, colour):
    x0, y0, w, h = box
    a.rect(x0 + w * 0.12, y0 + h * 0.3, w * 0.8, h * 0.4, '#c98a4b', '#7a4a22', 4, r=3)
    a.poly([(x0 + w, y0 + h / 2), (x0 + w * 0.9, y0 + h * 1.2), (x0 + w * 0.9, y0 - h * 0.2)], '#b8c2cc', '#7d8a99', 4)
    for dy in (1, -1):
        a.poly([(x0, y0 + h / 2), (x0 + w * 0.16, y0 + h / 2), (x0 + w * 0.2, y0 + h / 2 + dy * h * 0.9), (x0 + w * 0.06, y0 + h / 2 + dy * h * 0.9)], _c(colour, '#e8553e'), None, 4)


@thing('arc')
def flower_arch(a, box, pts, colour):
    outlined(a, pts, '#6aa84f', 22, smooth=True)
    cols = ['#f48fb1', WHITE, '#ffd25a', '#e8553e']
    for i, p in enumerate(pts[1:-1]):
        a.circle(p[0], p[1], 18, _c(colour, cols[i % 4]) if i % 2 else cols[i % 4], shade(cols[i % 4]), 4)


@thing('arc')
def hive(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f2c14e')
    a.poly(pts, fill, '#b8902e')
    for k in (0.3, 0.55, 0.8):
        a.line([(x0 + w * (0.5 - 0.5 * math.sqrt(max(0, 1 - k * k))) + 6, y0 + h * k), (x0 + w * (0.5 + 0.5 * math.sqrt(max(0, 1 - k * k))) - 6, y0 + h * k)], '#d9a432', 6)
    a.ellipse(x0 + w / 2, y0 + h * 0.18, w * 0.1, h * 0.1, '#6b4226', False)


@thing('circle')
def egg(a, box, pts, colour):
    x0, y0, w, h = box
    cx, cy, r = x0 + w / 2, y0 + h / 2, w / 2
    fill = _c(colour, '#fff6e6')
    a.circle(cx, cy, r - 3, fill, '#c9b89a')
    a.dots([(cx - r * 0.3, cy + r * 0.3), (cx + r * 0.35, cy - r * 0.1), (cx - r * 0.1, cy - r * 0.45)], r * 0.12, '#e8c98a')
    a.ellipse(cx - r * 0.38, cy + r * 0.38, r * 0.1, r * 0.18, WHITE, False)


@thing('roof', aspect=1.0)
def tepee(a, box, pts, colour):
    x0, y0, w, h = box
    fill = _c(colour, '#f3d9a4')
    a.line([(x0 + w * 0.42, y0 + h * 0.86), (x0 + w * 0.36, y0 + h * 1.06)], '#8a5a2e', 8)
    a.line([(x0 + w * 0.58, y0 + h * 0.86), (x0 + w * 0.64, y0 + h * 1.06)], '#8a5a2e', 8)
    a.poly([(x0, y0), (x0 + w / 2, y0 + h), (x0 + w, y0)], fill)
    for k, c in ((0.3, '#e8553e'), (0.5, '#3f8fd8')):
        a.line([(x0 + w * k / 2 + 6, y0 + h * k), (x0 + w * (1 - k / 2) - 6, y0 + h * k)], c, 10)
    a.poly([(x0 + w / 2, y0 + h * 0.45), (x0 + w * 0.36, y0), (x0 + w * 0.64, y0)], shade(fill, 0.35), False)


@thing('triangle', aspect=1.6)
def hanger(a, box, pts, colour):
    x0, y0, w, h = box
    c = _c(colour, '#8a97a6')
    a.line([(x0 + w / 2, y0 + h), (x0 + w / 2, y0 + h * 1.12), (x0 + w * 0.58, y0 + h * 1.22), (x0 + w * 0.64, y0 + h * 1.12)], c, 6, smooth=True)
    outlined(a, pts, c, 10)
