"""The list of scenes: every scene function decorated with @scene, in definition order."""
SCENES = []


def scene(fn):
    SCENES.append(fn)
    return fn
