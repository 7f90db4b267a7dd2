"""sRGB colours as arrays of three components."""

import numpy as np

SHADOW_TINT = np.array((0.42, 0.36, 0.55))


def rgb(colour):
    if isinstance(colour, str):
        return np.array([int(colour[start:start + 2], 16) for start in (1, 3, 5)]) / 255
    return np.asarray(colour, dtype=float)


def mix(first, second, amount):
    return rgb(first) + (rgb(second) - rgb(first)) * amount


def shade(colour, amount):
    """Darkens towards violet, as a painter would, where plain black would look dirty."""
    return rgb(colour) * mix((1, 1, 1), SHADOW_TINT, amount)


def to_linear(colours):
    return np.where(colours <= 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)
