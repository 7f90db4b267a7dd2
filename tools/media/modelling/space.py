"""Vectors, rotations and curves."""

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.spatial.transform import Rotation


def vec(*components):
    return np.array(components, dtype=float)


def unit(vectors):
    """Normalises along the last axis; zero stays zero."""
    vectors = np.asarray(vectors, dtype=float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def smoothstep(start, end, value):
    """Eases from 0 at `start` to 1 at `end`; `end` may be the smaller."""
    t = np.clip((np.asarray(value, dtype=float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def euler(pitch=0.0, yaw=0.0, roll=0.0):
    return Rotation.from_euler("zxy", (roll, pitch, yaw), degrees=True)


def basis(forward, up):
    """The rotation that turns +Z to `forward` and +Y as near to `up` as it can."""
    z = unit(forward)
    x = unit(np.cross(up, z))
    return Rotation.from_matrix(np.column_stack((x, np.cross(z, x), z)))


def curve(points, count):
    """`count` samples of a smooth curve through the points, which may have any number of components."""
    points = np.asarray(points, dtype=float)
    return CubicSpline(np.linspace(0, 1, len(points)), points)(np.linspace(0, 1, count))
