"""The cast's models, textures and motions, their memory figures, and the player's body and hands."""

from modelling import Material, Node, merge, write_glb

from . import avatar, lighting
from .cast import CAST
from .figure import Figure
from .memory import memory_figure
from .motions import MOTIONS, REFERENCE, make_clip
from .skeleton import EYE_LEVEL

OUTLINE = 0.1
# A face is lit further round than the rest, and its shade is warm.
FACE_SHADING = {"_ShadeColor": [1.14, 1.04, 1.0, 1], "_ShadeThreshold": -0.2, "_Rim": 0.05}


def generate(content_dir):
    folder = content_dir / "Models" / "Characters"
    scale = REFERENCE.build.eye_height / EYE_LEVEL
    write_glb(folder / "Motions.glb", [REFERENCE.node("Root", scale)],
              [make_clip(*motion, scale) for motion in MOTIONS])
    avatar.write_motions(folder.parent / "Avatar")
    avatar.write_glow(folder.parent / "Avatar")
    for person in CAST:
        figure = Figure(person)
        write_glb(folder / f"{person.id}.glb", character(figure))
        write_textures(folder / "Textures", figure)
        write_glb(folder.parent / "Memory" / f"{person.id}.glb", memory_figure(figure))
        avatar.write_parts(folder.parent / "Avatar", person)


def character(figure):
    texture = lighting.texture(figure)

    def material(name, outline_scale, **shading):
        outline = {"_Outline": OUTLINE, "_OutlineScale": outline_scale}
        return Material(name, texture=texture, extras=lighting.BRIGHTENING | outline | shading)

    cloth, skin = material("Body", 1), material("Face", 1, **FACE_SHADING)
    details = material("FaceDetails", 0, **FACE_SHADING)
    parts = figure.parts
    meshes = {"body": [(parts["head"] + parts["trunk"] + parts["arms"] + parts["hands"] + parts["legs"], cloth),
                       (parts["hair"], material("Hair", 0.9)),
                       (parts["unlined"], details)],
              "face": [([figure.in_place(figure.head.skin)], skin), ([figure.in_place(figure.head.details)], details)],
              "shoes": [(parts["shoes"], cloth)],
              "lumo": [(parts["lumo"], material("Lumo", 0.7))]}
    nodes = [Node(name, parts=[(merge(group).scaled(figure.scale), material) for group, material in groups if group])
             for name, groups in meshes.items()]
    return [node for node in nodes if node.parts] + [figure.skeleton.node("Root", figure.scale)]


def write_textures(folder, figure):
    folder.mkdir(parents=True, exist_ok=True)
    for name in lighting.LIGHTINGS:
        (folder / f"{figure.person.id}{name}.png").write_bytes(lighting.texture(figure, name))
