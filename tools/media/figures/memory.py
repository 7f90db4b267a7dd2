"""People as they are remembered: still, faceless, and in one colour that pales towards the head."""

from dataclasses import replace

from modelling import Material, Node, merge, mix, shade, smoothstep

from .motions import Pose, solve
from .skeleton import EYE_LEVEL

LIGHT = "#fff6e4"


def memory_figure(figure):
    skin, parts, colour = figure.in_place(figure.head.skin), figure.parts, figure.person.colour
    eyes_shut = replace(skin, positions=skin.positions + skin.morphs["blinkLeft"] + skin.morphs["blinkRight"])
    paleness = [([eyes_shut] + parts["hands"], 0.8), (parts["head"], 0.68), (parts["hair"], 0.12),
                (parts["trunk"] + parts["arms"] + parts["legs"] + parts["shoes"], 0.4)]
    rotations, _ = solve(Pose(head=(6, 0, 2)))

    def washed(meshes, amount):
        mesh = figure.skeleton.posed(merge(meshes), rotations)
        height = smoothstep(0.0, 0.95, mesh.positions[:, 1:2])
        return mesh.coloured(mix(shade(colour, 0.7), mix(colour, LIGHT, amount), height))

    mesh = merge(washed(*group) for group in paleness).scaled(figure.scale)
    return [Node("Head", (0, EYE_LEVEL * figure.scale, 0)),
            Node("figure", parts=[(mesh, Material("Memory", extras={"_Rim": 0.7}))])]
