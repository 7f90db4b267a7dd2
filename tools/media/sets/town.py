"""The kit for outdoor sets: houses, street furniture, plants and the sea."""

import numpy as np

from modelling import lathe, mix, shade, surface

from .piece import (
    AFTER_DARK,
    DISTANT,
    GLOWING,
    ball,
    block,
    disc,
    group,
    halo,
    panel,
    pennant,
    post,
    rope,
    sagging,
    slab,
    solid,
    turned_shape,
)

WALLS = ("#f3dfb8", "#e9a98c", "#f6efe2", "#a9c8c9", "#f2c879", "#d9a3a6", "#b9c79c", "#a8bbdc")
ROOFS = ("#b9583f", "#5c6f8c", "#c9744a", "#4f7d7a", "#96504a")
PAINTS = ("#3f7f86", "#b8483f", "#44618f", "#5f8a52", "#7a5238")
FESTIVE = ("#f2684a", "#ffc25c", "#fff0cf", "#f58fa3", "#ffa04d")
STONE, TRIM, TIMBER, WOOD, IRON = "#b9b0a4", "#fbf6ea", "#6b4a35", "#b08558", "#39424f"
LAMPLIGHT = "#ffd98a"
STOREY = 2.7


def pick(choices, index):
    return choices[index % len(choices)]


def window(shutters, is_lit, has_flowers=False, width=0.8, height=1.15):
    piece = panel(width + 0.16, height + 0.16, TRIM).at(0, -0.08, 0.03) + panel(width, height, "#4d6784", "#9cc4dc").at(
        z=0.05
    )
    if is_lit:
        piece += panel(width, height, "#ffb95e", "#ffe3a3").at(z=0.07).drawn(AFTER_DARK)
    piece += panel(0.05, height, TRIM).at(z=0.09) + panel(width, 0.05, TRIM).at(0, height * 0.62, 0.09)
    if shutters:
        piece += group(
            panel(0.3, height + 0.1, shutters).at(side * (width / 2 + 0.25), -0.05, 0.04) for side in (-1, 1)
        )
    if has_flowers:
        piece += block(width + 0.1, 0.18, 0.25, TIMBER).at(0, -0.24, 0.12)
        piece += ball((width * 0.58, 0.15, 0.16), "#4f8a48", "#f58fa3", sides=5, rings=3).at(0, 0, 0.14)
    return piece


def door(colour):
    arch = [(0.55, 0), (0.55, 1.8), (0.4, 2.1), (0, 2.25), (-0.4, 2.1), (-0.55, 1.8), (-0.55, 0)]
    return (
        slab(np.array(arch) * (1.25, 1.06), 0.12, TRIM)
        + slab(arch, 0.18, shade(colour, 0.25), colour)
        + panel(0.07, 0.07, "#e8c25a").at(0.38, 1, 0.12)
        + block(1.5, 0.12, 0.7, STONE)
    )


def awning(width, colour, reach=1.0):
    stripes = int(width / 0.3) | 1
    step = width / stripes
    piece = group(
        (
            panel(step, reach * 1.1, pick((colour, TRIM), index)).turned(pitch=-62)
            + panel(step, 0.16, pick((colour, TRIM), index)).at(y=-0.16)
        ).at((index + 0.5) * step - width / 2, 0, reach)
        for index in range(stripes)
    )
    return piece + panel(width, reach * 1.1, shade(colour, 0.4)).turned(180, 62).at(0, -0.02, reach)


def roof(width, depth, rise, colour):
    """Its ridge runs along Z."""
    slope = np.hypot(width / 2, rise)
    side = (
        block(slope + 0.45, 0.16, depth + 0.6, colour)
        .at(slope / 2 + 0.2)
        .turned(roll=-np.degrees(np.arctan2(rise, width / 2)))
    )
    return (side + side.turned(180)).at(y=rise)


