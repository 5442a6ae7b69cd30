#!/usr/bin/env python3
"""Writes the variation levels Level61 ... Level430 from the hand-made themes Level1 ... Level60.

Each written level is a small template file: `base` names a theme level and `overrides` say what
differs. The files are the source of truth and are committed; this script is how they were made
and how to remake them after a theme changed:

    python3 scripts/gen-levels.py [--assets assets] [--ease scripts/level-ease.json]

A variation combines (docs/levels.md, "Variations"):
- the scene mirrored (the level root's x scale negative: art, characters, target and hint path
  all follow, so the level stays solvable by construction);
- a zoom of 1.06 ... 1.16 about a point chosen so that the target stays in the open middle of the
  screen and the characters stay clear of the HUD (this also moves the target);
- a colour mood for the background art (sunset, autumn, winter, dusk, golden, pastel, spring),
  made by recolouring the background drawing's own colours;
- night, with or without the bright result;
- the difficulty of its place in the game: `MultiScoreSize` and the target's size tighten as the
  level number grows (never below the hint path's own box).

`--ease FILE` (a JSON object level name -> ease steps) relaxes single levels that failed
`check-levels`: each step takes back part of the size and target tightening.
"""
import argparse
import colorsys
import json
import os
import random
import re

FIRST, LAST = 61, 430
LEVELS = 'Prefabs/LevelPuzzle/Levels'
# The hand-made scenes: the first 60 levels, and themes that are no level of their own (their first
# use in the order shows them as drawn).
THEMES = [f'{LEVELS}/Level{n}' for n in range(1, 61)] + [
    f'Prefabs/LevelPuzzle/Themes/{name}' for name in ('Igloo', 'Clothesline', 'Nest', 'Caterpillar', 'Carving')]
CANVAS_W, CANVAS_H = 1080, 1920
SAFE_BOTTOM, SAFE_TOP = 330, 1630


# The variations a theme's reuses draw from, each once; the table is rotated per theme so that
# neighbouring levels do not all show the same kind of change.
VARIANTS = [
    {'mirror': True, 'mood': 'sunset'},
    {'mirror': False, 'zoom': 1.10, 'mood': 'autumn'},
    {'mirror': True, 'zoom': 1.06, 'night': 'bright'},
    {'mirror': False, 'zoom': 1.16, 'mood': 'golden'},
    {'mirror': True, 'mood': 'winter', 'zoom': 1.10},
    {'mirror': False, 'night': 'dark', 'zoom': 1.08, 'mood': 'pastel'},
    {'mirror': True, 'zoom': 1.14, 'mood': 'spring'},
    {'mirror': False, 'mood': 'dusk', 'zoom': 1.04},
    {'mirror': False},  # as drawn: the first use of a theme that is no level of its own
]


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) / 255 for i in (1, 3, 5))


