#!/usr/bin/env python3
"""Writes the levels Level61 ... Level430: one distinct puzzle each, in a slowly tightening order.

A puzzle is a scene and its missing thing. Levels 1 ... 60 are hand-made puzzles of their own;
every later level is a small template file whose `base` is another puzzle's template and whose
`overrides` say what differs. The puzzles come from:

- the hand-made themes under Prefabs/LevelPuzzle/Themes/ (every one is used);
- the procedural scenes' puzzles under Prefabs/LevelPuzzle/Puzzles/ (scripts/gen-scenes.py),
  which fill the rest of the order.

No puzzle (scene, missing thing) appears twice in the whole order; the script stops with an error
if it would. The files are the source of truth and are committed; this script is how they were
made and how to remake them after the puzzles changed:

    python3 scripts/gen-scenes.py && python3 scripts/gen-levels.py [--assets assets] [--ease FILE]

Then run the calibration over the levels (docs/levels.md, "Regenerating").

Order (docs/levels.md, "Levels 61-430"): puzzles go from easy to hard by shape and target size,
no scene comes back within 24 levels where avoidable, no shape twice in a row, no two nights in a
row. Each level may add a variation on top: the scene mirrored, zoomed, in a colour mood or at
night; a scene's first appearance is shown as drawn. Difficulty by position: `MultiScoreSize` and
the target's size tighten as the level number grows, never below the solved thing's own box.

`--ease FILE` (JSON object puzzle name -> ease steps) relaxes single puzzles that failed
`check-levels --strokes`: each step takes back part of the tightening.
"""
import argparse
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from level_order.framing import CANVAS_W, choose_pivot  # noqa: E402
from level_order.moods import mood_colour  # noqa: E402
from level_order.puzzles import LEVELS, Puzzle, procedural_resources, theme_resources  # noqa: E402
from level_order.rivals import rivals_for  # noqa: E402
from template_json import write_template  # noqa: E402

FIRST, LAST = 61, 430
SCENE_GAP = 24  # levels between two puzzles of one scene, where the order allows

# Variations, rotated per scene so that a scene's later puzzles look different from its first.
VARIANTS = [
    {},
    {'mood': 'sunset'},
    {'mirror': True, 'zoom': 1.06, 'mood': 'autumn'},
    {'night': 'bright', 'zoom': 1.04},
    {'mirror': True, 'mood': 'winter'},
    {'zoom': 1.10, 'mood': 'golden'},
    {'mirror': True, 'mood': 'spring', 'zoom': 1.04},
    {'mood': 'dusk'},
    {'mirror': True, 'mood': 'pastel'},
]

# Hand-made scenes whose solved picture brings its own light: only these may stay dark after the win.
LIGHT_BRINGERS = {6, 8, 22, 27, 29, 33, 34, 38, 39, 43, 49}
# Shapes that change when mirrored (patterns keep their orientation).
ONE_HANDED = {'PatternCheck', 'PatternSpiral', 'PatternWave'}
# Shapes people draw least evenly: tightened less.
GENTLE = {'PatternHeart', 'PatternStar', 'PatternSpiral', 'PatternZigzag', 'PatternWave', 'PatternCheck'}
# How hard a shape is to draw well, 0 ... 1 (the order puts easier puzzles first).
SHAPE_HARDNESS = {
    'PatternCircle': 0.0, 'PatternHorizontal': 0.05, 'PatternVertical': 0.1, 'PatternI': 0.1,
    'PatternRectangle': 0.2, 'PatternSquare': 0.2, 'PatternTriangle': 0.25, 'PatternCaret': 0.25,
    'PatternU': 0.3, 'PatternArc': 0.3, 'PatternV': 0.35, 'PatternStar': 0.5, 'PatternHeart': 0.5,
    'PatternWave': 0.5, 'PatternZigzag': 0.55, 'PatternCheck': 0.55, 'PatternSpiral': 0.6,
}
SHAPES = {'PatternCircle': 'circle', 'PatternHorizontal': 'horizontal', 'PatternVertical': 'vertical',
          'PatternI': 'line', 'PatternCaret': 'caret', 'PatternTriangle': 'triangle', 'PatternStar': 'star',
          'PatternRectangle': 'rectangle', 'PatternSquare': 'square', 'PatternSpiral': 'spiral', 'PatternU': 'U',
          'PatternArc': 'arc', 'PatternZigzag': 'zigzag', 'PatternV': 'V', 'PatternHeart': 'heart',
          'PatternWave': 'wave', 'PatternCheck': 'check'}


def difficulty(number):
    """0 at level 61, 1 at level 430."""
    return (number - FIRST) / (LAST - FIRST)


def hardness(puzzle):
    shape = SHAPE_HARDNESS.get(puzzle.patterns[0], 0.3)
    w, h = puzzle.target_size
    small = min(1.0, max(0.0, (650 - (w * w + h * h) ** 0.5) / 450))
    return shape + 0.6 * small


