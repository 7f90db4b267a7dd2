"""Clothes. Each function puts one thing on a figure, over what it already wears.

Flat things are painted on the figure's panels (in centimetres); whatever changes the outline is modelled (in metres).
"""

import numpy as np

from modelling import box, curve, ellipsoid, lathe, merge, mix, shade, smoothstep, surface, sweep, unit, vec

from .figure import SPINE_CM
from .hair import on_hair

FAR_CM = SPINE_CM + 2
SEAM_CM = 0.28
GOLD = "#e8bf5a"

# (distance from the shoulder, radius); the last ring closes the opening.
SHOULDER = ((-0.033, 0), (-0.026, 0.02), (-0.006, 0.035), (0.035, 0.042))
SLEEVES = {
    "long": (*SHOULDER, (0.12, 0.04), (0.21, 0.036), (0.25, 0.036), (0.29, 0.036),
             (0.455, 0.028), (0.455, 0.016)),
    "puff": ((-0.038, 0), (-0.03, 0.026), (-0.004, 0.045), (0.04, 0.053), (0.08, 0.051), (0.108, 0.038), (0.13, 0.037),
             (0.13, 0.028)),
    "short": (*SHOULDER, (0.16, 0.046), (0.155, 0.027)),
    "rolled": (*SHOULDER, (0.2, 0.04), (0.25, 0.037), (0.285, 0.041), (0.32, 0.039),
               (0.32, 0.024)),
    "bishop": (*SHOULDER, (0.2, 0.034), (0.25, 0.036), (0.3, 0.041), (0.385, 0.044),
               (0.42, 0.024), (0.462, 0.024), (0.462, 0.016)),
    "bell": (*SHOULDER, (0.21, 0.038), (0.25, 0.039), (0.29, 0.042), (0.46, 0.052),
             (0.44, 0.016)),
    "wide": (*SHOULDER, (0.12, 0.054), (0.215, 0.064), (0.19, 0.026)),
}
TROUSERS = {
    "long": ((0.93, 0.06), (0.84, 0.079), (0.68, 0.069), (0.54, 0.056), (0.45, 0.053), (0.3, 0.051), (0.085, 0.044)),
    "cropped": ((0.93, 0.06), (0.84, 0.079), (0.68, 0.072), (0.54, 0.06), (0.45, 0.056), (0.3, 0.054), (0.25, 0.04)),
    "shorts": ((0.93, 0.06), (0.84, 0.081), (0.7, 0.079), (0.56, 0.072), (0.555, 0.04)),
}


def _seam(colour):
    return shade(colour, 0.6)


def _button(panel, colour, centre, radius=0.75):
    panel.ellipse(_seam(colour), centre, radius + 0.2)
    panel.ellipse(colour, centre, radius)


# The trunk


def shirt(figure, colour, neckline=131.5, buttons=None):
    panel = figure.trunk
    neck = curve([(-5.5, 136), (-4.2, neckline / 2 + 67), (0, neckline), (4.2, neckline / 2 + 67), (5.5, 136)], 24)
    panel.polygon(colour, [*neck, (FAR_CM, 136), (FAR_CM, 70), (-6, 70)])
    panel.line(_seam(colour), neck, SEAM_CM)
    for fold in ([(7.5, 115), (6.2, 110), (6, 105)], [(13, 118), (11.5, 113), (9.5, 110)], [(27, 116), (28.5, 106)]):
        panel.line(shade(colour, 0.3), curve(fold, 8), 0.35, 0.7)
    if buttons:
        panel.line(shade(colour, 0.35), [(1.3, neckline), (1.3, 70)], SEAM_CM)
        for y in np.arange(neckline - 5, 95, -5.5):
            _button(panel, buttons, (0, y), 0.5)


def stripes(figure, colour):
    for y in np.arange(127, 90, -4.2):
        figure.trunk.band(colour, y, y - 1.5)


