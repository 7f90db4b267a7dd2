"""The body's motions. Each is a function from seconds to a pose, whose hands and feet are placed and reached for."""

from dataclasses import dataclass, replace

import numpy as np
from scipy.spatial.transform import Rotation

from modelling import Clip, basis, euler, smoothstep, unit, vec

from .skeleton import ARM_REST, SIDES, Build, Skeleton

KEYS_PER_SECOND = 12
BREATH_SECONDS = 4.0
STANCE = 1.0  # at ease, with the weight on the right leg
FORWARD = vec(0, 0, 1)
REFERENCE = Skeleton(Build())


@dataclass(frozen=True)
class Arm:
    """Given for the right arm, in the space of the chest at rest; the left is its mirror image."""

    wrist: tuple = (0.212, 0.835, 0.085)
    elbow: tuple = (0.15, 0, -1)  # where it points
    fingers: tuple = (0.16, -1, 0.3)
    palm: tuple = (-1, 0, -0.45)
    curl: float = 0.3  # 1 is a fist
    index: float | None = None  # the forefinger's own curl
    shrug: float = 0.0  # degrees


@dataclass(frozen=True)
class Pose:
    """Turns are (pitch, yaw, roll). `lean` is the share of the weight on the right leg, from -1 to 1."""

    right: Arm = Arm((0.25, 0.83, 0.02), fingers=(0.24, -1, 0.2))
    left: Arm = Arm()
    trunk: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    lean: float = STANCE
    crouch: float = 0.0  # metres


def swing(t, period, phase=0.0):
    return np.sin(2 * np.pi * (t / period + phase))


def pulse(t, start, end):
    """Rises from 0 and falls back between two times."""
    return np.sin(np.pi * np.clip((t - start) / (end - start), 0, 1)) ** 2


def both(arm, **pose):
    return Pose(right=arm, left=arm, **pose)


ON_HIP = Arm((0.172, 1.015, 0.0), (1, 0, -0.35), (-0.3, -0.5, 0.8), (-1, -0.4, -0.3), 0.16)
CLASPED = Arm((0.068, 0.925, 0.152), (1, 0, -0.5), (-0.6, -0.8, 0.15), (-0.1, 0, -1), 0.3, shrug=2)


def idle(t):
    return Pose(head=(0, 1.5 * swing(t, 4), 2.5))


def talk(t):
    beat = swing(t, 4 / 3) * (0.6 + 0.4 * swing(t, 4))
    hand = Arm((0.235 + 0.02 * swing(t, 4), 1.07 + 0.016 * beat, 0.2), (0.3, -1, -0.5), (0.55, 0.3 + 0.15 * beat, 1),
               (-0.35, 1, 0), 0.16, 0.05)
    return Pose(right=hand, trunk=(1, -3, 0), head=(1.8 * beat, 2, -3 + 1.5 * swing(t, 4)))


def nod(t):
    dip = pulse(t, 0.1, 0.75) + 0.6 * pulse(t, 0.7, 1.3)
    return replace(idle(0), head=(17 * dip, 0, 2.5), trunk=(2 * dip, 0, 0))


def wave(t):
    sway = swing(t, 2 / 3) * (0.25 + 0.75 * smoothstep(2.8, 2, t) + 0.75 * smoothstep(3.5, 4, t))
    hand = Arm((0.3 + 0.03 * sway, 1.35, 0.13), (0.5, -1, 0), (0.15 + 0.35 * sway, 1, 0), (0, 0, 1), 0.03, shrug=4)
    return Pose(right=hand, trunk=(0, 0, 3), head=(0, 0, -6), lean=-0.6)


def point(t):
    hand = Arm((0.29, 1.27 + 0.004 * swing(t, 2), 0.29), (0.4, -1, -0.2), (0.55, 0.8, 0.55), (-0.6, -0.3, 1), 1, 0)
    return Pose(right=hand, left=ON_HIP, trunk=(1, 4, 0), head=(0, 6, 2))


def think(t):
    at_chin = Arm((0.045, 1.262, 0.145), (0.25, -1, 0.4), (-0.3, 1, -0.15), (-0.5, 0, -1), 0.85, 0.4)
    under_elbow = Arm((-0.02, 1.045, 0.135), (1, -0.6, 0), (-1, 0.05, 0.05), (0, 0.4, -1), 0.4)
    return Pose(right=at_chin, left=under_elbow, trunk=(1, 0, 0), head=(6, -5 + 2 * swing(t, 4), -7))


