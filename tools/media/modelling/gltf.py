"""Writes a tree of nodes, with its meshes, skin and clips, as a binary glTF file."""

import json
import struct
from dataclasses import dataclass, field

import numpy as np
from scipy.spatial.transform import Rotation

from .colour import rgb, to_linear

# glTF is right-handed and the game is not: the two are mirror images across X = 0.
MIRROR_VECTOR = np.array((-1.0, 1.0, 1.0))
MIRROR_QUATERNION = np.array((1.0, -1.0, -1.0, 1.0))

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
BONES_PER_VERTEX = 4
UNLIT = "KHR_materials_unlit"


@dataclass(eq=False)
class Material:
    name: str
    colour: object = "#ffffff"
    texture: bytes | None = None  # a PNG file
    opacity: float = 1.0
    is_double_sided: bool = False
    is_unlit: bool = False
    extras: dict = field(default_factory=dict)  # read by the game's importer


@dataclass(eq=False)
class Node:
    """A node whose meshes have weights is skinned to the nodes of those names, and must be at the top of the tree."""

    name: str
    position: object = (0, 0, 0)
    rotation: Rotation = field(default_factory=Rotation.identity)
    parts: list = field(default_factory=list)  # (Mesh, Material)
    children: list = field(default_factory=list)


@dataclass
class Clip:
    """Keys at the given times, by node name. A track that never changes is stored as its two ends."""

    name: str
    times: np.ndarray
    rotations: dict = field(default_factory=dict)  # a list of Rotation
    positions: dict = field(default_factory=dict)


def write_glb(path, nodes, clips=()):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(_Writer(nodes, clips).encode())


