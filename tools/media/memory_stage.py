"""The backdrop of memory mode: shafts of light in a haze, wrapped around the player, for three times of day."""

import numpy as np
from PIL import Image

WIDTH, HEIGHT = 1536, 768
SHAFTS = 4
MOTES = 260

# The colours of the dark, of the haze along the horizon and of the light.
TIMES = {
    "Day": ((38, 44, 54), (92, 104, 112), (255, 244, 208)),
    "Evening": ((40, 24, 38), (108, 62, 62), (255, 184, 116)),
    "Night": ((10, 14, 32), (30, 44, 82), (160, 196, 255)),
}


def bell(offset, width):
    return np.exp(-((offset / width) ** 2))


def light_and_haze():
    """How strong both are in each direction, by heading and elevation in degrees."""
    heading, elevation = np.meshgrid(np.linspace(-180, 180, WIDTH), np.linspace(90, -90, HEIGHT))
    spacing = 360 / SHAFTS
    aside = (heading + spacing / 2) % spacing - spacing / 2

    # A shaft widens on its way down, and ends in a pool on the floor.
    across = aside / np.clip(27 - elevation * 0.42, 8, None)
    rays = 1 + 0.10 * np.sin(across * 9) + 0.06 * np.sin(across * 23 + 1)
    shaft = np.exp(-(across**4)) * rays * np.interp(elevation, (-30, -18, 10, 50, 80), (0, 0.26, 0.36, 0.6, 0))
    pool = 0.42 * np.exp(-(((aside / 38) ** 2 + ((elevation + 27) / 9) ** 2) ** 2))
    light = shaft + pool

    random = np.random.default_rng(11)
    for x, y, size, strength in random.uniform((-180, -20, 0.22, 0.08), (180, 45, 0.6, 0.35), (MOTES, 4)):
        light += strength * bell(heading[0] - x, size)[None, :] * bell(elevation[:, 0] - y, size)[:, None]
    return np.clip(light, 0, 1)[..., None], bell(elevation + 8, 22)[..., None]


def generate(content_dir):
    folder = content_dir / "Textures" / "Memory"
    folder.mkdir(parents=True, exist_ok=True)
    light, haze = light_and_haze()
    for name, colours in TIMES.items():
        dark, hazy, bright = map(np.array, colours)
        air = dark + (hazy - dark) * haze
        picture = air + (bright - air) * light
        Image.fromarray(picture.round().astype(np.uint8)).save(folder / f"{name}.png", optimize=True)
