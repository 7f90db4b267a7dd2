"""One texture for a whole model, handed out in panels that are painted in the model's own measures."""

import io

import cairo
import numpy as np
from PIL import Image

from .colour import rgb

CELL_PIXELS = 8
MARGIN_PIXELS = 4  # painted but not mapped, so that filtering does not reach a neighbour


class Atlas:
    """Raises ValueError when it is full."""

    def __init__(self, size):
        self.size = size
        self._surface = cairo.ImageSurface(cairo.FORMAT_RGB24, size, size)
        self._taken = np.zeros((size // CELL_PIXELS,) * 2, dtype=bool)
        self._swatches = {}

    def panel(self, width, height, window, colour):
        """A panel of that many pixels, filled with a colour, that shows `window`: (left, top, right, bottom)."""
        x, y = self._reserve(width // CELL_PIXELS, height // CELL_PIXELS)
        context = cairo.Context(self._surface)
        context.rectangle(x, y, width, height)
        context.clip()
        left, top, right, bottom = window
        context.translate(x + MARGIN_PIXELS, y + MARGIN_PIXELS)
        context.scale((width - 2 * MARGIN_PIXELS) / (right - left), (height - 2 * MARGIN_PIXELS) / (bottom - top))
        context.translate(-left, -top)
        panel = Panel(context, window, self.size)
        panel.fill(colour)
        return panel

    def swatch(self, colour):
        """The texture coordinate of a plain colour."""
        key = tuple(rgb(colour))
        if key not in self._swatches:
            self._swatches[key] = self.panel(16, 16, (0, 0, 1, 1), colour).uv(0.5, 0.5)
        return self._swatches[key]

    def pixels(self):
        """sRGB components from 0 to 1, by row and column."""
        self._surface.flush()
        return np.frombuffer(self._surface.get_data(), np.uint8).reshape(self.size, self.size, 4)[..., 2::-1] / 255

    def _reserve(self, columns, rows):
        windows = np.lib.stride_tricks.sliding_window_view(self._taken, (rows, columns))
        free = np.argwhere(~windows.any(axis=(2, 3)))
        if not len(free):
            raise ValueError("the atlas is full")
        row, column = free[0]
        self._taken[row:row + rows, column:column + columns] = True
        return column * CELL_PIXELS, row * CELL_PIXELS


class Panel:
    """A part of an atlas. `context` is there for whatever these few brushes cannot do."""

    def __init__(self, context, window, atlas_size):
        self.context = context
        self._window = window
        self._atlas_size = atlas_size
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.set_line_join(cairo.LINE_JOIN_ROUND)

    def uv(self, x, y):
        """The texture coordinates of points; those outside the window take its edge."""
        left, top, right, bottom = self._window
        matrix = self.context.get_matrix()
        x, y = np.clip(x, *sorted((left, right))), np.clip(y, *sorted((top, bottom)))
        pixels = np.broadcast_arrays(matrix.xx * x + matrix.x0, matrix.yy * y + matrix.y0)
        return np.stack(pixels, -1) / self._atlas_size

    def fill(self, colour):
        self.context.set_source_rgb(*rgb(colour))
        self.context.paint()

    def band(self, colour, first_y, second_y):
        left, _, right, _ = self.context.clip_extents()
        self.polygon(colour, [(left, first_y), (right, first_y), (right, second_y), (left, second_y)])

    def gradient(self, *stops):
        """Washes the panel with (y, colour, opacity) stops."""
        first, last = stops[0][0], stops[-1][0]
        wash = cairo.LinearGradient(0, first, 0, last)
        for y, colour, opacity in stops:
            wash.add_color_stop_rgba((y - first) / (last - first), *rgb(colour), opacity)
        self.context.set_source(wash)
        self.context.paint()

    def polygon(self, colour, points, opacity=1.0):
        self._trace(colour, points, opacity)
        self.context.fill()

    def line(self, colour, points, width, opacity=1.0):
        self._trace(colour, points, opacity)
        self.context.set_line_width(width)
        self.context.stroke()

    def ellipse(self, colour, centre, radii, opacity=1.0):
        angle = np.linspace(0, 2 * np.pi, 48)
        self.polygon(colour, np.column_stack((np.cos(angle), np.sin(angle))) * radii + centre, opacity)

    def glow(self, colour, centre, radii, opacity=1.0):
        """An ellipse that fades to nothing at its rim."""
        self.context.save()
        self.context.translate(*centre)
        self.context.scale(*np.broadcast_to(radii, 2))
        wash = cairo.RadialGradient(0, 0, 0.2, 0, 0, 1)
        wash.add_color_stop_rgba(0, *rgb(colour), opacity)
        wash.add_color_stop_rgba(1, *rgb(colour), 0)
        self.context.set_source(wash)
        self.context.paint()
        self.context.restore()

    def _trace(self, colour, points, opacity):
        self.context.set_source_rgba(*rgb(colour), opacity)
        for point in points:
            self.context.line_to(*point)


def png_bytes(pixels):
    """Encodes sRGB components from 0 to 1."""
    buffer = io.BytesIO()
    Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8)).save(buffer, "PNG", optimize=True)
    return buffer.getvalue()
