"""The rooms."""

from dataclasses import replace

import numpy as np

from modelling import merge, shade

from . import furniture as kit
from . import town
from .export import Set
from .floors import Floor
from .piece import DISTANT, ball, block, group, panel
from .town import FESTIVE, TIMBER, TRIM, WOOD, pick


class Room:
    """Four walls around the player. Things are hung on a wall by their distance to the right of its middle."""

    NEAR = -3.0

    def __init__(self, walls, dado, half_width=4.0, far=5.5, height=3.3, beams=TIMBER):
        self.height = height
        self.floor = Floor((-half_width, self.NEAR, half_width, far), WOOD)
        self._half_width, self._far = half_width, far
        self._pieces = []
        depth, middle = far - self.NEAR, (far + self.NEAR) / 2
        for hang, length in (
            (self.ahead, 2 * half_width),
            (self.behind, 2 * half_width),
            (self.left, depth),
            (self.right, depth),
        ):
            hang(0, kit.wall(length, height, walls, dado, beams))
        ceiling = block(2 * half_width, 0.1, depth, TRIM).at(0, height, middle)
        joists = group(
            block(2 * half_width, 0.18, 0.16, beams).at(0, height - 0.18, z)
            for z in np.arange(far - 1.2, self.NEAR, -1.5)
        )
        self.add((ceiling + joists).drawn(DISTANT))
        self.behind(0, town.door(beams))

    def ahead(self, right, piece, y=0.0):
        self.add(piece.placed(right, self._far, 180).at(y=y))

    def behind(self, right, piece, y=0.0):
        self.add(piece.placed(-right, self.NEAR, 0).at(y=y))

    def left(self, right, piece, y=0.0):
        self.add(piece.placed(-self._half_width, (self._far + self.NEAR) / 2 + right, 90).at(y=y))

    def right(self, right, piece, y=0.0):
        self.add(piece.placed(self._half_width, (self._far + self.NEAR) / 2 - right, -90).at(y=y))

    def add(self, *pieces):
        self._pieces += pieces

    def light(self, *places):
        self.add(*(kit.ceiling_lamp().at(x, self.height, z) for x, z in places))

    def as_set(self, **moving):
        return Set(self.floor, group(self._pieces), is_sunlit=False, moving=moving)


def boards(room, colour):
    return room.floor.pave(colour, (1.5, 0.17), joint=0.012, other=shade(colour, 0.12))


def laid_table(width, depth, *things):
    return kit.table(width, depth) + group(things).at(y=0.77)


def bakery():
    room = Room("#fbeccb", "#e2a574")
    room.floor.chequer(("#f2e4cc", "#cf8f6a"), 0.5)
    bread = kit.in_a_row(kit.loaf, 0.34)
    room.ahead(-2.5, kit.shelves(2.2, 2.3, bread, 1, WOOD))
    room.ahead(0, kit.hearth("#cf8062") + kit.in_a_row(kit.jar, 0.3)(1.6, 0).at(0, 1.34, 0.48))
    room.ahead(2.5, kit.shelves(2.2, 2.3, bread, 2, WOOD))
    room.left(2, kit.window(1.8, curtains="#e98c6c"))
    room.left(-1.6, kit.window(1.8, curtains="#e98c6c"))
    room.right(-2.4, kit.shelves(1.6, 2, kit.in_a_row(kit.jar, 0.24), 3, WOOD))
    room.right(0.4, kit.picture(1.1, 0.75), 1.5)
    room.right(0.4, kit.cupboard(1.6, 1))
    sacks = group(ball((0.26, 0.36, 0.24), "#c9b694", "#f2e8d2").at(x, 0.3, z) for x, z in ((0, 0), (0.45, 0.15)))
    room.add(
        (kit.counter(2.4, "#6fa39a") + bread(2, 5).at(y=0.98)).placed(2.3, 4, 180),
        sacks.placed(-3.5, 4.5, 0),
        laid_table(0.9, 0.9, kit.tea_things()).placed(-3, 2.9, 0),
        kit.chair().placed(-3, 3.7, 180),
        kit.chair().placed(-3, 2.1, 0),
        town.bunting((-4, 3, 4.9), (4, 3, 4.9), 22, 0.3, 0.22).drawn(DISTANT),
    )
    room.light((-1.6, 3.6), (1.6, 3.6))
    return room.as_set()


