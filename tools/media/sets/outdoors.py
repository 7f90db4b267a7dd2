"""The sets under the open sky."""

import numpy as np

from modelling import shade

from . import town
from .export import Set
from .floors import Floor
from .piece import DISTANT, block, group, panel, post, rope, sagging, slab, turned_shape
from .town import FESTIVE, IRON, PAINTS, STONE, TIMBER, TRIM, WOOD, pick

COBBLES, COBBLES_WARM, GRASS = "#cfc4b4", "#dcc3a4", "#8cbb62"
GRASS_TONES = ("#84b35c", "#95c268", "#8fbe60", "#9cc670")
MEADOW_FLOWERS = ("#fff6dc", "#ffd95c", "#f5a8b8")


def ring(count, radius, make, start=0, span=360, centre=(0, 0)):
    """`make(index)` around a circle, each facing its middle. Bearing 0 is straight ahead."""
    bearings = start + np.arange(count) * span / count
    return group(make(index).turned(180).at(z=radius).turned(bearing) for index, bearing in enumerate(bearings)).at(
        centre[0], 0, centre[1]
    )


def square():
    floor = Floor((-18, -14, 18, 22), COBBLES).pave(COBBLES, (0.62, 0.4), other=COBBLES_WARM)
    floor.rosette(0, 9, 4.4, ("#e4d8c4", "#c99f86", "#e4d8c4"))
    piece = group(
        [
            town.terrace(0, (4.6, 5.4), shops=(0,)).placed(-7.4, 16, 180),
            town.terrace(4, (5.4, 4.6), shops=(0,)).placed(7.4, 16, 180),
            town.clock_tower().placed(0, 21.5, 180),
            town.terrace(1, (5.4, 4.6, 4.6, 5.4)).placed(0, 27, 180),
            town.terrace(7, (4.6, 5.4, 4.6, 4.6, 5.4), shops=(0, 2)).placed(-12.4, 3.6, 90),
            town.terrace(13, (5.4, 4.6, 4.6, 5.4, 4.6), shops=(2, 4)).placed(12.4, 3.6, -90),
            town.terrace(2, (4.6, 5.4, 4.8, 5.4, 4.6), shops=(1,)).placed(0, -8.7, 0),
            town.land(COBBLES, (-40, -30, 40, 40)),
            town.fountain().at(z=9),
            town.lantern_string((-12.2, 5.2, 6), (12.2, 5.2, 9), 15, 1.2),
            town.lantern_string((-12.2, 5.2, 14), (12.2, 5.2, 12), 13, 1),
            town.bunting((-12.2, 5, -2), (12.2, 5, -4), 30, 1),
            town.bunting((-3, 5, 16), (3, 5, 16), 10, 0.5),
            town.stall(PAINTS[1]).placed(-6.4, 9),
            town.stall(PAINTS[0]).placed(7.6, 7),
            town.cargo().placed(-9.5, 5),
            town.bench().placed(5, 11.5),
            town.bench().placed(-6.5, -1),
            town.tree(1).placed(9, 12.5),
            town.tree(2).placed(-9, -5),
            group(town.street_lamp().placed(x, z) for x, z in ((-4, 12.5), (4, 7), (-7, 3), (7, -2))),
            group(
                town.potted_plant(pick(MEADOW_FLOWERS, index)).placed(x, 15.3)
                for index, x in enumerate((-7.2, -3, 3, 7.6))
            ),
        ]
    )
    return Set(floor, piece)


