"""The look of the menus: rounded shapes, line icons, the clock's digits and the help picture.

Everything is drawn in canvas units, at two pixels to the unit. Icons and digits are white, for the scenes to tint.
"""

import math
import re

import cairo
import numpy as np
from PIL import Image, ImageColor
from scipy import ndimage

PIXELS_PER_UNIT = 2
INK, INK_DEEP, INK_RAISED, INK_LIT = "#131C38", "#0B1124", "#22305A", "#32457C"
EDGE, IVORY, AMBER, AMBER_DEEP, WHITE = "#6F82B8", "#F4ECDC", "#F2B24C", "#D9922B", "#FFFFFF"

# name: corner radius, fill, edge colour, edge width
SLICED_SHAPES = {
    "Panel": (22, INK + "F0", EDGE + "70", 1.5),
    "PanelSolid": (22, INK, EDGE + "70", 1.5),
    "Well": (12, INK_DEEP + "A0", None, 0),
    "Button": (14, INK_RAISED + "F0", EDGE + "90", 1.5),
    "ButtonFocused": (14, INK_LIT, AMBER, 2.5),
    "ButtonPressed": (14, INK, AMBER_DEEP, 2.5),
    "ButtonDisabled": (14, INK + "B0", EDGE + "38", 1.5),
    "ButtonChosen": (14, AMBER, None, 0),
    "Segment": (5, INK_RAISED, EDGE + "60", 1),
    "SegmentLit": (5, AMBER, None, 0),
    "Rounded": (14, WHITE, None, 0),
    "RoundedOutline": (14, None, WHITE, 2),
    "Bar": (3, WHITE, None, 0),
}
DISC_UNITS = 136
DISCS = {
    "Disc": (INK + "F0", EDGE + "A0", 1.5),
    "DiscFocused": (INK_LIT, AMBER, 3),
    "DiscPressed": (INK, AMBER_DEEP, 3),
    "DiscDisabled": (INK + "E0", EDGE + "38", 1.5),
    "Dot": (WHITE, None, 0),
}

