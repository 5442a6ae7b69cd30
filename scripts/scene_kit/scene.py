"""A scene: one background, its characters and its removable things; and the puzzles it hosts.

A scene hosts one puzzle per removable thing: the puzzle leaves that thing out of the picture
(it is what the player draws), shows the other things as they are, and puts the left-out thing
into the solved picture exactly where its target and hint path are. `puzzles()` builds those
level templates (docs/templates.md) as plain dictionaries.
"""
import re

from level_order.rivals import rivals_for

from . import things
from .backdrops import W, H

ART = 'Prefabs/LevelPuzzle/Art'
PUZZLES = 'Prefabs/LevelPuzzle/Puzzles'

# Skeleton name -> (node size, default scale, puzzle component, start animation, result animation).
CHARACTERS = {
    'guy': ([300, 600], 0.78, 'PerfectGuy', 'guy_a', 'guy_b'),
    'woman': ([300, 600], 0.78, 'SexyWomen', 'woman_a', 'woman_b'),
    'boy': ([220, 440], 1.15, 'SkeletonSprite', 'boy_a', None),
    'dog': ([320, 300], 0.85, 'SkeletonSprite', 'dog_a', None),
    'cat': ([260, 240], 0.85, 'SkeletonSprite', 'cat_a', None),
    'bird': ([140, 140], 0.64, 'SkeletonSprite', 'bird_a', None),
    'snail': ([520, 340], 1.0, 'SkeletonSprite', 'snail_a', None),
    'flower': ([160, 300], 0.93, 'SkeletonSprite', 'flower_a', None),
}

# What a character covers at scale 1 (width, height above its feet), for the layout check.
FIGURES = {'guy': (190, 570), 'woman': (190, 560), 'boy': (130, 330), 'dog': (300, 250), 'cat': (240, 200),
           'bird': (120, 110), 'snail': (300, 200), 'flower': (120, 300)}

# The target is a little larger than the drawn thing (docs/art-style.md: about 10-20 % each way).
TARGET_PAD = 1.16
LINE_CROSS = 170  # the short side of a target around a straight line
# The widest a target may be for its shape (width : height). People draw these shapes about as
# wide as tall whatever the picture, and the judge compares a drawing's size with the target's
# diagonal, so a target much wider than the drawn shape would refuse honest strokes.
WIDEST = {'roof': 1.6, 'caret': 1.4, 'v': 1.2, 'triangle': 1.5, 'check': 1.1, 'rectangle': 1.7, 'zigzag': 2.0,
          'arc': 2.2, 'u': 2.0, 'wave': 3.0}
TALLEST = 1.5  # height : width, for every shape but the straight lines


# Advance widths of the prompt's bold type (units per 2048 em), to keep a prompt on its one line:
# the game shows it at 34 units at the smallest in a pill 660 units wide inside.
_ADVANCE = {' ': 713, 'a': 1382, 'b': 1466, 'c': 1208, 'd': 1466, 'e': 1390, 'f': 891, 'g': 1466, 'h': 1458,
            'i': 702, 'j': 702, 'k': 1362, 'l': 702, 'm': 2134, 'n': 1458, 'o': 1409, 'p': 1466, 'q': 1466,
            'r': 1010, 's': 1221, 't': 979, 'u': 1458, 'v': 1335, 'w': 1817, 'x': 1325, 'y': 1335, 'z': 1188,
            "'": 748, '-': 850, ',': 782, '.': 782, ':': 817, '!': 895}
PROMPT_WIDTH = 600  # a little under the pill's room, the measure being an estimate


def prompt_width(text, size=34):
    return sum(_ADVANCE.get(c, 1560 if c.isupper() else 1400) for c in text) / 2048 * size


def camel(name):
    return ''.join(part[:1].upper() + part[1:] for part in re.split(r'[^A-Za-z0-9]+', name) if part)


class Thing:
    def __init__(self, scene, name, kind, cx, cy, w, h, prompt, colour, behind, options):
        self.scene = scene
        self.name = name
        self.kind = kind
        self.cx, self.cy = cx, cy
        self.prompt = prompt
        self.behind = behind
        self.drawn = things.draw(kind, w, h, colour, **options)
        self.shape = things.KINDS[kind][0]

    @property
    def size(self):
        w, h = self.drawn.art.size
        return round(w), round(h)

    @property
    def origin(self):
        """Lower-left corner of the image: placed so that the shape's box is centred on (cx, cy)."""
        bx, by, bw, bh = self.drawn.box
        return self.cx - bx - bw / 2, self.cy - by - bh / 2

    @property
    def centre(self):
        """Centre of the image (and of the target around it)."""
        ox, oy = self.origin
        w, h = self.drawn.art.size
        return round(ox + w / 2), round(oy + h / 2)

    def hint(self):
        ox, oy = self.origin
        return [[round(ox + x), round(oy + y)] for x, y in self.drawn.outline]

    def target(self):
        """(centre, size) of the target rectangle around the drawn thing."""
        w, h = self.size
        centre = list(self.centre)
        if self.shape in ('vertical', 'hanging'):
            return centre, [max(LINE_CROSS, round(w * 1.3)), round(h * TARGET_PAD)]
        if self.shape == 'horizontal':
            return centre, [round(w * TARGET_PAD), max(LINE_CROSS, round(h * 1.3))]
        tw, th = w * TARGET_PAD, h * TARGET_PAD
        if self.shape in ('circle', 'star', 'spiral', 'heart', 'square'):
            tw = th = max(tw, th)
        th = max(th, tw / WIDEST.get(self.shape, 2.0))
        tw = max(tw, th / TALLEST)
        return centre, [round(tw), round(th)]

    def sprite(self):
        return f'{ART}/{self.scene.name}/{self.name}'

    def node(self, name=None):
        w, h = self.size
        return {'name': name or camel(self.name), 'rect': {'anchor': [0, 0], 'position': list(self.centre), 'size': [w, h]},
                'components': [{'type': 'Image', 'sprite': self.sprite()}]}


