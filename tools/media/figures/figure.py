"""A person being put together: the bare body, and the panels and measures that hair and clothes are fitted to."""

from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator

from modelling import Atlas, lathe, merge, mix, shade, smoothstep, surface, sweep, unit, vec

from .face import Face, Head
from .skeleton import ARM_REST, EYE_LEVEL, FOREARM, HAND_JOINTS, UPPER_ARM, Build, Skeleton

ATLAS_PIXELS = 512
TRUNK_SQUARENESS = 2.35
SPINE_CM = 34.2
TRUNK_AZIMUTHS = np.array((-180, -140, -105, -80, -58, -38, -18, 0, 18, 38, 58, 80, 105, 140, 180))
WRIST = UPPER_ARM + FOREARM

# (distance from the shoulder joint, radius) and (height, radius)
BARE_ARM = ((-0.03, 0), (-0.02, 0.024), (0.012, 0.036), (0.12, 0.033), (0.215, 0.028), (0.25, 0.03), (0.29, 0.029),
            (0.38, 0.024), (WRIST, 0.0185))
BARE_LEG = ((0.92, 0.06), (0.82, 0.074), (0.67, 0.063), (0.53, 0.046), (0.46, 0.044), (0.36, 0.049), (0.2, 0.033),
            (0.07, 0.026))
# Each finger's bone, its place across the palm and its length.
FINGERS = (("Index", 0.0245, 0.068), ("Fingers", 0.008, 0.075), ("Fingers", -0.008, 0.069), ("Fingers", -0.0235, 0.055))


@dataclass(frozen=True)
class Person:
    id: int
    colour: str
    build: Build
    skin: str
    face: Face
    hair: str
    dress: object  # gives a Figure its hair and clothes