def jacket(figure, colour, closes_at=114, gap=0.0, hem=70, trim=None, trim_width=1.2, buttons=None, button_x=0.0):
    """A jacket or waistcoat whose fronts meet at a height, or stay `gap` apart."""
    panel = figure.trunk
    edge = [(5.6, 136), (6.2, 129), (gap or -0.01, closes_at), (gap or -0.01, hem)]
    panel.line(shade(colour, 1), edge[:4 if gap else 3], 1.6, 0.2)
    panel.polygon(colour, [*edge, (FAR_CM, hem), (FAR_CM, 136)])
    if not gap:
        panel.polygon(colour, [(-2, closes_at), (1, closes_at), (1, hem), (-2, hem)])
    if trim:
        panel.line(trim, np.add(edge, (trim_width / 2, 0))[:4 if gap else 3], trim_width)
    panel.line(_seam(colour), [*edge, (FAR_CM, hem)], SEAM_CM)
    panel.line(shade(colour, 0.35), curve([(14, 121), (10, 113), (9, max(hem, 98))], 8), SEAM_CM)
    panel.line(shade(colour, 0.35), [(SPINE_CM, 130), (SPINE_CM, hem)], SEAM_CM)
    if buttons:
        for y in np.arange(closes_at - 2, max(hem, 98) + 1, -5.5):
            _button(panel, buttons, (button_x, y))


def bib(figure, colour, top=121):
    """An apron's front, with its straps."""
    panel = figure.trunk
    outline = [(-2, top), (5, top), (6.5, 131.5), (27.7, 131.5), (32, 104), (29, 104), (24.7, 130), (9.5, 130),
               (7.8, top - 2), (6.5, 104), (-2, 104)]
    panel.polygon(colour, outline)
    panel.line(shade(colour, 0.45), outline, SEAM_CM)
    _button(panel, GOLD, (6, top - 1.6), 0.65)


def belt(figure, colour, y=105.0, height=4.0, buckle=None):
    panel = figure.trunk
    panel.band(_seam(colour), y + height / 2 + SEAM_CM, y - height / 2 - SEAM_CM)
    panel.band(colour, y + height / 2, y - height / 2)
    if buckle:
        reach = height / 2
        panel.line(buckle, [(-1, y + reach), (2, y + reach), (2, y - reach), (-1, y - reach)], 0.7)


def sleeves(figure, colour, style, cuff=None, cuff_cm=3.5):
    profile = SLEEVES[style]
    end = max(distance for distance, _ in profile)
    figure.add_arm_tubes(profile, figure.sleeve)
    figure.bare_arm_from = end - 0.03
    panel, end_cm = figure.sleeve, end * 100
    panel.fill(colour)
    panel.glow(shade(colour, 0.35), (0, 24.5), (4, 2), 0.5)
    panel.band(_seam(cuff or colour), end_cm - cuff_cm - 0.4, 60)
    panel.band(cuff or colour, end_cm - cuff_cm, end_cm - 0.4)


def skirt(figure, colour, hem, flare, top=1.04, pleats=0.0, arc=(0, 180), lift=0.004, border=None, border_cm=(2, 4)):
    """Anything that hangs from the waist: a skirt, an apron or a coat's tails. Returns its panel.

    `arc` is the range of azimuths covered on each side, and `pleats` their depth at the hem.
    """
    half = np.linspace(*arc, max(round((arc[1] - arc[0]) / (15 if pleats else 24)), 2) + 1)
    azimuths = np.r_[-half[:0:-1], half] if arc[0] == 0 else np.r_[half, 360 - half[-2::-1]]
    heights = np.array([top, 0.98, 0.9, (0.9 + hem) / 2, hem] if hem < 0.78 else [top, 0.98, 0.9, hem])[:, None]
    fall = (top - heights) / (top - hem)
    folds = pleats * fall * (np.arange(len(azimuths)) % 2 * 2 - 1)
    points = figure.on_trunk(azimuths, np.maximum(heights, 0.9), lift + flare * fall ** 1.15 + folds)
    points[..., 1] = heights
    panel = figure.atlas.panel(96, 128, (0, top * 100, 60, hem * 100), colour)
    around = np.abs((azimuths + 180) % 360 - 180) / 3
    figure.add_to_trunk(surface(points).mapped(panel.uv(np.tile(around, len(points)), points[..., 1].ravel() * 100)))

    if border:
        panel.band(border, *np.add(border_cm, hem * 100))
    for x in half[::2] / 3 if pleats else ():
        panel.polygon(shade(colour, 0.8), [(x, top * 100 - 4), (x + 1.2, hem * 100 - 2), (x - 1.2, hem * 100 - 2)], 0.3)
    panel.band(_seam(colour), hem * 100 + 0.45, 0)
    for edge in set(arc) - {0, 180}:
        panel.line(_seam(colour), [(edge / 3, 140), (edge / 3, 0)], 0.9)
    if arc == (0, 180):
        figure.bare_leg_from = min(figure.bare_leg_from, hem + 0.08)
    return panel


