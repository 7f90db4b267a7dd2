"""The kit for indoor sets. What stands against a wall has its back in the plane Z = 0."""

import numpy as np

from modelling import mix, shade, surface

from . import town
from .piece import AFTER_DARK, GLOWING, ball, block, disc, group, halo, panel, post, slab, solid, turned_shape
from .town import FESTIVE, IRON, LAMPLIGHT, TIMBER, TRIM, WOOD, pick

BRASS = "#d9b054"
BINDINGS = ("#8c3b36", "#35566e", "#3f6b4f", "#b98a45", "#5a4470", "#d9c9a4", "#6b4a35")


def wall(length, height, colour, dado, beams):
    """Painted darker towards its edges, as light falls off in a room's corners."""
    across = np.array((0, 0.12, 0.88, 1)) * length - length / 2
    sheet = surface([[(x, y, 0) for x in across] for y in (height, height - 0.8, 0)])
    edges = np.maximum.outer((0.36, 0, 0.14), (0.3, 0, 0, 0.3)).reshape(-1, 1)
    piece = solid(sheet, shade(colour, edges)) + block(length, 0.95, 0.06, shade(dado, 0.3), dado)
    piece += (
        block(length, 0.06, 0.12, beams).at(y=0.95)
        + block(length, 0.12, 0.1, beams)
        + block(length, 0.16, 0.2, beams).at(y=height - 0.16)
    )
    return piece + group(
        panel(0.5, 0.55, shade(dado, 0.28)).at(x, 0.25, 0.04)
        for x in np.arange(-length / 2 + 0.4, length / 2 - 0.3, 0.7)
    )


def window(width=1.3, height=1.4, curtains=None):
    """Shows sky over sea, by day or by night."""

    def view(sea, low, high):
        return panel(width, height * 0.3, sea) + panel(width, height * 0.7, low, high).at(y=height * 0.3)

    piece = block(width + 0.2, height + 0.2, 0.06, TRIM).at(y=-0.1) + block(width + 0.35, 0.06, 0.3, TRIM).at(y=-0.12)
    piece += view("#7fbcd8", "#f2f8f8", "#a5d2f2").at(z=0.04).drawn(GLOWING) + view("#1c2a52", "#4a5490", "#18224c").at(
        z=0.05
    ).drawn(AFTER_DARK)
    piece += group(panel(0.04, height, TRIM).at(x * width, 0, 0.065) for x in (-1 / 6, 1 / 6)) + panel(
        width, 0.04, TRIM
    ).at(0, height * 0.6, 0.065)
    if curtains:
        piece += group(
            solid(curtain(0.42, height + 0.45), curtains).at(side * (width / 2 + 0.1), -0.25, 0.17) for side in (-1, 1)
        )
        piece += block(width + 0.8, 0.05, 0.05, TIMBER).at(0, height + 0.2, 0.17)
    return piece.at(y=1.15)


def curtain(width, height):
    folds = [(x, 0.045 * (-1) ** index) for index, x in enumerate(np.linspace(-width / 2, width / 2, 9))]
    return surface([[(x, y, z) for x, z in folds] for y in (height, 0)]).faceted()


def picture(width, height, sky="#f4c9a0", ground="#4f7d8c"):
    piece = block(width + 0.12, height + 0.12, 0.05, BRASS).at(y=-0.06) + panel(width, height, TRIM, sky).at(z=0.03)
    boat = slab([(0, 0), (width * 0.16, 0), (0, height * 0.42)], 0.004, TRIM).at(-width * 0.1, height * 0.36, 0.04)
    return (
        piece
        + panel(width, height * 0.35, ground).at(z=0.036)
        + boat
        + disc(height * 0.1, "#f2884a", 10).at(width * 0.26, height * 0.66, 0.036)
    )


def books(width, seed):
    random = np.random.default_rng(seed)
    spines, x = [], -width / 2
    while x < width / 2 - 0.1:
        thickness, height = random.uniform(0.06, 0.12), random.uniform(0.22, 0.33)
        colour = pick(BINDINGS, random.integers(99))
        if random.random() > 0.08:
            spines.append(
                panel(thickness * 0.92, height, shade(colour, 0.2), mix(colour, TRIM, 0.15)).at(
                    x + thickness / 2, 0, 0.1
                )
            )
        x += thickness
    return group(spines)