def lane():
    floor = (
        Floor((-10, -14, 10, 16), COBBLES)
        .pave("#bdb4aa", (0.45, 0.3), other="#cbb8a2")
        .pave("#dcd2c2", (0.6, 0.6), (-0.6, -14, 0.6, 16))
    )
    line = sagging((-3.3, 4.6, 8), (3.3, 4.8, 8.4), 0.35, 7)
    washing = group(
        panel(0.6, 0.55 + 0.25 * (index % 2), pick((TRIM, "#a8bbdc", "#f5c3b0"), index))
        .turned(180)
        .at(x, y - 0.55 - 0.25 * (index % 2), z)
        for index, (x, y, z) in enumerate(line[1:-1])
    )
    piece = group(
        [
            town.terrace(3, (4.6, 4.6, 5.4, 4.6, 4.6, 4.6), shops=(1,)).placed(-3.3, 1, 90),
            town.terrace(10, (4.6, 5.4, 4.6, 4.6, 4.6, 4.6)).placed(3.3, 1, -90),
            group(
                block(8, 0.2 * (step + 1), 0.45, shade(STONE, 0.25), "#dcd2c2").at(z=12 + step * 0.45)
                for step in range(9)
            ),
            block(30, 1.8, 8, STONE).at(z=19.8),
            town.terrace(5, (4.6, 5.4, 4.6)).placed(0, 22, 180).at(y=1.8),
            town.terrace(1, (5.4, 4.6)).placed(0, -13, 0),
            rope(line, 0.012, TRIM),
            washing,
            town.lantern_string((-3.3, 3.7, 5), (3.3, 3.7, 4.4), 5, 0.4),
            town.lantern_string((-3.3, 4.6, 12), (3.3, 4.6, 12), 5, 0.4),
            town.bunting((-3.3, 4, -4), (3.3, 4, -3), 10, 0.4),
            town.cargo().placed(2.7, 7.5, -80),
            town.street_lamp().placed(-2.6, 9.5),
            town.barrel().placed(-2.8, 5),
            town.bench().placed(-2.8, -2, 90),
            group(
                town.potted_plant(pick(MEADOW_FLOWERS, index)).placed(x, z)
                for index, (x, z) in enumerate(((2.8, 4.2), (-2.8, 6.1), (2.8, 10.6), (2.8, -1)))
            ),
        ]
    )
    return Set(floor, piece)


def quay():
    edge, water = 7.5, -1.1
    floor = (
        Floor((-20, -12, 20, edge), COBBLES)
        .pave("#c9c2b8", (0.9, 0.55), other="#d6c6ae")
        .pave("#e2dace", (1.4, 0.6), (-20, edge - 0.6, 20, edge))
    )
    bollard = turned_shape([(0, 0.6), (0.19, 0.55), (0.19, 0.45), (0.11, 0.4), (0.14, 0)], IRON, sides=8)
    jetty = block(2, 0.15, 14, WOOD).at(y=-0.2) + group(
        post(0.11, 1.9, TIMBER).at(x, -1.3, z) for x in (-1, 1) for z in (-5, -1, 3, 6.8)
    )
    mole = group(town.rock(index, (4.5, 2.2, 4)).at(12 + index * 5.5, water, 52 - index * 3) for index in range(7))
    piece = group(
        [
            town.sea(water),
            town.land(COBBLES, (-90, -90, 90, edge - 0.3)),
            town.hills((-62, -85, 75, 100, 140, 180, 220, 250)),
            (mole + town.lighthouse().placed(13, 52).at(y=0.8)).drawn(DISTANT),
            jetty.at(-6.5, 0, edge + 7).drawn(DISTANT),
            group(
                town.boat(pick(PAINTS, index), index != 1).turned(yaw).at(x, water, z).drawn(DISTANT)
                for index, (x, z, yaw) in enumerate(
                    ((-10, 17, 20), (6.5, 13, 75), (-3, 34, 65), (19, 22, -50), (-27, 48, 110))
                )
            ),
            town.terrace(6, (5.4, 4.6, 4.6, 5.4, 4.6, 5.4, 4.6), shops=(2, 4)).placed(0, -7, 0),
            town.terrace(2, (4.6, 4.6, 4.6), shops=(1,)).placed(-17, 0, 90),
            town.terrace(9, (4.6, 4.6, 4.6)).placed(17, 0, -90),
            group(bollard.at(x, 0, edge - 0.4) for x in (-12, -8.2, -3.4, 3.4, 8, 12)),
            group(town.street_lamp().placed(x, 6.4) for x in (-13, -4.8, 4.8, 13)),
            group(town.lantern_string((x, 2.9, 6.4), (x + 8.2, 2.9, 6.4), 7, 0.4) for x in (-13, 4.8)),
            town.cargo().placed(6.4, 5.2),
            town.cargo().placed(-9, 3),
            town.bench().placed(-5.4, 4.6),
            town.stall(PAINTS[2]).placed(9, 0),
        ]
    )
    return Set(floor, piece)


def bandstand():
    columns = ring(
        8,
        2.3,
        lambda index: post(0.08, 2.7, TRIM) + town.lantern(pick(FESTIVE, index)).at(0.85, 2.65, 0.35),
        start=22.5,
    )
    return (
        turned_shape([(0, 0.5), (2.6, 0.5), (2.6, 0)], "#d8d0c2", sides=8).turned(22.5)
        + columns.at(y=0.5)
        + turned_shape([(0, 5.2), (0.7, 4.3), (3, 3.3), (3, 3.15), (0, 3.15)], "#4f8d86", sides=8).turned(22.5)
        + block(1.8, 0.25, 0.6, "#d8d0c2").at(z=2.6)
    )


