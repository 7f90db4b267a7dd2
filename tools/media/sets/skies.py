"""A painted dome for each time of day."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from modelling import Material, Node, lathe, rgb, write_glb

from .export import png

WIDTH, HEIGHT = 2048, 512
RADIUS = 800
# The picture runs from the zenith to this far below the horizon, in degrees.
LOWEST = -10


@dataclass
class Sky:
    bands: dict  # elevation in degrees -> colour
    cloud_light: str
    cloud_shade: str
    clouds: int = 22
    stars: int = 0
    orb: tuple | None = None  # yaw, elevation, radius (all in degrees) and colour


SKIES = {
    "Day": Sky({0: "#dcedf5", 9: "#aed8f2", 30: "#6fb1e8", 90: "#3f82d2"}, "#ffffff", "#c9dcf0"),
    "Evening": Sky(
        {0: "#ffd59a", 6: "#fbab7c", 16: "#d98092", 34: "#7c68a8", 90: "#35407e"},
        "#ffcfa4",
        "#b9769a",
        orb=(-32, 5, 2.0, "#fff3cf"),
    ),
    "Night": Sky(
        {0: "#35467a", 10: "#202e5e", 35: "#111a40", 90: "#080d26"},
        "#3c4a7c",
        "#222d58",
        clouds=9,
        stars=900,
        orb=(22, 21, 1.7, "#f6f1d8"),
    ),
    "Mono": Sky({0: "#dedede", 20: "#b4b4b4", 90: "#7a7a7a"}, "#ececec", "#a6a6a6"),
    "Dream": Sky(
        {0: "#fde7ef", 8: "#e8cdf2", 24: "#a9b4ee", 90: "#5560b8"},
        "#fff4f8",
        "#d5bdea",
        clouds=14,
        stars=350,
        orb=(0, 13, 4.5, "#fffaf0"),
    ),
}


def write_all(folder):
    elevations = np.radians(np.linspace(90, LOWEST, 11))
    dome = lathe(RADIUS * np.column_stack((np.cos(elevations), np.sin(elevations))), 32).inside_out()
    for name, sky in SKIES.items():
        # Drawn after the scenery, which hides most of it.
        material = Material(
            "Sky", texture=png(_paint(sky), palette=None), is_unlit=True, extras={"fog": False, "queue": 2450}
        )
        write_glb(folder / f"{name}.glb", [Node("Dome", parts=[(dome, material)])])


def _paint(sky):
    random = np.random.default_rng(3)
    yaw, elevation = np.meshgrid(np.linspace(-180, 180, WIDTH), np.linspace(90, LOWEST, HEIGHT))
    colours = np.dstack(
        [
            np.interp(elevation, list(sky.bands), [rgb(band)[channel] for band in sky.bands.values()])
            for channel in range(3)
        ]
    )
    for _ in range(sky.stars):
        colours[random.integers(HEIGHT * 0.2, HEIGHT * 0.83), random.integers(WIDTH)] += random.uniform(0.1, 0.8) ** 2
    if sky.orb:
        orb_yaw, orb_elevation, radius, colour = sky.orb
        distance = np.hypot((yaw - orb_yaw) * np.cos(np.radians(orb_elevation)), elevation - orb_elevation)
        light = np.maximum(np.clip((radius - distance) * 5, 0, 1), 0.55 * np.exp(-distance / (radius * 2.5)))
        colours = _blend(colours, colour, light)
    body = _clouds(sky.clouds, random)
    lit = _blurred(body * np.roll(body, -7, axis=0), 3)
    return _blend(
        _blend(colours, sky.cloud_shade, 0.85 * _blurred(body, 1.2)), sky.cloud_light, 0.9 * lit * _blurred(body, 1.2)
    )


def _clouds(count, random):
    """Heaps of puffs on flat bases, clear of the picture's seam."""
    mask = Image.new("L", (WIDTH, HEIGHT))
    pen = ImageDraw.Draw(mask)
    for centre in np.linspace(130, WIDTH - 130, count) + random.uniform(-25, 25, count):
        base = HEIGHT * random.uniform(0.6, 0.86)
        width = random.uniform(35, 85)
        for along in np.linspace(-1, 1, 11):
            radius = width * (0.08 + 0.2 * (1 - along * along) * random.uniform(0.4, 1))
            x = centre + along * width
            pen.ellipse((x - radius * 1.4, base - radius * 1.7, x + radius * 1.4, base + radius * 0.15), 255)
    return np.asarray(mask) / 255


def _blurred(mask, radius):
    return np.asarray(Image.fromarray((mask * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(radius))) / 255


def _blend(colours, colour, amount):
    return colours + (rgb(colour) - colours) * amount[:, :, None]
