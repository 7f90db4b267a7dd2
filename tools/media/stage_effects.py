"""Draws what the stage's effects show: emotion bubbles, the marks of a choice, bokeh spheres and test pictures."""

import math
import random

import cairo
import numpy
from PIL import Image
from scipy.ndimage import gaussian_filter

from message_windows import CREAM, LANTERN, NIGHT, WHITE, mix, picture, rounded, save

INK = (0.2, 0.17, 0.22)
RED, ORANGE, YELLOW = (0.88, 0.24, 0.24), (0.95, 0.52, 0.16), (1.0, 0.76, 0.16)
BLUE, VIOLET, PINK, GREEN = (0.27, 0.62, 0.92), (0.42, 0.38, 0.68), (0.96, 0.38, 0.56), (0.3, 0.7, 0.42)


def colour(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


def disc(pen, x, y, radius):
    pen.new_sub_path()
    pen.arc(x, y, radius, 0, math.tau)


def trace(pen, *points):
    pen.move_to(*points[0])
    for point in points[1:]:
        pen.line_to(*point)


def polar(degrees, radius):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


# The signs of the emotions. Each fits a circle of radius 1, and takes the pen's colour and line width.


def vein(pen):
    for _ in range(4):
        pen.move_to(0.26, -0.78)
        pen.curve_to(0.26, -0.36, 0.36, -0.26, 0.78, -0.26)
        pen.rotate(math.tau / 4)
    pen.stroke()


def steam(pen):
    for x in (-0.55, 0, 0.55):
        reach = 0.8 - 0.4 * abs(x)
        trace(pen, *[(x + 0.13 * math.sin(step * math.tau / 16), reach * (step / 10 - 1)) for step in range(21)])
    pen.stroke()


def lightning(pen):
    trace(pen, (0.3, -0.98), (-0.58, 0.16), (-0.08, 0.16), (-0.3, 0.98), (0.58, -0.22), (0.08, -0.22))
    pen.fill()


def drop(pen, x=0.0, y=0.0, size=1.0, turn=0.0):
    pen.save()
    pen.translate(x, y)
    pen.rotate(math.radians(turn))
    pen.scale(size, size)
    pen.move_to(0, -0.95)
    pen.arc(0, 0.3, 0.58, math.radians(-28), math.radians(208))
    pen.restore()
    pen.fill()


def flying_drops(pen):
    for degrees in (-150, -90, -30):
        x, y = polar(degrees, 0.7)
        drop(pen, x, y + 0.38, 0.48, degrees - 90)


def exclamation(pen, x=0.0):
    trace(pen, (x - 0.2, -0.82), (x + 0.2, -0.82), (x + 0.1, 0.34), (x - 0.1, 0.34))
    disc(pen, x, 0.7, 0.17)
    pen.fill()


def question(pen, x=0.0):
    pen.arc(x, -0.36, 0.38, math.radians(190), math.radians(410))
    pen.curve_to(x + 0.1, 0.04, x, 0.1, x, 0.26)
    pen.stroke()
    disc(pen, x, 0.7, 0.17)
    pen.fill()


def astonishment(pen):
    exclamation(pen, -0.5)
    question(pen, 0.3)


def gloom(pen):
    pen.set_line_width(0.16)
    for x, bottom in ((-0.6, 0.2), (-0.2, 0.75), (0.2, 0.45), (0.6, 0.05)):
        trace(pen, (x, -0.62), (x, bottom))
    pen.stroke()


def swirl(pen):
    pen.set_line_width(0.15)
    trace(pen, *[polar(degrees, 0.86 * degrees / 990) for degrees in range(40, 990, 10)])
    pen.stroke()


def heart(pen):
    pen.move_to(0, 0.85)
    pen.curve_to(-1.5, -0.15, -0.55, -1.2, 0, -0.38)
    pen.curve_to(0.55, -1.2, 1.5, -0.15, 0, 0.85)
    pen.fill()


def sparkles(pen):
    for x, y, size in ((-0.22, 0.08, 0.78), (0.52, -0.5, 0.4), (0.52, 0.52, 0.3)):
        pen.move_to(x, y - size)
        for degrees in (0, 90, 180, 270):
            dx, dy = polar(degrees, size)
            pen.curve_to(x, y, x, y, x + dx, y + dy)
        pen.set_line_width(0.09)
        pen.fill_preserve()
        pen.stroke()


def bulb(pen):
    disc(pen, 0, -0.08, 0.46)
    rounded(pen, -0.21, 0.2, 0.21, 0.82, 0.12)
    pen.fill()
    pen.set_line_width(0.12)
    for degrees in range(-180, 1, 45):
        trace(pen, *[numpy.add(polar(degrees, radius), (0, -0.08)) for radius in (0.66, 0.86)])
    pen.stroke()


def notes(pen):
    pen.set_line_width(0.14)
    trace(pen, (-0.22, 0.5), (-0.22, -0.58), (0.58, -0.74), (0.58, 0.34))
    trace(pen, (-0.22, -0.44), (0.58, -0.6))
    pen.stroke()
    disc(pen, -0.42, 0.5, 0.27)
    disc(pen, 0.38, 0.34, 0.27)
    pen.fill()


def burst(pen):
    trace(pen, *[polar(step * 20 - 90, 0.45 if step % 2 else 0.98 - 0.08 * (step % 3)) for step in range(18)])
    pen.fill()


EMOTIONS = {
    "Angry0": (vein, RED), "Angry1": (steam, ORANGE), "Angry2": (lightning, RED), "Ase0": (drop, BLUE),
    "Attention": (exclamation, RED), "Doyo": (gloom, VIOLET), "Explanation": (question, BLUE), "Guru": (swirl, VIOLET),
    "Heart": (heart, PINK), "Impatience": (flying_drops, BLUE), "Kirakira": (sparkles, YELLOW),
    "MAgazine": (astonishment, RED), "O": (bulb, YELLOW), "Smile": (notes, GREEN), "Surprised": (burst, ORANGE),
}
BUBBLE_PIXELS = 256
# The game shows a monochrome bubble about twice as large as its picture.
MONO_BUBBLE_PIXELS = 160


def bubble(path, pixels, sign, paper, edge, ink):
    with picture(path, pixels, pixels, fringe=edge) as pen:
        pen.translate(pixels / 2, pixels / 2)
        pen.scale(pixels / 2, pixels / 2)
        pen.arc(0, 0, 0.86, math.radians(148), math.radians(482))
        pen.line_to(-0.9, 0.9)
        pen.close_path()
        pen.set_source_rgb(*paper)
        pen.fill_preserve()
        pen.set_source_rgb(*edge)
        pen.set_line_width(0.06)
        pen.stroke()
        pen.scale(0.62, 0.62)
        pen.set_source_rgb(*ink)
        pen.set_line_width(0.24)
        sign(pen)


def choice_marks(folder):
    def stroke_lit(pen, width):
        """Gold on a dark edge, to be seen against any stage."""
        for shade, extra in (((*NIGHT, 0.8), 7), ((*mix(LANTERN, WHITE, 0.35), 1), 0)):
            pen.set_source_rgba(*shade)
            pen.set_line_width(width + extra)
            pen.stroke_preserve()
        pen.new_path()

    with picture(folder / "Cursor.png", 224, 224, fringe=NIGHT) as pen:
        pen.translate(112, 112)
        for quarter in range(4):
            pen.new_sub_path()
            pen.arc(0, 0, 100, math.radians(quarter * 90 + 14), math.radians(quarter * 90 + 76))
        stroke_lit(pen, 11)
    with picture(folder / "Line.png", 80, 32, fringe=NIGHT) as pen:
        trace(pen, (8, 16), (50, 16), (61, 7), (72, 16), (61, 25), (50, 16))
        stroke_lit(pen, 5)
    with picture(folder / "Backing.png", 128, 128, fringe=NIGHT) as pen:
        disc(pen, 64, 64, 62)
        pen.set_source_rgba(*NIGHT, 0.82)
        pen.fill()
    with picture(folder / "Prompt.png", 560, 84, fringe=NIGHT) as pen:
        rounded(pen, 3, 3, 557, 81, 39)
        pen.set_source_rgba(*NIGHT, 0.82)
        pen.fill_preserve()
        pen.set_source_rgb(*LANTERN)
        pen.set_line_width(3)
        pen.stroke()
        for x in (40, 520):
            trace(pen, (x - 10, 42), (x, 32), (x + 10, 42), (x, 52))
        pen.fill()

    across = numpy.linspace(-1, 1, 256)
    distance = (across[None, :] ** 4 + across[:, None] ** 4) ** 0.25
    save(folder / "Frame.png", NIGHT, 0.7 * numpy.clip((distance - 0.68) / 0.5, 0, 1) ** 2)


# By the number of the sphere: the colours from the zenith to the floor, those of the walls, and those of the lights.
SPHERES = [
    ("#5c9fe0 #cfe6f5 #c9bca6 #968a7a", "#e9d6b4 #c9705a #f2e8d8 #7fae6e #8fb0c9", "#ffffff #fff0c0"),
    ("#8a7460 #d9c9a8 #94704e #5f4632", "#7a563a #e6dcc4 #bfdcf0 #3f6f80", "#fff4d8 #dff0ff"),
    ("#4a3440 #c08860 #6e4834 #382420", "#5a3a2c #e8a060 #f6cf90 #70485a", "#ffd890 #ffb070"),
    ("#7a6258 #e2c8a8 #a07858 #64463a", "#b8585a #f0e2c8 #86603f #cfe2ee", "#fff0c8 #ffd8a0"),
    ("#707070 #dcdcdc #8c8c8c #565656", "#6a6a6a #b4b4b4 #e6e6e6", "#ffffff"),
    ("#3f86d6 #dcedf8 #a8826e #7a5a4c", "#c9705a #6fa6c9 #f4f6f8 #d9a078", "#ffffff #e0f2ff"),
    ("#3c3478 #e8a8d0 #7890b8 #404878", "#9a78d0 #68b8b0 #f0b8d8 #5858a8", "#fff0b0 #ffc0e8 #b0f0ff"),
]
PANORAMA_SIZE = (1024, 512)


def gradient(pen, top, bottom, stops):
    shades = cairo.LinearGradient(0, top, 0, bottom)
    for offset, text in stops:
        shades.add_color_stop_rgb(offset, *colour(text))
    pen.set_source(shades)


def pixels_of(surface):
    return numpy.ndarray((surface.get_height(), surface.get_width(), 4), numpy.uint8, surface.get_data())


def blur_around(surface, sigma):
    """Blurs a panorama, whose left and right edges meet."""
    surface.flush()
    pixels = pixels_of(surface)
    pixels[:] = numpy.round(gaussian_filter(pixels.astype(float), (sigma, sigma, 0), mode=("nearest", "wrap", "wrap")))
    surface.mark_dirty()


def save_opaque(path, surface):
    surface.flush()
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(numpy.ascontiguousarray(pixels_of(surface)[..., 2::-1]), "RGB").save(path, optimize=True)


def panorama(path, bands, walls, lights, chance):
    width, height = PANORAMA_SIZE
    horizon = height * 0.53
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    pen = cairo.Context(surface)
    gradient(pen, 0, height, zip((0.25, 0.5, 0.55, 0.75), bands))
    pen.paint()
    for _ in range(70):
        x, wide, tall = chance.uniform(0, width), chance.uniform(14, 46), chance.uniform(18, 74)
        pen.set_source_rgba(*colour(chance.choice(walls)), 0.85)
        for turn in (-width, 0):
            pen.rectangle(x + turn, horizon - tall, wide, tall)
        pen.fill()
    blur_around(surface, 6)

    pen.set_operator(cairo.OPERATOR_SCREEN)
    for _ in range(150):
        x, y, radius = chance.uniform(0, width), chance.gauss(horizon - 36, 26), chance.uniform(3, 8)
        pen.set_source_rgba(*colour(chance.choice(lights)), chance.uniform(0.15, 0.5))
        for turn in (-width, 0, width):
            disc(pen, x + turn, y, radius)
        pen.fill()
    blur_around(surface, 0.8)
    save_opaque(path, surface)


def lighthouse(pen):
    pen.set_source_rgb(*colour("#3d4a48"))
    pen.move_to(380, 360)
    pen.curve_to(420, 230, 520, 220, 640, 236)
    pen.line_to(640, 360)
    pen.fill()
    for shade, top, bottom in ((CREAM, 110, 240), (RED, 150, 180), (LANTERN, 88, 110)):
        half_top, half_bottom = (12 + (y - 88) * 0.07 for y in (top, bottom))
        pen.set_source_rgb(*shade)
        trace(pen, (530 - half_top, top), (530 + half_top, top), (530 + half_bottom, bottom), (530 - half_bottom, bottom))
        pen.fill()
    pen.set_source_rgb(*RED)
    trace(pen, (511, 88), (530, 68), (549, 88))
    pen.fill()


def sailing_boat(pen):
    for shade, corners in ((colour("#6b4430"), [(330, 250), (510, 250), (480, 280), (356, 280)]),
                           (WHITE, [(424, 84), (500, 240), (424, 240)]), (RED, [(416, 110), (416, 240), (346, 240)])):
        pen.set_source_rgb(*shade)
        trace(pen, *corners)
        pen.fill()


def floating_lanterns(pen):
    chance = random.Random(3)
    for size in sorted(chance.uniform(5, 17) for _ in range(22)):
        x, y = chance.uniform(20, 620), 130 + size * 12
        halo = cairo.RadialGradient(x, y, 0, x, y, size * 2.6)
        halo.add_color_stop_rgba(0, *ORANGE, 0.6)
        halo.add_color_stop_rgba(1, *ORANGE, 0)
        pen.set_source(halo)
        pen.paint()
        pen.set_source_rgb(*mix(LANTERN, WHITE, 0.25))
        rounded(pen, x - size * 0.6, y - size, x + size * 0.6, y + size * 0.6, size * 0.25)
        pen.fill()


# By id: the colours from the top of the sky to the nearest water, that of the sun or moon, and what is in front.
SEASCAPES = {
    9001: ("#50488c #f7b070 #b87878 #3c4070", "#ffe8b0", lighthouse),
    9002: ("#4a94dc #d8eefa #58a8c8 #226a98", "#fffbe8", sailing_boat),
    9003: ("#0c1230 #34407c #1c2858 #0a1028", "#f0f0dc", floating_lanterns),
}


def seascape(path, bands, sun, subject):
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, 640, 360)
    pen = cairo.Context(surface)
    gradient(pen, 0, 360, zip((0, 0.56, 0.562, 1), bands))
    pen.paint()
    pen.set_source_rgb(*colour(sun))
    disc(pen, 170, 120, 30)
    pen.fill()
    pen.set_source_rgba(*colour(sun), 0.4)
    for row in range(12):
        half = 22 + 3 * row + 14 * math.sin(row * 2.4)
        rounded(pen, 170 - half, 208 + 12 * row, 170 + half, 212 + 12 * row, 2)
    pen.fill()
    subject(pen)
    save_opaque(path, surface)


def generate(content_dir):
    textures = content_dir / "Textures"
    for name, (sign, ink) in EMOTIONS.items():
        bubble(textures / f"Emotions/{name}.png", BUBBLE_PIXELS, sign, CREAM, INK, ink)
        bubble(textures / f"Emotions/{name}Mono.png", MONO_BUBBLE_PIXELS, sign, (0.12,) * 3, WHITE, WHITE)
    choice_marks(content_dir / "UI/Choice")
    for number, palettes in enumerate(SPHERES):
        panorama(textures / f"Bokeh/{number}.png", *(palette.split() for palette in palettes), random.Random(number))
    for number, (bands, sun, subject) in SEASCAPES.items():
        seascape(textures / f"Event/{number}.png", bands.split(), sun, subject)
