"""Procedural scene kit: backdrops, props and removable things drawn as SVG in the game's style.

`all_scenes()` builds every scene; scripts/gen-scenes.py writes their art and puzzle templates.
"""


def all_scenes():
    from . import registry
    from . import scenes_indoor, scenes_outdoor, scenes_fantasy, scenes_extra  # noqa: F401  (they register their scenes)
    return [fn() for fn in registry.SCENES]