def park():
    floor = (
        Floor((-20, -18, 20, 22), GRASS)
        .speckle(GRASS_TONES, 1500, (0.2, 0.8))
        .speckle(MEADOW_FLOWERS, 1400, (0.025, 0.05))
    )
    floor.pave("#e2d2b4", (0.7, 0.5), (-1.2, -18, 1.2, 12)).rosette(0, 1.5, 4, ("#e6d8bc", "#dcc3a4"))
    blossom = ("#d77f9a", "#ffd9e0")
    piece = group(
        [
            town.land(GRASS, (-200, -200, 200, 200)),
            town.hills(range(0, 360, 36), 110),
            bandstand().placed(0, 13),
            ring(
                13,
                13,
                lambda index: town.tree(index, blossom) if index % 3 == 0 else town.tree(index),
                start=24,
                span=338,
                centre=(0, 2),
            ),
            ring(26, 17.5, lambda index: town.bush(1.4), centre=(0, 2)),
            ring(9, 34, town.far_house, start=-50, span=112),
            ring(
                10, 6.4, lambda index: town.bush(0.45, pick(MEADOW_FLOWERS, index)), start=30, span=333, centre=(0, 1.5)
            ),
            town.bench().placed(-4.1, 4.6),
            town.bench().placed(4.9, 2),
            town.stall(PAINTS[3]).placed(7, 10.5),
            town.stall(PAINTS[1]).placed(-7.6, 9.5),
            group(
                town.street_lamp().placed(x, 7.5)
                + town.lantern_string((x, 3, 7.5), (x / 2, 3.2, 11.4), 4, 0.3)
                + town.lantern_string((x, 3, 7.5), (x * 2.6, 3.2, 6), 5, 0.4)
                for x in (-3.8, 3.8)
            ),
        ]
    )
    return Set(floor, piece)


def rooftop():
    floor = Floor((-6, -5, 6, 7), COBBLES).pave("#d9a584", (0.5, 0.5), joint=0.02, other="#e2b896")
    random = np.random.default_rng(8)
    roofs = group(
        ring(
            count,
            radius,
            lambda index: town.far_house(index + count).turned(random.uniform(-35, 35)).at(y=random.uniform(-1, 1)),
            start=radius,
        ).at(y=height)
        for count, radius, height in ((13, 18, -6.6), (20, 29, -6.9), (26, 41, -7.2))
    )
    parapet = block(12.3, 0.3, 0.3, "#e6dcc8") + town.railing(12, spacing=0.4).scaled((1, 0.8, 1)).at(y=0.3)
    piece = group(
        [
            town.sea(-11),
            town.land("#9a9484", (-46, -90, 46, 46), -10),
            roofs,
            town.hills((-55, -80, -110, 80, 110, 150, 180, 215)).at(y=-6),
            town.clock_tower().scaled(1.4).placed(-15, 30).at(y=-7).drawn(DISTANT),
            (town.hill(16, 7) + town.lighthouse().placed(0, 0, 180).at(y=6.5)).at(34, -11, 95).drawn(DISTANT),
            parapet.at(z=7),
            parapet.placed(-6, 1, 90),
            parapet.placed(6, 1, 90),
            town.house(4, 12, 1).placed(0, -5, 0),
            group(
                post(0.05, 3.1, TIMBER).at(x, 0, 6.6) + town.lantern_string((x, 3, 6.6), (x, 2.7, -5), 8, 0.4)
                for x in (-5.6, 5.6)
            ),
            town.bunting((-5.6, 3.1, 6.6), (5.6, 3.1, 6.6), 24, 0.3, 0.26),
            town.bench().placed(4.2, 5.9, 180),
            town.cargo().placed(-5, 1, 90),
            group(
                town.potted_plant(pick(MEADOW_FLOWERS, index)).placed(x, z)
                for index, (x, z) in enumerate(((-4.9, 6.2), (-4.1, 6.3), (2.8, 6.3), (5.4, 2)))
            ),
        ]
    )
    return Set(floor, piece)