def rgb_hex(c):
    return '#' + ''.join(f'{max(0, min(255, round(v * 255))):02x}' for v in c)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def mood_colour(colour, mood):
    """One background colour in a mood; outlines keep their relation to fills because every colour
    goes through the same mapping."""
    rgb = hex_rgb(colour)
    h, l, s = colorsys.rgb_to_hls(*rgb)
    hue = h * 360
    sky = 175 <= hue <= 235 and s > 0.25 and l > 0.45
    green = 65 <= hue <= 170 and s > 0.15
    if mood == 'sunset':
        if sky:
            t = (l - 0.45) / 0.55
            return rgb_hex(mix((0.98, 0.62, 0.50), (1.0, 0.86, 0.70), t))
        return rgb_hex(mix(rgb, (1.0, 0.70, 0.50), 0.16))
    if mood == 'autumn':
        if green:
            return rgb_hex(colorsys.hls_to_rgb((28 + (hue - 65) * 0.12) / 360, l, min(1, s * 1.1)))
        return rgb_hex(mix(rgb, (0.95, 0.80, 0.55), 0.08))
    if mood == 'winter':
        if green:
            return rgb_hex(mix((0.93, 0.96, 1.0), (0.72, 0.80, 0.90), max(0, 0.7 - l) * 1.6))
        if sky:
            return rgb_hex(mix(rgb, (0.80, 0.86, 0.92), 0.55))
        return rgb_hex(mix(rgb, (0.85, 0.90, 1.0), 0.12))
    if mood == 'dusk':
        if sky:
            t = (l - 0.45) / 0.55
            return rgb_hex(mix((0.55, 0.45, 0.78), (0.98, 0.72, 0.74), t))
        return rgb_hex(mix(rgb, (0.62, 0.45, 0.70), 0.12))
    if mood == 'night':
        # The shell's night overlay goes over this: a dark sky and cool, dimmed ground.
        if sky:
            t = (l - 0.45) / 0.55
            return rgb_hex(mix((0.10, 0.14, 0.32), (0.22, 0.28, 0.50), t))
        return rgb_hex(mix(rgb, (0.22, 0.26, 0.45), 0.30))
    if mood == 'golden':
        return rgb_hex(mix(rgb, (rgb[0] * 1.02, rgb[1] * 0.9, rgb[2] * 0.62), 0.6))
    if mood == 'pastel':
        return rgb_hex(mix(rgb, (1, 1, 1), 0.22))
    if mood == 'spring':
        if green:
            return rgb_hex(colorsys.hls_to_rgb(max(70, hue - 18) / 360, min(0.85, l * 1.05), min(1, s * 1.25)))
        if sky:
            return rgb_hex(colorsys.hls_to_rgb(195 / 360, min(0.9, l * 1.04), s))
        return rgb_hex(mix(rgb, (1.0, 0.95, 0.85), 0.06))
    raise ValueError(mood)


def node_list(root, prefix=''):
    for child in root.get('children', []):
        path = prefix + child['name']
        yield path, child
        yield from node_list(child, path + '/')


def component(node, kind):
    for c in node.get('components', []):
        if c['type'] == kind:
            return c
    return None


class Theme:
    def __init__(self, assets, resource):
        self.resource = resource
        self.name = resource.split('/')[-1]
        self.number = int(self.name[5:]) if re.fullmatch(r'Level\d+', self.name) else None
        self.own_level = self.number is not None
        with open(os.path.join(assets, resource + '.json')) as f:
            self.doc = json.load(f)
        root = self.doc['root']
        self.puzzle = component(root, 'PuzzleObject')
        self.nodes = dict(node_list(root))
        target = component(self.nodes['Target'], 'DrawRect') and self.nodes['Target']['rect']
        self.target_pos = target['position']
        self.target_size = target['size']
        self.target_rotation = target.get('rotation', 0)
        self.hints = component(self.nodes['Hint'], 'HintPoints')['points']
        self.patterns = component(self.nodes['Recognizer'], 'Recognizer')['patterns']
        self.night = bool(self.puzzle.get('IsEnNight'))
        background = component(self.nodes['Background'], 'Image')
        self.background_recolor = background.get('recolor', {})
        self.palette = self.doc.get('palette', {})
        sprite = background['sprite']
        self.art = sprite.split('/')[-2]
        with open(os.path.join(assets, sprite + '.svg')) as f:
            self.colours = sorted(set(c.lower() for c in re.findall(r'#[0-9a-fA-F]{6}\b', f.read())))
        # The figures and props that must stay in view: anchored, not stretched, top-level nodes.
        self.figures = []
        for child in root['children']:
            rect = child.get('rect', {})
            if rect.get('stretch') or 'position' not in rect or child['name'] in ('Target', 'Hint'):
                continue
            if not child.get('components'):
                continue  # markers
            size = rect.get('size', [100, 100])
            scale = rect.get('scale', [1, 1])
            pivot = rect.get('pivot', [0.5, 0.5])
            x, y = rect['position']
            w, h = size[0] * abs(scale[0]), size[1] * abs(scale[1])
            self.figures.append((x - pivot[0] * w, y - pivot[1] * h, x + (1 - pivot[0]) * w, y + (1 - pivot[1]) * h))

    def hint_box(self):
        xs = [p[0] for p in self.hints]
        ys = [p[1] for p in self.hints]
        return min(xs), min(ys), max(xs), max(ys)


def transformed_box(box, zoom, pivot, mirror):
    """A canvas box after the root's scale about `pivot` (x scale negative when mirrored)."""
    x0, y0, x1, y1 = box
    px, py = pivot
    sx = -zoom if mirror else zoom
    xs = [px + sx * (x - px) for x in (x0, x1)]
    ys = [py + zoom * (y - py) for y in (y0, y1)]
    return min(xs), min(ys), max(xs), max(ys)