def make_level(number, puzzle, variant, ease):
    rng = random.Random(number)
    d = difficulty(number) * max(0.0, 1 - 0.34 * ease)
    overrides = {}
    settings = {'type': 'PuzzleObject'}
    root_rect = {}
    # Hand-made themes are composed for the canvas as they stand: they are not zoomed.
    zoom = variant.get('zoom', 1.0) if puzzle.procedural else 1.0
    mirror = variant.get('mirror', False) and not set(puzzle.patterns) & ONE_HANDED
    pivot = None
    while pivot is None:
        pivot = choose_pivot(puzzle, zoom, mirror, rng)
        if pivot is None and zoom == 1.0:
            pivot = (CANVAS_W / 2, 960)
        elif pivot is None:
            zoom = round(zoom - 0.04, 2) if zoom > 1.04 else 1.0
    if zoom != 1.0 or mirror:
        root_rect['scale'] = [(-zoom if mirror else zoom), zoom]
        root_rect['pivot'] = [round(pivot[0] / CANVAS_W, 4), round(pivot[1] / 1920, 4)]
    mood = variant.get('mood')
    night = variant.get('night')
    if puzzle.night and night:
        night = None
        mood = mood or 'dusk'
    if puzzle.night and mood in ('sunset', 'golden', 'spring', 'pastel'):
        mood = 'dusk'
    if night == 'dark' and puzzle.number not in LIGHT_BRINGERS:
        night = 'bright'
    if night:
        mood = 'night'
        settings['IsEnNight'] = True
        settings['IsEnResultBright'] = night == 'bright'
    base_multi = puzzle.puzzle.get('MultiScoreSize', 1.0)
    gentle = any(p in GENTLE for p in puzzle.patterns)
    top = 1.35 if gentle else 1.7
    multi = round(max(base_multi, 1.0 + (top - 1.0) * d), 2)
    if multi != base_multi:
        settings['MultiScoreSize'] = multi
    shrink = 1.0 - (0.08 if gentle else 0.14) * d
    if len(settings) > 1:
        overrides[''] = {'components': [settings]}
    if root_rect:
        overrides.setdefault('', {})['rect'] = root_rect
    if shrink < 0.995 and puzzle.target_rotation in (0, None):
        tw, th = puzzle.target_size
        hx0, hy0, hx1, hy1 = puzzle.hint_box()
        floor_w, floor_h = (hx1 - hx0) * 1.12 + 20, (hy1 - hy0) * 1.12 + 20
        if puzzle.solved_box:
            # The drawn thing stays inside its target.
            sx0, sy0, sx1, sy1 = puzzle.solved_box
            floor_w, floor_h = max(floor_w, (sx1 - sx0) * 1.04), max(floor_h, (sy1 - sy0) * 1.04)
        w = max(round(tw * shrink), round(floor_w))
        h = max(round(th * shrink), round(floor_h))
        if (w, h) != (tw, th) and w <= tw and h <= th:
            overrides['Target'] = {'rect': {'size': [w, h]}}
    hx0, hy0, hx1, hy1 = puzzle.hint_box()
    # A puzzle that names no rivals gets those of its shape; but a standing rectangle (a door)
    # is nearer a circle than the lying rectangle pattern, so it keeps none.
    upright = puzzle.patterns[0] in ('PatternRectangle', 'PatternSquare') and hy1 - hy0 > 1.05 * (hx1 - hx0)
    if puzzle.rivals is None and rivals_for(puzzle.patterns) and not upright:
        overrides['Recognizer'] = {'components': [{'type': 'Recognizer', 'rivals': rivals_for(puzzle.patterns)}]}
    palette = {}
    if mood:
        recolor = {}
        if puzzle.background_recolor:
            for key, value in puzzle.palette.items():
                palette[key] = mood_colour(value, mood)
        for colour in puzzle.colours:
            if colour in puzzle.background_recolor:
                continue
            new = mood_colour(colour, mood)
            if new != colour:
                recolor[colour] = new
        if recolor:
            merged = dict(puzzle.background_recolor)
            merged.update(recolor)
            overrides['Background'] = {'components': [{'type': 'Image', 'recolor': merged}]}
    doc = {'format': 1, 'base': puzzle.resource}
    if palette:
        doc['palette'] = palette
    doc['overrides'] = overrides
    size = overrides.get('Target', {}).get('rect', {}).get('size', puzzle.target_size)
    summary = {'level': f'Level{number}', 'puzzle': puzzle.name, 'scene': puzzle.scene, 'missing': puzzle.missing,
               'patterns': puzzle.patterns, 'mirror': mirror, 'zoom': zoom, 'mood': mood, 'night': night,
               'MultiScoreSize': multi, 'target': [round(v * zoom) for v in size]}
    return doc, summary


