"""What the player sees of the one they play. The eyes are at the origin, and everybody is the camera's height."""

from dataclasses import replace

import numpy as np

from modelling import Material, Node, fan, lathe, merge, mix, vec, write_glb

from . import lighting
from .figure import Figure
from .motions import REFERENCE, Arm, Pose, both, make_clip, solve, swing
from .skeleton import EYE_LEVEL

SCALE = REFERENCE.build.eye_height / EYE_LEVEL
BODY_OFFSET = vec(0, -EYE_LEVEL, -0.03)
# The arms hang higher and further forward than real ones, or the hands would seldom be in view.
ARMS_OFFSET = vec(0, 0.05 - EYE_LEVEL, 0.05)
# The avatar has no outline, so it takes more shade to tell the fingers apart.
SHADING = {"_ShadeThreshold": 0.5, "_ShadeSoftness": 0.4}

LOWERED = Arm((0.17, 1.2, 0.33), (0.6, -1, 0), (-0.3, 0.3, 1), (-0.7, -1, 0), 0.25)
AWAY = Arm((0.2, 0.95, 0.2), fingers=(0, -0.5, 1), palm=(-1, 0, 0))
PALM_UP = Arm((0.1, 1.25, 0.36), (0.4, -1, 0), (-0.15, 0.1, 1), (0, 1, 0), 0.14)


def _right_only(arm):
    return Pose(right=arm, left=AWAY, lean=0)


MOTIONS = {
    "rest": lambda t: both(LOWERED, lean=0),
    "reach": lambda t: _right_only(Arm((0.11, 1.3, 0.43), (0.7, -1, 0), (-0.15, 0.45, 1), (-0.8, -1, 0.3), 0.1)),
    "hold": lambda t: _right_only(PALM_UP),
    "wave": lambda t: _right_only(Arm((0.2 + 0.02 * swing(t, 0.8), 1.34, 0.34), (0.6, -1, 0),
                                      (0.3 * swing(t, 0.8), 1, 0.2), (0, 0, 1), 0.03)),
    "point": lambda t: _right_only(Arm((0.12, 1.3, 0.42), (0.7, -1, 0), (-0.2, 0.3, 1), (-0.6, -1, 0), 1, 0)),
    "palms": lambda t: both(replace(PALM_UP, wrist=(0.11, 1.25, 0.3), fingers=(-0.25, 0.8, 1), palm=(0, 1, -0.8)),
                            lean=0),
    "self": lambda t: _right_only(Arm((0.1, 1.27, 0.33), (1, -1, 0), (-0.8, 0.45, -0.5), (-0.3, 0.3, -1), 0.9, 0.25)),
}


def write_motions(folder):
    bones = [bone for bone in solve(Pose())[0] if bone.startswith(("Left", "Right")) and not bone.endswith(("Leg",
                                                                                                            "Foot"))]
    write_glb(folder / "Motions.glb", [REFERENCE.node("Root", SCALE)],
              [make_clip(name, motion, 4, SCALE, bones) for name, motion in MOTIONS.items()])


def write_glow(folder):
    """Light that wells up around the eyes, with motes in it. It is added to the picture, so black is clear."""
    bowl = lathe([(1.5, 0.1), (1.3, -0.7), (0, -1.5)], 16).inside_out()
    meshes = [bowl.coloured(mix("#000000", "#b08a50", (0.1 - bowl.positions[:, 1:2]) / 1.3))]
    angle = np.linspace(0, 2 * np.pi, 8, endpoint=False)
    star = np.column_stack((np.cos(angle), np.sin(angle), 0 * angle)) * np.tile((1, 0.3), 4)[:, None]
    random = np.random.default_rng(7)
    for yaw in range(0, 360, 4):
        mote = fan((0, 0, 0), star[::-1]).coloured([(1, 0.95, 0.8)] + [(0.4, 0.3, 0.15)] * 8)
        mote = mote.scaled(random.uniform(0.015, 0.05)).moved((0, 0, 1.2))
        meshes.append(mote.turned(random.triangular(-15, 30, 50), yaw))
    material = Material("Glow", is_unlit=True, extras={"blend": "Additive", "fog": False})
    write_glb(folder / "Glow.glb", [Node("glow", parts=[(merge(meshes), material)])])


def write_parts(folder, person):
    figure = Figure(person, detail=2)
    material = Material("Avatar", texture=lighting.texture(figure), extras=lighting.BRIGHTENING | SHADING)
    stump = figure.plain(lathe([(0, 1.352), (0.03, 1.345), (0.038, 1.315)], 8).moved((0, 0, -0.011)), person.skin)
    body = merge([stump, *figure.parts["trunk"], *figure.parts["legs"], *figure.parts["shoes"]])
    body = replace(body, weights={}).moved(BODY_OFFSET).scaled(SCALE)
    write_glb(folder / f"Body{person.id}.glb", [Node("body", parts=[(body, material)])])

    hands = [[figure.plain(mesh, person.skin) for mesh in figure.parts["hands"]]]
    if figure.gloves:
        hands.append(figure.parts["hands"])
    for variant, meshes in enumerate(hands):
        arms = merge(figure.parts["arms"] + meshes).moved(ARMS_OFFSET).scaled(SCALE)
        root = replace(figure.skeleton.node("Root", SCALE), position=ARMS_OFFSET * SCALE)
        write_glb(folder / f"Hand{person.id}Type{variant}.glb", [Node("arms", parts=[(arms, material)]), root])
