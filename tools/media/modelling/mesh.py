"""A triangle mesh as a value: every operation returns a new one."""

from dataclasses import dataclass, field, replace

import numpy as np

from .colour import rgb
from .space import euler, unit


@dataclass(frozen=True)
class Mesh:
    """A triangle (a, b, c) faces along cross(b - a, c - a). Texture coordinates start at the top left."""

    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    triangles: np.ndarray
    colours: np.ndarray | None = None
    weights: dict = field(default_factory=dict)  # bone name -> a weight per vertex
    morphs: dict = field(default_factory=dict)  # blend shape name -> an offset per vertex

    @staticmethod
    def of(positions, triangles, uvs=None):
        """A smooth mesh. Triangles without area are dropped."""
        positions = np.asarray(positions, dtype=float)
        triangles = np.asarray(triangles, dtype=int)
        uvs = np.zeros((len(positions), 2)) if uvs is None else np.asarray(uvs, dtype=float)
        has_area = np.linalg.norm(_face_vectors(positions, triangles), axis=1) > 1e-12
        return Mesh(positions, positions, uvs, triangles[has_area]).smooth()

    def __len__(self):
        return len(self.positions)

    # Placing

    def moved(self, offset):
        return replace(self, positions=self.positions + offset)

    def turned(self, pitch=0.0, yaw=0.0, roll=0.0):
        return self.rotated(euler(pitch, yaw, roll))

    def rotated(self, rotation):
        return self._transformed(rotation.as_matrix())

    def scaled(self, factor):
        return self._transformed(np.diag(np.broadcast_to(factor, 3).astype(float)))

    def mirrored(self):
        """The mesh as seen across X = 0, on the bones of the other side."""
        weights = {_other_side(bone): values for bone, values in self.weights.items()}
        return replace(self.scaled((-1, 1, 1)), weights=weights)

    def with_mirror(self):
        return merge([self, self.mirrored()])

    def deformed(self, function):
        """Moves the vertices through a function of all positions, and smooths the result."""
        return replace(self, positions=function(self.positions.copy())).smooth()

    # Shading

    def smooth(self):
        """Vertices that share a place share a normal, so seams open neither in the light nor in the outline."""
        _, places = np.unique(np.round(self.positions, 6) + 0.0, axis=0, return_inverse=True)
        places = places.ravel()
        corners = self.positions[self.triangles]
        faces = unit(_face_vectors(self.positions, self.triangles))
        sums = np.zeros_like(self.positions)
        for corner in range(3):
            edges = [unit(corners[:, (corner + step) % 3] - corners[:, corner]) for step in (1, 2)]
            angles = np.arccos(np.clip(np.sum(edges[0] * edges[1], axis=1), -1, 1))
            np.add.at(sums, places[self.triangles[:, corner]], faces * angles[:, None])
        return self.with_normals(sums[places])

    def faceted(self):
        """Gives every triangle its own vertices and normal."""
        split = self._taking(self.triangles.ravel(), np.arange(self.triangles.size).reshape(-1, 3))
        return split.with_normals(np.repeat(_face_vectors(self.positions, self.triangles), 3, axis=0))

    def with_normals(self, normals):
        normals = unit(np.broadcast_to(normals, self.positions.shape))
        normals[np.linalg.norm(normals, axis=1) < 0.5] = (0, 1, 0)
        return replace(self, normals=normals)

    def inside_out(self):
        return replace(self, normals=-self.normals, triangles=self.triangles[:, ::-1])

    def coloured(self, colours):
        """One colour, or one per vertex."""
        return replace(self, colours=np.broadcast_to(rgb(colours), self.positions.shape).copy())

    def mapped(self, uvs):
        """One texture coordinate, or one per vertex."""
        return replace(self, uvs=np.broadcast_to(uvs, (len(self), 2)).copy())

    # Rigging

    def bound(self, bone):
        return replace(self, weights={bone: np.ones(len(self))})

    def blended(self, bone, share):
        """Hands a share of each vertex (one value, or one per vertex) from its present bones to another."""
        share = np.broadcast_to(share, len(self))
        weights = {name: values * (1 - share) for name, values in self.weights.items()}
        weights[bone] = weights.get(bone, 0) + share
        return replace(self, weights=weights)

    def keeping(self, mask):
        """Only the triangles that the mask selects, and the vertices that they use."""
        used, triangles = np.unique(self.triangles[mask], return_inverse=True)
        return self._taking(used, triangles.reshape(-1, 3))

    def centres(self):
        return self.positions[self.triangles].mean(axis=1)

    def _taking(self, vertices, triangles):
        return Mesh(self.positions[vertices], self.normals[vertices], self.uvs[vertices], triangles,
                    None if self.colours is None else self.colours[vertices],
                    {bone: values[vertices] for bone, values in self.weights.items()},
                    {name: offsets[vertices] for name, offsets in self.morphs.items()})

    def _transformed(self, matrix):
        return replace(self, positions=self.positions @ matrix.T, normals=unit(self.normals @ np.linalg.inv(matrix)),
                       triangles=self.triangles if np.linalg.det(matrix) > 0 else self.triangles[:, ::-1],
                       morphs={name: offsets @ matrix.T for name, offsets in self.morphs.items()})


def merge(meshes):
    """Joins meshes. One without colours counts as white if another has them."""
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh) for mesh in meshes])

    def joined(tables, shape):
        names = dict.fromkeys(name for table in tables for name in table)
        return {name: np.concatenate([table.get(name, np.zeros((len(mesh), *shape)))
                                      for mesh, table in zip(meshes, tables)]) for name in names}

    colours = None
    if any(mesh.colours is not None for mesh in meshes):
        colours = np.concatenate([np.ones((len(mesh), 3)) if mesh.colours is None else mesh.colours for mesh in meshes])
    return Mesh(np.concatenate([mesh.positions for mesh in meshes]), np.concatenate([mesh.normals for mesh in meshes]),
                np.concatenate([mesh.uvs for mesh in meshes]),
                np.concatenate([mesh.triangles + start for mesh, start in zip(meshes, starts)]), colours,
                joined([mesh.weights for mesh in meshes], ()), joined([mesh.morphs for mesh in meshes], (3,)))


def _face_vectors(positions, triangles):
    corners = positions[triangles]
    return np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])


def _other_side(bone):
    return bone.replace("Right", "Left") if "Right" in bone else bone.replace("Left", "Right")