def choose(pool, needed):
    """The puzzles that fill the order: every theme, then procedural ones. When there are more
    than needed, the shape the order has most of gives puzzles up first, from the scenes with the
    most puzzles (every scene keeps at least one)."""
    themes = [p for p in pool if not p.procedural]
    own = [p for p in pool if p.procedural]
    spare = len(themes) + len(own) - needed
    if spare < 0:
        raise SystemExit(f'gen-levels: {len(themes) + len(own)} puzzles for {needed} levels; add scenes or things')
    shapes = {}
    per_scene = {}
    for p in pool:
        shapes[p.patterns[0]] = shapes.get(p.patterns[0], 0) + 1
    for p in own:
        per_scene[p.scene] = per_scene.get(p.scene, 0) + 1
    while spare > 0:
        droppable = [p for p in own if per_scene[p.scene] > 1]
        if not droppable:
            raise SystemExit('gen-levels: more themes than levels')
        drop = max(droppable, key=lambda p: (shapes[p.patterns[0]], per_scene[p.scene], p.name))
        own.remove(drop)
        shapes[drop.patterns[0]] -= 1
        per_scene[drop.scene] -= 1
        spare -= 1
    return themes + own


def order(puzzles, fixed):
    """Greedy placement: each position takes the puzzle nearest its place in the easy-to-hard
    ranking that keeps a scene's puzzles apart and changes the shape."""
    ranked = sorted(puzzles, key=lambda p: (hardness(p), p.name))
    rank = {p.name: i for i, p in enumerate(ranked)}
    history = list(fixed)
    placed = []
    left = list(ranked)
    total = len(puzzles)
    for i in range(total):
        ideal = i * len(ranked) / total
        candidates = sorted(left, key=lambda p: (abs(rank[p.name] - ideal), p.name))
        last_shape = history[-1].patterns[0] if history else None
        pick = None
        for gap in (SCENE_GAP, 16, 8, 2, 1, 0):
            recent = {p.scene for p in history[-gap:]} if gap else set()
            for cand in candidates[:80] if gap else candidates:
                if cand.scene in recent:
                    continue
                if gap >= 8 and cand.patterns[0] == last_shape:
                    continue
                pick = cand
                break
            if pick:
                break
        left.remove(pick)
        placed.append(pick)
        history.append(pick)
    return placed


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
    rows = ['| level | scene | missing | shape | variation | `MultiScoreSize` | target |',
            '|---|---|---|---|---|---|---|']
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
        rows.append(f"| {s['level']} | {s['scene']} | {s['missing']} | {shapes} | {', '.join(change)} | "
                    f"{s['MultiScoreSize']:g} | {s['target'][0]} × {s['target'][1]} |")
    start = text.index(DOC_BEGIN) + len(DOC_BEGIN)
    end = text.index(DOC_END)
    with open(path, 'w') as f:
        f.write(text[:start] + '\n' + '\n'.join(rows) + '\n' + text[end:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--assets', default=os.path.join(os.path.dirname(__file__), '..', 'assets'))
    parser.add_argument('--ease', default=os.path.join(os.path.dirname(__file__), 'level-ease.json'),
                        help='JSON file: puzzle name -> ease steps (default: scripts/level-ease.json)')
    parser.add_argument('--summary', help='write a JSON summary of every level here')
    args = parser.parse_args()
    ease = {}
    if args.ease and os.path.exists(args.ease):
        with open(args.ease) as f:
            ease = json.load(f)

    fixed = [Puzzle(args.assets, f'{LEVELS}/Level{n}') for n in range(1, FIRST)]
    pool = []
    for resource in theme_resources(args.assets) + procedural_resources(args.assets):
        try:
            pool.append(Puzzle(args.assets, resource))
        except (KeyError, StopIteration, TypeError):
            continue  # a plain base template, not a puzzle
    seen = {}
    for p in fixed + pool:
        if p.key in seen:
            raise SystemExit(f'gen-levels: {p.resource} repeats the puzzle of {seen[p.key]} {p.key}')
        seen[p.key] = p.resource
    chosen = choose(pool, LAST - FIRST + 1)
    placed = order(chosen, fixed)

    summaries = []
    scene_uses = {p.scene: 1 for p in fixed}
    previous_night = False
    for i, puzzle in enumerate(placed):
        number = FIRST + i
        uses = scene_uses.get(puzzle.scene, 0)
        scene_uses[puzzle.scene] = uses + 1
        variant = VARIANTS[(uses + len(puzzle.scene)) % len(VARIANTS)] if uses else {}
        if (previous_night or puzzle.night or not puzzle.open_sky) and 'night' in variant:
            variant = {k: v for k, v in variant.items() if k != 'night'}
        doc, summary = make_level(number, puzzle, variant, ease.get(puzzle.name, 0))
        previous_night = puzzle.night or summary['night'] is not None
        write_template(os.path.join(args.assets, LEVELS, f'Level{number}.json'), doc)
        summaries.append(summary)
    update_docs(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'docs', 'levels.md'), summaries)
    if args.summary:
        with open(args.summary, 'w') as f:
            json.dump(summaries, f, indent=1)
    scenes = {p.scene for p in fixed + placed}
    print(f'{len(placed)} levels written; {len(fixed) + len(placed)} puzzles over {len(scenes)} scenes')


if __name__ == '__main__':
    main()