def in_a_row(make, spacing):
    """A filling for shelves: `make(index)` at even steps."""

    def fill(width, seed):
        count = int(width / spacing)
        return group(make(seed + index).at((index - (count - 1) / 2) * spacing) for index in range(count))

    return fill


def shelves(width, height, fill, seed=0, colour=TIMBER, step=0.42):
    piece = panel(width, height, shade(colour, 0.6)).at(z=0.08) + block(width + 0.16, 0.1, 0.46, colour).at(
        0, height, 0.23
    )
    piece += group(block(0.06, height, 0.4, colour).at(x, 0, 0.2) for x in (-width / 2, width / 2))
    for index, y in enumerate(np.arange(0.12, height - 0.3, step)):
        piece += block(width, 0.04, 0.38, colour).at(0, y - 0.04, 0.19) + fill(width - 0.1, seed * 10 + index).at(
            0, y, 0.23
        )
    return piece


def loaf(index):
    return ball(
        ((0.15, 0.08, 0.1), (0.1, 0.1, 0.1), (0.07, 0.15, 0.07))[index % 3], "#a8642c", "#eebb6e", sides=6, rings=3
    ).at(y=0.08)


def jar(index):
    return turned_shape(
        [(0, 0.22), (0.05, 0.22), (0.08, 0.16), (0.07, 0)],
        shade(pick(town.WALLS, index), 0.3),
        pick(town.WALLS, index),
        sides=6,
    )


def shelf_lantern(index):
    return town.lantern(pick(FESTIVE, index * 2), 0.12).at(y=0.31)


def mantel_clock(index):
    case = slab(
        [(0.11, 0), (0.11, 0.2), (0, 0.29), (-0.11, 0.2), (-0.11, 0)], 0.1, pick((WOOD, BRASS, "#8c3b36"), index)
    )
    return (
        case
        + disc(0.075, TRIM, 8).at(0, 0.14, 0.055)
        + panel(0.012, 0.06, IRON).turned(roll=index * 70).at(0, 0.14, 0.06)
    )


def long_clock():
    case = (
        block(0.55, 0.45, 0.36, TIMBER)
        + block(0.42, 1.6, 0.3, shade(WOOD, 0.3), WOOD)
        + block(0.58, 0.6, 0.36, TIMBER).at(y=1.6)
    )
    pendulum = panel(0.24, 0.9, "#2f2a30").at(0, 0.6, 0.155) + (panel(0.02, 0.7, BRASS) + disc(0.08, BRASS, 10)).at(
        0, 0.78, 0.165
    )
    return (case + pendulum + town.clock_face(0.21).at(0, 1.9, 0.185)).at(z=0.25)


def wheel(radius, colour, spokes=8):
    """A ship's wheel, or with short spokes a cog. About its centre."""
    rim = turned_shape(
        [(radius * 0.72, -0.03), (radius * 0.72, 0.03), (radius * 0.88, 0.03), (radius * 0.88, -0.03)], colour, sides=16
    )
    arms = group(block(radius * 0.1, radius, 0.04, colour).turned(roll=index * 360 / spokes) for index in range(spokes))
    return rim.turned(pitch=90) + arms + disc(radius * 0.2, BRASS, 8).at(z=0.035)


def table(width, depth, colour=WOOD, height=0.76):
    legs = group(
        block(0.07, height, 0.07, shade(colour, 0.35)).at(x * (width / 2 - 0.08), 0, z * (depth / 2 - 0.08))
        for x in (-1, 1)
        for z in (-1, 1)
    )
    return legs + block(width, 0.06, depth, colour).at(y=height - 0.05)


def chair(colour=WOOD):
    back = group(block(0.05, 0.5, 0.05, colour).at(x, 0.45, -0.18) for x in (-0.17, 0.17))
    return table(0.44, 0.44, colour, 0.45) + back + block(0.4, 0.2, 0.04, colour).at(0, 0.74, -0.18)


def counter(width, colour):
    front = group(
        panel(0.5, 0.6, shade(colour, 0.3)).at(x, 0.18, 0.31)
        for x in np.arange(-width / 2 + 0.4, width / 2 - 0.2, 0.66)
    )
    return (
        block(width, 0.92, 0.6, shade(colour, 0.2), colour) + block(width + 0.12, 0.06, 0.72, WOOD).at(y=0.92) + front
    )