def lantern_shop():
    room = Room("#ecd2ac", "#9c4a3c", beams="#553628")
    boards(room, "#a87850").rug((-1.8, 0.6, 1.8, 3.6), ("#7c3430", "#e2b060", "#9c4a3c"))
    stock = kit.in_a_row(kit.shelf_lantern, 0.42)
    room.ahead(-2.7, kit.shelves(1.9, 2.3, stock, 1, step=0.52))
    room.ahead(2.7, kit.shelves(1.9, 2.3, stock, 2, step=0.52))
    room.ahead(0, kit.window(2))
    room.left(1.8, kit.shelves(2, 2, kit.in_a_row(kit.jar, 0.26), 4))
    room.left(-1.4, kit.window(curtains="#9c4a3c"))
    papers = group(
        panel(0.4, 1.2, shade(colour, 0.15), colour).at(index * 0.5 - 1, 0, 0.1) for index, colour in enumerate(FESTIVE)
    )
    room.right(-1.6, papers + block(2.7, 0.05, 0.05, TIMBER).at(0, 1.2, 0.1), 1.3)
    room.right(1.8, kit.cupboard(1.4, 1.9))
    room.add(
        laid_table(
            2.6, 0.8, town.lantern(FESTIVE[0], 0.24).at(-0.7, 0.62), kit.in_a_row(kit.jar, 0.2)(0.8, 2).at(0.6)
        ).placed(0, 4.85, 180),
        town.cargo().scaled(0.8).placed(3.3, 3.2, -90),
        *(
            town.lantern_string((-4, 3.15, z), (4, 3.15, z + 0.3), count, 0.25).drawn(DISTANT)
            for z, count in ((4.4, 9), (2.9, 6), (-1, 6))
        )
    )
    return room.as_set()


def clock_shop():
    room = Room("#c9d6c4", "#5f7a6c")
    boards(room, "#96704e").rug((-1.6, 0.4, 1.6, 3.4), ("#35566e", "#d9b054", "#4a6f86"))
    room.ahead(0, town.clock_face(0.72).at(z=0.1), 2.15)
    for x, y, radius in ((-1.35, 2.45, 0.42), (-1.85, 1.95, 0.3), (1.3, 1.8, 0.36)):
        room.ahead(x, kit.wheel(radius, kit.BRASS, 12).at(z=0.08), y)
    for x, y, radius in ((1.5, 2.65, 0.22), (2.1, 2.2, 0.27), (-1.2, 1.5, 0.18)):
        room.ahead(x, town.clock_face(radius).at(z=0.08), y)
    room.ahead(-3.1, kit.shelves(1.4, 2.3, kit.in_a_row(kit.mantel_clock, 0.32), 1))
    room.ahead(3.1, kit.long_clock())
    room.left(2.2, kit.window(curtains="#b98a45"))
    room.left(0.2, kit.long_clock())
    room.left(-2, kit.window(curtains="#b98a45"))
    room.right(-2, kit.shelves(2.4, 2.3, kit.in_a_row(kit.mantel_clock, 0.36), 2))
    room.right(1.4, kit.shelves(1.6, 2.3, kit.books, 3))
    room.add(
        laid_table(2.6, 0.8, kit.table_lamp().at(0.95), kit.mantel_clock(1).at(-0.3), kit.jar(3).at(-0.9)).placed(
            0, 4.9, 180
        ),
        kit.chair().placed(-1.7, 4.4, 140),
    )
    room.light((-2.2, 3), (2.2, 3))
    return room.as_set()


def harbour_office():
    room = Room("#e6e8e0", "#4a6a86", beams="#5a4a40")
    boards(room, "#b4946c")
    for x in (-2.3, 0, 2.3):
        room.ahead(x, kit.window(1.7, 1.55))
    room.left(2.2, kit.picture(1.9, 1.15, "#e6d8b0", "#7fb0c0"), 1.4)
    room.left(2.2, kit.cupboard(2, 0.95))
    room.left(-1.2, kit.shelves(1.8, 2.2, kit.books, 5))
    room.right(-2.4, kit.wheel(0.62, WOOD).at(z=0.1), 2)
    room.right(-0.6, town.clock_face(0.28).at(z=0.08), 2.3)
    room.right(1.4, kit.cupboard(1.3, 2))
    ledgers = group(
        block(0.36, 0.06, 0.26, pick(kit.BINDINGS, index)).turned(index * 14).at(0.3, index * 0.06)
        for index in range(3)
    )
    desk = kit.counter(2, "#7a5a40").scaled((1, 0.8, 1.2)) + (kit.table_lamp("#bfe6c0").at(-0.7) + ledgers).at(y=0.79)
    room.add(
        desk.placed(-2, 4.1, 170),
        kit.chair().placed(-2.1, 4.9, 175),
        kit.globe().placed(1.6, 4.8),
        town.cargo().scaled(0.85).placed(3.2, 4.4, -120),
        town.bunting((-4, 3.1, 5.2), (4, 3.1, 5.2), 18, 0.15, 0.24).drawn(DISTANT),
    )
    room.light((0, 3.4), (0, -0.5))
    return room.as_set()


def drawn_curtains(width, height):
    """A pair that the blend shape `closed` pulls across their window."""

    def pair(cover):
        return merge(kit.curtain(cover, height).moved((side * (width - cover) / 2, 0, 0)) for side in (-1, 1))

    opened = pair(0.4).coloured("#6f8fb8")
    return replace(opened, morphs={"closed": pair(width / 2).positions - opened.positions})