# Paths on a grid of 24. M, L, C and Z are as in SVG; "O x y r" is a circle, "A x y r from to" an arc in degrees,
# "R x y w h r" a rounded rectangle and "D x y" a dot.
TRAY = "M4 14 L4 18 C4 19.2 4.8 20 6 20 L18 20 C19.2 20 20 19.2 20 18 L20 14"
EYE = "M2.5 12 C7 4.3 17 4.3 21.5 12 C17 19.7 7 19.7 2.5 12 Z O12 12 2.8"
SMALL_PERSON = "O9.5 8 3.5 M3 20 C3 12.7 16 12.7 16 20"
ICONS = {
    "Skip": "M3.5 6 L11.5 12 L3.5 18 Z M12.5 6 L20.5 12 L12.5 18 Z",
    "Log": "R4.5 3.5 15 17 2.2 M8.5 8.5 L15.5 8.5 M8.5 12 L15.5 12 M8.5 15.5 L12.5 15.5",
    "Save": TRAY + " M12 4 L12 15 M7.5 10.5 L12 15 L16.5 10.5",
    "Load": TRAY + " M12 15 L12 4 M7.5 8.5 L12 4 L16.5 8.5",
    "Settings": "M3.5 6 L13 6 O15 6 2 M17 6 L20.5 6 M3.5 12 L6.5 12 O8.5 12 2 M10.5 12 L20.5 12 "
                "M3.5 18 L11.5 18 O13.5 18 2 M15.5 18 L20.5 18",
    "Help": "O12 12 9 M9.2 9.6 C9.2 6 14.8 6 14.8 9.6 C14.8 11.6 12 11.6 12 13.6 D12 16.8",
    "Title": "M3 11.5 L12 3.5 L21 11.5 M5.5 9.5 L5.5 20 L10 20 L10 14.5 L14 14.5 L14 20 L18.5 20 L18.5 9.5",
    "Back": "M9 5 L4.5 9.5 L9 14 M4.5 9.5 L14.5 9.5 C21.2 9.5 21.2 19.5 14.5 19.5 L10 19.5",
    "Previous": "M14.5 5.5 L8 12 L14.5 18.5",
    "Next": "M9.5 5.5 L16 12 L9.5 18.5",
    "Close": "M6 6 L18 18 M18 6 L6 18",
    "Check": "M5 12.5 L10 17.5 L19 7",
    "Menu": "M4 6.5 L20 6.5 M4 12 L20 12 M4 17.5 L20 17.5",
    "Play": "M7.5 5 L19 12 L7.5 19 Z",
    "Show": EYE,
    "Hide": EYE + " M4.5 20 L19.5 4",
    "Lock": "R5 10.5 14 10 2.2 M8 10.5 L8 8 C8 2.7 16 2.7 16 8 L16 10.5 D12 15.5",
    "Language": "O12 12 9 M3 12 L21 12 M12 3 C7 8 7 16 12 21 C17 16 17 8 12 3",
    "Picture": "R3 4.5 18 15 2.2 O8.5 9.5 1.5 M3.5 17.5 L9 14 L12 16 L16 11.5 L21 16",
    "Book": "M12 7 C10 5 6 4.5 3 5.5 L3 18.5 C6 17.5 10 18 12 20 C14 18 18 17.5 21 18.5 L21 5.5 C18 4.5 14 5 12 7 L12 20",
    "Star": "M12 3 C12.7 9 15 11.3 21 12 C15 12.7 12.7 15 12 21 C11.3 15 9 12.7 3 12 C9 11.3 11.3 9 12 3 Z",
    "Person": "O12 8 3.8 M5 20.5 C5 12.7 19 12.7 19 20.5",
    "PersonAdd": SMALL_PERSON + " M16 10 L22 10 M19 7 L19 13",
    "PersonRemove": SMALL_PERSON + " M16 10 L22 10",
    "Face": "O12 12 9 D9 10 D15 10 A12 12 5 35 145",
    "Motion": "O13.5 4.8 2 M12.5 8.5 L11 14 L14.5 16.5 L15 21 M11 14 L9.5 18 L6 20.5 M6.5 12 L8.5 9 L12.5 8.5 L15 11.5 L18.5 12",
    "Quit": "A12 13 8 -50 230 M12 3 L12 11.5",
    "Unreadable": "R3.5 3.5 17 17 3 M3.8 13 L13 3.8 M4.6 19.4 L19.4 4.6 M11 20.2 L20.2 11",
}
# On a grid 14 wide and 24 high.
DIGITS = (
    "M7 2 C0.3 2 0.3 22 7 22 C13.7 22 13.7 2 7 2 Z",
    "M3.5 5.5 L8 2 L8 22",
    "M2.2 6.5 C2.2 0.5 11.8 0.5 11.8 6.8 C11.8 11 6 16 2.2 22 L12 22",
    "M2.5 5.5 C3.5 0.6 11.3 0.8 11.3 6.5 C11.3 9.8 9 11.4 6.3 11.4 C13.8 11.4 13.5 22 7 22 C4.5 22 2.5 20.7 2 18",
    "M9.8 22 L9.8 2 L1.5 16.3 L12.8 16.3",
    "M11.3 2 L3.7 2 L2.8 11.2 C6 8 12 9.3 12 15.6 C12 23.5 3.5 23.5 2.1 18.3",
    "M9.5 2 C5 4.5 2 10 2 16.5 C2 23.8 12 23.8 12 16 C12 8.7 2.5 8.7 2 16",
    "M2 2 L12 2 L5.3 22",
    "M7 11.2 C1.2 11.2 1.2 2 7 2 C12.8 2 12.8 11.2 7 11.2 C0.3 11.2 0.3 22 7 22 C13.7 22 13.7 11.2 7 11.2",
    "M4.5 22 C9 19.5 12 14 12 7.5 C12 0.2 2 0.2 2 8 C2 15.3 11.5 15.3 12 8",
)
LETTER_M = "M13 11 L13 1 L17.5 9 L22 1 L22 11"
HALF_DAYS = {"AM": "M1.5 11 L5.5 1 L9.5 11 M2.8 8 L8.2 8 " + LETTER_M,
             "PM": "M2.5 11 L2.5 1 L5.5 1 C10.3 1 10.3 7 5.5 7 L2.5 7 " + LETTER_M}


class Sheet:
    """A picture to draw paths on, measured in units from its top left."""

    def __init__(self, width, height, pixels_per_unit=PIXELS_PER_UNIT):
        size = round(width * pixels_per_unit), round(height * pixels_per_unit)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
        self.pen = cairo.Context(self.surface)
        self.pen.scale(pixels_per_unit, pixels_per_unit)
        self.pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self.pen.set_line_join(cairo.LINE_JOIN_ROUND)

    def draw(self, path, fill=None, edge=None, width=1.5):
        self._trace(path, width)
        self.pen.set_line_width(width)
        for colour, paint in ((fill, self.pen.fill_preserve), (edge, self.pen.stroke_preserve)):
            if colour:
                self.pen.set_source_rgba(*(channel / 255 for channel in ImageColor.getcolor(colour, "RGBA")))
                paint()
        self.pen.new_path()
        return self

    def _trace(self, path, width):
        steps = {"M": self.pen.move_to, "L": self.pen.line_to, "C": self.pen.curve_to, "Z": self.pen.close_path,
                 "A": self._arc, "O": self._arc, "R": self._rounded, "D": lambda x, y: self._arc(x, y, width / 6)}
        for step, numbers in re.findall(r"([A-Z])([^A-Z]*)", path):
            steps[step](*map(float, numbers.split()))

    def _arc(self, x, y, radius, start=0, end=360):
        self.pen.new_sub_path()
        self.pen.arc(x, y, radius, math.radians(start), math.radians(end))

    def _rounded(self, x, y, width, height, radius):
        left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
        self.pen.new_sub_path()
        for quarter, corner in enumerate(((right, bottom), (left, bottom), (left, top), (right, top))):
            self.pen.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.pen.close_path()

    def save(self, path):
        shape = self.surface.get_height(), self.surface.get_width(), 4
        pixels = np.ndarray(shape, np.uint8, self.surface.get_data())[..., [2, 1, 0, 3]].astype(float)
        alpha = pixels[..., 3]
        # Clear pixels take the nearest colour, or filtering would draw a dark fringe round the shape.
        nearest = tuple(ndimage.distance_transform_edt(alpha == 0, return_distances=False, return_indices=True))
        write_png(path, (pixels[..., :3] * 255 / np.maximum(alpha, 1)[..., None])[nearest], alpha)


