"""What the model generators share: shapes, meshes, a texture atlas and a glTF writer.

Everything is built in the game's space (+X right, +Y up, +Z forward, Euler degrees applied Z, X, Y) and converted
when it is written. Colours are given as "#rrggbb" or as sRGB components from 0 to 1.

    table = box((4, 0.2, 2)).moved((0, 2.5, 0)).coloured("#a9764a")
    write_glb(path, [Node("Table", parts=[(table, Material("Wood"))])])
"""

from .atlas import Atlas, Panel, png_bytes
from .colour import mix, rgb, shade
from .gltf import Clip, Material, Node, write_glb
from .mesh import Mesh, merge
from .shapes import box, ellipsoid, extrude, fan, lathe, surface, sweep
from .space import basis, curve, euler, smoothstep, unit, vec

__all__ = [
    "Atlas", "Clip", "Material", "Mesh", "Node", "Panel", "basis", "box", "curve", "ellipsoid", "euler", "extrude",
    "fan", "lathe", "merge", "mix", "png_bytes", "rgb", "shade", "smoothstep", "surface", "sweep", "unit", "vec",
    "write_glb",
]