def inn_room():
    room = Room("#f2e2d2", "#8fa9c4", half_width=3.3, far=4.8, height=3)
    boards(room, "#c09868").rug((-1.3, 0.6, 1.3, 3.2), ("#b8605a", TRIM, "#d08a78"))
    room.ahead(0, kit.window(1.5, 1.3) + block(2.4, 0.05, 0.05, TIMBER).at(0, 2.65, 0.2))
    room.ahead(2.45, kit.bed("#6f8fb8") + kit.picture(0.8, 0.55).at(y=1.6))
    room.ahead(1.35, kit.cupboard(0.55, 0.55) + kit.table_lamp().at(0, 0.61, 0.25))
    room.ahead(-2.4, kit.cupboard(1.3, 2.05))
    room.left(
        1.2,
        laid_table(1.3, 0.6, kit.tea_things()).at(z=0.4)
        + kit.chair().placed(0, 0.9, 180)
        + kit.picture(0.6, 0.8, "#b4d4ec").at(y=1.45),
    )
    room.right(0.8, kit.shelves(1.1, 1.3, kit.books, 7, WOOD))
    room.add(town.potted_plant().placed(-1.3, 4.35), block(0.8, 0.45, 0.5, "#7a4a35", "#9c6444").placed(2.45, 2.2, 5))
    room.light((0, 2.4))
    return room.as_set(Curtains=drawn_curtains(2.2, 1.75).turned(yaw=180).moved((0, 0.9, 4.6)))


def parlour():
    room = Room("#d9c9dc", "#f2ece2", half_width=4.4, height=3.6, beams="#8a6a54")
    boards(room, "#8c6244").rug((-2.6, 0, 2.6, 4.3), ("#4a3a68", "#d9b054", "#6a548c", "#6a548c", "#e2d2b4", "#7a64a0"))
    room.ahead(
        0,
        kit.hearth("#ece4d8")
        + kit.picture(1.15, 0.8).at(0, 1.85, 0.45)
        + kit.mantel_clock(1).at(0.7, 1.34, 0.5)
        + kit.jar(7).at(-0.7, 1.34, 0.5),
    )
    for x in (-2.7, 2.7):
        room.ahead(x, kit.window(1.3, 1.8, "#6a548c"))
    room.left(2.6, kit.shelves(1.8, 2.4, kit.books, 8))
    room.left(
        -0.6,
        kit.cupboard(1.8, 0.95, "#8a6a54")
        + kit.table_lamp().at(0.5, 1, 0.25)
        + kit.picture(1.3, 0.9, "#b4d4ec").at(y=1.7),
    )
    room.right(-2.9, kit.long_clock())
    room.right(0.2, kit.window(1.3, 1.8, "#6a548c"))
    room.add(
        kit.sofa(2.1, "#4f8078").placed(3.1, 3.2, -110),
        kit.sofa(0.7, "#a8545c").placed(-2.3, 4.1, 140),
        laid_table(0.6, 0.6, kit.tea_things()).scaled(0.85).placed(-3.1, 3.3),
        town.potted_plant("#f5a8b8").scaled(1.3).placed(1.5, 5),
    )
    room.light((-1.5, 3), (1.5, 3))
    return room.as_set()


def library():
    room = Room("#dccba8", "#6b4a35", half_width=4.6, far=6.5, height=4.2, beams="#553628")
    boards(room, "#9c7450").rug((-1.2, -3, 1.2, 5.4), ("#2f5646", "#d9b054", "#3f6b56"))
    for index, x in enumerate((-3.55, -1.85, 1.85, 3.55)):
        room.ahead(x, kit.shelves(1.62, 3.5, kit.books, index))
    room.ahead(0, kit.window(1.3, 2.3))
    for index, x in enumerate((-2.6, -0.7, 1.2, 3.1)):
        room.left(x, kit.shelves(1.8, 3.5, kit.books, 10 + index))
        room.right(-x, kit.shelves(1.8, 3.5, kit.books, 20 + index) if index != 1 else kit.window(1.2, 2.3))
    ladder = group(block(0.05, 3.2, 0.06, WOOD).at(x) for x in (-0.25, 0.25)) + group(
        block(0.5, 0.04, 0.05, WOOD).at(y=y) for y in np.arange(0.3, 3.1, 0.34)
    )
    room.ahead(2.3, ladder.turned(pitch=-12).at(z=1.1))
    stack = group(
        block(0.34, 0.07, 0.25, pick(kit.BINDINGS, index)).turned(index * 23).at(0.45, index * 0.07)
        for index in range(4)
    )
    room.add(
        laid_table(1.9, 0.9, kit.table_lamp("#bfe6c0").at(-0.55), stack).placed(-2.6, 4.3, 165),
        kit.chair().placed(-2.7, 5.1, 170),
        kit.globe().placed(3.2, 4),
    )
    room.light((-1.8, 3.6), (1.8, 3.6), (0, 0))
    return room.as_set()


SETS = {
    "Bakery": bakery,
    "LanternShop": lantern_shop,
    "ClockShop": clock_shop,
    "HarbourOffice": harbour_office,
    "InnRoom": inn_room,
    "Parlour": parlour,
    "Library": library,
}