def trousers(figure, colour, style="long", waist=102):
    profile = TROUSERS[style]
    hem = min(y for y, _ in profile)
    figure.trunk.band(colour, waist, 70)
    figure.trunk.line(_seam(colour), [(0, waist), (0, 86)], SEAM_CM)
    figure.trunk.line(_seam(colour), curve([(9, waist - 2), (11, waist - 7), (16, waist - 9)], 8), SEAM_CM)
    panel = figure.atlas.panel(48, 128, (0, 93, 18, 0), colour)
    panel.line(shade(colour, 0.3), [(0, 78), (0, 0)], 0.5)
    panel.line(shade(colour, 0.4), [(18, 49), (13, 51)], 0.5)
    panel.band(mix(colour, "#ffffff", 0.18), hem * 100 + 4, 0)
    panel.band(_seam(colour), hem * 100 + 4.5, hem * 100 + 4)
    figure.parts["legs"].append(figure.leg_tubes(profile, panel))
    figure.bare_leg_from = hem + 0.03 if style != "long" else 0


# Round the neck


def collar(figure, colour, height=0.03, spread=0.02, opening=16):
    """A turned-down collar."""
    azimuths = np.linspace(opening, 360 - opening, 9)
    angle = np.radians(azimuths)
    radius = 0.037 * figure.build.girth + 0.003 * figure.person.face.jaw
    dip = smoothstep(-0.2, 1, np.cos(angle))
    fold = np.column_stack((radius * np.sin(angle), 1.335 + height - 0.028 * dip, radius * 1.1 * np.cos(angle) - 0.009))
    edge = (fold + (0, 0, 0.009)) * (1.6, 0, 1.5) + (0, 1.326, -0.009)
    edge[[0, -1]] = figure.on_chest(np.array((0.03, -0.03)), 1.31 - spread, 0.007)
    edge[[1, -2]] = figure.on_chest(np.array((0.056, -0.056)), 1.312 - spread / 3, 0.012)
    inside = fold * (0.75, 1, 0.75) - (0, 0.02, 0.003)
    _add_cloth(figure, surface([inside, fold, edge]), colour)


def lapels(figure, colour, closes_at=1.14, gap=0.0, border=None):
    heights = np.array((1.318, 1.28, 1.245, 1.19, closes_at))
    inner = np.interp(heights, (closes_at, 1.28, 1.318), (gap, 0.06, 0.045))
    outer = inner + (0.03, 0.034, 0.046, 0.026, 0.001)
    _add_cloth(figure, surface(figure.on_chest(np.column_stack((inner, outer)), heights[:, None], (0.006, 0.01))),
               colour, border, is_pair=True, is_sideways=True)


def sailor_collar(figure, colour, stripe):
    inner = [(0, 1.225), (14, 1.275), (46, 1.32), (90, 1.337), (115, 1.337), (145, 1.337), (180, 1.337)]
    middle = [(4, 1.215), (26, 1.26), (44, 1.298), (90, 1.312), (132, 1.294), (155, 1.294), (180, 1.294)]
    outer = [(8, 1.205), (38, 1.245), (60, 1.282), (90, 1.297), (125, 1.29), (140, 1.21), (180, 1.21)]
    points = figure.on_trunk(*np.moveaxis(np.array([inner, middle, outer]), -1, 0), 0.012)
    _add_cloth(figure, surface(points), colour, stripe, is_pair=True)


