"""The title's pictures: the game's logo in the colours of each background, the menu's shades and a sky lantern.

The logo is drawn in canvas units, at two pixels to the unit. Shades are white, for the scene to tint.
"""

import math

import cairo
import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

PIXELS_PER_UNIT = 2
WIDTH, HEIGHT = 720, 300
NAME, FACE, LETTER_SIZE, TRACKING, BASELINE = "HALVERN", "Noto Serif CJK JP", 100, 13, 214
LANTERN_Y, SWELL_Y = 76, 246

# name: the letters' top and bottom, the ornaments, the shade behind them all
LOGOS = {
    "LogoDusk": ("#FFFDF6", "#FFE3AE", "#FFE9BE", "#2A1B48D0"),
    "LogoNight": ("#FFF6E0", "#F2B24C", "#F2C879", "#070B1CE0"),
    "LogoDay": ("#2C4284", "#131C38", "#22305A", "#FFFFFFE0"),
}
FLAME, HALO = "#FFC65C", "#FFB347"


def rgba(colour):
    return [channel / 255 for channel in ImageColor.getcolor(colour, "RGBA")]


def coverage(draw):
    """How much of each pixel `draw` covers. Its origin is the middle of the logo's top edge."""
    surface = cairo.ImageSurface(cairo.FORMAT_A8, WIDTH * PIXELS_PER_UNIT, HEIGHT * PIXELS_PER_UNIT)
    pen = cairo.Context(surface)
    pen.scale(PIXELS_PER_UNIT, PIXELS_PER_UNIT)
    pen.translate(WIDTH / 2, 0)
    pen.set_line_cap(cairo.LINE_CAP_ROUND)
    pen.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(pen)
    return np.frombuffer(surface.get_data(), np.uint8).reshape(surface.get_height(), -1) / 255


def letters(pen):
    pen.select_font_face(FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    pen.set_font_size(LETTER_SIZE)
    kerning = {"LV": -12, "AL": -1}
    advances = [pen.text_extents(letter).x_advance + TRACKING + kerning.get(NAME[index:index + 2], 0)
                for index, letter in enumerate(NAME)]
    x = (TRACKING - sum(advances)) / 2
    for letter, advance in zip(NAME, advances):
        pen.move_to(x, BASELINE)
        pen.text_path(letter)
        x += advance
    pen.fill()


def polygon(pen, *points):
    pen.new_sub_path()
    for point in points:
        pen.line_to(*point)
    pen.close_path()


def lantern(pen):
    pen.translate(0, LANTERN_Y)
    pen.set_line_width(2.6)
    pen.arc(0, -39, 6, 0, math.tau)
    pen.stroke()
    polygon(pen, (-19, -17), (19, -17), (13, 26), (-13, 26))
    pen.stroke()
    polygon(pen, (-25, -17), (-6, -32), (6, -32), (25, -17))
    polygon(pen, (-13, 26), (13, 26), (18, 33), (-18, 33))
    pen.fill()


def beams(pen):
    """Thin wedges of light to either side of the lantern."""
    pen.translate(0, LANTERN_Y + 5)
    for side in (-1, 1):
        for degrees, length in ((-17, 104), (0, 190), (17, 104)):
            pen.save()
            pen.scale(side, 1)
            pen.rotate(math.radians(degrees))
            polygon(pen, (36, 0), (46, -1.6), (length, 0), (46, 1.6))
            pen.fill()
            pen.restore()


def swell(pen):
    """Two ripples that thin out towards their ends."""
    for y, reach in ((SWELL_Y, 290), (SWELL_Y + 13, 150)):
        xs = np.linspace(-reach, reach, 400)
        middle = y + 3.2 * np.cos(xs / 9.5)
        half_width = 1.5 * (1 - (xs / reach) ** 2)
        polygon(pen, *zip(xs, middle - half_width), *zip(xs[::-1], (middle + half_width)[::-1]))
    pen.fill()


def flame(pen):
    pen.translate(0, LANTERN_Y)
    pen.move_to(0, -9)
    pen.curve_to(3, 0, 8, 5, 8, 11)
    pen.curve_to(8, 22, -8, 22, -8, 11)
    pen.curve_to(-8, 5, -2, 0, 0, -9)
    pen.fill()


def blurred(mask, units):
    return ndimage.gaussian_filter(mask, units * PIXELS_PER_UNIT, mode="constant")


def picture(colour, alpha):
    """`colour` is RGBA, and may vary over the picture."""
    pixels = np.broadcast_to(colour, (*alpha.shape, 4)).copy()
    pixels[..., 3] *= np.clip(alpha, 0, 1)
    return Image.fromarray(np.round(pixels * 255).astype(np.uint8), "RGBA")


def logo(top, bottom, ornament, shade):
    name, light = coverage(letters), coverage(flame)
    ornaments = coverage(lantern) + coverage(beams) + coverage(swell)
    rows = np.arange(name.shape[0]) / PIXELS_PER_UNIT
    depth = np.interp(rows, (BASELINE - 0.6 * LETTER_SIZE, BASELINE), (0, 1))[:, None, None]
    image = picture(rgba(shade), 1.1 * blurred(name + ornaments, 11) + 0.7 * blurred(name + ornaments, 2))
    image.alpha_composite(picture(rgba(HALO), 9 * blurred(light, 19)))
    image.alpha_composite(picture(rgba(ornament), ornaments))
    image.alpha_composite(picture(rgba(FLAME), light))
    image.alpha_composite(picture((1 - depth) * rgba(top) + depth * rgba(bottom), name))
    return image


def sky_lantern():
    """A paper lantern, brightest over its flame, in its own glow."""
    y, x = np.mgrid[1:-1:128j, -1:1:128j]
    half_width = 0.19 + 0.2 * y
    outside = (np.abs(x / np.maximum(half_width, 0.01)) ** 4 + np.abs(y / 0.27) ** 4) ** 0.25
    height = np.interp(y, (-0.25, 0.25), (0, 1))[..., None]
    image = picture(rgba(HALO), 0.75 * np.clip(1 - np.hypot(x, y), 0, 1) ** 2.2)
    image.alpha_composite(picture((1 - height) * rgba("#FFF7D0") + height * rgba("#FFA040"), (1 - outside) * 12))
    return image


def fading_to_the_right(solid_share):
    way = np.interp(np.linspace(0, 1, 512), (solid_share, 1), (1, 0))
    return picture(rgba("#FFFFFF"), np.tile(way * way * (3 - 2 * way), (4, 1)))


def generate(content_dir):
    folder = content_dir / "UI/Title"
    folder.mkdir(parents=True, exist_ok=True)
    for name, colours in LOGOS.items():
        logo(*colours).save(folder / f"{name}.png", optimize=True)
    fading_to_the_right(0).save(folder / "Fade.png", optimize=True)
    fading_to_the_right(0.3).save(folder / "Shade.png", optimize=True)
    sky_lantern().save(folder / "SkyLantern.png", optimize=True)
