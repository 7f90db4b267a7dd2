"""What sets are put together from. A piece stands on its origin and shows its front towards +Z."""

from dataclasses import dataclass, replace
from functools import cache

import numpy as np

from modelling import Mesh, box, ellipsoid, euler, extrude, lathe, rgb, surface, sweep

# How a mesh is drawn: lit by the sun; glowing; glowing, and there only after dark; lit, and too far away to cast shadows.
SOLID, GLOWING, AFTER_DARK, DISTANT = "solid", "glowing", "after dark", "distant"


@dataclass(frozen=True)
class Halo:
    centre: np.ndarray
    radius: float
    colour: object


@dataclass(frozen=True)
class Piece:
    meshes: tuple = ()  # (kind, Mesh)
    halos: tuple = ()

    def __add__(self, other):
        return Piece(self.meshes + other.meshes, self.halos + other.halos)

    def at(self, x=0.0, y=0.0, z=0.0):
        offset = np.array((x, y, z))
        return self._changed(lambda mesh: mesh.moved(offset), lambda point: point + offset)

    def turned(self, yaw=0.0, pitch=0.0, roll=0.0):
        rotation = euler(pitch, yaw, roll)
        return self._changed(lambda mesh: mesh.rotated(rotation), rotation.apply)

    def scaled(self, factor):
        return self._changed(lambda mesh: mesh.scaled(factor), lambda point: point * factor)

    def placed(self, x, z, yaw=None):
        """On the floor, turned by `yaw` or else towards the player."""
        return self.turned(np.degrees(np.arctan2(-x, -z)) if yaw is None else yaw).at(x, 0, z)

    def drawn(self, kind):
        """With its solid meshes drawn in another way."""
        return replace(self, meshes=tuple((kind if old == SOLID else old, mesh) for old, mesh in self.meshes))

    def _changed(self, change_mesh, change_point):
        return Piece(
            tuple((kind, change_mesh(mesh)) for kind, mesh in self.meshes),
            tuple(replace(halo, centre=change_point(halo.centre)) for halo in self.halos),
        )


def group(pieces):
    return sum(pieces, Piece())


def solid(mesh, colour, top=None):
    """With `top`, the colour changes to that from the bottom up."""
    heights = mesh.positions[:, 1:2]
    rise = (heights - heights.min()) / max(np.ptp(heights), 1e-9)
    return Piece(((SOLID, mesh.coloured(rgb(colour) + (rgb(colour if top is None else top) - rgb(colour)) * rise)),))


def halo(radius, colour):
    return Piece(halos=(Halo(np.zeros(3), radius, colour),))


@cache
def _unit_block():
    return box(1).moved((0, 0.5, 0))


@cache
def _unit_panel():
    return surface([[(-0.5, 1, 0), (0.5, 1, 0)], [(-0.5, 0, 0), (0.5, 0, 0)]])


def block(width, height, depth, colour, top=None):
    return solid(_unit_block().scaled((width, height, depth)), colour, top)


def panel(width, height, colour, top=None):
    """An upright rectangle with one side."""
    return solid(_unit_panel().scaled((width, height, 1)), colour, top)


def slab(outline, depth, colour, top=None):
    return solid(extrude(np.asarray(outline, dtype=float), depth), colour, top)


def turned_shape(profile, colour, top=None, sides=10):
    """From (radius, height) points listed from the top down, with a sharp edge at each."""
    return (
        group(solid(lathe(profile[index : index + 2], sides), colour) for index in range(len(profile) - 1))
        if top is None
        else solid(lathe(profile, sides), colour, top)
    )


def post(radius, height, colour, sides=6):
    return turned_shape([(0, height), (radius, height), (radius, 0)], colour, sides=sides)


def ball(radii, colour, top=None, sides=8, rings=5):
    """About its centre."""
    return solid(ellipsoid(radii, sides, rings), colour, top)


def disc(radius, colour, sides=16):
    """Upright, about its centre."""
    return solid(lathe([(0, 0), (radius, 0)], sides), colour).turned(pitch=90)


def rope(points, radius, colour):
    return solid(sweep(points, radius, sides=3, front=(0.11, 0.97, 0.2)), colour)


def pennant(width, height, colour):
    """Hangs from its origin, and has two sides."""
    front = Mesh.of([(-width / 2, 0, 0), (0, -height, 0), (width / 2, 0, 0)], [(0, 1, 2)])
    return solid(front, colour) + solid(front.inside_out(), colour)


def sagging(start, end, sag, count):
    along = np.linspace(0, 1, count)[:, None]
    return np.array(start) + (np.array(end) - np.array(start)) * along - (0, 4 * sag, 0) * along * (1 - along)