class _Writer:
    def __init__(self, roots, clips):
        self._document = {"asset": {"version": "2.0", "generator": "Halvern"}, "scene": 0}
        self._binary = bytearray()
        self._known = {}
        self._placed = []  # (node, world matrix), by node index
        self._add("scenes", {"nodes": [self._node(root, np.eye(4)) for root in roots]})
        self._node_index = {node.name: index for index, (node, _) in enumerate(self._placed)}
        self._joints = self._skin(roots)
        for (node, _), entry in zip(self._placed, self._document["nodes"]):
            if node.parts:
                entry["mesh"] = self._mesh(node)
                if node.parts[0][0].weights:
                    entry["skin"] = 0
        for clip in clips:
            self._clip(clip)

    def encode(self):
        self._add("buffers", {"byteLength": len(self._binary)})
        text = json.dumps(self._document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                          for kind, data in ((b"JSON", text), (b"BIN\0", self._binary)))
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add(self, table, entry):
        self._document.setdefault(table, []).append(entry)
        return len(self._document[table]) - 1

    def _once(self, key, make):
        if key not in self._known:
            self._known[key] = make()
        return self._known[key]

    def _view(self, data, target=None):
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        self._binary += data + bytes(-len(data) % 4)
        return self._add("bufferViews", view | ({"target": target} if target else {}))

    def _accessor(self, values, dtype="float32", target=None, **options):
        values = np.asarray(values).astype(dtype).reshape(len(values), -1)

        def make():
            entry = {"bufferView": self._view(values.tobytes(), target), "componentType": COMPONENT_TYPES[dtype],
                     "count": len(values), "type": ELEMENT_TYPES[values.shape[1]]}
            if options.pop("bounded", False):
                entry |= {"min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()}
            return self._add("accessors", entry | options)

        return self._once((values.tobytes(), values.shape, dtype, target, *options), make)

    def _node(self, node, parent_matrix):
        position = np.asarray(node.position) * MIRROR_VECTOR
        rotation = node.rotation.as_quat() * MIRROR_QUATERNION
        entry = {"name": node.name}
        if position.any():
            entry["translation"] = np.round(position, 6).tolist()
        if rotation[:3].any():
            entry["rotation"] = np.round(rotation, 8).tolist()
        local = np.eye(4)
        local[:3, :3], local[:3, 3] = Rotation.from_quat(rotation).as_matrix(), position
        index = self._add("nodes", entry)
        self._placed.append((node, parent_matrix @ local))
        if node.children:
            entry["children"] = [self._node(child, self._placed[index][1]) for child in node.children]
        return index

    def _skin(self, roots):
        """Adds the one skin that all meshes share, and returns the names of its joints."""
        used = {bone for node in roots for mesh, _ in node.parts for bone, share in mesh.weights.items() if share.any()}
        joints = sorted(self._node_index[bone] for bone in used)
        if joints:
            binds = [np.linalg.inv(self._placed[joint][1]).T for joint in joints]
            self._add("skins", {"joints": joints, "inverseBindMatrices": self._accessor(np.round(binds, 7))})
        return [self._placed[joint][0].name for joint in joints]

    def _mesh(self, node):
        shapes = list(dict.fromkeys(name for mesh, _ in node.parts for name in mesh.morphs))
        entry = {"name": node.name, "primitives": [self._primitive(*part, shapes) for part in node.parts]}
        return self._add("meshes", entry | ({"extras": {"targetNames": shapes}} if shapes else {}))

    def _primitive(self, mesh, material, shapes):
        def places(vectors):
            return self._accessor(vectors * MIRROR_VECTOR, target=VERTEX_BUFFER, bounded=True)

        attributes = {"POSITION": places(mesh.positions),
                      "NORMAL": self._accessor(mesh.normals * MIRROR_VECTOR, target=VERTEX_BUFFER)}
        if material.texture:
            attributes["TEXCOORD_0"] = self._accessor(mesh.uvs, target=VERTEX_BUFFER)
        if mesh.colours is not None:
            colours = np.column_stack((to_linear(np.clip(mesh.colours, 0, 1)), np.ones(len(mesh))))
            attributes["COLOR_0"] = self._accessor(np.round(colours * 65535), "uint16", VERTEX_BUFFER, normalized=True)
        if mesh.weights:
            attributes |= self._skin_attributes(mesh)
        index_type = "uint16" if len(mesh) < 65535 else "uint32"
        primitive = {"attributes": attributes, "material": self._once(material, lambda: self._material(material)),
                     "indices": self._accessor(mesh.triangles[:, ::-1].ravel(), index_type, INDEX_BUFFER)}
        if shapes:
            still = np.zeros_like(mesh.positions)
            primitive["targets"] = [{"POSITION": places(mesh.morphs.get(name, still))} for name in shapes]
        return primitive

    def _skin_attributes(self, mesh):
        table = np.zeros((len(mesh), max(len(self._joints), BONES_PER_VERTEX)))
        for column, bone in enumerate(self._joints):
            table[:, column] = mesh.weights.get(bone, 0)
        joints = np.argsort(-table, axis=1, kind="stable")[:, :BONES_PER_VERTEX]
        shares = np.take_along_axis(table, joints, axis=1)
        shares = np.floor(shares / shares.sum(axis=1, keepdims=True) * 255)
        shares[:, 0] += 255 - shares.sum(axis=1)
        return {"JOINTS_0": self._accessor(np.where(shares > 0, joints, 0), "uint8", VERTEX_BUFFER),
                "WEIGHTS_0": self._accessor(shares, "uint8", VERTEX_BUFFER, normalized=True)}

    def _material(self, material):
        colour = [*np.round(to_linear(rgb(material.colour)), 5).tolist(), material.opacity]
        surface = {"baseColorFactor": colour, "metallicFactor": 0}
        if material.texture:
            texture = self._once(material.texture, lambda: self._texture(material.texture))
            surface["baseColorTexture"] = {"index": texture}
        options = {"alphaMode": material.opacity < 1 and "BLEND", "doubleSided": material.is_double_sided,
                   "extras": material.extras, "extensions": material.is_unlit and {UNLIT: {}}}
        if material.is_unlit:
            self._document["extensionsUsed"] = [UNLIT]
        return self._add("materials", {"name": material.name, "pbrMetallicRoughness": surface}
                         | {key: value for key, value in options.items() if value})

    def _texture(self, png):
        return self._add("textures", {"source": self._add("images", {"bufferView": self._view(png),
                                                                     "mimeType": "image/png"})})

    def _clip(self, clip):
        tracks = [(name, "rotation", _continuous([key.as_quat() * MIRROR_QUATERNION for key in keys]))
                  for name, keys in clip.rotations.items()]
        tracks += [(name, "translation", np.array(keys) * MIRROR_VECTOR) for name, keys in clip.positions.items()]
        samplers, channels = [], []
        for name, path, values in tracks:
            keys = [0, -1] if np.allclose(values, values[0], atol=1e-5) else slice(None)
            channels.append({"sampler": len(samplers), "target": {"node": self._node_index[name], "path": path}})
            samplers.append({"input": self._accessor(clip.times[keys], bounded=True),
                             "output": self._accessor(values[keys])})
        self._add("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def _continuous(quaternions):
    """Picks the sign of each key that lies nearer to the one before."""
    quaternions = np.array(quaternions)
    for index in range(1, len(quaternions)):
        if quaternions[index] @ quaternions[index - 1] < 0:
            quaternions[index] *= -1
    return quaternions