def choose_pivot(theme, zoom, mirror, rng):
    """A scale centre that keeps the background over the whole canvas, the target in the open
    middle of the screen and the figures in view; None when there is none."""
    tx, ty = theme.target_pos
    tw, th = theme.target_size
    target = (tx - tw / 2, ty - th / 2, tx + tw / 2, ty + th / 2)
    candidates = [(tx, ty), (CANVAS_W / 2, ty), (tx, 960), (CANVAS_W / 2, 960), (tx, 1200), (CANVAS_W / 2, 1300),
                  (tx, 700)]
    if zoom == 1.0:
        candidates = [(CANVAS_W / 2, 960)]
    rng.shuffle(candidates)
    for px, py in candidates:
        if mirror:
            # A mirrored picture covers the canvas only when mirrored about (nearly) its middle.
            px = min(max(px, CANVAS_W / (1 + zoom)), CANVAS_W * zoom / (1 + zoom))
        pivot = (px, py)
        # The top of the picture (tree crowns, a sky with its sun) may rise only a little into
        # the top bar.
        if (zoom - 1) * (CANVAS_H - py) > 150:
            continue
        x0, y0, x1, y1 = transformed_box(target, zoom, pivot, mirror)
        if x0 < 30 or x1 > CANVAS_W - 30 or y0 < SAFE_BOTTOM or y1 > SAFE_TOP:
            continue
        ok = True
        for fig in theme.figures:
            fx0, fy0, fx1, fy1 = transformed_box(fig, zoom, pivot, mirror)
            ox0, oy0, ox1, oy1 = fig
            # A figure may reach past a side only as far as it already did, plus a little.
            if fx0 < min(ox0, CANVAS_W - ox1, 0) - 40 or fx1 > max(ox1, CANVAS_W - ox0, CANVAS_W) + 40:
                ok = False
            # Figures standing above the bottom buttons stay above them; none grows into the top bar.
            if oy0 >= 300 and fy0 < 300 - 30:
                ok = False
            if fy1 > max(oy1, 1660) + 20:
                ok = False
        if ok:
            return pivot
    return None


def difficulty(number):
    """0 at level 61, 1 at level 430."""
    return (number - FIRST) / (LAST - FIRST)


# Patterns whose size is measured by one extent or whose people's strokes vary most: tightened less.
# Themes whose solved picture brings its own light (a candle, a rocket's flame, a glowing star, a
# green light, a lit window): only these may stay dark after the win; others get the bright result.
LIGHT_BRINGERS = {6, 8, 22, 27, 29, 33, 34, 38, 39, 43, 49}
# Shapes that change when mirrored.
ONE_HANDED = {'PatternCheck', 'PatternSpiral', 'PatternWave'}
GENTLE = {'PatternHeart', 'PatternStar', 'PatternSpiral', 'PatternZigzag', 'PatternWave', 'PatternCheck'}


