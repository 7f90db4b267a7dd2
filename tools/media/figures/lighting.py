"""A figure's texture for each kind of lighting.

A stage's light multiplies the texture, and after dark it would leave faces dim and blue. So that a texture can make up
for that, all of them are stored darker than they are meant, and the material brightens them again.
"""

from typing import NamedTuple

import numpy as np

from modelling import png_bytes, rgb

LUMINANCE = np.array((0.3, 0.59, 0.11))
HEADROOM = 1.3
BRIGHTENING = {"_Color": [HEADROOM, HEADROOM, HEADROOM, 1]}


class Lighting(NamedTuple):
    saturation: float = 1.0
    tint: str = "#ffffff"
    exposure: float = 1.0  # up to HEADROOM


LIGHTINGS = {"Normal": Lighting(), "Night": Lighting(0.92, "#ffecd6", HEADROOM), "Room": Lighting(1, "#f0f4ff", 1.12),
             "Mono": Lighting(0), "Blood": Lighting(0.45, "#f2948c")}


def texture(figure, name="Normal"):
    """A PNG file, for a material that has BRIGHTENING among its extras."""
    saturation, tint, exposure = LIGHTINGS[name]
    pixels = figure.atlas.pixels()
    grey = (pixels @ LUMINANCE)[..., None]
    return png_bytes((grey + (pixels - grey) * saturation) * rgb(tint) * exposure / HEADROOM)