def write_png(path, colour, alpha):
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(np.dstack([colour, alpha]).round().clip(0, 255).astype(np.uint8)).save(path, optimize=True)


def generate(content_dir):
    folder = content_dir / "UI"
    write_shapes(folder / "Shapes")
    for name, path in ICONS.items():
        Sheet(24, 24, 4).draw(path, edge=WHITE).save(folder / "Icons" / f"{name}.png")
    for digit, path in enumerate(DIGITS):
        Sheet(14, 24, 4).draw(path, edge=WHITE, width=1.4).save(folder / "Clock" / f"{digit}.png")
    Sheet(6, 24, 4).draw("D3 8.5 D3 16.5", edge=IVORY).save(folder / "Clock" / "Colon.png")
    for name, path in HALF_DAYS.items():
        Sheet(24, 12, 4).draw(path, edge=WHITE, width=1.3).save(folder / "Clock" / f"{name}.png")
    help_picture().save(folder / "Help" / "Touch.png")


def write_shapes(folder):
    for name, (radius, fill, edge, width) in SLICED_SHAPES.items():
        border = radius + 1
        side = 2 * border + 2
        inset = width / 2
        outline = f"R{inset} {inset} {side - width} {side - width} {radius - inset}"
        Sheet(side, side).draw(outline, fill, edge, width).save(folder / f"{name}.png")
        (folder / f"{name}.yaml").write_text(f"texture: UI/Shapes/{name}\nborder: {border * PIXELS_PER_UNIT}\n"
                                             f"pixelsPerUnit: {100 * PIXELS_PER_UNIT}\n")
    middle = DISC_UNITS / 2
    for name, (fill, edge, width) in DISCS.items():
        outline = f"O{middle} {middle} {middle - 1 - width / 2}"
        Sheet(DISC_UNITS, DISC_UNITS).draw(outline, fill, edge, width).save(folder / f"{name}.png")
    Sheet(448, 448).draw("O224 224 222", edge=WHITE).save(folder / "Circle.png")
    dial().save(folder / "Dial.png")
    write_glow(folder / "Glow.png")


def dial():
    """Sixty ticks round the clock."""
    sheet = Sheet(240, 240)
    for tick in range(60):
        x, y = math.sin(tick * math.tau / 60), math.cos(tick * math.tau / 60)
        inner = 108 if tick % 5 == 0 else 114
        sheet.draw(f"M{120 + x * inner:.3f} {120 + y * inner:.3f} L{120 + x * 118:.3f} {120 + y * 118:.3f}", edge=WHITE)
    return sheet


def write_glow(path, side=128):
    y, x = np.mgrid[-1:1:side * 1j, -1:1:side * 1j]
    write_png(path, np.full((side, side, 3), 255), 255 * np.clip(1 - x * x - y * y, 0, 1) ** 2)


def help_picture():
    """Three screens side by side: a tap on a line, a swipe across the stage, and a tap on one of two figures."""
    sheet = Sheet(792, 160)
    faint = EDGE + "B0"

    def figure(x, colour):
        sheet.draw(f"O{x} 58 15 M{x - 26} 128 C{x - 28} 66 {x + 28} 66 {x + 26} 128", edge=colour, width=2.5)

    def touch(x, y):
        sheet.draw(f"O{x} {y} 21", edge=AMBER + "60", width=2).draw(f"O{x} {y} 14", edge=AMBER + "C0", width=2)
        sheet.draw(f"O{x} {y} 8", fill=AMBER)

    def reading():
        sheet.draw("O124 42 15 M98 100 C97 55 151 55 150 100", edge=faint, width=2.5)
        sheet.draw("R30 96 188 46 9", INK_RAISED, faint).draw("M46 112 L160 112 M46 126 L126 126", edge=IVORY, width=3)
        touch(196, 62)

    def looking():
        sheet.draw("M18 104 L66 54 L96 82 L136 40 L186 92 L204 78 L230 104 O200 38 11", edge=faint, width=2.5)
        sheet.draw("M52 124 L92 124 M62 114 L52 124 L62 134 M156 124 L196 124 M186 114 L196 124 L186 134",
                   edge=AMBER, width=2.5)
        touch(124, 124)

    def choosing():
        figure(74, faint)
        figure(170, IVORY)
        touch(170, 108)

    for scene in (reading, looking, choosing):
        sheet.draw("R1 1 246 158 14", INK_DEEP + "C0", EDGE + "70")
        scene()
        sheet.pen.translate(272, 0)
    return sheet
