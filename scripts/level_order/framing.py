"""Zoom and mirror framing of a scene: a scale centre that keeps the picture over the canvas, the
target in the open middle and the figures in view."""

CANVAS_W, CANVAS_H = 1080, 1920
SAFE_BOTTOM, SAFE_TOP = 330, 1630


def transformed_box(box, zoom, pivot, mirror):
    """A canvas box after the root's scale about `pivot` (x scale negative when mirrored)."""
    x0, y0, x1, y1 = box
    px, py = pivot
    sx = -zoom if mirror else zoom
    xs = [px + sx * (x - px) for x in (x0, x1)]
    ys = [py + zoom * (y - py) for y in (y0, y1)]
    return min(xs), min(ys), max(xs), max(ys)


def choose_pivot(puzzle, zoom, mirror, rng):
    """A scale centre that keeps the background over the whole canvas, the target in the open
    middle of the screen and the figures in view; None when there is none."""
    tx, ty = puzzle.target_pos
    tw, th = puzzle.target_size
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
        for fig in puzzle.figures:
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