def make_level(number, theme, variant, ease):
    rng = random.Random(number)
    d = difficulty(number) * max(0.0, 1 - 0.34 * ease)
    overrides = {}
    puzzle = {'type': 'PuzzleObject'}
    root_rect = {}
    zoom = variant.get('zoom', 1.0)
    # A mirrored check, spiral or wave is another shape (patterns keep their orientation).
    mirror = variant.get('mirror', False) and not set(theme.patterns) & ONE_HANDED
    pivot = None
    while pivot is None:
        pivot = choose_pivot(theme, zoom, mirror, rng)
        if pivot is None and zoom == 1.0:
            pivot = (CANVAS_W / 2, 960)
        elif pivot is None:
            zoom = round(zoom - 0.04, 2) if zoom > 1.04 else 1.0
    if zoom != 1.0 or mirror:
        root_rect['scale'] = [(-zoom if mirror else zoom), zoom]
        root_rect['pivot'] = [round(pivot[0] / CANVAS_W, 4), round(pivot[1] / CANVAS_H, 4)]
    mood = variant.get('mood')
    night = variant.get('night')
    if theme.night and night:
        night = None
        mood = mood or 'dusk'
    if theme.night and mood in ('sunset', 'golden', 'spring', 'pastel'):
        mood = 'dusk' if mood != 'pastel' else 'pastel'
    if night == 'dark' and theme.number not in LIGHT_BRINGERS:
        night = 'bright'
    if night:
        mood = 'night'
        puzzle['IsEnNight'] = True
        puzzle['IsEnResultBright'] = night == 'bright'
    # Difficulty: the size factor and the target's size.
    base_multi = theme.puzzle.get('MultiScoreSize', 1.0)
    gentle = any(p in GENTLE for p in theme.patterns)
    top = 1.35 if gentle else 1.7
    multi = round(max(base_multi, 1.0 + (top - 1.0) * d), 2)
    if theme.name in ('Level1', 'Level2'):
        multi = round(max(base_multi, 1.0 + 0.6 * d), 2)
    if multi != base_multi:
        puzzle['MultiScoreSize'] = multi
    shrink = 1.0 - (0.08 if gentle else 0.14) * d
    if len(puzzle) > 1:
        overrides[''] = {'components': [puzzle]}
    if root_rect:
        overrides.setdefault('', {})['rect'] = root_rect
    if shrink < 0.995:
        hx0, hy0, hx1, hy1 = theme.hint_box()
        tw, th = theme.target_size
        if theme.target_rotation in (0, None):
            w = max(round(tw * shrink), round((hx1 - hx0) * 1.12) + 20)
            h = max(round(th * shrink), round((hy1 - hy0) * 1.12) + 20)
            if (w, h) != (tw, th):
                overrides['Target'] = {'rect': {'size': [min(w, tw), min(h, th)]}}
    palette = {}
    if mood:
        recolor = {}
        if theme.background_recolor:
            for key, value in theme.palette.items():
                palette[key] = mood_colour(value, mood)
        for colour in theme.colours:
            if colour in theme.background_recolor:
                continue
            new = mood_colour(colour, mood)
            if new != colour:
                recolor[colour] = new
        if recolor:
            merged = dict(theme.background_recolor)
            merged.update(recolor)
            overrides['Background'] = {'components': [{'type': 'Image', 'recolor': merged}]}
    doc = {'format': 1, 'base': theme.resource}
    if palette:
        doc['palette'] = palette
    doc['overrides'] = overrides
    summary = {'level': f'Level{number}', 'theme': theme.name, 'art': theme.art, 'patterns': theme.patterns,
               'mirror': mirror, 'zoom': zoom, 'mood': mood, 'night': night, 'MultiScoreSize': multi,
               'target': [round(v * zoom) for v in overrides.get('Target', {}).get('rect', {}).get('size', theme.target_size)]}
    return doc, summary


def theme_order(themes, rng):
    """Rounds of every theme once; no theme twice in a row, no shape twice in a row where avoidable,
    and a theme's uses at least 30 levels apart."""
    order = []
    last_use = {}
    total = LAST - FIRST + 1
    while len(order) < total:
        pool = list(themes)
        rng.shuffle(pool)
        round_order = []
        while pool:
            prev = (round_order or order)[-1:] if (round_order or order) else []
            prev_theme = prev[0] if prev else None
            pick = None
            for cand in pool:
                pos = len(order) + len(round_order)
                if cand is prev_theme:
                    continue
                if last_use.get(cand.name, -99) > pos - 30:
                    continue
                if prev_theme and set(cand.patterns) & set(prev_theme.patterns):
                    continue
                pick = cand
                break
            if pick is None:
                for cand in pool:
                    if cand is not prev_theme and last_use.get(cand.name, -99) <= len(order) + len(round_order) - 20:
                        pick = cand
                        break
            if pick is None:
                pick = next(c for c in pool if c is not prev_theme)
            pool.remove(pick)
            last_use[pick.name] = len(order) + len(round_order)
            round_order.append(pick)
        order.extend(round_order)
    return order[:total]


