"""Meshes to start from. Each lies about the origin and has texture coordinates from 0 to 1."""

from dataclasses import replace

import numpy as np

from .mesh import Mesh, merge
from .space import unit


def surface(grid, keep_empty=False):
    """Spans a grid of points (rows, columns, 3). With rows running down and columns towards +X it faces +Z.

    Where points coincide the triangles between them are dropped, unless a blend shape is to open them later.
    """
    grid = np.asarray(grid, dtype=float)
    rows, columns = grid.shape[:2]
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    # The diagonals mirror about the middle column, so that a symmetric grid gives a symmetric mesh.
    is_first_half = (np.arange(columns - 1) < (columns - 1) / 2)[None, :, None]
    triangles = np.where(is_first_half, np.stack((a, b, c, a, c, d), -1), np.stack((a, b, d, b, c, d), -1))
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows)), -1)
    mesh = Mesh.of(grid.reshape(-1, 3), triangles.reshape(-1, 3), uvs.reshape(-1, 2))
    return replace(mesh, triangles=triangles.reshape(-1, 3)) if keep_empty else mesh


def lathe(profile, sides=12):
    """Turns (radius, y) points, listed from the top down, about Y. The seam is at the back."""
    radius, y = np.asarray(profile, dtype=float).T[:, :, None]
    angle = np.linspace(-np.pi, np.pi, sides + 1)
    return surface(np.stack(np.broadcast_arrays(radius * np.sin(angle), y, radius * np.cos(angle)), -1))


def ellipsoid(radii, sides=10, rings=6):
    angle = np.linspace(0, np.pi, rings + 1)
    return lathe(np.column_stack((np.sin(angle), np.cos(angle))), sides).scaled(radii)


def sweep(path, radii, sides=6, front=(0, 0, 1)):
    """A tube along a path; a radius of 0 closes an end.

    `radii` is one value, one per point, or a (width, depth) per point. Depth lies towards `front`, which is one
    direction or one per point and must not run along the path.
    """
    path = np.asarray(path, dtype=float)
    radii = np.asarray(radii, dtype=float)
    radii = np.broadcast_to(radii if radii.ndim == 2 else radii[..., None], (len(path), 2))
    steps = unit(np.diff(path, axis=0))
    along = unit(np.vstack((steps[:1], steps)) + np.vstack((steps, steps[-1:])))
    across = unit(np.cross(front, along))
    depth = np.cross(along, across)
    angle = np.linspace(-np.pi, np.pi, sides + 1)[None, :, None]
    return surface(path[:, None] + np.sin(angle) * (across * radii[:, :1])[:, None]
                   + np.cos(angle) * (depth * radii[:, 1:])[:, None])


def fan(centre, rim):
    """Fills a closed rim from a point. A rim that runs from +X towards +Y faces +Z."""
    count = len(rim)
    return Mesh.of([centre, *rim], [(0, 1 + i, 1 + (i + 1) % count) for i in range(count)])


def extrude(outline, depth):
    """A flat-shaded slab along Z from (x, y) points that run from +X towards +Y and can all see their mean."""
    front = np.column_stack((outline, np.full(len(outline), depth / 2)))
    back = front * (1, 1, -1)
    ring = [*range(len(outline)), 0]
    return merge([fan(front.mean(axis=0), front), fan(back.mean(axis=0), back[::-1]),
                  surface([front[ring], back[ring]]).faceted()])


def box(size):
    face = surface([[(-0.5, 0.5, 0.5), (0.5, 0.5, 0.5)], [(-0.5, -0.5, 0.5), (0.5, -0.5, 0.5)]])
    turns = ((0, 0), (0, 90), (0, 180), (0, 270), (90, 0), (-90, 0))
    return merge(face.turned(*turn) for turn in turns).scaled(size)