def sofa(width, colour):
    def cushion(size):
        return ball(np.array(size) * 0.58, shade(colour, 0.2), mix(colour, TRIM, 0.15), sides=8, rings=4)

    seats = np.arange(round(width / 0.7)) * 0.7
    piece = block(width + 0.1, 0.3, 0.75, shade(colour, 0.35)).at(y=0.08) + block(
        width + 0.1, 0.8, 0.16, shade(colour, 0.3), colour
    ).at(0, 0.08, -0.36)
    piece += group(
        cushion((0.72, 0.22, 0.7)).at(x, 0.42) + cushion((0.7, 0.55, 0.25)).at(x, 0.72, -0.24)
        for x in seats - seats.mean()
    )
    return piece + group(
        block(0.17, 0.62, 0.8, shade(colour, 0.3), colour).at(side * (width / 2 + 0.1)) for side in (-1, 1)
    )


def bed(colour):
    frame = (
        block(1.3, 1.1, 0.08, TIMBER).at(z=0.1)
        + block(1.3, 0.65, 0.08, TIMBER).at(z=2.15)
        + block(1.2, 0.35, 2, TRIM).at(0, 0.15, 1.1)
    )
    return (
        frame
        + block(1.26, 0.36, 1.45, shade(colour, 0.3), colour).at(0, 0.2, 1.38)
        + ball((0.42, 0.1, 0.22), TRIM).at(0, 0.56, 0.42)
    )


def cupboard(width, height, colour=WOOD):
    doors = group(
        panel(width * 0.4, height - 0.3, shade(colour, 0.25)).at(side * width * 0.23, 0.15, 0.51)
        + disc(0.025, BRASS, 6).at(side * 0.07, height / 2, 0.52)
        for side in (-1, 1)
    )
    return (
        block(width, height, 0.5, shade(colour, 0.15), colour) + block(width + 0.1, 0.06, 0.56, TIMBER).at(y=height)
    ).at(z=0.25) + doors


def hearth(colour):
    piece = (
        block(1.8, 1.25, 0.5, shade(colour, 0.25), colour)
        + block(2, 0.09, 0.66, TIMBER).at(y=1.25)
        + block(1.5, 2.2, 0.36, colour).at(y=1.3)
    )
    mouth = slab(
        [(0.55, 0), (0.55, 0.65), (0.3, 0.9), (-0.3, 0.9), (-0.55, 0.65), (-0.55, 0)], 0.52, "#6b2f1c", "#241a1c"
    )
    flames = group(
        slab(
            [(0.16, 0), (0.1, height * 0.5), (0, height), (-0.14, height * 0.4), (-0.16, 0)], 0.01, "#ffe08a", "#f2683a"
        ).at(x, 0.08, 0.27 + abs(x) / 20)
        for x, height in ((-0.22, 0.38), (0, 0.58), (0.2, 0.44))
    ).drawn(GLOWING)
    return (piece + mouth + flames + block(0.8, 0.1, 0.1, TIMBER).at(z=0.3) + halo(1.1, "#ff9a4a").at(0, 0.4, 0.4)).at(
        z=0.25
    )


def table_lamp(colour="#ffe6b0"):
    hood = turned_shape([(0.09, 0.52), (0.18, 0.3)], mix(colour, "#f2a04a", 0.4), colour, sides=8).drawn(GLOWING)
    return (
        turned_shape([(0.015, 0.32), (0.05, 0.12), (0.02, 0.04), (0.09, 0)], BRASS, sides=6)
        + hood
        + halo(0.7, LAMPLIGHT).at(y=0.4)
    )


def ceiling_lamp(drop=0.7):
    """Hangs from its origin."""
    hood = turned_shape([(0.01, drop), (0.01, 0.2), (0.26, 0), (0, 0.1)], "#3f6b5f", sides=10)
    return (hood + ball(0.09, "#fff2c8").drawn(GLOWING) + halo(0.9, LAMPLIGHT)).at(y=-drop)


def globe():
    return turned_shape([(0.02, 0.8), (0.05, 0.15), (0.22, 0)], TIMBER, sides=6) + ball(
        0.26, "#4f8ca8", "#cfe0b4", 10, 6
    ).at(y=1.02)


def tea_things():
    pot = ball((0.1, 0.085, 0.1), "#a8bbdc", TRIM).at(y=0.08) + post(0.02, 0.19, TRIM)
    return pot + group(post(0.04, 0.06, TRIM).at(x, 0, 0.1) for x in (-0.22, 0.2))
