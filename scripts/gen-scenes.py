#!/usr/bin/env python3
"""Writes the procedural scenes: their SVG art and one puzzle template per removable thing.

    python3 scripts/gen-scenes.py [--assets assets] [--only NAME ...] [--list]

The scenes are defined in scripts/scene_kit/scenes_*.py with the kit's backdrops, props and thing
kinds (docs/levels.md, "The scene kit"). For every scene this writes
`Prefabs/LevelPuzzle/Art/<scene>/` (bg.svg, front.svg when the scene has a front layer, one SVG
per removable thing) and, per thing, `Prefabs/LevelPuzzle/Puzzles/<Scene><Thing>.json`: the
scene with that thing left out, its solved picture, target, hint path and patterns. Files of
scenes that no longer exist are removed. Then run scripts/gen-levels.py to place the puzzles in
the level order.
"""
import argparse
import collections
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_kit import all_scenes  # noqa: E402
from scene_kit.scene import ART, PUZZLES  # noqa: E402
from template_json import write_template  # noqa: E402

# The scenes this script wrote last time (so the art of a removed scene is removed too).
MANIFEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'generated-scenes.txt')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--assets', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets'))
    parser.add_argument('--only', nargs='*', help='write only these scenes')
    parser.add_argument('--list', action='store_true', help='print the puzzles and their shapes, write nothing')
    args = parser.parse_args()

    scenes = all_scenes()
    names = [s.name for s in scenes]
    dupes = [n for n, k in collections.Counter(names).items() if k > 1]
    faults = [f'scene {n} defined twice' for n in dupes]
    for s in scenes:
        faults += [f'{s.name}: {f}' for f in s.check()]
    if faults:
        print('\n'.join(faults), file=sys.stderr)
        return 1
    if args.list:
        for s in scenes:
            for t in s.things:
                print(f'{s.name:16} {t.name:12} {t.shape:10} {t.prompt}')
        return 0

    previous = set()
    manifest = MANIFEST
    if os.path.exists(manifest):
        with open(manifest) as f:
            previous = {line.strip() for line in f if line.strip()}
    wanted = set(args.only or names)
    for s in scenes:
        if s.name not in wanted:
            continue
        art_dir = os.path.join(args.assets, ART, s.name)
        if os.path.isdir(art_dir):
            shutil.rmtree(art_dir)
        for path, svg in s.files().items():
            write(os.path.join(args.assets, path), svg)
        for name, doc in s.puzzles():
            write_template(os.path.join(args.assets, PUZZLES, name + '.json'), doc)
    # Scenes that are gone: their art and puzzles go too.
    for gone in previous - set(names):
        shutil.rmtree(os.path.join(args.assets, ART, gone), ignore_errors=True)
    keep = {name for s in scenes for name, _ in s.puzzles()}
    puzzle_dir = os.path.join(args.assets, PUZZLES)
    for file in os.listdir(puzzle_dir):
        if file.endswith('.json') and file[:-5] not in keep:
            os.remove(os.path.join(puzzle_dir, file))
    write(manifest, '\n'.join(names) + '\n')
    count = sum(len(s.things) for s in scenes)
    print(f'{len(scenes)} scene(s), {count} puzzle(s)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