def cape(figure, colour, border, hem=1.17):
    """A short cape over the shoulders."""
    angle = np.radians(np.linspace(10, 350, 15))
    reach = figure.build.shoulders
    rings = ((0.038, 0.04, 1.355), (0.085, 0.062, 1.326), (reach + 0.025, 0.085, 1.294), (reach + 0.062, 0.108, 1.235),
             (reach + 0.09, 0.122, hem))
    points = np.array([np.column_stack((width * np.sin(angle), np.full(15, y), depth * np.cos(angle) - 0.004))
                       for width, depth, y in rings])
    points[-1, 1::2, 1] += 0.012
    _add_cloth(figure, surface(points), colour, border, stripe_at=(0.9, 0.96))


def scarf(figure, colour, thickness=0.017):
    """A roll round the neck: a neckerchief or, thicker, a hood that is down."""
    angle = np.linspace(-np.pi, np.pi, 9)
    radius = 0.034 * figure.build.girth + thickness * 0.8
    path = np.column_stack((radius * np.sin(angle), 1.333 - 0.014 * np.cos(angle),
                            radius * 1.15 * np.cos(angle) - 0.01))
    figure.add_to_trunk(figure.plain(sweep(path, thickness * (1 - 0.2 * np.cos(angle)), 5, (0, 1, 0)), colour))


def hood(figure, colour):
    scarf(figure, colour, 0.022)
    figure.add_to_trunk(figure.plain(ellipsoid((0.095, 0.07, 0.045), 8, 4).moved((0, 1.285, -0.085)), colour))


def bow(size, tails=1.0):
    """A ribbon's bow, facing +Z, `size` from its knot to a loop's end."""
    loop = sweep([(0, 0, 0), (0.5, 0.1, 0), (0.86, 0.16, 0), (1.02, 0.18, -0.05)],
                 [(0.1, 0.08), (0.36, 0.2), (0.44, 0.16), (0.24, 0)], 4)
    parts = [loop]
    if tails:
        parts.append(sweep([(0.03, 0, 0), (0.36, -0.9 * tails, 0.12), (0.5, -1.2 * tails, 0.16)],
                           [(0.08, 0.05), (0.24, 0.06), (0, 0)], 4))
    return merge([merge(parts).with_mirror(), ellipsoid((0.18, 0.2, 0.2), 4, 3)]).scaled(size)


def chest_bow(figure, colour, y=1.285, size=0.045, tails=1.0):
    place = figure.on_trunk(0, y, 0.016)
    figure.add_to_trunk(figure.plain(bow(size, tails).turned(-26).moved(place), colour))


def back_bow(figure, colour):
    figure.add_to_trunk(figure.plain(bow(0.095, 1.5).turned(-22, 180).moved(figure.on_trunk(180, 1.05, 0.016)), colour))


def satchel(figure, colour):
    """Worn from the right shoulder to behind the left hip."""
    route = [(-112, 0.96), (-58, 1.05), (-14, 1.13), (16, 1.19), (32, 1.25), (44, 1.294), (90, 1.305), (134, 1.294),
             (148, 1.25), (178, 1.16), (215, 1.05), (240, 0.96)]
    azimuth, y = np.transpose(route)
    lift = np.interp(y, (0.96, 1.1, 1.29), (0.026, 0.014, 0.008))
    path = figure.on_trunk(azimuth, y, lift)
    outward = unit(figure.on_trunk(azimuth, y, lift + 0.01) - path) + np.outer(smoothstep(1.25, 1.305, y), (-0.6, 2, 0))
    strap = sweep(path, [(0.016, 0.003)] * len(path), 3, outward)
    bag = sweep([(0, y, 0) for y in (0.075, 0.07, -0.06, -0.075)], [(0, 0), (0.11, 0.03), (0.12, 0.038), (0, 0)], 8)
    flap = box((0.18, 0.08, 0.012)).turned(-4).moved((0, 0.03, 0.03))
    bag = merge([figure.plain(bag, colour), figure.plain(flap, shade(colour, 0.3))])
    figure.add_to_trunk(merge([figure.plain(strap, colour),
                               bag.turned(yaw=-128).moved(figure.on_trunk(-128, 0.9, 0.05))]))