def surprise(t):
    start = pulse(t, 0, 0.7)
    hands = Arm((0.17, 1.22 + 0.02 * start, 0.18), (0.5, -1, -0.2), (0.2, 1, 0.15), (-0.45, 0, 1), 0.14, shrug=7)
    return both(hands, trunk=(-5 - 3 * start, 0, 0), head=(2, 0, 0), lean=0)


def bow(t):
    depth = smoothstep(0.1, 0.8, t) * smoothstep(2.3, 1.4, t)
    hands = Arm(vec(*Arm.wrist) + vec(-0.03, 0, 0.09) * depth)
    return both(hands, trunk=(34 * depth, 0, 0), head=(10 * depth, 0, 1.5 * (1 - depth)), lean=STANCE * (1 - depth))


def shake_head(t):
    reach = pulse(t, 0, 1.6) ** 0.5
    return replace(idle(0), head=(5 * reach, 19 * reach * swing(t, 0.64), 1.5),
                   trunk=(0, 2 * reach * swing(t, 0.64), 0))


def arms_crossed(t):
    over = Arm((-0.055, 1.125, 0.158), (1, -0.9, 0.5), (-1, 0.25, -0.5), (-0.3, 0, -1), 0.35)
    under = Arm((-0.045, 1.07, 0.135), (1, -0.9, 0.3), (-1, 0.3, -0.25), (0, 0.3, -1), 0.4)
    return Pose(right=over, left=under, trunk=(-3, 4, 0), head=(1, -4 + swing(t, 4), 3), lean=1)


def hands_on_hips(t):
    return both(ON_HIP, trunk=(-3, 0, 0), head=(-1, swing(t, 4), -4), lean=-0.8)


def offer(t):
    hand = Arm((0.14, 1.11 + 0.003 * swing(t, 4), 0.3), (0.4, -1, -0.3), (0, 0, 1), (0, 1, 0), 0.12)
    return Pose(right=hand, trunk=(2, -4, 0), head=(2, 4, -4))


def shy(t):
    upper = replace(CLASPED, wrist=(0.062, 0.94, 0.172))
    return Pose(right=upper, left=CLASPED, trunk=(3, 5 * swing(t, 4), 0), head=(9, -9, 6), lean=0.3)


def cheer(t):
    bounce = swing(t, 2 / 3) * (smoothstep(2.4, 1.6, t) + smoothstep(3.6, 4, t))
    raised = Arm((0.25, 1.6 + 0.035 * bounce, 0.1), (1, -0.4, 0.2), (0, 1, 0.1), (-0.6, 0, 1), 1, shrug=12)
    at_chest = Arm((0.15, 1.17, 0.18), (0.4, -1, -0.4), (-0.1, 1, 0.4), (-1, 0, -0.4), 1)
    return Pose(raised, at_chest, trunk=(-3, 0, 5), head=(-4, 0, -4), lean=-0.7, crouch=0.005 * (1 - bounce))


def downcast(t):
    hanging = Arm((0.19, 0.815, 0.11), shrug=-4)
    at_heart = Arm((0.06, 1.15, 0.155), (0.6, -1, -0.1), (-0.7, 0.8, -0.1), (0, 0, -1), 0.7, shrug=-3)
    return Pose(at_heart, hanging, trunk=(7, 0, 0), head=(15, 5 + swing(t, 4), 3), lean=0.2)


# Name, function and length in seconds. The loops last one breath.
MOTIONS = (("idle", idle, 4), ("talk", talk, 4), ("nod", nod, 1.5), ("wave", wave, 4), ("point", point, 4),
           ("think", think, 4), ("surprise", surprise, 4), ("bow", bow, 2.5), ("shakeHead", shake_head, 1.75),
           ("armsCrossed", arms_crossed, 4), ("handsOnHips", hands_on_hips, 4), ("offer", offer, 4), ("shy", shy, 4),
           ("cheer", cheer, 4), ("downcast", downcast, 4))


def make_clip(name, motion, seconds, scale, bones=None):
    """Samples a motion, for every bone or for those named."""
    times = np.linspace(0, seconds, round(seconds * KEYS_PER_SECOND) + 1)
    depth = 1 if seconds == BREATH_SECONDS else 0
    rotations, shifts = zip(*(solve(motion(t), depth * swing(t, BREATH_SECONDS)) for t in times))
    return Clip(name, times, {bone: [key[bone] for key in rotations] for bone in bones or rotations[0]},
                {} if bones else {"Root": [shift * scale for shift in shifts]})


