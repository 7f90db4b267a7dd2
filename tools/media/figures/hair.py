"""Hair: a close cap, and locks laid over it. Everything here is in the head's space.

A place on the hair is an azimuth (degrees from the front towards the right) and a drop: degrees from the crown down
to the widest ring at 90, and on from there, straight down, at the same rate.
"""

from dataclasses import replace

import numpy as np

from modelling import curve, ellipsoid, merge, mix, shade, smoothstep, surface, sweep, unit

WIDEST_Y = 0.028
HALF_WIDTH, FRONT, BACK, CROWN = 0.097, 0.096, 0.107, 0.112
METRES_PER_DEGREE = 0.002
HAIRLINE = ((0, 60), (50, 66), (72, 92), (100, 98), (130, 128), (180, 138))  # (azimuth, drop)
SHINE_DROP = 57
MAX_DROP = 200


def on_hair(azimuth, drop, lift=0.0):
    angle, drop, lift = np.broadcast_arrays(np.radians(azimuth), drop, lift)
    polar = np.radians(np.minimum(drop, 90))
    ring = np.sin(polar) ** 0.92
    depth = np.where(np.cos(angle) > 0, FRONT, BACK)
    y = WIDEST_Y + (CROWN + lift) * np.cos(polar) - np.maximum(drop - 90, 0) * METRES_PER_DEGREE
    return np.stack(((HALF_WIDTH + lift) * ring * np.sin(angle), y, (depth + lift) * ring * np.cos(angle)), -1)


def drop_at(y):
    if y > WIDEST_Y:
        return np.degrees(np.arccos((y - WIDEST_Y) / CROWN))
    return 90 + (WIDEST_Y - y) / METRES_PER_DEGREE


