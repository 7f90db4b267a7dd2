"""Draws the message windows: tinted glass, a name ribbon and harbour bunting."""

import csv
import math
from contextlib import contextmanager

import cairo
import numpy
from PIL import Image

from menu_sprites import AMBER, INK_DEEP, IVORY


def rgb(code):
    return tuple(channel / 255 for channel in bytes.fromhex(code[1:7]))


NIGHT, CREAM, LANTERN = rgb(INK_DEEP), rgb(IVORY), rgb(AMBER)
WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)
STRANGER = (0.5, 0.55, 0.63)

# The rows of Settings/DataCharacter.csv whose speakers have a ribbon and pennants of their own.
SPEAKERS = ["AVERIN", "BELCOTE", "ONDRY", "DELPHY", "EDRAVINE", "FENNICK", "GALLOWAY", "HARRODE", "ISHMORE", "JOLVY"]
# White names must read on every ribbon.
MAX_RIBBON_LUMINANCE = 0.42


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def darkened(colour, most):
    luminance = 0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2]
    return mix(BLACK, colour, min(1.0, most / luminance))


def save(path, colour, alpha):
    """Takes arrays from 0 to 1: the colour by row, column and channel, and the alpha by row and column."""
    path.parent.mkdir(parents=True, exist_ok=True)
    pixels = numpy.dstack([numpy.broadcast_to(colour, (*alpha.shape, 3)), alpha])
    Image.fromarray(numpy.round(pixels * 255).astype(numpy.uint8), "RGBA").save(path, optimize=True)


@contextmanager
def picture(path, width, height, fringe=WHITE):
    """`fringe` is the colour of the clear pixels, which filtering blends into the edges."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    pen = cairo.Context(surface)
    pen.set_line_cap(cairo.LINE_CAP_ROUND)
    pen.set_line_join(cairo.LINE_JOIN_ROUND)
    yield pen
    bgra = numpy.ndarray((height, width, 4), numpy.uint8, surface.get_data()) / 255
    alpha = bgra[..., 3:]
    save(path, numpy.where(alpha > 0, bgra[..., 2::-1] / numpy.maximum(alpha, 1e-6), fringe), alpha[..., 0])


def rounded(pen, left, top, right, bottom, radius):
    corners = [(right - radius, bottom - radius), (left + radius, bottom - radius),
               (left + radius, top + radius), (right - radius, top + radius)]
    pen.new_sub_path()
    for quarter, (x, y) in enumerate(corners):
        pen.arc(x, y, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
    pen.close_path()


def polygon(pen, *points):
    pen.move_to(*points[0])
    for point in points[1:]:
        pen.line_to(*point)
    pen.close_path()


def fill_downwards(pen, top, bottom, upper, lower):
    """Fills the path with a gradient between two RGBA colours, and keeps the path."""
    gradient = cairo.LinearGradient(0, top, 0, bottom)
    gradient.add_color_stop_rgba(0, *upper)
    gradient.add_color_stop_rgba(1, *lower)
    pen.set_source(gradient)
    pen.fill_preserve()


def stroke(pen, colour, width, alpha=1.0):
    pen.set_source_rgba(*colour, alpha)
    pen.set_line_width(width)
    pen.stroke()


def fill_outlined(pen, colour):
    """A dark edge keeps a small sign readable over any scene."""
    pen.set_source_rgba(*NIGHT, 0.75)
    pen.set_line_width(6)
    pen.stroke_preserve()
    pen.set_source_rgb(*colour)
    pen.fill()


def star(pen, x, y, radius):
    """Four points, with hollow sides."""
    waist = radius * 0.16
    pen.move_to(x, y - radius)
    for dx, dy, tip in [(1, -1, (1, 0)), (1, 1, (0, 1)), (-1, 1, (-1, 0)), (-1, -1, (0, -1))]:
        control = (x + dx * waist, y + dy * waist)
        pen.curve_to(*control, *control, x + tip[0] * radius, y + tip[1] * radius)
    pen.close_path()


def draw_scrim(path):
    """A shade without edges, which is all that stands behind a monologue."""
    def falloff(count, soft_share):
        inwards = numpy.clip((1 - numpy.abs(numpy.linspace(-1, 1, count))) / soft_share, 0, 1)
        return inwards * inwards * (3 - 2 * inwards)

    save(path, NIGHT, 0.76 * numpy.outer(falloff(96, 0.5), falloff(256, 0.3)))


def draw_frame(folder):
    """The game multiplies these by the speaker's colour, which leaves the rim bright and the glass dark."""
    with picture(folder / "Frame.png", 128, 196) as pen:
        rounded(pen, 3, 3, 125, 193, 34)
        fill_downwards(pen, 0, 196, (0.17, 0.2, 0.32, 0.6), (0.06, 0.08, 0.18, 0.7))
        stroke(pen, WHITE, 3.5)

    with picture(folder / "Tail.png", 96, 60) as pen:
        pen.move_to(4, 60)
        pen.curve_to(34, 56, 58, 34, 78, 4)
        pen.curve_to(72, 32, 72, 54, 92, 60)
        pen.set_source_rgb(*WHITE)
        pen.fill()

    with picture(folder / "Swell.png", 1536, 16) as pen:
        for wavelength, alpha in [(192, 0.4), (96, 0.25)]:
            crest = [(x, 8 + 4 * math.sin(2 * math.pi * x / wavelength)) for x in range(0, 1537, 4)]
            for point in crest:
                pen.line_to(*point)
            stroke(pen, WHITE, 2, alpha)


