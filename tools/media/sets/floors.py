"""The picture that lies on a set's floor: its paving, and the shadows of all that stands on it."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from modelling import mix, rgb, shade

PIXELS = 1024
OVERSAMPLING = 2


class Floor:
    """A rectangle of ground to paint on, in metres. Areas are (left, near, right, far)."""

    def __init__(self, area, colour, seed=0):
        self.area = area
        self._random = np.random.default_rng(seed)
        self._image = Image.new("RGB", (PIXELS * OVERSAMPLING,) * 2, _ink(colour))
        self._pen = ImageDraw.Draw(self._image)

    def fill(self, area, colour):
        self._pen.polygon(self._pixels(_corners(area), OVERSAMPLING), _ink(colour))
        return self

    def circle(self, x, z, radius, colour):
        self._pen.polygon(self._pixels(_ring(x, z, radius), OVERSAMPLING), _ink(colour))
        return self

    def pave(self, colour, size, area=None, joint=0.03, other=None):
        """Courses of stones or boards, each shifted against the last and a little different in tone."""
        left, near, right, far = area or self.area
        self.fill((left, near, right, far), shade(colour, 0.22))
        for row, z in enumerate(np.arange(near, far, size[1])):
            for x in np.arange(left - size[0] * (row * 0.43 % 1), right, size[0]):
                stone = (max(x, left), z, min(x + size[0] - joint, right), min(z + size[1] - joint, far))
                self.fill(stone, self._varied(colour, other))
        return self

    def chequer(self, colours, size):
        left, near, right, far = self.area
        for row, z in enumerate(np.arange(near, far, size)):
            for column, x in enumerate(np.arange(left, right, size)):
                self.fill((x, z, x + size, z + size), colours[(row + column) % 2])
        return self

    def rosette(self, x, z, radius, colours, course=0.4):
        """Rings of stones around a point."""
        self.circle(x, z, radius, shade(colours[0], 0.22))
        for index, outer in enumerate(np.arange(radius, course / 2, -course)):
            count = max(5, int(outer * 12))
            for step in range(count):
                angles = (step + index / 2 + np.array((0.04, 0.96))) * 2 * np.pi / count
                stone = [
                    (x + reach * np.cos(angle), z + reach * np.sin(angle))
                    for reach, angle in zip(
                        (outer, outer, outer - course * 0.92, outer - course * 0.92), (*angles, *angles[::-1])
                    )
                ]
                self._pen.polygon(self._pixels(stone, OVERSAMPLING), _ink(self._varied(colours[index % len(colours)])))
        return self

    def speckle(self, colours, count, radii, area=None):
        left, near, right, far = area or self.area
        for _ in range(count):
            self.circle(
                self._random.uniform(left, right),
                self._random.uniform(near, far),
                self._random.uniform(*radii),
                colours[self._random.integers(len(colours))],
            )
        return self

    def rug(self, area, colours):
        for index, colour in enumerate(colours):
            self.fill(np.array(area) + np.array((1, 1, -1, -1)) * 0.11 * index, colour)
        return self

    def picture(self, triangles, sun):
        """With the shadows that the triangles throw from the `sun` direction, if any, and the dusk around their feet."""
        colours = np.asarray(self._image.resize((PIXELS, PIXELS), Image.LANCZOS)) / 255
        above = triangles[triangles[:, :, 1].max(axis=1) > 0.01]
        darkness = 0.6 * self._cover(above[above[:, :, 1].min(axis=1) < 0.9], (0, -1, 0), blur=0.22)
        if sun is not None:
            darkness = np.maximum(darkness, 0.42 * self._cover(above, sun, blur=0.04))
        return shade(colours, darkness[:, :, None])

    def _cover(self, triangles, direction, blur):
        mask = Image.new("L", (PIXELS, PIXELS))
        pen = ImageDraw.Draw(mask)
        fallen = triangles - np.maximum(triangles[:, :, 1:2], 0) / direction[1] * np.array(direction)
        for triangle in fallen[:, :, ::2]:
            pen.polygon(self._pixels(triangle, 1), 255)
        return np.asarray(mask.filter(ImageFilter.GaussianBlur(blur * PIXELS / (self.area[2] - self.area[0])))) / 255

    def _varied(self, colour, other=None):
        base = rgb(colour) if other is None else mix(colour, other, self._random.integers(3) / 2)
        return base * (0.95 + 0.025 * self._random.integers(5))

    def _pixels(self, points, scale):
        left, near, right, far = self.area
        size = PIXELS * scale
        return [((x - left) / (right - left) * size, (far - z) / (far - near) * size) for x, z in points]


def _ink(colour):
    return tuple(int(channel) for channel in np.clip(rgb(colour), 0, 1) * 255)


def _corners(area):
    left, near, right, far = area
    return [(left, near), (right, near), (right, far), (left, far)]


def _ring(x, z, radius):
    return [(x + radius * np.cos(angle), z + radius * np.sin(angle)) for angle in np.linspace(0, 2 * np.pi, 40)]