class Figure:
    """Panels are painted in centimetres, for the right half only.

    `trunk` runs from the breastbone at 0 to the spine at SPINE_CM and by height, `sleeve` by distance from the
    shoulder, and `leg` by height. `detail` multiplies the sides of arms and hands that are seen from close by.
    """

    def __init__(self, person, detail=1):
        self.person, self.build, self.detail = person, person.build, detail
        self.scale = person.build.eye_height / EYE_LEVEL
        self.skeleton = Skeleton(person.build)
        self.atlas = Atlas(ATLAS_PIXELS)
        self.trunk = self.atlas.panel(240, 336, (0, 135, SPINE_CM, 80), person.skin)
        self.head = Head(person.face, person.skin, person.hair, self.atlas)
        self.sleeve = self.atlas.panel(48, 128, (0, -4, 12, 48), person.skin)
        self.leg = self.atlas.panel(48, 192, (0, 93, 18, 0), person.skin)
        self.parts = {name: []
                      for name in ("head", "hair", "trunk", "arms", "hands", "legs", "shoes", "unlined", "lumo")}
        self.bare_arm_from, self.bare_leg_from = -1.0, 1.0  # what clothes hide is left out
        self.gloves = None  # their colour
        self._slices = self._trunk_slices()
        self._slice = PchipInterpolator(self._slices[::-1, 0], self._slices[::-1, 1:])
        person.dress(self)
        self._add_body()

    def plain(self, mesh, colour):
        return mesh.mapped(self.atlas.swatch(colour))

    def in_place(self, head_mesh):
        return head_mesh.scaled(self.build.head).moved((0, EYE_LEVEL, 0))

    def add_to_head(self, mesh, part="head"):
        self.parts[part].append(self.in_place(mesh if mesh.weights else mesh.bound("Head")))

    def add_to_trunk(self, mesh):
        x, y, _ = mesh.positions.T
        mesh = mesh.bound("Hips").blended("Spine", smoothstep(0.96, 1.08, y)).blended("Chest", smoothstep(1.08, 1.2, y))
        for side, sign in (("Left", -1), ("Right", 1)):
            mesh = mesh.blended(side + "Shoulder", smoothstep(0.06, 0.16, x * sign) * smoothstep(1.2, 1.28, y))
            mesh = mesh.blended(side + "UpperLeg", smoothstep(-0.1, 0.1, x * sign) * smoothstep(0.93, 0.6, y) * 0.7)
        self.parts["trunk"].append(mesh)

    def on_trunk(self, azimuth, y, lift=0.0):
        """Points on the trunk, by degrees from the front towards the right and by height."""
        angle, y, lift = np.broadcast_arrays(np.radians(azimuth), y, lift)
        width, front, back = np.moveaxis(self._slice(y), -1, 0)
        sine, cosine = np.sin(angle), np.cos(angle)
        reach = (np.abs(sine) ** TRUNK_SQUARENESS + np.abs(cosine) ** TRUNK_SQUARENESS) ** (-1 / TRUNK_SQUARENESS)
        return np.stack(((width + lift) * reach * sine, y + lift * smoothstep(1.26, 1.32, y),
                         (front + back) / 2 + ((front - back) / 2 + lift) * reach * cosine), -1)

    def on_chest(self, x, y, lift=0.0):
        """Points on the front of the trunk, as seen from straight ahead."""
        across = np.minimum(np.abs(x) / self._slice(y)[..., 0], 1)
        depth = (1 - across ** TRUNK_SQUARENESS) ** (1 / TRUNK_SQUARENESS)
        return self.on_trunk(np.degrees(np.arctan2(across, depth)) * np.sign(x), y, lift)

    def add_arm_tubes(self, profile, panel=None):
        """Both arms or sleeves, from (distance from the shoulder, radius)."""
        distance, radius = np.transpose(profile)
        sides = 8 * self.detail
        tube = lathe(np.column_stack((radius * self.build.girth, -distance)), sides)
        along = -tube.positions[:, 1]
        around = np.abs(tube.uvs[:, 0] - 0.5) * 24
        tube = tube.mapped(panel.uv(around, along * 100)) if panel else self.plain(tube, self.person.skin)
        tube = tube.bound("RightShoulder").blended("RightUpperArm", smoothstep(-0.07, 0.02, along))
        tube = tube.blended("RightLowerArm", smoothstep(UPPER_ARM - 0.04, UPPER_ARM + 0.04, along))
        self.parts["arms"].append(tube.rotated(ARM_REST).moved(self.skeleton.places["RightUpperArm"]).with_mirror())

    def leg_tubes(self, profile, panel=None):
        """Both legs, trouser legs or boot shafts, from (height, radius)."""
        y, radius = np.transpose(profile)
        joints = np.array([self.skeleton.places["Right" + bone] for bone in ("Foot", "LowerLeg", "UpperLeg")])
        path = np.column_stack((np.interp(y, joints[:, 1], joints[:, 0]), y, np.interp(y, joints[:, 1], joints[:, 2])))
        radius = radius * np.interp(y, (0.5, 0.85), (self.build.girth, self.build.hips / 0.146))
        tube = sweep(path, np.column_stack((radius, radius * 1.08)), 8)
        y = np.repeat(y, 9)
        tube = tube.mapped((panel or self.leg).uv(np.abs(tube.uvs[:, 0] - 0.5) * 36, y * 100))
        tube = tube.bound("Hips").blended("RightUpperLeg", smoothstep(0.95, 0.8, y))
        return tube.blended("RightLowerLeg", smoothstep(0.54, 0.45, y)).with_mirror()

    def _trunk_slices(self):
        """Height, half width, front and back."""
        build = self.build
        chest = (build.shoulders - 0.016 + build.waist) / 2 + 0.012
        belly = max(build.waist - 0.11, 0) * 0.7
        slices = np.array([(1.345, 0.028, 0.016, -0.040), (1.32, 0.058, 0.032, -0.054),
                           (1.294, build.shoulders - 0.004, 0.05, -0.064),
                           (1.25, build.shoulders + 0.002, 0.072 + build.bust * 0.2, -0.074),
                           (1.185, chest, 0.082 + build.bust, -0.074),
                           (1.125, (chest + build.waist) / 2, 0.078 + build.bust * 0.4 + belly / 2, -0.067),
                           (1.05, build.waist, 0.07 + belly, -0.061),
                           (0.98, (build.waist + build.hips) / 2, 0.077 + belly, -0.078),
                           (0.9, build.hips, 0.08, -0.094), (0.845, build.hips - 0.012, 0.062, -0.08),
                           (0.81, 0.0, 0.0, 0.0)])
        slices[:, 2:] *= build.girth
        return slices

    def _add_body(self):
        points = self.on_trunk(TRUNK_AZIMUTHS[None, :], self._slices[:, :1])
        across = np.abs(points[..., 0]) * 100
        around = np.where(np.abs(TRUNK_AZIMUTHS) < 90, across, SPINE_CM - across).ravel()
        self.add_to_trunk(surface(points).mapped(self.trunk.uv(around, points[..., 1].ravel() * 100)))
        self.add_arm_tubes(_from(BARE_ARM, self.bare_arm_from, 1))
        if self.bare_leg_from > BARE_LEG[-1][0]:
            self.parts["legs"].append(self.leg_tubes(_from(BARE_LEG, self.bare_leg_from, -1)))
        self.parts["head"] += [self._neck(), self.in_place(self.head.ears())]
        hand = self.plain(self._hand(), self.gloves or self.person.skin)
        self.parts["hands"].append(hand.rotated(ARM_REST).moved(self.skeleton.places["RightHand"]).with_mirror())

    def _neck(self):
        skin = self.person.skin
        panel = self.atlas.panel(16, 48, (0, 143, 1, 131), skin)
        shadow = mix(shade(skin, 0.35), "#d9776e", 0.2)
        panel.gradient((134.5, shadow, 0), (136, shadow, 1))
        radius = 0.029 * self.build.girth + 0.003 * self.person.face.jaw
        neck = lathe([(radius * 1.1, 1.43), (radius, 1.36), (radius * 1.2, 1.315)], 8).moved((0, 0, -0.011))
        y = neck.positions[:, 1]
        neck = neck.mapped(panel.uv(0, y * 100)).bound("Chest").blended("Neck", smoothstep(1.32, 1.36, y))
        return neck.blended("Head", smoothstep(1.37, 1.42, y))

    def _hand(self):
        plump = self.build.girth ** 0.7
        palm = sweep([(0, y, 0) for y in (0.014, -0.03, -0.074, -0.088)],
                     np.array(((0.016, 0.019), (0.016, 0.031), (0.0115, 0.035), (0, 0.027))) * (plump, 1),
                     6 * self.detail)
        parts = [palm.bound("RightHand").blended("RightLowerArm", palm.positions[:, 1] > 0)]
        for bone, across, length in FINGERS:
            finger = self._digit(vec(0, -0.068, across), vec(0, -1, across * 1.6), length + 0.008, 0.0092 * plump)
            y = finger.positions[:, 1]
            finger = finger.bound("RightHand").blended(f"Right{bone}1", smoothstep(-0.062, -0.088, y))
            parts.append(finger.blended(f"Right{bone}2", smoothstep(-0.098, -0.12, y)))
        thumb = self._digit(vec(*HAND_JOINTS["Thumb"][1]), vec(-0.3, -1, 0.72), 0.072, 0.0125 * plump, (1, 0, 0))
        parts.append(thumb.bound("RightHand").blended("RightThumb", smoothstep(-0.015, -0.04, thumb.positions[:, 1])))
        return merge(parts)

    def _digit(self, root, direction, length, radius, front=(0, 0, 1)):
        rings = ((0, 1.05), (0.52, 0.95), (0.92, 0.75), (1, 0))
        if self.detail > 1:
            rings = ((0, 1.02), (0.2, 0.98), (0.4, 0.9), (0.55, 0.9), (0.72, 0.82), (0.9, 0.75), (0.97, 0.5), (1, 0))
        along, thickness = np.transpose(rings)
        return sweep(root + np.outer(along * length, unit(direction)), thickness * radius, 4 * self.detail, front)


def _from(profile, start, direction):
    """The part of a limb's profile that lies beyond `start`."""
    rest = [ring for ring in profile if (ring[0] - start) * direction > 0]
    if len(rest) == len(profile):
        return rest
    return [(start, np.interp(start, *np.transpose(sorted(profile)))), *rest]
