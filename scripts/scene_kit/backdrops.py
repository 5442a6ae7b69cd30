"""Full-canvas backdrops: skies, grounds, rooms, the sea bed and space.

Every backdrop bleeds to all four edges of the 1080 x 1920 canvas (the HUD covers the top and
the bottom, so sky and ground continue under it). Colours follow docs/art-style.md.
"""
import random

from .svg import Art, shade, tint, mix

W, H = 1080, 1920

SKIES = {
    'day': ('#8fd3f4', '#e3f5fb'),
    'dusk': ('#ffb36b', '#ffe6b8'),
    'sunset': ('#f49a7a', '#ffe0b0'),
    'night': ('#1c2a55', '#4a5f9a'),
    'grey': ('#a9b8c6', '#dfe6ec'),
    'space': ('#141c3a', '#2c3a6e'),
    'snowy': ('#b9d6ea', '#f1f7fb'),
}

GROUNDS = {
    'grass': ('#8cc96b', '#4f8a3a', '#6aa84f'),
    'sand': ('#f3d9a4', '#c9a86a', '#e3c48a'),
    'snow': ('#f4f8fc', '#b9cde0', '#dbe7f2'),
    'dirt': ('#d9a066', '#8a5a2e', '#c98f5a'),
    'road': ('#8a8f99', '#5d626b', '#9aa0a9'),
    'moon': ('#c9ccd6', '#8a8f9e', '#b3b7c4'),
    'stone': ('#c9c2b6', '#8f887c', '#b5ad9f'),
}


def sky(a, kind='day', clouds=3, seed=1):
    top, bottom = SKIES[kind]
    a.gradient(0, 0, W, H, [(0, top), (1, bottom)])
    rng = random.Random(seed)
    if kind in ('night', 'space'):
        a.dots([(rng.uniform(0, W), rng.uniform(900, H)) for _ in range(60)], 3, '#fff4c2')
        a.dots([(rng.uniform(0, W), rng.uniform(1100, H)) for _ in range(14)], 5, '#fff4c2')
        return
    cloud_fill, cloud_line = ('#fff1dc', '#e8b886') if kind in ('dusk', 'sunset') else ('#ffffff', '#b9d9ea')
    for i in range(clouds):
        x = rng.uniform(80, W - 180) if clouds > 1 else rng.uniform(200, 700)
        y = rng.uniform(1480, 1820) if i % 2 == 0 else rng.uniform(1250, 1480)
        cloud(a, x, y, rng.uniform(0.7, 1.1), cloud_fill, cloud_line)


def cloud(a, x, y, s=1.0, fill='#ffffff', line='#b9d9ea'):
    pts = [(x - 90 * s, y), (x - 96 * s, y + 40 * s), (x - 50 * s, y + 52 * s), (x - 30 * s, y + 92 * s), (x + 20 * s, y + 96 * s),
           (x + 50 * s, y + 64 * s), (x + 96 * s, y + 66 * s), (x + 104 * s, y + 20 * s), (x + 80 * s, y)]
    a.poly(pts, fill, line, 5, smooth=True)


def hills(a, y, colour='#b5dd8f', seed=2, height=120):
    rng = random.Random(seed)
    pts = [(-20, y - 200)]
    for i in range(7):
        x = -20 + i * 190
        pts.append((x, y + rng.uniform(0.3, 1.0) * height))
    pts += [(W + 20, y + height * 0.5), (W + 20, y - 200)]
    a.poly(pts, colour, shade(colour, 0.2), 6, smooth=True)


def ground(a, y, kind='grass', tufts=True, seed=3):
    fill, line, detail = GROUNDS[kind]
    a.rect(-10, -10, W + 20, y + 10, fill, line, 6)
    rng = random.Random(seed)
    if tufts and kind in ('grass', 'sand', 'snow', 'dirt', 'moon'):
        for _ in range(9):
            x, yy = rng.uniform(40, W - 40), rng.uniform(340, y - 40)
            if kind == 'grass':
                a.line([(x - 12, yy), (x - 6, yy + 22), (x, yy), (x + 6, yy + 24), (x + 12, yy)], detail, 5)
            elif kind == 'moon':
                a.ellipse(x, yy, 40, 14, detail, False)
            else:
                a.ellipse(x, yy, 26, 8, detail, False)


def outdoor(kind='day', ground_y=640, ground_kind='grass', hill=True, clouds=3, seed=1, hill_colour=None):
    a = Art(W, H)
    sky(a, kind, clouds, seed)
    if hill:
        colour = hill_colour or {'night': '#3d5a6a', 'dusk': '#c9b27a', 'sunset': '#c9a27a'}.get(kind, '#b5dd8f')
        if ground_kind == 'snow':
            colour = '#e3edf6'
        elif ground_kind == 'sand':
            colour = hill_colour or '#ead09a'
        hills(a, ground_y + 40, colour, seed + 1)
    ground(a, ground_y, ground_kind, seed=seed + 2)
    return a