def dumps(value, indent=0):
    """JSON with short objects and arrays kept on one line, as in the hand-made files."""
    pad = '  ' * indent
    flat = json.dumps(value)
    if not isinstance(value, (dict, list)) or len(flat) + len(pad) < 96:
        return flat
    if isinstance(value, dict):
        items = [f'{pad}  {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return '{\n' + ',\n'.join(items) + '\n' + pad + '}'
    items = [f'{pad}  {dumps(v, indent + 1)}' for v in value]
    return '[\n' + ',\n'.join(items) + '\n' + pad + ']'


def write(path, doc):
    with open(path, 'w') as f:
        f.write(dumps(doc) + '\n')


SHAPES = {'PatternCircle': 'circle', 'PatternHorizontal': 'horizontal', 'PatternVertical': 'vertical',
          'PatternI': 'line', 'PatternCaret': 'caret', 'PatternTriangle': 'triangle', 'PatternStar': 'star',
          'PatternRectangle': 'rectangle', 'PatternSquare': 'square', 'PatternSpiral': 'spiral', 'PatternU': 'U',
          'PatternArc': 'arc', 'PatternZigzag': 'zigzag', 'PatternV': 'V', 'PatternHeart': 'heart',
          'PatternWave': 'wave', 'PatternCheck': 'check'}
DOC_BEGIN = '<!-- generated by scripts/gen-levels.py: begin -->'
DOC_END = '<!-- generated by scripts/gen-levels.py: end -->'


def update_docs(path, summaries):
    """The table of the written levels in docs/levels.md, between the two marker lines."""
    if not os.path.exists(path):
        return
    with open(path) as f:
        text = f.read()
    if DOC_BEGIN not in text or DOC_END not in text:
        return
    rows = ['| level | theme | shape | variation | `MultiScoreSize` | target |', '|---|---|---|---|---|---|']
    for s in summaries:
        change = []
        if s['mirror']:
            change.append('mirrored')
        if s['zoom'] != 1.0:
            change.append(f"zoom {s['zoom']:g}")
        if s['night']:
            change.append('night' + (', bright result' if s['night'] == 'bright' else ''))
        elif s['mood']:
            change.append(s['mood'])
        shapes = '/'.join(dict.fromkeys(SHAPES[p] for p in s['patterns']))
        rows.append(f"| {s['level']} | {s['theme']} ({s['art']}) | {shapes} | {', '.join(change)} | "
                    f"{s['MultiScoreSize']:g} | {s['target'][0]} × {s['target'][1]} |")
    start = text.index(DOC_BEGIN) + len(DOC_BEGIN)
    end = text.index(DOC_END)
    with open(path, 'w') as f:
        f.write(text[:start] + '\n' + '\n'.join(rows) + '\n' + text[end:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--assets', default=os.path.join(os.path.dirname(__file__), '..', 'assets'))
    parser.add_argument('--ease', default=os.path.join(os.path.dirname(__file__), 'level-ease.json'),
                        help='JSON file: level name -> ease steps (default: scripts/level-ease.json)')
    parser.add_argument('--summary', help='write a JSON summary of every variation here')
    args = parser.parse_args()
    ease = {}
    if args.ease and os.path.exists(args.ease):
        with open(args.ease) as f:
            ease = json.load(f)
    themes = [Theme(args.assets, resource) for resource in THEMES]
    rng = random.Random(430)
    order = theme_order(themes, rng)
    unused = {theme.name: [(k + index * 3) % (len(VARIANTS) - 1) for k in range(len(VARIANTS) - 1)]
              for index, theme in enumerate(themes)}
    for theme in themes:
        if not theme.own_level:
            unused[theme.name].insert(0, len(VARIANTS) - 1)
    summaries = []
    previous_night = False
    for i, theme in enumerate(order):
        number = FIRST + i
        # The theme's next unused variation, but no two night scenes in a row where avoidable.
        choices = unused[theme.name]
        pick = choices[0]
        if previous_night or theme.night:
            pick = next((k for k in choices if 'night' not in VARIANTS[k]), pick)
        choices.remove(pick)
        doc, summary = make_level(number, theme, VARIANTS[pick], ease.get(f'Level{number}', 0))
        previous_night = theme.night or summary['night'] is not None
        write(os.path.join(args.assets, LEVELS, f'Level{number}.json'), doc)
        summaries.append(summary)
    update_docs(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'docs', 'levels.md'), summaries)
    if args.summary:
        with open(args.summary, 'w') as f:
            json.dump(summaries, f, indent=1)


if __name__ == '__main__':
    main()