def _add_cloth(figure, mesh, colour, stripe=None, is_pair=False, is_sideways=False, stripe_at=(0.68, 0.82)):
    """Adds a flap whose last row (or, sideways, last column) is its free edge."""
    panel = figure.atlas.panel(32, 48, (0, 0, 1, 1), colour)
    if stripe:
        panel.band(stripe, *stripe_at)
    panel.band(_seam(colour), 0.96, 2)
    mesh = mesh.mapped(panel.uv(0.5, mesh.uvs[:, 0 if is_sideways else 1]))
    figure.add_to_trunk(mesh.with_mirror() if is_pair else mesh)


# Feet


def socks(figure, colour, top, stripe=None):
    figure.leg.band(_seam(colour), top + 0.6, -9)
    figure.leg.band(colour, top, -9)
    if stripe:
        figure.leg.band(stripe, top - 2, top - 4)


def shoes(figure, colour, shaft=0.0, sole="#4a3a38", has_feet=False):
    """Shoes or, with a shaft up to that height, boots. Those who may take them off need feet inside."""
    panel = figure.atlas.panel(16, 64, (0, 12, 1, 0), colour)
    panel.band(sole, 1.9, -3)
    shoe = _foot(figure, 1.0, 8)
    figure.parts["shoes"].append(shoe.mapped(panel.uv(0, shoe.positions[:, 1] * 100)))
    if shaft:
        width = np.interp(shaft, (0.15, 0.34), (0.042, 0.06))
        tube = figure.leg_tubes([(shaft + 0.001, 0.02), (shaft, width), (0.12, 0.035), (0.05, 0.036)])
        figure.parts["shoes"].append(figure.plain(tube, colour))
    if has_feet:
        figure.parts["legs"].append(_foot(figure, 0.8, 5).mapped(figure.leg.uv(0, 1)))


def _foot(figure, fullness, sides):
    z, height, width = np.transpose([(-0.062, 0.05, 0), (-0.052, 0.095, 0.031), (0.005, 0.108, 0.036),
                                     (0.065, 0.062, 0.043), (0.12, 0.046, 0.034), (0.142, 0.026, 0)])
    rings = np.column_stack((width * figure.build.girth, np.where(width > 0, height * 0.58, 0))) * fullness
    path = np.column_stack((np.zeros_like(z), np.zeros_like(z), z * (0.5 + fullness / 2)))
    foot = sweep(path, rings, sides, (0, 1, 0))
    lifts = np.repeat(height * 0.42, sides + 1)

    def stand(points):
        points[:, 1] = np.maximum(points[:, 1] + lifts, 0.02 * (1 - fullness))
        return points

    return foot.deformed(stand).moved((0.064, 0, -0.012)).bound("RightFoot").with_mirror()


# On the head


def peaked_cap(figure, colour, band, peak, badge=None, is_soft=False):
    profile = [(0, 0.075), (0.08, 0.072), (0.132, 0.052), (0.112, 0.024), (0.11, 0)]
    if is_soft:
        profile = [(0, 0.088), (0.07, 0.082), (0.12, 0.055), (0.126, 0.03), (0.11, 0)]
    panel = figure.atlas.panel(16, 64, (0, 0, 1, 1), colour)
    panel.band(band, 0.86 if is_soft else 0.75, 2)
    crown = lathe(profile, 16).scaled((1, 1, 1.06))
    angle = np.radians(np.linspace(-66, 66, 7))
    root = np.column_stack((0.108 * np.sin(angle), np.full(7, 0.005), 0.114 * np.cos(angle)))
    rim = root + np.outer(np.cos(angle * 1.3) ** 0.6, (0, -0.034, 0.056))
    parts = [crown.mapped(panel.uv(0, crown.uvs[:, 1])), figure.plain(surface([root, rim, root - (0, 0.008, 0)]), peak)]
    if badge:
        parts.append(figure.plain(ellipsoid((0.017, 0.015, 0.005), 6, 2).turned(25).moved((0, 0.034, 0.128)), badge))
    figure.add_to_head(merge(parts).turned(-7, 0, 5 * is_soft).moved((0, 0.08, -0.008)))