def headland():
    floor = (
        Floor((-16, -16, 16, 10), GRASS)
        .speckle(GRASS_TONES, 1200, (0.2, 0.7))
        .speckle(MEADOW_FLOWERS, 1800, (0.02, 0.045))
    )
    for along in np.linspace(0, 1, 60):
        floor.circle(6.5 * max(along - 0.55, 0) ** 2 / 0.2, -16 + 25.5 * along, 0.9, "#dcc9a2")
    brink = group(
        town.rock(index, (1.7, 0.2 + 0.12 * (index % 3), 1)).placed(x, z).at(y=-0.1)
        for index, (x, z) in enumerate(
            [(x, 10) for x in np.linspace(-16, 16, 13)] + [(x, z) for x in (-16, 16) for z in np.linspace(-14, 8, 10)]
        )
    )
    piece = group(
        [
            town.sea(-4),
            town.land(GRASS, (-16, -120, 16, 0)),
            town.hills((-75, -105, 130, 160, 180, 205, 235)),
            brink,
            town.rock(3, (6, 4.2, 6)).at(9.5, -4.1, 14.5),
            town.rock(5, (3.4, 0.9, 3.4)).at(9.5, -0.6, 14),
            town.lighthouse().scaled(0.8).placed(9.5, 14),
            town.fence(9).at(-7.5, 0, 8.5),
            town.fence(17).placed(-12, 0, 90),
            town.bench().placed(-4.4, 6.8, 160),
            town.house(2, 5.4, 1).placed(11, 2.5, -90),
            town.street_lamp().placed(7.4, 7.6),
            town.lantern_string((7.4, 3, 7.6), (11, 2.9, 4.6), 5, 0.3),
            group(
                town.tree(index).placed(x, z) for index, (x, z) in enumerate(((-9, 5), (-7, -9), (6, -11), (-12, -4)))
            ),
            group(
                town.bush(0.5, pick(MEADOW_FLOWERS, index)).placed(x, z)
                for index, (x, z) in enumerate(((-6.5, 7.6), (2.6, 8.6), (8.8, 6.4), (-5, -3)))
            ),
            group(
                town.boat(pick(PAINTS, index)).turned(80).scaled(1.4).at(x, -4, z).drawn(DISTANT)
                for index, (x, z) in enumerate(((-12, 60), (9, 95)))
            ),
            town.hill(22, 9).at(-62, -4, 150),
        ]
    )
    return Set(floor, piece)


def shore():
    sand, shallows = "#ecdfc4", "#9fd4dc"
    floor = Floor((-22, -20, 22, 24), shallows)
    for radius, colour in ((19, "#b4dede"), (16.4, "#f8fbf6"), (16, "#d9d2bc"), (14, sand)):
        floor.circle(0, 0, radius, colour).circle(-5, -4, radius * 0.85, colour).circle(6, -3, radius * 0.8, colour)
    floor.speckle(("#e4d6b8", "#f2e7cf"), 500, (0.1, 0.5), (-9, -9, 9, 9)).speckle(
        (TRIM, "#c9b9a0"), 500, (0.015, 0.04), (-10, -10, 10, 10)
    )
    random = np.random.default_rng(4)

    def standing_stone(index):
        return town.rock(index, (0.75, 2.3 + 0.5 * (index % 3), 0.55), "#9a9aa8") + town.rock(index + 20, 0.35).at(
            0.9, 0, 0.4
        )

    floating = group(
        town.lantern(pick(FESTIVE, index), 0.2).at(0, 0.5, random.uniform(17, 45)).turned(random.uniform(-80, 80))
        for index in range(46)
    )
    gate = slab([(1.9, 0), (1.8, 0.55), (-1.8, 0.6), (-1.95, 0)], 0.8, "#8f8d9c", "#b9b8c2").at(y=3.1) + group(
        slab([(0.42, 0), (0.33, 3.1), (-0.33, 3.1), (-0.45, 0)], 0.7, "#77748a", "#a9a8b6").at(x) for x in (-1.3, 1.3)
    )
    piece = group(
        [
            town.sea(-0.15, shallows, "#c4e4ec"),
            town.hills((-70, 85, 125, 160, 195, 235), 150),
            floating,
            gate.at(z=11),
            ring(9, 8.5, standing_stone, start=32, span=333, centre=(0, 2)),
            town.boat(PAINTS[0], False).turned(60, roll=9).at(-11, 0, 9),
        ]
    )
    return Set(floor, piece)


SETS = {
    "Square": square,
    "Lane": lane,
    "Quay": quay,
    "Park": park,
    "Rooftop": rooftop,
    "Headland": headland,
    "Shore": shore,
}
