"""Things that people hold or that stand about. They are modelled in metres, on the origin, facing +Z."""

import numpy as np

from modelling import (Clip, Material, Node, box, ellipsoid, euler, extrude, lathe, merge, mix, shade, smoothstep,
                       sweep,
                       vec, write_glb)

UNITS_PER_METRE = 3.5
PAINT = Material("Paint")
OUTLINED = Material("Outlined", extras={"_Outline": 0.07})
GLOWING = Material("Glowing", is_unlit=True)
WOOD, DARK_WOOD, BRASS, PAPER, RED = "#a9713f", "#4a3028", "#e3b552", "#f8efdc", "#c93a3a"


def generate(content_dir):
    for name, make in (("Lantern", lantern), ("Letter", letter), ("Key", key), ("Book", book), ("Barrel", barrel)):
        write_glb(content_dir / "Models" / "Props" / f"{name}.glb", make())
    write_glb(content_dir / "Models" / "Props" / "MusicBox.glb", music_box(), music_box_clips())


def node(name, *parts, position=(0, 0, 0), children=()):
    """Each part is a material and its meshes."""
    return Node(name, vec(*position) * UNITS_PER_METRE, children=list(children),
                parts=[(merge(meshes).scaled(UNITS_PER_METRE), material) for material, *meshes in parts])


def slab(size, centre, colour):
    return box(size).moved(centre).coloured(colour)


def ring(radius, thickness, segments=12, degrees=360):
    """A hoop in the XY plane, from +X towards +Y."""
    angle = np.radians(np.linspace(0, degrees, segments + 1))
    return sweep(np.column_stack((np.cos(angle), np.sin(angle), 0 * angle)) * radius, thickness, 4)


def lantern():
    along = np.linspace(1, -1, 15)
    ribs = np.arange(len(along)) % 2
    paper = lathe(np.column_stack((0.1 * np.sqrt(1 - 0.8 * along ** 2) - 0.003 * ribs, 0.12 + 0.105 * along)), 12)
    glow = mix("#e2492f", "#ffe2a0", smoothstep(0.115, 0.0, np.abs(paper.positions[:, 1:2] - 0.11)))
    paper = paper.coloured(glow * (0.9 + 0.1 * np.repeat(ribs, 13))[:, None])
    rim = lathe([(0, 0.02), (0.048, 0.02), (0.048, 0), (0, 0)], 12).coloured(DARK_WOOD)
    handle = ring(0.044, 0.003, 8, 180).scaled((1, 1.4, 1)).moved((0, 0.24, 0)).coloured(BRASS)
    return [node("lantern", (GLOWING, paper), (OUTLINED, rim, rim.moved((0, 0.22, 0)), handle)),
            node("Handle", position=(0, 0.3, 0))]


def letter():
    def flap(outline, z, colour):
        return extrude(outline, 0.001).moved((0, 0, z)).coloured(colour)

    seal = lathe([(0, 0.004), (0.009, 0.004), (0.011, 0.006), (0.015, 0)], 10).turned(90).moved((0, 0.046, 0.005))
    return [node("letter", (OUTLINED, slab((0.16, 0.11, 0.004), (0, 0.055, 0), shade(PAPER, 0.12)), seal.coloured(RED)),
                 (PAINT, flap([(0.08, 0.108), (-0.08, 0.108), (0, 0.037)], 0.003, shade(PAPER, 0.5)),
                  flap([(0.08, 0.11), (-0.08, 0.11), (0, 0.041)], 0.0045, PAPER),
                  slab((0.024, 0.028, 0.001), (-0.058, 0.087, -0.003), "#4f7fc9"),
                  *(slab((0.08 - 0.012 * line, 0.003, 0.001), (0.008, 0.06 - 0.015 * line, -0.003), DARK_WOOD)
                    for line in range(3))))]


def key():
    stem = lathe([(0, 0.095), (0.008, 0.09), (0.004, 0.084), (0.007, 0.078), (0.004, 0.072), (0.004, 0.004), (0, 0)], 6)
    lobes = [ring(0.012, 0.0035, 8).moved((x, y, 0)) for x, y in ((-0.013, 0.104), (0.013, 0.104), (0, 0.125))]
    teeth = [box((width, 0.007, 0.004)).moved((width / 2, y, 0))
             for width, y in ((0.024, 0.011), (0.015, 0.018), (0.024, 0.025))]
    return [node("key", (OUTLINED, merge([stem, *lobes, *teeth]).coloured(BRASS)))]


