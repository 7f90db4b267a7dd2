"""The skeleton that everybody shares.

People are modelled in metres with their eyes at EYE_LEVEL and scaled to their own height when written, so that one
set of rotations gives everybody the same poses.
"""

from dataclasses import dataclass

import numpy as np

from modelling import Node, euler, vec

EYE_LEVEL = 1.477
UPPER_ARM, FOREARM = 0.25, 0.22
ARM_SPREAD = 18  # degrees from hanging straight to how the arms are modelled
ARM_REST = euler(roll=ARM_SPREAD)
SIDES = ("Left", "Right")

# Right-hand joints as seen from the wrist of a hanging arm: fingers down, palm towards -X, thumb forwards.
HAND_JOINTS = {"Thumb": ("Hand", (-0.004, -0.018, 0.016)),
               "Index1": ("Hand", (0, -0.076, 0.025)), "Index2": ("Index1", (0, -0.110, 0.027)),
               "Fingers1": ("Hand", (0, -0.076, -0.008)), "Fingers2": ("Fingers1", (0, -0.110, -0.008)),
               "HandNode": ("Hand", (-0.022, -0.07, 0))}

# Gaze and front hair are steered by adding an upward angle to X, which lifts only a bone that faces backwards.
FACING_BACK = euler(yaw=180)


@dataclass(frozen=True)
class Build:
    eye_height: float = 5.17  # game units
    head: float = 1.1  # scale
    shoulders: float = 0.13  # metres from the middle to the joint
    waist: float = 0.096  # half widths
    hips: float = 0.146
    bust: float = 0.025
    girth: float = 1.0  # scale of the limbs' and the trunk's thickness


class Skeleton:
    def __init__(self, build):
        self.build = build
        self.parents, self.places, self.rests = {}, {}, {}
        self.add_chain(None, Root=(0, 0, 0), Hips=(0, 0.93, 0), Spine=(0, 1.03, 0), Chest=(0, 1.16, 0),
                       Neck=(0, 1.325, -0.012), Head=(0, 1.40, -0.008), HeadNode=(0, EYE_LEVEL, 0))
        for side, sign in zip(SIDES, (-1, 1)):
            self._add_limbs(side, vec(sign, 1, 1))
            self._add_head_chain([f"{side}Eye"], [(0.022 * sign, -0.004, 0.02)], FACING_BACK)
            self._add_head_chain([f"Hair{side}1", f"Hair{side}2"], [(0.09 * sign, y, 0.04) for y in (0.02, -0.05)],
                                 FACING_BACK)
            self.set_tail(side, [(0.11 * sign, y, -0.04) for y in (0.05, -0.05, -0.15, -0.25)])
        self._add_head_chain(["HairCenter1", "HairCenter2"], [(0, 0.1, 0.08), (0, 0.05, 0.1)], FACING_BACK)
        self.set_tail("Back", [(0, y, -0.11) for y in (0.0, -0.1, -0.2, -0.3)])

    def add_chain(self, parent, **places):
        for name, place in places.items():
            self.parents[name], self.places[name] = parent, vec(*place)
            parent = name

    def set_tail(self, name, head_points):
        """Lays a chain of spring bones along four points."""
        self._add_head_chain([f"Tail{name}{link}" for link in (1, 2, 3, "End")], head_points)

    def from_head(self, points):
        """Heads are modelled about the point between the ears at eye level, at a scale of 1."""
        return np.asarray(points) * self.build.head + (0, EYE_LEVEL, 0)

    def node(self, name, scale):
        parent = self.parents[name]
        to_parent = self._rest(parent).inv()
        position = to_parent.apply(self.places[name] - self.places.get(parent, 0)) * scale
        children = [self.node(child, scale) for child, its_parent in self.parents.items() if its_parent == name]
        return Node(name, np.round(position, 6), to_parent * self._rest(name), children=children)

    def posed(self, mesh, rotations):
        """The mesh as it stands under local rotations by bone, no longer skinned."""
        turns, places = {None: euler()}, {None: vec(0, 0, 0)}
        for bone, parent in self.parents.items():
            turns[bone] = turns[parent] * rotations.get(bone, euler())
            places[bone] = places[parent] + turns[parent].apply(self.places[bone] - self.places.get(parent, 0))
        positions = sum(share[:, None] * (turns[bone].apply(mesh.positions - self.places[bone]) + places[bone])
                        for bone, share in mesh.weights.items())
        normals = sum(share[:, None] * turns[bone].apply(mesh.normals) for bone, share in mesh.weights.items())
        return type(mesh)(positions, normals, mesh.uvs, mesh.triangles).with_normals(normals)

    def _rest(self, name):
        return self.rests.get(name, euler())

    def _add_head_chain(self, names, head_points, rest=euler()):
        self.add_chain("Head", **dict(zip(names, self.from_head(head_points))))
        self.rests |= dict.fromkeys(names, rest)

    def _add_limbs(self, side, mirror):
        def chain(parent, **places):
            self.add_chain(parent, **{side + name: place * mirror for name, place in places.items()})

        shoulder = vec(self.build.shoulders, 1.262, -0.01)
        elbow = shoulder + ARM_REST.apply((0, -UPPER_ARM, 0))
        wrist = elbow + ARM_REST.apply((0, -FOREARM, 0))
        chain("Hips", UpperLeg=(0.074, 0.89, -0.004), LowerLeg=(0.068, 0.49, 0), Foot=(0.064, 0.085, -0.02))
        chain("Chest", Shoulder=(0.03, 1.285, -0.01), UpperArm=shoulder, LowerArm=elbow, Hand=wrist)
        for name, (parent, place) in HAND_JOINTS.items():
            chain(side + parent, **{name: wrist + ARM_REST.apply(place)})
        # Up points out of the palm and forward along the fingers.
        self.rests[side + "HandNode"] = euler(roll=mirror[0] * (ARM_SPREAD + 90)) * euler(yaw=-90 * mirror[0])
