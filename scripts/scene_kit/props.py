"""Fixed props drawn into a scene's background, in canvas coordinates (y up).

Each takes the Art and a base point (usually the middle of its foot) and a size; a prop that has
a removable part leaves that part out (a house without its roof, a bike without a wheel): the
part is drawn by the thing kinds and shown by the level when it is not the missing one.
"""
import math

from .svg import shade, tint, mix

INK = '#3a2a26'


def tree(a, x, y, s=1.0, kind='round', leaves='#7cc26a'):
    if kind == 'pine':
        a.rect(x - 16 * s, y, 32 * s, 70 * s, '#a86f3a', '#7a4a22', 5)
        for i, k in enumerate((0, 1, 2)):
            w, base = (180 - 40 * k) * s, y + (60 + 90 * k) * s
            a.poly([(x - w / 2, base), (x, base + 160 * s), (x + w / 2, base)], '#4f9a5a', '#2f6a3a', 6)
        return
    if kind == 'palm':
        a.poly([(x - 18 * s, y), (x - 6 * s, y + 420 * s), (x + 10 * s, y + 420 * s), (x + 18 * s, y)], '#c98a4b', '#7a4a22', 6)
        for ang in (-160, -120, -60, -20, 30, 160):
            t = math.radians(ang)
            tip = (x + math.cos(t) * 170 * s, y + 420 * s + math.sin(t) * 90 * s - 40 * s)
            a.poly([(x, y + 430 * s), (tip[0], tip[1]), ((x + tip[0]) / 2, (y + 430 * s + tip[1]) / 2 + 40 * s)], '#6aa84f', '#4f8a3a', 5, smooth=True)
        return
    a.rect(x - 22 * s, y, 44 * s, 200 * s, '#a86f3a', '#7a4a22', 6, r=8)
    for dx, dy, r in ((0, 300, 120), (-90, 240, 90), (90, 240, 90), (0, 200, 90)):
        a.circle(x + dx * s, y + dy * s, r * s, leaves, '#4f8a3a', 6)
    a.circle(x - 30 * s, y + 330 * s, 28 * s, tint(leaves, 0.25), False)


def bush(a, x, y, s=1.0, colour='#7cc26a'):
    for dx, r in ((-50, 50), (50, 50), (0, 66)):
        a.circle(x + dx * s, y + r * 0.8 * s, r * s, colour, '#4f8a3a', 6)


def flowers(a, x0, x1, y, colours=('#f48fb1', '#ffd25a', '#e8553e', '#9b7fd1'), step=70):
    for i, x in enumerate(range(int(x0), int(x1), step)):
        h = 40 + (i * 17) % 30
        a.line([(x, y), (x, y + h)], '#4f8a3a', 5)
        a.circle(x, y + h, 13, colours[i % len(colours)], None, 4)
        a.circle(x, y + h, 5, '#fff6c8', False)


def fence(a, x0, x1, y, h=150, colour='#ffffff'):
    line = '#b9b3a6' if colour == '#ffffff' else shade(colour)
    for x in range(int(x0), int(x1), 60):
        a.poly([(x, y), (x, y + h - 20), (x + 20, y + h), (x + 40, y + h - 20), (x + 40, y)], colour, line, 5)
    a.rect(x0 - 10, y + h * 0.25, x1 - x0 + 20, 18, colour, line, 5)
    a.rect(x0 - 10, y + h * 0.62, x1 - x0 + 20, 18, colour, line, 5)


def house(a, x, y, w=360, h=300, wall='#f5e0b8', door=True, windows=((0.27, 0.62),), door_x=0.62):
    """A house front; the roof is left to the scene (a thing or a prop)."""
    a.rect(x - w / 2, y, w, h, wall, None, 6)
    if door:
        a.rect(x - w / 2 + w * door_x - 45, y, 90, 150, '#c98a4b', '#7a4a22', 6, r=8)
        a.circle(x - w / 2 + w * door_x + 25, y + 75, 7, '#ffd25a', False)
    for wx, wy in windows:
        a.rect(x - w / 2 + w * wx - 50, y + h * wy - 40, 100, 90, '#bfe6f6', '#7a9ab0', 6, r=4)
        a.segments([((x - w / 2 + w * wx, y + h * wy - 40), (x - w / 2 + w * wx, y + h * wy + 50))], '#7a9ab0', 5)


