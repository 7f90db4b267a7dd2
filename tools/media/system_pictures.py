"""The pictures that the game shows around its story: its emblem, the loading spinner, a plain bar, and the plates
that close the demo, one with Japanese words and one with English ones."""

import math

import cairo

GOLD = (0.95, 0.78, 0.47)
IVORY = (0.96, 0.92, 0.84)


def draw_emblem(pen):
    """A compass star in a ring of hour marks."""
    pen.set_source_rgb(*GOLD)
    for radius, width in ((0.80, 0.022), (0.73, 0.008)):
        pen.set_line_width(width)
        pen.arc(0, 0, radius, 0, math.tau)
        pen.stroke()
    for hour in range(12):
        if hour % 3:
            angle = hour * math.tau / 12
            pen.arc(0.63 * math.cos(angle), 0.63 * math.sin(angle), 0.018, 0, math.tau)
            pen.fill()

    for first_angle, length, half_width in ((math.tau / 8, 0.46, 0.09), (0, 0.97, 0.13)):
        for quarter in range(4):
            pen.save()
            pen.rotate(first_angle + quarter * math.tau / 4)
            for side, colour in ((1, IVORY), (-1, GOLD)):
                pen.set_source_rgb(*colour)
                pen.move_to(0, 0)
                pen.line_to(half_width, side * half_width)
                pen.line_to(length, 0)
                pen.fill()
            pen.restore()


def draw_spinner(pen):
    """A ring of dots that fade behind the leading one."""
    dots = 10
    for dot in range(dots):
        strength = (dot + 1) / dots
        angle = dot * math.tau / dots
        pen.set_source_rgba(*GOLD, strength)
        pen.arc(0.76 * math.cos(angle), 0.76 * math.sin(angle), 0.09 + 0.08 * strength, 0, math.tau)
        pen.fill()


def draw_bar(pen):
    pen.set_source_rgb(1, 1, 1)
    pen.paint()


PICTURES = {"Emblem": (512, draw_emblem), "Spinner": (128, draw_spinner), "Bar": (8, draw_bar)}

PLATE_WIDTH, PLATE_HEIGHT = 640, 128
PLATE_FACE = "Noto Sans CJK JP"
# name: words, letter size in pixels
PLATES = {"DemoEndJp": ("体験版はここまで", 60), "DemoEndEg": ("END OF THE DEMO", 58)}


def draw_plate(pen, words, letter_size):
    """The words in ivory between two gold rules."""
    pen.set_source_rgb(*GOLD)
    for y in (10, PLATE_HEIGHT - 12):
        pen.rectangle(48, y, PLATE_WIDTH - 96, 2)
        pen.fill()
    pen.select_font_face(PLATE_FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    pen.set_font_size(letter_size)
    extents = pen.text_extents(words)
    pen.move_to((PLATE_WIDTH - extents.width) / 2 - extents.x_bearing,
                (PLATE_HEIGHT - extents.height) / 2 - extents.y_bearing)
    pen.set_source_rgb(*IVORY)
    pen.show_text(words)


def generate(content_dir):
    folder = content_dir / "Textures" / "System"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (side, draw) in PICTURES.items():
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, side, side)
        pen = cairo.Context(surface)
        # Each picture is drawn from -1 to 1.
        pen.translate(side / 2, side / 2)
        pen.scale(side / 2, side / 2)
        draw(pen)
        surface.write_to_png(str(folder / f"{name}.png"))
    for name, (words, letter_size) in PLATES.items():
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, PLATE_WIDTH, PLATE_HEIGHT)
        draw_plate(cairo.Context(surface), words, letter_size)
        surface.write_to_png(str(folder / f"{name}.png"))