class Scene:
    def __init__(self, name, background):
        self.name = name
        self.background = background
        self.front = None
        self.characters = []
        self.things = []

    def front_art(self):
        """The layer over characters and things (a counter, a cup rim, a boat's hull)."""
        if self.front is None:
            from .svg import Art
            self.front = Art(W, H)
        return self.front

    def char(self, kind, x, y, scale=None, flip=False, result=None, name=None):
        self.characters.append({'kind': kind, 'x': x, 'y': y, 'scale': scale, 'flip': flip, 'result': result,
                                'name': name or camel(kind) + ('' if not any(c['kind'] == kind for c in self.characters) else '2')})
        return self

    def thing(self, name, kind, cx, cy, w, h=None, prompt='', colour=None, behind=False, **options):
        if h is None:
            h = w / things.natural_aspect(kind)
        self.things.append(Thing(self, name, kind, cx, cy, w, h, prompt, colour, behind, options))
        return self

    def files(self):
        """Art file path (under assets/) -> SVG text."""
        out = {f'{ART}/{self.name}/bg.svg': self.background.svg()}
        if self.front is not None:
            out[f'{ART}/{self.name}/front.svg'] = self.front.svg()
        for t in self.things:
            out[f'{t.sprite()}.svg'] = t.drawn.art.svg()
        return out

    def _character_node(self, c):
        size, scale, role, start, result = CHARACTERS[c['kind']]
        scale = c['scale'] or scale
        rect = {'anchor': [0, 0], 'pivot': [0.5, 0], 'position': [c['x'], c['y']], 'size': size, 'scale': [scale, scale]}
        if c['flip']:
            rect['rotation'] = [0, 180, 0]
        comp = {'type': role}
        if c['result']:
            comp['animationResult'] = c['result']
        return {'name': c['name'], 'rect': rect,
                'components': [{'type': 'SkeletonGraphic', 'skeleton': f"skeletons/{c['kind']}", 'animation': start}, comp]}

    def puzzles(self):
        """(resource name, template document) for every thing this scene can leave out."""
        for missing in self.things:
            name = camel(self.name) + camel(missing.name)
            children = [{'name': 'Background', 'rect': {'stretch': True},
                         'components': [{'type': 'Image', 'sprite': f'{ART}/{self.name}/bg'}]}]
            others = [t for t in self.things if t is not missing]
            children += [t.node() for t in others if t.behind]
            children += [self._character_node(c) for c in self.characters if c['kind'] not in ('bird',)]
            children += [t.node() for t in others if not t.behind]
            if self.front is not None:
                children.append({'name': 'Front', 'rect': {'stretch': True},
                                 'components': [{'type': 'Image', 'sprite': f'{ART}/{self.name}/front'}]})
            children.append({'name': 'GroupPuzzleMain', 'rect': {'stretch': True}, 'components': [{'type': 'GroupPuzzleMain'}]})
            children.append({'name': 'GroupPuzzleResult', 'rect': {'stretch': True}, 'active': False,
                             'components': [{'type': 'GroupPuzzleResult'}], 'children': [missing.node()]})
            children += [self._character_node(c) for c in self.characters if c['kind'] in ('bird',)]
            centre, size = missing.target()
            children.append({'name': 'Target', 'rect': {'anchor': [0, 0], 'position': centre, 'size': size},
                             'components': [{'type': 'DrawRect'}]})
            children.append({'name': 'Hint', 'rect': {'stretch': True},
                             'components': [{'type': 'HintPoints', 'points': missing.hint()}]})
            recognizer = {'type': 'Recognizer', 'patterns': missing.drawn.patterns}
            rivals = rivals_for(missing.drawn.patterns)
            if rivals:
                recognizer['rivals'] = rivals
            children.append({'name': 'Recognizer', 'components': [recognizer]})
            puzzle = {'type': 'PuzzleObject', 'Scene': self.name, 'Missing': missing.name, 'Prompt': missing.prompt}
            doc = {'format': 1, 'root': {'name': name, 'rect': {'stretch': True}, 'components': [puzzle], 'children': children}}
            yield name, doc

    def check(self):
        """Layout faults the level loader would not catch."""
        faults = []
        names = [t.name for t in self.things]
        if len(set(names)) != len(names):
            faults.append('two things share a name')
        for t in self.things:
            (cx, cy), (tw, th) = t.target()
            if cy - th / 2 < 330 or cy + th / 2 > 1600 or cx - tw / 2 < 10 or cx + tw / 2 > W - 10:
                faults.append(f'{t.name}: target {cx - tw / 2:.0f}..{cx + tw / 2:.0f} x {cy - th / 2:.0f}..{cy + th / 2:.0f} leaves the open middle')
            if not t.prompt:
                faults.append(f'{t.name}: no prompt')
            elif prompt_width(t.prompt) > PROMPT_WIDTH:
                faults.append(f'{t.name}: the prompt "{t.prompt}" is too long for its line')
            for c in self.characters:
                fw, fh = FIGURES[c['kind']]
                scale = c['scale'] or CHARACTERS[c['kind']][1]
                box = (c['x'] - fw * scale / 2, c['y'], c['x'] + fw * scale / 2, c['y'] + fh * scale)
                ox = min(box[2], cx + tw / 2) - max(box[0], cx - tw / 2)
                oy = min(box[3], cy + th / 2) - max(box[1], cy - th / 2)
                if ox > 0 and oy > 0 and ox * oy > 0.2 * tw * th:
                    faults.append(f"{t.name}: the {c['kind']} stands in its target")
        return faults