def house(index, width=4.6, storeys=2, is_shop=False, depth=5.0):
    """Its front wall lies in the plane Z = 0."""
    wall, paint, tiles = pick(WALLS, index * 3), pick(PAINTS, index * 2), pick(ROOFS, index)
    height = storeys * STOREY + 0.2 * (index % 3)
    shell = block(width, height, depth, shade(wall, 0.2), wall) + block(width + 0.08, 0.55, depth + 0.08, STONE)
    shell += group(
        block(width + 0.1, 0.12, depth + 0.1, TRIM).at(y=level * STOREY + 0.1) for level in range(1, storeys)
    )
    shell += block(0.55, 2.6, 0.55, "#a9705a").at(width * 0.27, height, -0.6)
    front = disc(0.34, TRIM, 8).at(0, height + 0.7, 0.03) + disc(0.26, "#4d6784", 8).at(0, height + 0.7, 0.06)
    gable, ridge_yaw = ((width, depth), 0) if index % 3 else ((depth, width), 90)
    attic = slab([(gable[0] / 2, 0), (0, 2), (-gable[0] / 2, 0)], gable[1], wall) + roof(*gable, 2, tiles)
    piece = (shell + attic.turned(ridge_yaw).at(y=height)).at(z=-depth / 2)
    if index % 3:
        piece += front
    columns = np.linspace(-1, 1, 2 if width < 5.2 else 3) * (width / 2 - 1.15)
    for level in range(1, storeys):
        piece += group(
            window(paint, (index + level + column) % 3 > 0, (index + level) % 2).at(x, level * STOREY + 0.85)
            for column, x in enumerate(columns)
        )
    piece += door(paint).at(columns[0])
    if is_shop:
        return (
            piece
            + window(None, True, width=1.7, height=1.3).at(columns[-1] - 0.15, 0.8)
            + awning(2.3, paint).at(columns[-1] - 0.15, 2.2)
        )
    return piece + window(paint, index % 2).at(columns[-1], 1.0)


def terrace(first, widths, shops=()):
    """A row of houses, centred."""
    edges = np.cumsum([0, *widths]) - sum(widths) / 2
    return group(
        house(first + index, width, 2 + (first + index) * 5 % 3 // 2, index in shops).at(
            edges[index] + width / 2, 0, -0.35 * (index % 2)
        )
        for index, width in enumerate(widths)
    )


def far_house(index):
    wall = pick(WALLS, index * 3)
    piece = block(5, 9, 6, shade(wall, 0.2), wall).at(y=-4) + slab(
        [(2.9, 0), (0, 2.2), (-2.9, 0)], 6.5, pick(ROOFS, index)
    ).at(y=5)
    for x in (-1.2, 1.2):
        piece += panel(0.9, 1.2, "#56708c").at(x, 2.9, 3.15) + panel(0.9, 1.2, LAMPLIGHT).at(x, 2.9, 3.4).drawn(
            AFTER_DARK
        )
    return piece.drawn(DISTANT)


def clock_face(radius):
    piece = disc(radius * 1.14, TIMBER) + disc(radius, "#fff8e4").at(z=radius * 0.06)
    marks = group(
        panel(radius * 0.06, radius * 0.16, IRON).at(y=radius * 0.74).turned(roll=hour * 30) for hour in range(12)
    )
    hands = panel(radius * 0.09, radius * 0.5, IRON).turned(roll=-55) + panel(
        radius * 0.06, radius * 0.75, IRON
    ).turned(roll=65)
    return piece + (marks + hands).at(z=radius * 0.12)


def clock_tower():
    piece = block(3.6, 10.5, 3.6, shade("#ecdcc0", 0.25), "#f6ead2") + door(TIMBER).at(z=1.8)
    piece += group(block(3.9, 0.25, 3.9, TRIM).at(y=height) for height in (3.4, 7, 10.3))
    piece += turned_shape([(0, 14.5), (3, 10.55), (0, 10.55)], "#4f8d86", sides=4).turned(45)
    return piece + clock_face(1.15).at(0, 8.7, 1.88) + window(None, True).at(0, 4.6, 1.8)


def lighthouse():
    radii = np.linspace(1.35, 2.1, 6)
    piece = group(
        turned_shape(
            [(radii[band], 10 - band * 2), (radii[band + 1], 8 - band * 2)], pick((TRIM, "#d2503f"), band), sides=14
        )
        for band in range(5)
    )
    piece += turned_shape([(0, 10.3), (2, 10.3), (2, 10.05), (1.35, 9.7)], IRON, sides=14)
    piece += turned_shape([(1, 11.7), (1, 10.3)], "#ffeab0").drawn(GLOWING)
    piece += turned_shape([(0, 12.9), (1.4, 11.7), (0, 11.7)], "#b8483f", sides=14)
    return piece + door("#44618f").at(z=2.05) + halo(6, LAMPLIGHT).at(y=11)


def lantern(colour, size=0.17):
    """Hangs from its origin."""
    paper = ball((size, size * 1.15, size), colour, mix(colour, "#fff6dc", 0.5), sides=7, rings=4).drawn(GLOWING)
    return (paper + post(size * 0.45, size * 0.3, TIMBER, 4).at(y=size) + halo(size * 3.6, colour)).at(y=-size * 1.4)


