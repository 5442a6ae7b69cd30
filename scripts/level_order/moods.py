"""Colour moods of a background drawing: every colour goes through one mapping, so outlines keep
their relation to fills and the characters keep theirs."""
import colorsys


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


