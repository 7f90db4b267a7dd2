"""Turns a set into two models: `<Name>`, and `<Name>Lit` with what shines in it after dark."""

import io
from dataclasses import dataclass, field, replace

import numpy as np
from PIL import Image

from modelling import Material, Node, merge, rgb, surface, unit, write_glb

from .floors import Floor
from .piece import AFTER_DARK, DISTANT, GLOWING, SOLID, Piece

UNITS_PER_METRE = 3.5
EYE = np.array((0, 1.5, 0))
# The way daylight travels. It agrees with the angles in Prefabs/Light.
SUN = unit(np.array((0.37, -0.77, 0.53)))
# A face that can be seen from none of these is left out.
VIEWPOINTS = np.array([(x, y, z) for x in (-3, 3) for y in (0.4, 2.9) for z in (-3, 4)])
SECTORS = 6

SCENERY_LOOK = {"_Rim": 0, "_ShadeThreshold": 0.15, "_ShadeSoftness": 0.55}


@dataclass
class Set:
    floor: Floor
    piece: Piece
    is_sunlit: bool = True
    moving: dict = field(default_factory=dict)  # node name -> a mesh with blend shapes


def write_set(folder, name, stage, is_grey=False):
    def tone(colours):
        return np.repeat(colours @ np.array([[0.3], [0.55], [0.15]]), 3, axis=-1) if is_grey else colours

    def gathered(*kinds):
        meshes = [mesh for kind, mesh in stage.piece.meshes if kind in kinds]
        return [replace(mesh, colours=tone(mesh.colours)) for mesh in [merge(meshes)]] if meshes else []

    [casters] = gathered(SOLID)
    picture = tone(stage.floor.picture(casters.positions[casters.triangles], SUN if stage.is_sunlit else None))
    scenery = Material("Scenery", extras=SCENERY_LOOK)
    glow = Material("Glow", is_unlit=True)

    [lit] = gathered(SOLID, DISTANT)
    nodes = [_node(f"Sector{index}", mesh, scenery) for index, mesh in enumerate(_sectors(_seen(lit)))]
    nodes += [_node(node_name, mesh, scenery) for node_name, mesh in stage.moving.items()]
    nodes += [_node("Glow", _seen(mesh), glow) for mesh in gathered(GLOWING)]
    nodes.append(
        _node("Floor", _floor_mesh(stage.floor.area), Material("Floor", texture=png(picture), extras=SCENERY_LOOK))
    )
    write_glb(folder / f"{name}.glb", nodes)

    lights = [_node("Windows", _seen(mesh), glow) for mesh in gathered(AFTER_DARK)]
    if stage.piece.halos:
        lights.append(_node("Halos", merge(_halo_mesh(halo) for halo in stage.piece.halos), _halo_material()))
    if lights and not is_grey:
        write_glb(folder / f"{name}Lit.glb", lights)


def png(colours, palette=96):
    """Few colours keep a large picture small."""
    image = Image.fromarray(np.round(np.clip(colours, 0, 1) * 255).astype(np.uint8))
    buffer = io.BytesIO()
    (image.quantize(palette, kmeans=2, dither=Image.Dither.NONE) if palette else image).save(
        buffer, "PNG", optimize=True
    )
    return buffer.getvalue()


def _node(name, mesh, material):
    return Node(name, parts=[(mesh.scaled(UNITS_PER_METRE), material)])


def _seen(mesh):
    corners = mesh.positions[mesh.triangles]
    faces = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    return mesh.keeping((np.einsum("tk,vtk->vt", faces, VIEWPOINTS[:, None] - corners[:, 0]) > 0).any(axis=0))


def _sectors(mesh):
    """Slices around the player, so that what is behind them is not drawn."""
    centres = mesh.centres()
    sector = np.round(np.arctan2(centres[:, 0], centres[:, 2]) / (2 * np.pi) * SECTORS) % SECTORS
    return [mesh.keeping(sector == index) for index in range(SECTORS) if (sector == index).any()]


def _floor_mesh(area):
    left, near, right, far = area
    return (
        surface([[(left, 0, far), (right, 0, far)], [(left, 0, near), (right, 0, near)]])
        .inside_out()
        .with_normals((0, 1, 0))
    )


def _halo_mesh(halo):
    """A square that faces the player, who never moves far."""
    towards = unit(EYE - halo.centre)
    across = unit(np.cross((0, 1, 0), towards)) * halo.radius
    up = np.cross(towards, across)
    centre = halo.centre + towards * halo.radius * 0.4
    return surface(
        [[centre - across + up, centre + across + up], [centre - across - up, centre + across - up]]
    ).coloured(rgb(halo.colour))


def _halo_material():
    distance = np.hypot(*np.meshgrid(*[np.linspace(-1, 1, 64)] * 2))
    strength = 0.6 * np.clip(1 - distance, 0, 1) ** 2.2
    return Material(
        "Halo",
        texture=png(np.dstack([strength] * 3), palette=None),
        is_unlit=True,
        is_double_sided=True,
        extras={"blend": "Additive", "fog": False, "queue": 3000},
    )
