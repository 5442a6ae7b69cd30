"""Rival patterns for a level's own patterns (docs/judging.md, "Rival patterns"): the wrong answers
a drawing of that shape is most often taken for, searched together with the own patterns."""

_BY_SHAPE = {
    'PatternCircle': ['PatternSquare', 'PatternRectangle'],
    'PatternRectangle': ['PatternCircle'],
    'PatternSquare': ['PatternCircle'],
    'PatternTriangle': ['PatternCircle', 'PatternCaret', 'PatternCross', 'PatternCrossBase'],
    'PatternCheck': ['PatternV'],
    'PatternV': ['PatternCircle'],
    'PatternU': ['PatternCircle', 'PatternTriangle'],
}
# A roof takes a caret and a triangle for its own: its rivals leave the caret out.
_ROOF = ['PatternCircle', 'PatternCross', 'PatternCrossBase']


def rivals_for(patterns):
    """The rivals of a recogniser holding `patterns` (first = the shape), [] for shapes without."""
    if patterns[0] == 'PatternCaret':
        return list(_ROOF) if 'PatternTriangle' in patterns else []
    if patterns[0] == 'PatternTriangle' and 'PatternCaret' in patterns:
        return list(_ROOF)
    return list(_BY_SHAPE.get(patterns[0], []))