def lantern_string(start, end, count=9, sag=0.7):
    points = sagging(start, end, sag, count + 2)
    return rope(points, 0.012, IRON) + group(
        lantern(pick(FESTIVE, index)).at(*point) for index, point in enumerate(points[1:-1])
    )


def bunting(start, end, count=16, sag=0.6, size=0.32):
    points = sagging(start, end, sag, count + 2)
    yaw = np.degrees(np.arctan2(start[2] - end[2], end[0] - start[0]))
    return rope(points, 0.01, TRIM) + group(
        pennant(size, size * 1.2, pick(PAINTS[:4] + FESTIVE[:3], index * 3)).turned(yaw).at(*point)
        for index, point in enumerate(points[1:-1])
    )


def street_lamp():
    piece = turned_shape([(0.04, 2.8), (0.05, 0.8), (0.11, 0.6), (0.14, 0)], IRON, sides=6)
    piece += turned_shape([(0.2, 3.2), (0.11, 2.8), (0, 2.8)], "#fff0c4", sides=6).drawn(GLOWING)
    return piece + turned_shape([(0, 3.45), (0.27, 3.2), (0, 3.2)], IRON, sides=6) + halo(1.2, LAMPLIGHT).at(y=3)


def bench():
    piece = block(1.6, 0.06, 0.45, WOOD).at(y=0.42) + group(
        block(1.6, 0.13, 0.04, WOOD).at(0, y, -0.24) for y in (0.58, 0.76)
    )
    return piece + group(
        block(0.06, 0.42, 0.4, IRON).at(x) + block(0.06, 0.9, 0.05, IRON).at(x, 0, -0.28) for x in (-0.68, 0.68)
    )


def barrel():
    body = turned_shape([(0.27, 0.85), (0.35, 0.6), (0.35, 0.25), (0.27, 0)], shade(WOOD, 0.3), WOOD)
    hoops = group(turned_shape([(0.358, y + 0.05), (0.358, y)], IRON) for y in (0.22, 0.58))
    return body + hoops + turned_shape([(0, 0.84), (0.28, 0.84)], TIMBER)


def crate(size=0.7):
    straps = group(
        block(size * 1.03, size * 0.12, size * 1.03, shade(WOOD, 0.35)).at(y=size * y) for y in (0, 0.44, 0.89)
    )
    return block(size, size, size, WOOD, "#c9a06c") + straps


def cargo():
    return (
        crate().turned(12)
        + crate(0.5).turned(-15).at(0.05, 0.7)
        + barrel().at(0.85, 0, 0.1)
        + crate(0.55).at(-0.75, 0, 0.2)
    )


def stall(colour):
    piece = block(2, 0.85, 0.8, shade(WOOD, 0.3), WOOD) + awning(2.3, colour, 1.3).at(0, 2.1, -0.6)
    piece += group(
        post(0.035, height, TIMBER, 4).at(x, 0, z) for x in (-1.05, 1.05) for height, z in ((2.1, 0.55), (2.6, -0.45))
    )
    wares = group(
        ball((0.24, 0.13, 0.24), pick(FESTIVE + ("#8fbf5a",), index * 5), sides=6, rings=3).at(x, 0.9)
        for index, x in enumerate((-0.65, 0, 0.65))
    )
    return piece + wares + lantern(FESTIVE[1]).at(-0.9, 1.95, 0.6)


def fountain():
    basin = turned_shape([(1.55, 0.35), (1.55, 0.55), (1.8, 0.55), (1.8, 0)], "#d8d0c2", sides=14)
    water = turned_shape([(0, 0.42), (1.56, 0.42)], "#7cc4dc", sides=14)
    bowl = turned_shape([(0, 1.5), (0.8, 1.5), (0.55, 1.25), (0.16, 1.1), (0.3, 0.4)], "#d8d0c2")
    return (
        basin + water + bowl + turned_shape([(0, 2.3), (0.13, 2.1), (0.06, 1.9), (0.2, 1.5)], "#bfe6f2", TRIM, sides=6)
    )


def railing(length, colour=IRON, spacing=0.5):
    bars = group(
        block(0.04, 1, 0.04, colour).at(x) for x in np.linspace(-length / 2, length / 2, int(length / spacing) + 1)
    )
    return bars + block(length, 0.06, 0.08, colour).at(y=1) + block(length, 0.04, 0.04, colour).at(y=0.2)


def fence(length):
    posts = group(block(0.12, 1, 0.12, TRIM).at(x) for x in np.linspace(-length / 2, length / 2, int(length / 1.5) + 1))
    return posts + group(block(length, 0.1, 0.04, TRIM).at(y=y) for y in (0.4, 0.75))