class Hair:
    """Puts the cap on a figure at once; each call adds to it. `tips` is the colour that long hair fades to."""

    def __init__(self, figure, tips=None):
        self._figure = figure
        self._colour = figure.person.hair
        self._panel = self._paint(tips or mix(self._colour, "#ffe9d6", 0.15))
        self._underside = figure.atlas.swatch(shade(self._colour, 0.45))
        self._add_cap()

    def lock(self, azimuth, tip_y, width, swept=0, flare=0.0, bulge=0.0, root=20, blunt=0.0, lift=0.004):
        """One lock from near the crown. Its tip is `swept` degrees round from its root and `flare` off the head."""
        end = drop_at(tip_y)
        if end < 115:
            drops = root + (end - root) * np.array((0, 0.24, 0.45, 0.64, 0.82, 1))
        else:
            hanging = (0.25, 0.55, 0.82, 1) if end > 170 else (0.4, 0.75, 1)
            drops = np.r_[np.linspace(root, 82, 4), 82 + (end - 82) * np.array(hanging)]
        t = (drops - root) / (end - root)
        lifts = lift * smoothstep(0, 0.25, t) - 0.002 + flare * t ** 3 + bulge * np.sin(np.pi * t ** 1.6)
        spine = on_hair(azimuth - swept * (1 - t ** 1.5), drops, lifts)
        outward = unit(on_hair(azimuth - swept * (1 - t ** 1.5), drops, lifts + 0.01) - spine)
        taper = np.r_[np.ones(len(t) - 2), 0.68 + 0.32 * blunt, blunt]
        widths = width / 2 * np.sin(np.radians(np.minimum(drops + 8, 90))) * taper
        self._add(self._rigged(self._blade(spine, outward, widths, drops), azimuth))

    def locks(self, azimuths, tip_ys, width, **options):
        """Several locks; any value may be one for all or one for each."""
        columns = np.broadcast_arrays(azimuths, tip_ys, width, *options.values())
        for azimuth, tip_y, each_width, *values in zip(*columns):
            self.lock(azimuth, tip_y, each_width, **dict(zip(options, values)))

    def pairs(self, azimuths, tip_ys, width, swept=0, **options):
        """The same locks on both sides."""
        for sign in (-1, 1):
            self.locks(np.atleast_1d(azimuths) * sign, tip_ys, width, swept=np.multiply(swept, sign), **options)

    def tuft(self, points, width, outward=(0, 0, 1)):
        """A lock that stands free of the head."""
        spine = curve(points, 5)
        widths = width / 2 * np.array((0.6, 1, 0.95, 0.6, 0))
        self._add(self._blade(spine, np.broadcast_to(outward, spine.shape), widths,
                                             np.linspace(70, 110, 5)))

    def tail(self, name, points, radius, strays=()):
        """Tied hair on the spring bones of that name. Each stray is the offset of a thinner strand's tip."""
        self._figure.skeleton.set_tail(name, curve(points, 4))
        along = np.linspace(0, 1, 9) ** 1.3
        path = curve(points, 101)[np.round(along * 100).astype(int)]
        fullness = np.array((0.3, 0.62, 0.88, 1, 1, 0.92, 0.72, 0.42, 0))
        strands = [(path, fullness * radius, 6, along)]
        rings = [3, 5, 6, 7, 8]
        strands += [((path + np.outer(along ** 1.3, stray))[rings], np.array((0.3, 0.7, 0.6, 0.36, 0)) * radius, 3,
                     along[rings]) for stray in strays]
        for spine, radii, sides, reach in strands:
            strand = sweep(spine, radii, sides, (1, 0, 0) if name == "Back" else (0, 0, 1))
            reach = np.repeat(reach, sides + 1)
            across = np.tile(np.arange(sides + 1) % 2, len(spine)) - 0.9
            strand = strand.mapped(self._panel.uv(across, 35 + reach * 165)).bound("Head")
            for link, start in enumerate((0.0, 0.25, 0.58), 1):
                strand = strand.blended(f"Tail{name}{link}", smoothstep(start, start + 0.18, reach))
            self._add(strand)

    def bun(self, centre, radius):
        ball = ellipsoid(radius, 10, 6)
        across = np.tile(np.arange(11) % 2, 7) - 0.9
        self._add(ball.mapped(self._panel.uv(across, 25 + ball.uvs[:, 1] * 100)).moved(centre))

    def beard(self):
        head = self._figure.head
        rim = np.array([(0.087, -0.005, 0.022), (0.078, -0.044, 0.046), (0.05, -0.054, 0.075), (0.022, -0.073, 0.084),
                        (0, -0.076, 0.088)])
        full = np.array([(0.094, -0.02, 0.012), (0.088, -0.062, 0.04), (0.064, -0.09, 0.07), (0.032, -0.104, 0.092),
                         (0, -0.108, 0.1)])
        hem = np.array([(0.082, -0.04, -0.004), (0.072, -0.092, 0.02), (0.046, -0.112, 0.05), (0.026, -0.132, 0.072),
                        (0, -0.138, 0.084)])
        rows = np.array([rim, full, hem, hem * (0.4, 0, 0.3) + (0, -0.08, 0)])
        beard = surface(np.concatenate((rows * (-1, 1, 1), rows[:, -2::-1]), axis=1))
        beard = beard.mapped(self._panel.uv(np.tile(np.arange(9) % 2, 4) - 0.9, np.repeat((80, 110, 150, 150), 9)))
        path = head.on_skin(np.array((0, 0.012, 0.027, 0.041)), np.array((-0.047, -0.049, -0.054, -0.058)), 0.004)
        moustache = sweep(path, (0.006, 0.0095, 0.009, 0.002), 4).mapped(self._panel.uv(0.3, 100))
        self._add(merge([beard, moustache.with_mirror()]))

    def _add(self, mesh):
        self._figure.add_to_head(mesh, "hair")

    def _blade(self, spine, outward, widths, drops):
        """A lock is ridged on top and flat beneath."""
        across = unit(np.cross(outward, np.gradient(spine, axis=0))) * widths[:, None]
        ridge = outward * np.minimum(widths * 0.42, 0.0095)[:, None]
        left, right = spine - across - ridge * 0.25, spine + across - ridge * 0.25
        top = surface(np.stack((left, spine + ridge, right), 1))
        top = top.mapped(self._panel.uv(np.tile((-1, 0, 1), len(spine)), np.repeat(drops, 3)))
        blade = merge([top, surface(np.stack((right, left), 1)[1:]).mapped(self._underside)]).smooth()
        # Mostly the head's own roundness, so that the light falls on the hair as on one shape.
        roundness = np.vstack((np.repeat(outward, 3, axis=0), np.repeat(outward[1:], 2, axis=0)))
        return blade.with_normals(blade.normals + roundness * 0.9)

    @staticmethod
    def _rigged(lock, azimuth):
        y = lock.positions[:, 1]
        lock = lock.bound("Head")
        if abs(azimuth) < 55:
            return lock.blended("HairCenter1", smoothstep(0.09, 0, y) * 0.15).blended("HairCenter2", (y < 0.03) * 0.1)
        if abs(azimuth) < 95:
            chain = "HairRight" if azimuth > 0 else "HairLeft"
            lock = lock.blended(chain + "1", smoothstep(0.02, -0.06, y))
            return lock.blended(chain + "2", smoothstep(-0.05, -0.12, y))
        for link, start in enumerate((0.0, -0.1, -0.2), 1):
            lock = lock.blended(f"TailBack{link}", smoothstep(start, start - 0.1, y))
        # Long hair lies on the back, and stays there when the head turns.
        return lock.blended("Chest", smoothstep(-0.06, -0.24, y) * 0.7)

    def _add_cap(self):
        half = np.array((0, 26, 50, 72, 100, 130, 155, 180))
        azimuths = np.r_[-half[:0:-1], half]
        drops = np.outer((0, 0, 0, 0.45, 1), np.interp(np.abs(azimuths), *np.transpose(HAIRLINE)) - 34)
        drops += np.array((0, 16, 34, 34, 34))[:, None]
        cap = surface(on_hair(azimuths, drops,
                              0.013 * smoothstep(55, 0, drops) - 0.003 - 0.036 * smoothstep(88, 150, drops)))
        uvs = self._panel.uv(np.tile(np.arange(len(azimuths)) % 2, 5) * 0.9 - 0.9, drops.ravel())
        self._add(replace(cap, uvs=uvs))

    def _paint(self, tips):
        """Across one lock, and down by drop."""
        colour = self._colour
        panel = self._figure.atlas.panel(64, 256, (-1, 0, 1, MAX_DROP), colour)
        panel.gradient((75, tips, 0), (MAX_DROP, tips, 1))
        shine = mix(colour, "#fff8ec", 0.42)
        panel.gradient((SHINE_DROP - 22, shine, 0), (SHINE_DROP, shine, 0.3), (SHINE_DROP + 20, shine, 0))
        for x, reach in ((-0.55, 3.5), (-0.12, 7), (0.28, 4), (0.62, 5.5)):
            panel.polygon(shine, [(x - 0.28, SHINE_DROP), (x, SHINE_DROP - reach * 0.7), (x + 0.28, SHINE_DROP),
                                  (x, SHINE_DROP + reach)])
        line = shade(colour, 0.6)
        for sign in (-1, 1):
            panel.polygon(line, [(sign * 1.3, 20), (sign, 20), (sign * 0.86, 75), (sign * 0.86, 220),
                                 (sign * 1.3, 220)],
                          0.75)
        panel.polygon(line, [(0.38, 68), (0.43, 110), (0.38, 190), (0.33, 110)], 0.4)
        return panel
