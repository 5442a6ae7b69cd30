"""The puzzles the level order is made of, read from their template files.

A puzzle is a scene and the thing missing from it. Its template is a level file (Level1 ... 60),
a hand-made theme (Prefabs/LevelPuzzle/Themes/) or a procedural scene's puzzle
(Prefabs/LevelPuzzle/Puzzles/, written by scripts/gen-scenes.py). Templates may start from a
base and override parts of it; `resolve` applies that the way the loader does
(docs/templates.md, "Base templates and overrides") as far as this script needs.
"""
import copy
import json
import os
import re

LEVELS = 'Prefabs/LevelPuzzle/Levels'
# Top colours of the day, dusk and grey skies (docs/art-style.md): a picture holding one is out of doors.
SKY_COLOURS = {'#8fd3f4', '#ffb36b', '#f49a7a', '#a9b8c6', '#b9d6ea'}
THEMES = 'Prefabs/LevelPuzzle/Themes'
PUZZLES = 'Prefabs/LevelPuzzle/Puzzles'


def component(node, kind):
    for c in node.get('components', []):
        if c['type'] == kind:
            return c
    return None


def node_list(root, prefix=''):
    for child in root.get('children', []):
        path = prefix + child['name']
        yield path, child
        yield from node_list(child, path + '/')


def _find(root, path):
    if path == '':
        return root
    node = root
    for name in path.split('/'):
        node = next(c for c in node.get('children', []) if c['name'] == name)
    return node


def _apply(root, path, change):
    node = _find(root, path)
    for key, value in change.items():
        if key == 'rect':
            node.setdefault('rect', {}).update(value)
        elif key == 'components':
            for part in value:
                mine = component(node, part['type'])
                if mine is None:
                    node.setdefault('components', []).append(copy.deepcopy(part))
                else:
                    mine.update(copy.deepcopy(part))
        elif key == 'children':
            node['children'] = copy.deepcopy(value)
        elif key == 'addChildren':
            node.setdefault('children', []).extend(copy.deepcopy(value))
        else:
            node[key] = value


def resolve(assets, resource, depth=0):
    """(root node, palette) of a template with its bases and overrides applied."""
    with open(os.path.join(assets, resource + '.json')) as f:
        doc = json.load(f)
    if 'base' in doc:
        if depth > 8:
            raise ValueError(f'{resource}: bases nested too deep')
        root, palette = resolve(assets, doc['base'], depth + 1)
    else:
        root, palette = copy.deepcopy(doc['root']), {}
    palette = dict(palette, **doc.get('palette', {}))
    for path, change in doc.get('overrides', {}).items():
        _apply(root, path, change)
    return root, palette


class Puzzle:
    def __init__(self, assets, resource):
        self.resource = resource
        self.name = resource.split('/')[-1]
        self.number = int(self.name[5:]) if re.fullmatch(r'Level\d+', self.name) else None
        self.procedural = resource.startswith(PUZZLES + '/')
        root, self.palette = resolve(assets, resource)
        self.puzzle = component(root, 'PuzzleObject')
        self.nodes = dict(node_list(root))
        target = self.nodes['Target']['rect']
        self.target_pos = target['position']
        self.target_size = target['size']
        self.target_rotation = target.get('rotation', 0)
        self.hints = component(self.nodes['Hint'], 'HintPoints')['points']
        recognizer = component(self.nodes['Recognizer'], 'Recognizer')
        self.patterns = recognizer['patterns']
        self.rivals = recognizer.get('rivals')
        self.night = bool(self.puzzle.get('IsEnNight'))
        background = component(self.nodes['Background'], 'Image')
        self.background_recolor = background.get('recolor', {})
        sprite = background['sprite']
        self.art = sprite.split('/')[-2]
        # The puzzle's name: its scene and missing thing as the template states them, else the
        # art folder and the template's own name.
        self.scene = self.puzzle.get('Scene') or self.art
        self.missing = self.puzzle.get('Missing') or self.name
        with open(os.path.join(assets, sprite + '.svg')) as f:
            self.colours = sorted(set(c.lower() for c in re.findall(r'#[0-9a-fA-F]{6}\b', f.read())))
        # Only a scene under an open sky can be played at night (a room with stars is not).
        self.open_sky = bool(SKY_COLOURS & set(self.colours))
        # The figures and props that must stay in view: anchored, not stretched, top-level nodes.
        self.figures = []
        for child in root['children']:
            rect = child.get('rect', {})
            if rect.get('stretch') or 'position' not in rect or child['name'] in ('Target', 'Hint'):
                continue
            if not child.get('components'):
                continue  # markers
            self.figures.append(self._box(rect))
        # The solved thing of a procedural puzzle: the one picture its result group adds.
        result = [c for c in self.nodes['GroupPuzzleResult'].get('children', []) if not c.get('rect', {}).get('stretch')]
        self.solved_box = self._box(result[0]['rect']) if self.procedural and len(result) == 1 else None

    @staticmethod
    def _box(rect):
        size = rect.get('size', [100, 100])
        scale = rect.get('scale', [1, 1])
        pivot = rect.get('pivot', [0.5, 0.5])
        x, y = rect['position']
        w, h = size[0] * abs(scale[0]), size[1] * abs(scale[1])
        return x - pivot[0] * w, y - pivot[1] * h, x + (1 - pivot[0]) * w, y + (1 - pivot[1]) * h

    @property
    def key(self):
        return self.scene, self.missing

    def hint_box(self):
        xs = [p[0] for p in self.hints]
        ys = [p[1] for p in self.hints]
        return min(xs), min(ys), max(xs), max(ys)


def theme_resources(assets):
    """Every puzzle template under Themes/ (a theme without a target is a plain base)."""
    folder = os.path.join(assets, THEMES)
    out = []
    for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if file.endswith('.json'):
            out.append(f'{THEMES}/{file[:-5]}')
    return out


def procedural_resources(assets):
    folder = os.path.join(assets, PUZZLES)
    return [f'{PUZZLES}/{f[:-5]}' for f in sorted(os.listdir(folder)) if f.endswith('.json')] if os.path.isdir(folder) else []