def tree(seed, leaves=("#3f7a48", "#9ccb62")):
    random = np.random.default_rng(seed)
    piece = turned_shape([(0.11, 2.8), (0.16, 0.5), (0.28, 0)], shade(TIMBER, 0.2), "#8a6546", sides=6)
    for angle in np.arange(4) * np.pi / 2 + seed:
        piece += ball(random.uniform(0.9, 1.2) * np.array((1, 0.82, 1)), *leaves, sides=7, rings=4).at(
            0.85 * np.sin(angle), random.uniform(2.7, 3.2), 0.85 * np.cos(angle)
        )
    return (piece + ball((1.2, 1, 1.2), *leaves, sides=7, rings=4).at(y=3.9)).scaled(random.uniform(0.95, 1.25))


def bush(size=0.6, blossom="#8cc05c"):
    return group(
        ball(np.array((1, 0.8, 1)) * size * scale, "#3f7a48", blossom, sides=6, rings=4).at(
            x * size, size * scale * 0.5
        )
        for x, scale in ((0, 1), (-0.9, 0.7), (0.85, 0.75))
    )


def potted_plant(blossom="#8cc05c"):
    pot = turned_shape([(0, 0.4), (0.24, 0.4), (0.16, 0)], "#c47a54", sides=7)
    return pot + ball((0.32, 0.34, 0.32), "#3f7a48", blossom, sides=7, rings=4).at(y=0.68)


def rock(seed, size, colour="#8f8d94"):
    random = np.random.default_rng(seed)
    twist = random.normal(size=(3, 3)) * 2.5
    lump = lathe([(0, 1), (0.55, 0.9), (0.9, 0.45), (1, -0.3)], 6).deformed(
        lambda points: points + 0.13 * np.sin(points @ twist)
    )
    return solid(lump.scaled(size).faceted(), shade(colour, 0.3), mix(colour, TRIM, 0.3)).turned(seed * 47)


def boat(colour, has_sail=True):
    """Floats on its origin, bow towards +Z."""
    stretch = (1, 1, 2.7)
    piece = turned_shape([(1, 0.6), (0.95, 0.42)], TRIM) + turned_shape([(0.95, 0.42), (0.7, -0.1)], colour)
    piece = (piece + turned_shape([(0, 0.5), (0.97, 0.5)], WOOD)).scaled(stretch)
    if not has_sail:
        return piece + block(1.1, 1, 1.3, TRIM).at(0, 0.5, -0.5) + block(1.3, 0.1, 1.6, colour).at(0, 1.5, -0.5)
    sails = slab([(0.1, 1.2), (2.4, 1.2), (0.1, 5.4)], 0.03, "#e6dcc6", TRIM) + slab(
        [(-2, 0.9), (-0.15, 1.1), (-0.15, 4.6)], 0.03, pick(FESTIVE, len(colour))
    )
    return (
        piece + (post(0.05, 5.7, TIMBER, 4) + sails.turned(90)).at(z=0.3) + lantern(FESTIVE[1], 0.22).at(0, 1.6, -2.2)
    )


def sea(level, near="#3f93b4", far="#8cc6dc"):
    """Reaches the horizon, with a scatter of crests."""
    radii = (220, 120, 60, 25, 0)
    water = lathe([(radius, level) for radius in radii[::-1]], 24)
    reach = np.linalg.norm(water.positions[:, ::2], axis=1, keepdims=True) / radii[0]
    random = np.random.default_rng(5)
    crests = group(
        panel(distance * random.uniform(0.03, 0.09), distance * 0.004, mix(near, TRIM, 0.55))
        .at(0, level, -distance)
        .turned(random.uniform(0, 360))
        for distance in random.uniform(4, 10, 260) ** 2
    )
    return (solid(water, mix(near, far, reach**0.6)) + crests).drawn(DISTANT)


def hill(width, height, colours=("#5d9468", "#9cc482")):
    dome = lathe([(0, 1), (0.3, 0.9), (0.62, 0.5), (1, 0), (1, -0.5)], 10).scaled((width, height, width * 0.6))
    return solid(dome, *colours).drawn(DISTANT)


def hills(bearings, distance=130):
    return group(
        hill(38 + 9 * (index % 3), 13 + 6 * (index * 2 % 3)).at(0, -3, distance + 14 * (index % 2)).turned(bearing)
        for index, bearing in enumerate(bearings)
    )


def land(colour, area, level=-0.1):
    """Plain ground beyond the painted floor."""
    left, near, right, far = area
    return solid(
        surface([[(left, level, near), (right, level, near)], [(left, level, far), (right, level, far)]]), colour
    ).drawn(DISTANT)