def book():
    cover = "#3f6b5a"
    spine = sweep([(0.075, y, 0) for y in (0.2101, 0.21, 0, -0.0001)], [(0, 0), (0.01, 0.019), (0.01, 0.019), (0, 0)],
                  8)
    bands = [sweep([(0.075, y + 0.003, 0), (0.075, y - 0.003, 0)], [(0.0115, 0.0205)] * 2, 8) for y in (0.03, 0.18)]
    anchor = merge([ring(0.03, 0.003, 8, 180).turned(roll=180), box((0.005, 0.075, 0.004)).moved((0, 0.008, 0)),
                    box((0.034, 0.005, 0.004)).moved((0, 0.032, 0)), ring(0.008, 0.0025, 8).moved((0, 0.052, 0))])
    return [node("book", (OUTLINED, spine.coloured(cover), *(slab((0.15, 0.21, 0.005), (0, 0.105, z), cover)
                                                             for z in (-0.0165, 0.0165))),
                 (PAINT, slab((0.144, 0.2, 0.028), (0.002, 0.105, 0), PAPER),
                  slab((0.012, 0.03, 0.002), (-0.03, 0.215, 0), RED),
                  merge([*bands, anchor.moved((0, 0.1, 0.019))]).coloured(BRASS)))]


def barrel():
    def radius(y):
        return 0.25 + 0.06 * np.sin(np.pi * y / 0.85)

    heights = np.linspace(0.85, 0, 6)
    staves = lathe([(0.23, 0.83), (0.23, 0.85), *zip(radius(heights), heights)], 14).faceted()
    middles = np.repeat(staves.centres(), 3, axis=0)
    stave = np.floor(np.arctan2(middles[:, :1], middles[:, 2:]) / (2 * np.pi) * 14)
    hoops = [lathe([(radius(y) + 0.008, y) for y in (middle + 0.025, middle - 0.025)], 14)
             for middle in (0.1, 0.3, 0.55, 0.75)]
    return [node("barrel",
                 (PAINT, staves.coloured(mix(WOOD, DARK_WOOD, stave * 5 % 3 * 0.1)), merge(hoops).coloured("#55535c"),
                            lathe([(0, 0.83), (0.23, 0.83)], 14).coloured(mix(WOOD, PAPER, 0.2)))),
            node("Top", position=(0, 0.83, 0))]


def music_box():
    wood = "#8a4a34"
    walls = [slab((0.15, 0.06, 0.008), (0, 0.04, z), wood) for z in (-0.051, 0.051)]
    walls += [slab((0.008, 0.06, 0.094), (x, 0.04, 0), wood) for x in (-0.071, 0.071)]
    feet = [ellipsoid(0.008, 6, 3).moved((x, 0.006, z)).coloured(BRASS) for x in (-0.064, 0.064)
            for z in (-0.044, 0.044)]
    sea = slab((0.134, 0.04, 0.094), (0, 0.03, 0), "#3f7fb0")
    clasp = ellipsoid((0.011, 0.011, 0.003), 8, 3).moved((0, 0.052, 0.056)).coloured(BRASS)
    lid = node("Lid", (OUTLINED, slab((0.156, 0.016, 0.114), (0, 0.008, 0.055), wood)),
               (PAINT, slab((0.12, 0.003, 0.08), (0, 0.017, 0.055), BRASS),
                slab((0.108, 0.003, 0.068), (0, 0.019, 0.055), wood),
                slab((0.134, 0.002, 0.094), (0, -0.001, 0.055), "#27305c"),
                ellipsoid((0.014, 0.002, 0.014), 10, 2).moved((0.035, -0.003, 0.075)).coloured("#ffe9a8")),
               position=(0, 0.07, -0.055))
    hull = sweep([(x, 0.004, 0) for x in (-0.028, -0.016, 0.012, 0.03)], [(0, 0), (0.01, 0.007), (0.01, 0.007), (0, 0)],
                 6, (0, 1, 0))
    boat = node("Boat", (OUTLINED, hull.coloured(RED), slab((0.002, 0.055, 0.002), (0, 0.035, 0), BRASS)),
                (PAINT, extrude([(-0.002, 0.015), (-0.002, 0.06), (-0.028, 0.015)], 0.002).coloured(PAPER),
                 extrude([(0.024, 0.015), (0.002, 0.052), (0.002, 0.015)], 0.002).coloured(PAPER)),
                position=(0, 0.006, 0.005))
    crank = sweep([(0, 0, 0), (0.014, 0, 0), (0.016, 0.018, 0), (0.034, 0.02, 0)], (0.0025, 0.0025, 0.0025, 0.005), 5)
    return [node("box", (OUTLINED, *walls, *feet), (PAINT, sea, clasp)), lid, boat,
            node("Crank", (OUTLINED, crank.coloured(BRASS)), position=(0.075, 0.038, 0))]


def music_box_clips():
    def clip(name, seconds, openness, turns):
        times = np.linspace(0, seconds, round(seconds * 10) + 1)
        lifts, angles = openness(times / seconds), 360 * turns * times / seconds
        return Clip(name, times,
                    {"Lid": [euler(-105 * smoothstep(0, 0.7, lift)) for lift in lifts],
                     "Boat": [euler(yaw=angle) for angle in angles], "Crank": [euler(2 * angle) for angle in angles]},
                    {"Boat": [vec(0, 0.006 + 0.062 * smoothstep(0.4, 1, lift), 0.005) * UNITS_PER_METRE
                              for lift in lifts]})

    return [clip("shut", 1, np.zeros_like, 0), clip("open", 1.2, lambda t: t, 0), clip("play", 4, np.ones_like, 1),
            clip("close", 1, lambda t: 1 - t, 0)]