def roof_prop(a, x, y, w, h, colour='#e8553e'):
    a.poly([(x - w / 2, y), (x, y + h), (x + w / 2, y)], colour, None, 6)


def table(a, x, y, w=420, h=220, top='#c98a4b', cloth=None):
    """A table standing on y; its top at y + h."""
    legs = shade(top, 0.15)
    a.rect(x - w / 2 + 24, y, 26, h - 20, legs, None, 5)
    a.rect(x + w / 2 - 50, y, 26, h - 20, legs, None, 5)
    a.rect(x - w / 2, y + h - 26, w, 30, top, None, 6, r=6)
    if cloth:
        a.poly([(x - w / 2 - 10, y + h + 4), (x + w / 2 + 10, y + h + 4), (x + w / 2 + 20, y + h - 80), (x - w / 2 - 20, y + h - 80)], cloth, None, 5)


def chair(a, x, y, colour='#c98a4b', flip=False):
    s = -1 if flip else 1
    a.rect(x - 50, y + 120, 100, 22, colour, None, 5, r=4)
    a.rect(x - 44, y, 16, 124, shade(colour, 0.15), None, 4)
    a.rect(x + 28, y, 16, 124, shade(colour, 0.15), None, 4)
    bx = x + s * 44 - 8
    a.rect(bx - 8, y + 140, 18, 170, colour, None, 5, r=4)