def sea(a, y, colour='#5bb8e0', seed=4):
    a.rect(-10, -10, W + 20, y + 10, colour, shade(colour, 0.2), 6)
    rng = random.Random(seed)
    for _ in range(7):
        x, yy = rng.uniform(40, W - 120), rng.uniform(340, y - 30)
        a.line([(x, yy), (x + 25, yy + 14), (x + 50, yy), (x + 75, yy + 14), (x + 100, yy)], '#bfe6f6', 6, smooth=True)


def room(wall='#f6e7c8', floor_y=560, floor='wood', pattern='stripes', seed=5):
    a = Art(W, H)
    a.rect(-10, -10, W + 20, H + 20, wall, False)
    detail = shade(wall, 0.07)
    if pattern == 'stripes':
        for x in range(0, W + 80, 120):
            a.rect(x, floor_y, 50, H - floor_y, detail, False)
    elif pattern == 'dots':
        a.dots([(x + (35 if (y // 70) % 2 else 0), y) for x in range(30, W, 70) for y in range(floor_y + 40, H, 70)], 6, detail)
    elif pattern == 'tiles':
        a.segments([((0, y), (W, y)) for y in range(floor_y, H, 90)] + [((x, floor_y), (x, H)) for x in range(0, W, 90)], detail, 4)
    elif pattern == 'bricks':
        rows = []
        for i, y in enumerate(range(floor_y, H, 60)):
            rows.append(((0, y), (W, y)))
            rows += [((x + (60 if i % 2 else 0), y), (x + (60 if i % 2 else 0), y + 60)) for x in range(0, W, 120)]
        a.segments(rows, detail, 4)
    elif pattern == 'planks':
        a.segments([((x, floor_y), (x, H)) for x in range(0, W, 90)], detail, 5)
    if floor == 'wood':
        a.rect(-10, -10, W + 20, floor_y + 10, '#d9a066', '#8a5a2e', 6)
        a.segments([((0, y), (W, y)) for y in range(floor_y - 70, 0, -80)], '#c98f5a', 5)
    elif floor == 'tiles':
        a.rect(-10, -10, W + 20, floor_y + 10, '#e6e9ee', '#9aa6b2', 6)
        a.segments([((0, y), (W, y)) for y in range(floor_y - 90, 0, -90)] + [((x, 0), (x, floor_y)) for x in range(90, W, 120)], '#c7cdd6', 4)
    elif floor == 'carpet':
        a.rect(-10, -10, W + 20, floor_y + 10, '#b7a4d8', '#6f5a9a', 6)
    elif floor == 'check':
        a.rect(-10, -10, W + 20, floor_y + 10, '#f4f1ea', '#9aa6b2', 6)
        for i, y in enumerate(range(floor_y - 90, -90, -90)):
            for j, x in enumerate(range(0, W, 90)):
                if (i + j) % 2:
                    a.rect(x, y, 90, 90, '#3f4a5c', False)
    a.rect(-10, floor_y - 8, W + 20, 30, tint(shade(wall, 0.3), 0.2), shade(wall, 0.45), 5)
    return a


def underwater(seed=6, floor_y=560):
    a = Art(W, H)
    a.gradient(0, 0, W, H, [(0, '#7fd0f0'), (0.55, '#3fa0d4'), (1, '#2a7bb8')])
    rng = random.Random(seed)
    for _ in range(5):
        x = rng.uniform(100, W - 100)
        a.poly([(x - 60, H), (x + 40, H), (x + 180, 700), (x + 120, 700)], '#bfe6f6', False, opacity=0.12)
    a.dots([(rng.uniform(40, W - 40), rng.uniform(700, 1800)) for _ in range(20)], 7, '#d8f1fb')
    a.rect(-10, -10, W + 20, floor_y + 10, '#f3d9a4', '#c9a86a', 6)
    for _ in range(8):
        x = rng.uniform(30, W - 30)
        h = rng.uniform(160, 320)
        pts = [(x + (12 if i % 2 else -12), floor_y - 20 + h * i / 6) for i in range(7)]
        a.line(pts, '#4f9a5a', 14, smooth=True)
    return a


def space(seed=7, ground_y=520):
    a = Art(W, H)
    sky(a, 'space', 0, seed)
    a.rect(-10, -10, W + 20, ground_y + 10, '#c9ccd6', '#8a8f9e', 6)
    rng = random.Random(seed)
    for _ in range(6):
        x, y = rng.uniform(60, W - 60), rng.uniform(340, ground_y - 60)
        a.ellipse(x, y, rng.uniform(30, 70), rng.uniform(10, 20), '#b3b7c4', '#8a8f9e', 4)
    return a