def draw_speaker(folder, name, colour):
    ribbon = darkened(colour, MAX_RIBBON_LUMINANCE)
    with picture(folder / f"{name}Plate.png", 360, 64, CREAM) as pen:
        polygon(pen, (3, 32), (26, 4), (334, 4), (357, 32), (334, 60), (26, 60))
        fill_downwards(pen, 4, 60, (*mix(ribbon, colour, 0.55), 1), (*mix(ribbon, NIGHT, 0.3), 1))
        stroke(pen, mix(colour, CREAM, 0.7), 2.5)
        for x in (32, 328):
            star(pen, x, 32, 11)
        pen.set_source_rgb(*CREAM)
        pen.fill()

    with picture(folder / f"{name}Pennant.png", 64, 72, CREAM) as pen:
        polygon(pen, (6, 5), (58, 5), (32, 67))
        fill_downwards(pen, 5, 67, (*mix(colour, WHITE, 0.15), 1), (*mix(colour, NIGHT, 0.25), 1))
        stroke(pen, mix(colour, CREAM, 0.7), 3)
        star(pen, 32, 25, 12)
        pen.set_source_rgb(*CREAM)
        pen.fill()


def draw_signs(folder):
    with picture(folder / "Wait.png", 64, 64, NIGHT) as pen:
        star(pen, 32, 32, 28)
        fill_outlined(pen, LANTERN)

    with picture(folder / "WaitAuto.png", 64, 64, NIGHT) as pen:
        for x in (8, 33):
            polygon(pen, (x, 15), (x + 24, 32), (x, 49))
        fill_outlined(pen, LANTERN)

    with picture(folder / "AutoSign.png", 96, 96, NIGHT) as pen:
        pen.arc(48, 48, 42, 0, 2 * math.pi)
        fill_downwards(pen, 6, 90, (*NIGHT, 0.6), (*NIGHT, 0.75))
        stroke(pen, LANTERN, 3.5)
        for x in (27, 50):
            polygon(pen, (x, 32), (x + 24, 48), (x, 64))
        pen.set_source_rgb(*LANTERN)
        pen.fill()


def speaker_colours(content_dir):
    with open(content_dir / "Settings/DataCharacter.csv", encoding="utf-8-sig", newline="") as table:
        codes = {row["name"]: row["colorBackground"] for row in csv.DictReader(table)}
    return {name.title(): rgb(codes[name]) for name in SPEAKERS}


def generate(content_dir):
    folder = content_dir / "UI/Messages"
    draw_scrim(folder / "Scrim.png")
    draw_frame(folder)
    draw_signs(folder)
    for name, colour in {**speaker_colours(content_dir), "Stranger": STRANGER}.items():
        draw_speaker(folder / "Speakers", name, colour)