def headband(figure, colour, width=0.009, pitch=-54):
    """A band that circles the head; the pitch tips its front up, from level at 0."""
    is_arch = pitch < -40
    azimuth = np.linspace(-100, 100, 13) if is_arch else np.linspace(-180, 180, 15)
    angle, tip = np.radians(azimuth), np.radians(-pitch)
    ring = np.column_stack((np.sin(angle), np.cos(angle) * np.sin(tip), np.cos(angle) * np.cos(tip)))
    ring = unit(ring + (0, 0.3 * np.cos(tip), 0))
    path = on_hair(np.degrees(np.arctan2(ring[:, 0], ring[:, 2])), np.degrees(np.arccos(ring[:, 1])),
                   0.009 if is_arch else 0.015 + 0.008 * smoothstep(60, 120, np.abs(azimuth)))
    figure.add_to_head(figure.plain(sweep(path, [(width, 0.005)] * len(path), 3, ring), colour))


def hair_bow(figure, colour, azimuth, drop, size, roll=0, tails=0.0):
    mesh = bow(size, tails).turned(drop - 90, azimuth, roll).moved(on_hair(azimuth, drop, 0.02))
    figure.add_to_head(figure.plain(mesh, colour))


def hair_flower(figure, colour, azimuth, drop):
    petal = ellipsoid((0.009, 0.013, 0.004), 4, 2).moved((0, 0.014, 0))
    flower = merge([figure.plain(merge(petal.turned(roll=72 * turn) for turn in range(5)), colour),
                    figure.plain(ellipsoid(0.007, 4, 2), GOLD)])
    figure.add_to_head(flower.turned(drop - 90, azimuth).moved(on_hair(azimuth, drop, 0.018)))


def glasses(figure, colour):
    angle = np.linspace(0, 2 * np.pi, 15)
    x = 0.043 + 0.028 * np.cos(angle)
    rim = np.column_stack((x, -0.009 + 0.022 * np.sin(angle), 0.102 - 0.22 * (x - 0.015)))
    wires = [sweep(rim, 0.0016, 3), sweep([(0, -0.002, 0.103), (0.016, -0.005, 0.102)], 0.0016, 3),
             sweep([(0.071, -0.005, 0.09), (0.09, 0, 0.05), (0.09, 0, 0)], 0.0016, 3, (0, 1, 0))]
    figure.add_to_head(figure.plain(merge(wires).with_mirror(), colour), "unlined")


def mascot(figure):
    """Lumo, a gull chick, on the left shoulder."""
    body = lathe([(0, 0.082), (0.02, 0.077), (0.033, 0.058), (0.041, 0.028), (0.03, 0.005), (0, 0)], 9)
    wing = ellipsoid((0.008, 0.017, 0.026), 4, 3).turned(-20).moved((0.039, 0.03, -0.008))
    eye = ellipsoid((0.0042, 0.0055, 0.003), 4, 3).turned(yaw=28).moved((0.015, 0.058, 0.029))
    beak = sweep([(0, 0.05, 0.03), (0, 0.047, 0.052)], [(0.009, 0.006), (0, 0)], 4, (0, 1, 0))
    chick = merge([figure.plain(body, "#fffaf0"), figure.plain(wing.with_mirror(), "#b9c4d6"),
                   figure.plain(eye.with_mirror(), "#2a2230"), figure.plain(beak, "#f5a531")])
    perch = vec(-figure.build.shoulders - 0.014, 1.294, 0)
    figure.parts["lumo"].append(chick.turned(yaw=12, roll=8).moved(perch).bound("LeftShoulder"))