def solve(pose, breath=0.0):
    """The local rotation of every body bone, and the root's shift."""
    trunk, head = vec(*pose.trunk), vec(*pose.head)
    tilt = 3.2 * pose.lean
    shift = vec(0.02 * pose.lean, -0.003 - pose.crouch, -0.0016 * trunk[0])
    hips = euler(trunk[0] * 0.45, 0, tilt)
    rotations = {"Hips": hips,
                 "Spine": euler(*trunk * (0.3, 0.5, 0.5) + (0.4 * breath, 0, -tilt * 0.9)),
                 "Chest": euler(*trunk * (0.25, 0.5, 0.5) + (-1.1 * breath, 0, -tilt * 0.5)),
                 "Neck": euler(*head * 0.4 + (0.5 * breath, 0, tilt * 0.4)), "Head": euler(*head * 0.6)}
    for side, sign, arm in zip(SIDES, (-1, 1), (pose.left, pose.right)):
        # The left side is solved as the right side of the mirrored pose.
        flip = _mirrored if sign < 0 else lambda rotation: rotation
        limbs = _solve_arm(arm, breath) | _solve_leg(flip(hips), shift * (sign, 1, 1), pose.lean * sign)
        rotations |= {side + bone: flip(rotation) for bone, rotation in limbs.items()}
    return rotations, shift


def _mirrored(rotation):
    return Rotation.from_quat(rotation.as_quat() * (1, -1, -1, 1))


def _reach(bones, root, target, bend_towards, rest_bend):
    """The turns from rest, in the parent's space, with which two bones end at the target."""
    start, middle, end = (REFERENCE.places["Right" + bone] for bone in bones)
    upper, lower = np.linalg.norm(middle - start), np.linalg.norm(end - middle)
    direction = unit(target - root)
    distance = min(np.linalg.norm(target - root), (upper + lower) * 0.9995)
    along = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    hinge = unit(np.cross(direction, bend_towards))
    joint = direction * along + np.cross(hinge, direction) * np.sqrt(upper ** 2 - along ** 2)
    rest_hinge = np.cross(end - start, rest_bend)
    return (basis(joint, hinge) * basis(middle - start, rest_hinge).inv(),
            basis(direction * distance - joint, hinge) * basis(end - middle, rest_hinge).inv())


def _solve_arm(arm, breath):
    places = REFERENCE.places
    shoulder = euler(roll=arm.shrug + 0.7 * breath)
    root = places["RightShoulder"] + shoulder.apply(places["RightUpperArm"] - places["RightShoulder"])
    upper, lower = _reach(("UpperArm", "LowerArm", "Hand"), root, vec(*arm.wrist), arm.elbow, -FORWARD)
    hand = basis(arm.fingers, arm.palm) * basis((0, -1, 0), (-1, 0, 0)).inv() * ARM_REST.inv()
    # The forearm takes half of the wrist's twist, so that neither joint is wrung.
    axis = ARM_REST.apply((0, -1, 0))
    *vector, w = (lower.inv() * hand).as_quat()
    twist = (2 * np.arctan2(np.dot(vector, axis), w) + np.pi) % (2 * np.pi) - np.pi
    lower = lower * Rotation.from_rotvec(axis * twist * 0.45)
    index = arm.curl * 0.8 + 0.2 * arm.curl ** 3 if arm.index is None else arm.index
    return {"Shoulder": shoulder, "UpperArm": shoulder.inv() * upper, "LowerArm": upper.inv() * lower,
            "Hand": lower.inv() * hand,
            "Thumb": ARM_REST * euler(14 * arm.curl, -35 * arm.curl, -18 * arm.curl) * ARM_REST.inv(),
            "Index1": euler(roll=-80 * index), "Index2": euler(roll=-105 * index),
            "Fingers1": euler(roll=-85 * arm.curl), "Fingers2": euler(roll=-105 * arm.curl)}


def _solve_leg(hips, shift, weight):
    places = REFERENCE.places
    root = shift + places["Hips"] + hips.apply(places["RightUpperLeg"] - places["Hips"])
    ankle = places["RightFoot"] + (0.012, 0, 0)
    upper, lower = _reach(("UpperLeg", "LowerLeg", "Foot"), root, ankle, (0.12 * weight, 0, 1), FORWARD)
    return {"UpperLeg": hips.inv() * upper, "LowerLeg": upper.inv() * lower, "Foot": lower.inv() * euler(yaw=9)}
