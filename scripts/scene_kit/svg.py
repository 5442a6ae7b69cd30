"""A small SVG writer in the game's canvas frame: y grows upwards, as in level files.

Every drawing call takes canvas-style coordinates (origin lower-left) and the writer turns them
into SVG's y-down frame when the file is written, so scene code, hint paths and target
rectangles all speak one coordinate system. Outlines default to the darker partner of the fill
(docs/art-style.md: "each with a soft outline in a darker shade of its own fill").
"""
import colorsys
import math


def _rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def _hex(rgb):
    return '#' + ''.join(f'{max(0, min(255, round(v * 255))):02x}' for v in rgb)


def shade(colour, amount=0.36):
    """The outline partner of a fill: the same hue, darker and a little more saturated."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    return _hex(colorsys.hls_to_rgb(h, max(0.0, l * (1 - amount)), min(1.0, s * 1.08 if s > 0.05 else s)))


def tint(colour, amount=0.3):
    """A lighter version of a colour (highlights, ripples)."""
    r = _rgb(colour)
    return _hex(tuple(v + (1 - v) * amount for v in r))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def _n(v):
    """Numbers short: one decimal at most."""
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def smooth_path(points, closed):
    """Catmull-Rom through the points as cubic Bezier segments (points in SVG frame)."""
    n = len(points)
    if n < 3:
        return 'M' + ' L'.join(f'{_n(x)} {_n(y)}' for x, y in points) + (' Z' if closed else '')
    out = [f'M{_n(points[0][0])} {_n(points[0][1])}']
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f'C{_n(c1[0])} {_n(c1[1])} {_n(c2[0])} {_n(c2[1])} {_n(p2[0])} {_n(p2[1])}')
    if closed:
        out.append('Z')
    return ' '.join(out)


class Art:
    """One SVG document of `width` x `height` units, drawn in y-up coordinates."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.parts = []
        self.defs = []
        self._ids = 0
        self.bounds = None  # what was drawn, y up: (x0, y0, x1, y1)
        self.view = None

    def _grow(self, x0, y0, x1, y1, pad=0):
        b = (min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad)
        if self.bounds is None:
            self.bounds = b
        else:
            self.bounds = (min(self.bounds[0], b[0]), min(self.bounds[1], b[1]), max(self.bounds[2], b[2]), max(self.bounds[3], b[3]))

    def _grow_points(self, points, pad):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self._grow(min(xs), min(ys), max(xs), max(ys), pad)

    def crop(self, pad=4):
        """Shrink the document to what was drawn (plus `pad`); returns the new origin's offset (y up)."""
        x0, y0, x1, y1 = self.bounds
        x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
        self.view = (x0, self.height - y1, x1 - x0, y1 - y0)
        return x0, y0

    # -- frame -------------------------------------------------------------------------------
    def y(self, y):
        return self.height - y

    def pt(self, p):
        return (p[0], self.height - p[1])

    @staticmethod
    def _style(fill, line, width, opacity=None, cap=None):
        s = f' fill="{fill}"' if fill else ' fill="none"'
        if line:
            s += f' stroke="{line}" stroke-width="{_n(width)}" stroke-linejoin="round"'
            if cap:
                s += f' stroke-linecap="{cap}"'
        if opacity is not None:
            s += f' fill-opacity="{_n(opacity)}"' if fill else f' stroke-opacity="{_n(opacity)}"'
        return s

    def _line_of(self, fill, line):
        if line is False:
            return None
        if line is None:
            return shade(fill) if fill else None
        return line

    # -- shapes ------------------------------------------------------------------------------
    def rect(self, x, y, w, h, fill, line=None, width=6, r=0, opacity=None):
        """A rectangle with its lower-left corner at (x, y)."""
        rr = f' rx="{_n(r)}"' if r else ''
        self._grow(x, y, x + w, y + h, self._pad(fill, line, width))
        self.parts.append(f'<rect x="{_n(x)}" y="{_n(self.y(y + h))}" width="{_n(w)}" height="{_n(h)}"{rr}'
                          f'{self._style(fill, self._line_of(fill, line), width, opacity)}/>')

    def _pad(self, fill, line, width):
        return width / 2 if self._line_of(fill, line) else 0

    def circle(self, cx, cy, r, fill, line=None, width=6, opacity=None):
        self._grow(cx - r, cy - r, cx + r, cy + r, self._pad(fill, line, width))
        self.parts.append(f'<circle cx="{_n(cx)}" cy="{_n(self.y(cy))}" r="{_n(r)}"'
                          f'{self._style(fill, self._line_of(fill, line), width, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, line=None, width=6, opacity=None):
        self._grow(cx - rx, cy - ry, cx + rx, cy + ry, self._pad(fill, line, width))
        self.parts.append(f'<ellipse cx="{_n(cx)}" cy="{_n(self.y(cy))}" rx="{_n(rx)}" ry="{_n(ry)}"'
                          f'{self._style(fill, self._line_of(fill, line), width, opacity)}/>')

    def poly(self, points, fill, line=None, width=6, closed=True, smooth=False, opacity=None, cap=None):
        pts = [self.pt(p) for p in points]
        self._grow_points(points, self._pad(fill, line, width) + (width * 0.2 + 6 if smooth else 0))
        if smooth:
            d = smooth_path(pts, closed)
        else:
            d = 'M' + ' L'.join(f'{_n(x)} {_n(y)}' for x, y in pts) + (' Z' if closed else '')
        self.parts.append(f'<path d="{d}"{self._style(fill, self._line_of(fill, line), width, opacity, cap)}/>')

    def line(self, points, colour, width=6, smooth=False, opacity=None, closed=False):
        """An open stroke through the points, round caps."""
        self.poly(points, None, colour, width, closed=closed, smooth=smooth, opacity=opacity, cap='round')

    def dots(self, centres, r, fill):
        """Many small filled circles as one path (wallpaper, stars, sprinkles)."""
        if not centres:
            return
        self._grow_points(centres, r)
        d = ''.join(f'M{_n(x - r)} {_n(self.y(y))}a{_n(r)} {_n(r)} 0 1 0 {_n(2 * r)} 0a{_n(r)} {_n(r)} 0 1 0 {_n(-2 * r)} 0'
                    for x, y in centres)
        self.parts.append(f'<path d="{d}" fill="{fill}"/>')

    def segments(self, pairs, colour, width=4):
        """Many straight strokes as one path (planks, tiles, stripes)."""
        if not pairs:
            return
        self._grow_points([p for pair in pairs for p in pair], width / 2)
        d = ''.join(f'M{_n(a[0])} {_n(self.y(a[1]))}L{_n(b[0])} {_n(self.y(b[1]))}' for a, b in pairs)
        self.parts.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{_n(width)}" stroke-linecap="round"/>')

    def gradient(self, x, y, w, h, stops, vertical=True):
        """A rectangle filled with a linear gradient; stops from the top (or left) down."""
        self._grow(x, y, x + w, y + h)
        self._ids += 1
        gid = f'g{self._ids}'
        x2, y2 = ('0', '1') if vertical else ('1', '0')
        st = ''.join(f'<stop offset="{_n(o)}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{st}</linearGradient>')
        self.parts.append(f'<rect x="{_n(x)}" y="{_n(self.y(y + h))}" width="{_n(w)}" height="{_n(h)}" fill="url(#{gid})"/>')

    def glow(self, cx, cy, r, colour='#fff3b0', opacity=0.8):
        self._grow(cx - r, cy - r, cx + r, cy + r)
        self._ids += 1
        gid = f'r{self._ids}'
        self.defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="{colour}" stop-opacity="{_n(opacity)}"/>'
                         f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')
        self.parts.append(f'<circle cx="{_n(cx)}" cy="{_n(self.y(cy))}" r="{_n(r)}" fill="url(#{gid})"/>')

    def svg(self):
        defs = f'<defs>{"".join(self.defs)}</defs>\n' if self.defs else ''
        body = '\n'.join(self.parts)
        vx, vy, vw, vh = self.view or (0, 0, self.width, self.height)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{_n(vw)}" height="{_n(vh)}" '
                f'viewBox="{_n(vx)} {_n(vy)} {_n(vw)} {_n(vh)}">\n{defs}{body}\n</svg>\n')

    @property
    def size(self):
        """The document's size as written."""
        return (self.view[2], self.view[3]) if self.view else (self.width, self.height)


def circle_points(cx, cy, r, n=24, ry=None):
    """A circle from its top point, anticlockwise (y up), as a person draws it."""
    ry = r if ry is None else ry
    return [(cx + r * math.sin(-2 * math.pi * i / n), cy + ry * math.cos(2 * math.pi * i / n)) for i in range(n + 1)]