def counter(a, x0, x1, y, h=300, colour='#e3c9a0', top='#f4f1ea'):
    a.rect(x0, y, x1 - x0, h, colour, None, 6)
    n = max(1, int((x1 - x0) // 220))
    for i in range(n):
        dx = x0 + (x1 - x0) * i / n
        a.rect(dx + 16, y + 20, (x1 - x0) / n - 32, h - 70, tint(colour, 0.25), shade(colour, 0.2), 5, r=6)
        a.circle(dx + (x1 - x0) / n / 2, y + h - 80, 8, shade(colour, 0.3), False)
    a.rect(x0 - 14, y + h - 10, x1 - x0 + 28, 34, top, None, 6, r=6)


def wall_shelf(a, x, y, w=360, colour='#c98a4b'):
    a.rect(x - w / 2, y, w, 22, colour, None, 6, r=4)
    for k in (0.15, 0.85):
        a.poly([(x - w / 2 + w * k - 12, y), (x - w / 2 + w * k + 12, y), (x - w / 2 + w * k, y - 36)], shade(colour, 0.1), None, 4)


def jar(a, x, y, h=110, colour='#f48fb1', lid='#e8553e'):
    a.rect(x - 40, y, 80, h, '#e3f2f8', '#9fb6cf', 5, r=14)
    a.rect(x - 34, y + 6, 68, h * 0.6, colour, False, r=10)
    a.rect(x - 44, y + h - 4, 88, 24, lid, None, 5, r=6)


def bottle(a, x, y, h=150, colour='#7cc26a'):
    a.poly([(x - 28, y), (x - 28, y + h * 0.6), (x - 10, y + h * 0.8), (x - 10, y + h), (x + 10, y + h), (x + 10, y + h * 0.8),
            (x + 28, y + h * 0.6), (x + 28, y)], colour, None, 5)


def books(a, x, y, n=5, colours=('#e8553e', '#3f8fd8', '#ffd25a', '#7cc26a', '#9b7fd1', '#f48fb1'), h=130):
    for i in range(n):
        hh = h - (i * 23) % 40
        a.rect(x + i * 38, y, 34, hh, colours[i % len(colours)], None, 5, r=3)
        a.rect(x + i * 38 + 6, y + hh * 0.7, 22, 8, tint(colours[i % len(colours)], 0.5), False)


def plant(a, x, y, s=1.0, pot='#e8853e'):
    a.poly([(x - 50 * s, y + 90 * s), (x + 50 * s, y + 90 * s), (x + 38 * s, y), (x - 38 * s, y)], pot, None, 6)
    for ang in (-50, -20, 10, 40, 70, 100, 130):
        t = math.radians(ang + 20)
        a.ellipse(x + math.cos(t) * 60 * s, y + 110 * s + math.sin(t) * 70 * s, 26 * s, 60 * s, '#7cc26a', '#4f8a3a', 5)


def lamp_post(a, x, y, h=560, colour='#4a4f5c', lit=False):
    a.rect(x - 12, y, 24, h, colour, None, 5)
    a.rect(x - 34, y + h, 68, 26, colour, None, 5, r=6)
    if lit:
        a.glow(x, y + h + 60, 140)
    a.poly([(x - 44, y + h + 26), (x + 44, y + h + 26), (x + 26, y + h + 100), (x - 26, y + h + 100)], '#fff3b0' if lit else '#d5dde6', '#8a97a6', 5)
    a.rect(x - 34, y + h + 100, 68, 18, colour, None, 5, r=6)


def bench(a, x, y, w=320, colour='#c98a4b'):
    a.rect(x - w / 2 + 20, y, 22, 90, '#4a4f5c', None, 4)
    a.rect(x + w / 2 - 42, y, 22, 90, '#4a4f5c', None, 4)
    a.rect(x - w / 2, y + 80, w, 24, colour, None, 5, r=4)
    a.rect(x - w / 2, y + 130, w, 22, colour, None, 5, r=4)
    a.rect(x - w / 2, y + 175, w, 22, colour, None, 5, r=4)


def car(a, x, y, w=360, colour='#3f8fd8', wheels=True):
    h = w * 0.42
    a.poly([(x - w / 2, y + 30), (x - w / 2, y + h * 0.55), (x - w * 0.3, y + h * 0.6), (x - w * 0.18, y + h), (x + w * 0.22, y + h),
            (x + w * 0.34, y + h * 0.6), (x + w / 2, y + h * 0.5), (x + w / 2, y + 30)], colour, None, 6, smooth=False)
    a.poly([(x - w * 0.15, y + h * 0.62), (x - w * 0.1, y + h * 0.92), (x + w * 0.02, y + h * 0.92), (x + w * 0.02, y + h * 0.62)], '#bfe6f6', '#7a9ab0', 4)
    a.poly([(x + w * 0.07, y + h * 0.62), (x + w * 0.07, y + h * 0.92), (x + w * 0.19, y + h * 0.92), (x + w * 0.28, y + h * 0.62)], '#bfe6f6', '#7a9ab0', 4)
    a.circle(x + w * 0.46, y + h * 0.42, 12, '#ffe89a', False)
    if wheels:
        for dx in (-0.28, 0.28):
            a.circle(x + w * dx, y + 30, w * 0.11, '#3a3a44', '#22222a', 5)
            a.circle(x + w * dx, y + 30, w * 0.05, '#b8c2cc', False)


def bus(a, x, y, w=620, colour='#ffc233', wheels=(True, True), windows=True):
    h = 270
    a.rect(x - w / 2, y + 36, w, h, colour, None, 6, r=26)
    if windows:
        for i in range(4):
            a.rect(x - w / 2 + 40 + i * 130, y + h - 90, 110, 90, '#bfe6f6', '#7a9ab0', 5, r=8)
    a.rect(x - w / 2, y + 96, w, 20, shade(colour, 0.15), False)
    for dx, on in zip((-0.3, 0.3), wheels):
        if on:
            a.circle(x + w * dx, y + 40, 48, '#3a3a44', '#22222a', 5)
            a.circle(x + w * dx, y + 40, 20, '#b8c2cc', False)


def bicycle(a, x, y, colour='#e8553e', front=True, back=True, r=90):
    bx, fx = x - 150, x + 150
    if back:
        a.circle(bx, y + r, r - 7, None, '#3a3a44', 14)
    if front:
        a.circle(fx, y + r, r - 7, None, '#3a3a44', 14)
    a.line([(bx, y + r), (x - 20, y + r), (x + 60, y + r + 130), (x - 60, y + r + 130), (bx, y + r)], colour, 12)
    a.line([(x - 20, y + r), (x - 70, y + r + 160)], colour, 12)
    a.line([(fx, y + r), (x + 70, y + r + 180)], colour, 12)
    a.rect(x - 110, y + r + 158, 80, 18, INK, False, r=8)
    a.line([(x + 70, y + r + 180), (x + 40, y + r + 200)], INK, 10)


def boat(a, x, y, w=460, colour='#e8553e', mast=True, mast_h=520):
    a.poly([(x - w / 2, y + 130), (x + w / 2, y + 130), (x + w * 0.36, y), (x - w * 0.36, y)], colour, None, 6)
    a.rect(x - w / 2, y + 100, w, 30, '#ffffff', '#9fb6cf', 5)
    if mast:
        a.rect(x - 10, y + 130, 20, mast_h, '#a86f3a', '#7a4a22', 5)


def sun(a, x, y, r=90):
    a.glow(x, y, r * 1.6)
    a.circle(x, y, r, '#ffd25a', '#c99a1c', 6)


def moon(a, x, y, r=70):
    a.glow(x, y, r * 1.6, '#fff4c2', 0.5)
    a.circle(x, y, r, '#fff1b8', '#d8c27a', 6)


def rock(a, x, y, w=160, colour='#b5ad9f'):
    a.poly([(x - w / 2, y), (x - w * 0.42, y + w * 0.35), (x - w * 0.1, y + w * 0.5), (x + w * 0.3, y + w * 0.42), (x + w / 2, y)], colour, None, 6, smooth=True)


def mountain_range(a, y, colour='#a6b4cc', peaks=((150, 420), (460, 560), (820, 460)), snow=True):
    for x, h in peaks:
        a.poly([(x - h * 0.8, y), (x, y + h), (x + h * 0.8, y)], colour, shade(colour, 0.2), 6)
        if snow:
            a.poly([(x, y + h), (x - h * 0.2, y + h * 0.75), (x - h * 0.05, y + h * 0.8), (x + h * 0.08, y + h * 0.72), (x + h * 0.2, y + h * 0.75)], '#ffffff', False)


def window_frame(a, x, y, w=300, h=260, view='sky', frame='#f5f0e6'):
    """A fixed window (its bottom-left corner at x, y)."""
    a.rect(x, y, w, h, frame, '#a89c86', 6, r=6)
    colours = {'sky': '#bfe6f6', 'night': '#3a4f86', 'snow': '#dcecf5', 'dusk': '#ffd3a0'}
    a.rect(x + 18, y + 18, w - 36, h - 36, colours[view], False)
    if view == 'night':
        a.circle(x + w * 0.7, y + h * 0.66, 26, '#fff1b8', False)
    a.segments([((x + w / 2, y + 18), (x + w / 2, y + h - 18)), ((x + 18, y + h / 2), (x + w - 18, y + h / 2))], frame, 14)
    a.rect(x - 14, y - 14, w + 28, 22, frame, '#a89c86', 5, r=4)


def curtain(a, x, y, w, h, colour='#e8553e'):
    a.poly([(x, y), (x, y + h), (x + w, y + h), (x + w * 0.6, y + h * 0.5), (x + w * 0.4, y)], colour, None, 6, smooth=False)


def rug(a, x, y, w, h, colour='#e8553e'):
    a.ellipse(x, y, w / 2, h / 2, colour, None, 6)
    a.ellipse(x, y, w / 2 - 26, h / 2 - 18, None, tint(colour, 0.4), 6)


def sofa(a, x, y, w=460, colour='#9b7fd1'):
    a.rect(x - w / 2 + 30, y + 60, w - 60, 210, colour, None, 6, r=30)
    a.rect(x - w / 2, y, 70, 200, colour, None, 6, r=24)
    a.rect(x + w / 2 - 70, y, 70, 200, colour, None, 6, r=24)
    a.rect(x - w / 2 + 60, y + 20, w - 120, 110, tint(colour, 0.2), None, 6, r=20)


def bed(a, x, y, w=520, colour='#3f8fd8', pillow=True):
    a.rect(x - w / 2, y, 30, 300, '#c98a4b', '#7a4a22', 6, r=8)
    a.rect(x + w / 2 - 30, y, 30, 200, '#c98a4b', '#7a4a22', 6, r=8)
    a.rect(x - w / 2 + 20, y + 60, w - 40, 90, '#fffaf0', '#c9b89a', 6, r=14)
    a.rect(x - w / 2 + 140, y + 70, w - 160, 110, colour, None, 6, r=20)
    if pillow:
        a.rect(x - w / 2 + 40, y + 150, 110, 60, '#ffffff', '#c9b89a', 5, r=20)


def cupboard(a, x, y, w=260, h=420, colour='#c98a4b'):
    a.rect(x - w / 2, y, w, h, colour, None, 6, r=8)
    a.line([(x, y + 10), (x, y + h - 10)], shade(colour), 5)
    a.dots([(x - 18, y + h / 2), (x + 18, y + h / 2)], 8, '#ffd25a')


def easel(a, x, y, h=520):
    a.line([(x - 120, y), (x, y + h)], '#a86f3a', 18)
    a.line([(x + 120, y), (x, y + h)], '#a86f3a', 18)
    a.line([(x, y), (x, y + h)], '#8a5a2e', 14)
    a.rect(x - 150, y + h * 0.33, 300, 20, '#a86f3a', '#7a4a22', 5)


def desk(a, x, y, w=480, colour='#c98a4b'):
    a.rect(x - w / 2, y, 40, 250, shade(colour, 0.1), None, 5)
    a.rect(x + w / 2 - 140, y, 140, 250, colour, None, 6)
    a.rect(x + w / 2 - 120, y + 150, 100, 70, tint(colour, 0.2), shade(colour), 4, r=6)
    a.rect(x - w / 2 - 10, y + 250, w + 20, 28, colour, None, 6, r=6)


def stool(a, x, y, colour='#e8553e'):
    a.rect(x - 14, y, 28, 160, '#9aa6b2', None, 4)
    a.ellipse(x, y + 170, 70, 22, colour, None, 5)


def counter_top(a, x0, x1, y, colour='#f4f1ea'):
    a.rect(x0, y - 24, x1 - x0, 28, colour, None, 6, r=6)


def fish(a, x, y, s=1.0, colour='#f5873a', flip=False):
    d = -1 if flip else 1
    a.poly([(x - d * 50 * s, y), (x - d * 90 * s, y + 34 * s), (x - d * 90 * s, y - 34 * s)], colour, None, 5)
    a.ellipse(x, y, 60 * s, 38 * s, colour, None, 5)
    a.circle(x + d * 30 * s, y + 8 * s, 7 * s, INK, False)


def duck(a, x, y, s=1.0, flip=False):
    d = -1 if flip else 1
    a.ellipse(x, y + 36 * s, 70 * s, 40 * s, '#ffd25a', '#c99a1c', 5)
    a.circle(x + d * 48 * s, y + 90 * s, 32 * s, '#ffd25a', '#c99a1c', 5)
    a.poly([(x + d * 76 * s, y + 92 * s), (x + d * 108 * s, y + 84 * s), (x + d * 76 * s, y + 76 * s)], '#f5873a', '#c9602a', 4)
    a.circle(x + d * 56 * s, y + 100 * s, 5 * s, INK, False)


def sheep(a, x, y, s=1.0, flip=False):
    d = -1 if flip else 1
    for dx in (-40, 40):
        a.rect(x + dx * s - 8 * s, y, 16 * s, 60 * s, '#4a4f5c', None, 4)
    for dx, dy in ((-50, 90), (0, 110), (50, 90), (-25, 70), (25, 70)):
        a.circle(x + dx * s, y + dy * s, 42 * s, '#ffffff', '#b9c7d3', 5)
    a.ellipse(x + d * 90 * s, y + 110 * s, 30 * s, 36 * s, '#4a4f5c', None, 4)
    a.circle(x + d * 100 * s, y + 118 * s, 5 * s, '#ffffff', False)


def pig(a, x, y, s=1.0, flip=False):
    d = -1 if flip else 1
    for dx in (-45, 35):
        a.rect(x + dx * s - 10 * s, y, 20 * s, 50 * s, '#f09aa8', '#c2577f', 4)
    a.ellipse(x, y + 90 * s, 95 * s, 60 * s, '#f7b3be', '#c2577f', 5)
    a.circle(x + d * 90 * s, y + 110 * s, 42 * s, '#f7b3be', '#c2577f', 5)
    a.ellipse(x + d * 122 * s, y + 104 * s, 16 * s, 20 * s, '#f09aa8', '#c2577f', 4)
    a.circle(x + d * 98 * s, y + 126 * s, 6 * s, INK, False)


def cow(a, x, y, s=1.0, flip=False):
    d = -1 if flip else 1
    for dx in (-70, -40, 40, 70):
        a.rect(x + dx * s - 10 * s, y, 20 * s, 90 * s, '#ffffff', '#9aa6b2', 4)
    a.rect(x - 110 * s, y + 80 * s, 220 * s, 130 * s, '#ffffff', '#9aa6b2', 6, r=50 * s)
    a.ellipse(x - 30 * s, y + 150 * s, 40 * s, 30 * s, '#3a3a44', False)
    a.ellipse(x + 50 * s, y + 120 * s, 28 * s, 22 * s, '#3a3a44', False)
    a.ellipse(x + d * 140 * s, y + 190 * s, 50 * s, 56 * s, '#ffffff', '#9aa6b2', 5)
    a.ellipse(x + d * 150 * s, y + 160 * s, 36 * s, 24 * s, '#f7b3be', '#c2577f', 4)
    a.circle(x + d * 134 * s, y + 206 * s, 6 * s, INK, False)


def chicken(a, x, y, s=1.0, flip=False):
    d = -1 if flip else 1
    a.line([(x - 10 * s, y), (x - 10 * s, y + 40 * s)], '#f5a742', 6)
    a.line([(x + 14 * s, y), (x + 14 * s, y + 40 * s)], '#f5a742', 6)
    a.ellipse(x, y + 80 * s, 60 * s, 48 * s, '#ffffff', '#b9c7d3', 5)
    a.circle(x + d * 44 * s, y + 130 * s, 28 * s, '#ffffff', '#b9c7d3', 5)
    a.poly([(x + d * 40 * s, y + 156 * s), (x + d * 50 * s, y + 176 * s), (x + d * 60 * s, y + 154 * s)], '#e8553e', None, 4)
    a.poly([(x + d * 70 * s, y + 134 * s), (x + d * 90 * s, y + 126 * s), (x + d * 70 * s, y + 118 * s)], '#f5a742', None, 4)
    a.circle(x + d * 52 * s, y + 138 * s, 5 * s, INK, False)


def frog(a, x, y, s=1.0):
    a.ellipse(x, y + 40 * s, 70 * s, 44 * s, '#7cc26a', '#4f8a3a', 5)
    for dx in (-30, 30):
        a.circle(x + dx * s, y + 84 * s, 20 * s, '#7cc26a', '#4f8a3a', 5)
        a.circle(x + dx * s, y + 86 * s, 9 * s, INK, False)
    a.line([(x - 26 * s, y + 40 * s), (x, y + 30 * s), (x + 26 * s, y + 40 * s)], '#4f8a3a', 5, smooth=True)


def penguin(a, x, y, s=1.0):
    a.ellipse(x, y + 110 * s, 70 * s, 110 * s, '#3a3f4b', '#22262e', 5)
    a.ellipse(x, y + 96 * s, 48 * s, 84 * s, '#ffffff', False)
    a.dots([(x - 18 * s, y + 172 * s), (x + 18 * s, y + 172 * s)], 7 * s, INK)
    a.poly([(x - 14 * s, y + 156 * s), (x + 14 * s, y + 156 * s), (x, y + 136 * s)], '#f5a742', None, 4)
    a.ellipse(x - 30 * s, y + 6 * s, 26 * s, 10 * s, '#f5a742', False)
    a.ellipse(x + 30 * s, y + 6 * s, 26 * s, 10 * s, '#f5a742', False)


def owl(a, x, y, s=1.0):
    a.ellipse(x, y + 80 * s, 60 * s, 80 * s, '#a86f3a', '#7a4a22', 5)
    a.ellipse(x, y + 66 * s, 40 * s, 50 * s, '#e3c49a', False)
    for dx in (-24, 24):
        a.circle(x + dx * s, y + 120 * s, 20 * s, '#ffffff', '#7a4a22', 4)
        a.circle(x + dx * s, y + 120 * s, 9 * s, INK, False)
    a.poly([(x - 8 * s, y + 104 * s), (x + 8 * s, y + 104 * s), (x, y + 90 * s)], '#f5a742', None, 3)


def rabbit(a, x, y, s=1.0):
    for dx in (-18, 18):
        a.ellipse(x + dx * s, y + 190 * s, 14 * s, 50 * s, '#ffffff', '#b9c7d3', 5)
    a.ellipse(x, y + 60 * s, 58 * s, 60 * s, '#ffffff', '#b9c7d3', 5)
    a.circle(x, y + 130 * s, 42 * s, '#ffffff', '#b9c7d3', 5)
    a.dots([(x - 15 * s, y + 138 * s), (x + 15 * s, y + 138 * s)], 6 * s, INK)
    a.circle(x, y + 122 * s, 6 * s, '#f48fb1', False)


def bee(a, x, y, s=1.0):
    a.ellipse(x - 10 * s, y + 30 * s, 24 * s, 30 * s, '#e3f2f8', '#9fb6cf', 4)
    a.ellipse(x + 16 * s, y + 30 * s, 24 * s, 30 * s, '#e3f2f8', '#9fb6cf', 4)
    a.ellipse(x, y, 40 * s, 28 * s, '#ffd25a', '#c99a1c', 4)
    a.segments([((x - 10 * s, y - 24 * s), (x - 10 * s, y + 24 * s)), ((x + 10 * s, y - 24 * s), (x + 10 * s, y + 24 * s))], INK, 7 * s)


def butterfly(a, x, y, s=1.0, colour='#f48fb1'):
    for d in (-1, 1):
        a.ellipse(x + d * 30 * s, y + 24 * s, 30 * s, 36 * s, colour, None, 4)
        a.ellipse(x + d * 24 * s, y - 22 * s, 22 * s, 24 * s, tint(colour, 0.3), shade(colour), 4)
    a.rect(x - 6 * s, y - 40 * s, 12 * s, 90 * s, INK, False, r=6 * s)


def mouse(a, x, y, s=1.0, flip=False):
    d = -1 if flip else 1
    a.line([(x - d * 50 * s, y + 20 * s), (x - d * 90 * s, y + 30 * s), (x - d * 110 * s, y + 10 * s)], '#b9b3c6', 5, smooth=True)
    a.ellipse(x, y + 30 * s, 56 * s, 34 * s, '#b9b3c6', '#7d7890', 5)
    a.circle(x + d * 34 * s, y + 64 * s, 20 * s, '#d6d1e0', '#7d7890', 4)
    a.circle(x + d * 58 * s, y + 36 * s, 5 * s, INK, False)


def tent_prop(a, x, y, w=340, h=280, colour='#3f8fd8'):
    a.poly([(x - w / 2, y), (x, y + h), (x + w / 2, y)], colour, None, 6)
    a.poly([(x, y + h * 0.7), (x - w * 0.14, y), (x + w * 0.14, y)], shade(colour, 0.3), False)


def campfire(a, x, y, lit=True):
    a.line([(x - 60, y), (x + 60, y + 30)], '#7a4a22', 16)
    a.line([(x + 60, y), (x - 60, y + 30)], '#8a5a2e', 16)
    if lit:
        a.glow(x, y + 60, 120)
        a.poly([(x, y + 150), (x - 44, y + 50), (x, y + 14), (x + 44, y + 50)], '#ffb84a', '#e07a1c', 5, smooth=True)
        a.poly([(x, y + 100), (x - 20, y + 46), (x, y + 26), (x + 20, y + 46)], '#ffe89a', False, smooth=True)


def signpost_board(a, x, y, h=300, colour='#c98a4b'):
    a.rect(x - 12, y, 24, h, shade(colour, 0.1), None, 5)
    a.poly([(x - 110, y + h - 40), (x + 90, y + h - 40), (x + 130, y + h - 80), (x + 90, y + h - 120), (x - 110, y + h - 120)], colour, None, 6)


def star_dots(a, pts, r=6):
    a.dots(pts, r, '#fff4c2')


def pot(a, x, y, w=140, colour='#e8853e'):
    a.poly([(x - w / 2, y + w * 0.7), (x + w / 2, y + w * 0.7), (x + w * 0.38, y), (x - w * 0.38, y)], colour, None, 6)
    a.rect(x - w / 2 - 8, y + w * 0.62, w + 16, w * 0.16, tint(colour, 0.15), shade(colour), 5, r=4)


def wave_lines(a, x0, x1, y, colour='#bfe6f6', n=4, step=60):
    for i in range(n):
        x = x0 + (x1 - x0) * i / max(1, n - 1)
        a.line([(x - 40, y + (i % 2) * step), (x - 15, y + 14 + (i % 2) * step), (x + 10, y + (i % 2) * step), (x + 35, y + 14 + (i % 2) * step)], colour, 6, smooth=True)


def stall(a, x, y, w=520, colour='#e8553e', h=320):
    """A market stall: counter and posts; the awning is up to the scene."""
    a.rect(x - w / 2, y, w, 170, '#c98a4b', '#7a4a22', 6)
    a.rect(x - w / 2 - 10, y + 160, w + 20, 24, '#a86f3a', '#7a4a22', 5)
    a.rect(x - w / 2 + 10, y + 180, 20, h, '#a86f3a', '#7a4a22', 5)
    a.rect(x + w / 2 - 30, y + 180, 20, h, '#a86f3a', '#7a4a22', 5)


def awning(a, x, y, w=560, colour='#e8553e'):
    n = 7
    for i in range(n):
        c = colour if i % 2 == 0 else '#ffffff'
        x0 = x - w / 2 + w * i / n
        a.poly([(x0, y), (x0 + w / n, y), (x0 + w / n, y + 90), (x0, y + 90)], c, None, 5)
        a.poly([(x0, y), (x0 + w / n / 2, y - 30), (x0 + w / n, y)], c, None, 5, smooth=False)


def train_car(a, x, y, w=420, colour='#e8553e', windows=2, wheels=True):
    a.rect(x - w / 2, y + 50, w, 240, colour, None, 6, r=16)
    for i in range(windows):
        a.rect(x - w / 2 + 40 + i * (w - 80) / windows, y + 150, (w - 80) / windows - 30, 100, '#bfe6f6', '#7a9ab0', 5, r=8)
    if wheels:
        for dx in (-0.3, 0.3):
            a.circle(x + w * dx, y + 50, 44, '#3a3a44', '#22222a', 5)
            a.circle(x + w * dx, y + 50, 16, '#b8c2cc', False)


def rails(a, x0, x1, y):
    a.rect(x0, y - 20, x1 - x0, 20, '#8a8f99', '#5d626b', 4)
    a.segments([((x, y - 34), (x, y - 4)) for x in range(int(x0) + 20, int(x1), 70)], '#a86f3a', 18)


def platform(a, x0, x1, y, h=120, colour='#c9c2b6'):
    a.rect(x0, y - h, x1 - x0, h, colour, None, 6)
    a.rect(x0, y - 20, x1 - x0, 20, '#ffd25a', '#c99a1c', 4)


def crate_stack(a, x, y, n=2, s=120, colour='#c98a4b'):
    for i in range(n):
        a.rect(x - s / 2 + (i % 2) * 20, y + i * s, s, s, colour, '#7a4a22', 6)
        a.line([(x - s / 2 + (i % 2) * 20 + 10, y + i * s + 10), (x + s / 2 + (i % 2) * 20 - 10, y + (i + 1) * s - 10)], '#a86f3a', 8)


def lighthouse_tower(a, x, y, h=700):
    a.poly([(x - 90, y), (x - 60, y + h), (x + 60, y + h), (x + 90, y)], '#ffffff', '#b9b3a6', 6)
    for k in (0.2, 0.55):
        a.poly([(x - 90 + 30 * k, y + h * k), (x - 90 + 30 * (k + 0.17), y + h * (k + 0.17)), (x + 90 - 30 * (k + 0.17), y + h * (k + 0.17)), (x + 90 - 30 * k, y + h * k)], '#e8553e', False)
