"""The head and its face.

The eyes are openings in the skin with the iris behind them, so that the lids cover it as it moves. Lashes, brows and
mouth are thin strips on the skin. A blend shape is the difference between the face built in two moods.
"""

from dataclasses import dataclass, replace

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.spatial import Delaunay

from modelling import Mesh, curve, ellipsoid, fan, merge, mix, shade, surface, vec

# Slices of the head: height, half width, front, back.
SLICES = np.array([(-0.098, 0.000, 0.070, 0.069), (-0.094, 0.016, 0.079, 0.036), (-0.084, 0.037, 0.083, 0.000),
                   (-0.069, 0.059, 0.087, -0.032), (-0.050, 0.076, 0.089, -0.060), (-0.030, 0.084, 0.088, -0.082),
                   (0.000, 0.087, 0.085, -0.094), (0.040, 0.088, 0.086, -0.096), (0.090, 0.072, 0.069, -0.082)])
AZIMUTHS = np.radians((0, 9, 21, 36, 54, 74, 98, 135, 180))
SQUARENESS = 2.45  # 2 would be an ellipse; more flattens the face
NOSE_Y, MOUTH_Y, BROW_GAP = -0.039, -0.062, 0.0105
EYE_CENTRE = (0.0435, -0.01)
ACROSS_EYE = np.array((-1, -0.82, -0.45, 0, 0.45, 0.82, 1))  # from the inner corner to the outer
IRIS_DEPTH, WHITE_DEPTH = 0.0035, 0.008
IRIS_FOLLOW = 0.24  # of the eye bone's turn: so large an iris would otherwise leave the eye


@dataclass(frozen=True)
class Face:
    iris: str
    eye_height: float = 0.037
    eye_width: float = 0.046
    eye_tilt: float = 0.0  # metres by which the outer corner is raised
    lash: float = 0.0056  # thickness
    brow: float = 0.0034  # no less, or it breaks up at the distance of a conversation
    jaw: float = 0.0  # 1 is a grown man's
    blush: float = 0.45
    smile: float = 0.0038
    has_freckles: bool = False
    has_wrinkles: bool = False


@dataclass(frozen=True)
class Mood:
    """Departures from the face at rest. Lids move by shares of the eye's height, the rest by metres."""

    lid: float = 0.0
    lid_slant: float = 0.0  # positive lowers the inner end
    cheek: float = 0.0
    closed: float = 0.0
    iris: float = 1.0
    brow: float = 0.0
    brow_slant: float = 0.0
    mouth_width: float = 0.0
    mouth_open: float = 0.0
    mouth_curve: float = 0.0
    grave: float = 0.0  # 1 takes away the smile that the face has at rest
    flush: float = 0.0


SHAPES_PER_SIDE = {"lidUp": Mood(lid=0.06), "lidDown": Mood(lid=-0.13), "browUp": Mood(brow=0.003),
                   "browDown": Mood(brow=-0.002), "blink": Mood(closed=1, brow=-0.002)}
SHAPES = {
    "mouthA": Mood(mouth_open=0.015, mouth_width=0.001),
    "mouthI": Mood(mouth_open=0.005, mouth_width=0.004),
    "mouthU": Mood(mouth_open=0.007, mouth_width=-0.006, mouth_curve=-0.002),
    "mouthE": Mood(mouth_open=0.009, mouth_width=0.003),
    "mouthO": Mood(mouth_open=0.014, mouth_width=-0.004, mouth_curve=-0.003),
    "smile": Mood(lid=-0.03, cheek=0.27, brow=0.003, mouth_width=0.005, mouth_open=0.012, mouth_curve=0.006),
    "angry": Mood(lid=-0.14, lid_slant=0.2, cheek=0.06, iris=0.9, brow=-0.007, brow_slant=0.009, mouth_curve=-0.006,
                  grave=1),
    "sad": Mood(lid=-0.15, lid_slant=-0.14, brow=-0.002, brow_slant=-0.008, mouth_width=-0.002, mouth_curve=-0.005,
                grave=1),
    "surprised": Mood(lid=0.09, cheek=-0.04, iris=0.76, brow=0.008, mouth_width=-0.004, mouth_open=0.016,
                      grave=1),
    "shy": Mood(lid=-0.16, lid_slant=-0.06, cheek=0.1, brow_slant=-0.005, mouth_width=-0.003, mouth_curve=0.002,
                flush=1.25),
}


class Head:
    """Builds in the head's space. `skin` is outlined and `details` are not."""

    def __init__(self, face, skin_colour, hair_colour, atlas):
        self.face = face
        self._atlas = atlas
        self._skin_colour = skin_colour
        self._lash_colour = mix(shade(hair_colour, 1), "#261a22", 0.78)
        self._brow_colour = mix(shade(hair_colour, 0.5), "#7a5248", 0.35)
        slices = SLICES.copy()
        slices[:, 1] += face.jaw * np.array((0, 0.007, 0.009, 0.005, 0, -0.002, -0.001, 0, 0))
        self._slice = PchipInterpolator(slices[:, 0], slices[:, 1:])
        self._skin_panel, self._iris_panel = self._paint_skin(), self._paint_iris()
        self._white_panel, self._mouth_panel = self._paint_white(), self._paint_mouth()
        self._lay_out_skin()
        self.skin, self.details = self._with_shapes(self._skin), self._with_shapes(self._details)

    def on_skin(self, x, y, lift=0.0):
        """Points on the front of the face."""
        x, y = np.broadcast_arrays(x, y)
        width, front, back = np.moveaxis(self._slice(y), -1, 0)
        bulge = (1 - np.minimum(np.abs(x) / width, 1) ** SQUARENESS) ** (1 / SQUARENESS)
        return np.stack((x, y, (front + back) / 2 + (front - back) / 2 * bulge + lift), -1)

    def ears(self):
        ear = ellipsoid((0.006, 0.021, 0.013), 5, 3).turned(-12, -28, -8).moved((0.088, -0.017, -0.006))
        return ear.mapped(self._atlas.swatch(mix(self._skin_colour, "#f09a90", 0.15))).with_mirror().bound("Head")

    def _with_shapes(self, build):
        def whole(left, right):
            return merge([build(left, -1).mirrored(), build(right, 1)])

        rest = Mood()
        moods = {name + side: pair for name, mood in SHAPES_PER_SIDE.items()
                 for side, pair in (("Left", (mood, rest)), ("Right", (rest, mood)))}
        moods |= {name: (mood, mood) for name, mood in SHAPES.items()}
        mesh = whole(rest, rest)
        morphs = {name: whole(*pair).positions - mesh.positions for name, pair in moods.items()}
        # The light should see a simple round head: a shadow on nose or lids would spoil the drawing.
        return replace(mesh, morphs=morphs).with_normals((mesh.positions - (0, -0.012, -0.012)) * (1, 0.75, 1))

    # The right half's shape

    def _lids(self, mood):
        """The x of the lids' points, and the heights of the upper and of the lower lid."""
        face, s = self.face, ACROSS_EYE
        corners = EYE_CENTRE[1] + face.eye_tilt * s + 0.0012 * s
        arch = (1 - np.abs(s) ** 2.6) ** 0.52
        bowl = (1 - np.abs(s) ** 2.3) ** 0.7
        upper = corners + face.eye_height * arch * (0.55 + mood.lid + mood.lid_slant * s)
        lower = corners - face.eye_height * bowl * (0.45 - mood.cheek)
        shut = corners - face.eye_height * 0.22 * (1 - s * s)
        return (EYE_CENTRE[0] + s * face.eye_width / 2, upper + (shut - upper) * mood.closed,
                lower + (shut - lower) * mood.closed)

    def _eye_rim(self, mood):
        x, upper, lower = self._lids(mood)
        return self.on_skin(np.r_[x[::-1], x[1:-1]], np.r_[upper[::-1], lower[1:-1]])

    def _lay_out_skin(self):
        """Triangulates half the head, unrolled, around the eye's opening."""
        heights = np.r_[SLICES[:5, 0], NOSE_Y, -0.012, 0.026, 0.052, 0.09]
        azimuth, y = (grid.ravel() for grid in np.meshgrid(AZIMUTHS, heights))
        width, front, back = self._slice(y).T
        reach = (np.abs(np.sin(azimuth)) ** SQUARENESS + np.abs(np.cos(azimuth)) ** SQUARENESS) ** (-1 / SQUARENESS)
        points = np.column_stack((width * reach * np.sin(azimuth), y,
                                  (front + back) / 2 + (front - back) / 2 * reach * np.cos(azimuth)))
        points[(azimuth == 0) & (y == NOSE_Y), 2] += 0.008 + 0.005 * self.face.jaw
        points[(azimuth == 0) & (y == -0.012), 2] += 0.002
        is_clear = (y != -0.012) | (azimuth < np.radians(10)) | (azimuth > np.radians(60))
        # A point above each corner of the eye keeps the lid's triangles from folding over when it shuts.
        x, upper, _ = self._lids(Mood())
        stays = self.on_skin(x[[0, -1]] + (-0.001, 0.001), upper[[0, -1]] + self.face.eye_height * 0.3)
        rim = self._eye_rim(Mood())
        self._skin_points = np.vstack((stays, points[is_clear]))
        unrolled = np.vstack((self._unrolled(rim), self._unrolled(stays), np.column_stack((azimuth, y))[is_clear]))
        unrolled[:, 0] *= SLICES[:, 1].max()
        triangles = Delaunay(unrolled).simplices
        middles = unrolled[triangles].mean(axis=1)
        is_under_hair = (middles[:, 0] > 0.155) & (middles[:, 1] > -0.012)
        self._skin_triangles = triangles[(triangles.max(axis=1) >= len(rim)) & ~is_under_hair]
        self._skin_uvs = self._skin_panel.uv(*unrolled.T * 100)

    def _unrolled(self, points):
        x, y, z = points.T
        width, front, back = self._slice(y).T
        return np.column_stack((np.arctan2(x / width, (2 * z - front - back) / (front - back)), y))

    def _skin(self, mood, _side):
        points = np.vstack((self._eye_rim(mood), self._skin_points))
        return Mesh(points, points, self._skin_uvs, self._skin_triangles).bound("Head")

    def _details(self, mood, side):
        fixed = [self._white(mood), *self._lashes(mood), self._brow(mood), self._mouth(mood), *self._flush(mood)]
        return merge([merge(fixed).bound("Head"), self._iris(mood, side)])

    def _strip(self, x, y, lift, colour):
        """A decal through rows of points, the top row first."""
        return surface(self.on_skin(np.array(x), np.array(y), lift), keep_empty=True).mapped(self._atlas.swatch(colour))

    def _white(self, mood):
        rim = self._eye_rim(mood)
        hollow = (self._eye_rim(Mood(lid=0.1))[:, :2] - EYE_CENTRE) * 1.12 + EYE_CENTRE
        hollow = self.on_skin(*hollow.T, -WHITE_DEPTH)
        ring = [*range(len(rim)), 0]
        mesh = merge([surface([hollow[ring], rim[ring]], keep_empty=True),
                      fan(self.on_skin(*EYE_CENTRE, -WHITE_DEPTH), hollow)])
        return mesh.mapped(self._white_panel.uv(0, (mesh.positions[:, 1] - EYE_CENTRE[1]) / self.face.eye_height))

    def _iris(self, mood, side):
        angle = np.linspace(0, 2 * np.pi, 14, endpoint=False)
        disc = np.vstack(((0, 0), np.column_stack((np.cos(angle), np.sin(angle)))))
        radii = vec(0.19 * self.face.eye_width + 0.165 * self.face.eye_height, 0.5 * self.face.eye_height + 0.002)
        points = self.on_skin(*(disc * radii * mood.iris + EYE_CENTRE + (-0.0012, 0.0028)).T, -IRIS_DEPTH)
        iris = fan(points[0], points[1:]).mapped(self._iris_panel.uv(disc[:, 0] * side, disc[:, 1]))
        return iris.bound("Head").blended("RightEye", IRIS_FOLLOW)

    def _lashes(self, mood):
        x, upper, lower = self._lids(mood)
        lash, shut = self.face.lash, mood.closed
        outwards = np.array((-0.35, -0.4, -0.15, 0, 0.25, 0.95, 0.55)) * lash
        upwards = np.array((0.1, 0.6, 0.9, 1, 1.05, 0.75, 0.1)) * lash * (1 - 0.35 * shut)
        yield self._strip([x + outwards, x], [upper + upwards, upper - 0.0006], 0.0012, self._lash_colour)
        if lash > 0.004:
            root_x, root_y = x[5], upper[5]
            yield self._strip([(root_x - 0.002, root_x + lash * 2), (root_x + 0.002, root_x + lash * 2)],
                              [(root_y + upwards[5], root_y + lash * (0.75 - shut)),
                               (root_y - 0.003 * (1 - shut), root_y + lash * (0.75 - shut))], 0.0012, self._lash_colour)
        thickness = np.array((0.0004, 0.0016, 0.002, 0.0018, 0.0006))
        yield self._strip([x[2:]] * 2, [lower[2:] + 0.0003, lower[2:] - thickness], 0.0009,
                          mix(self._skin_colour, "#9a5a50", 0.5))

    def _brow(self, mood):
        s = np.linspace(-1, 1, 5)
        x = 0.044 + 0.023 * s
        y = (EYE_CENTRE[1] + self.face.eye_height * 0.55 + BROW_GAP + mood.brow + 0.0038 * (1 - s * s)
             + (mood.brow_slant + self.face.eye_tilt * 0.7) * s)
        thickness = self.face.brow * np.array((0.85, 1, 1, 0.9, 0.45))
        return self._strip([x, x], [y + thickness, y], 0.0022, self._brow_colour)

    def _mouth(self, mood):
        s = np.array((0, 0.45, 0.82, 1))
        x = s * (0.0135 + 0.003 * self.face.jaw + mood.mouth_width)
        line = MOUTH_Y + (self.face.smile * (1 - mood.grave) + mood.mouth_curve) * (s * s - 0.4)
        gap = mood.mouth_open * np.sqrt(1 - s ** 2.4)
        top, bottom, lip = line + 0.3 * gap, line - 0.7 * gap, 0.0013 - 0.0003 * s * s
        edge = x + 0.0009 * s
        mesh = surface(self.on_skin(np.array([edge, x, x, edge]), np.array([top + lip, top, bottom, bottom - lip]),
                                    0.0014), keep_empty=True)
        return mesh.mapped(self._mouth_panel.uv(np.tile(s, 4), np.repeat((-0.3, 0, 1, 1.3), 4)))

    def _flush(self, mood):
        """Three strokes on the cheek, of no length until the face is shy."""
        for x in (0.040, 0.048, 0.056):
            along = np.array([[1, 1], [-1, -1]]) * mood.flush
            yield self._strip(x + 0.002 * along + np.array((-0.0009, 0.0009)) * mood.flush, -0.038 + 0.0042 * along,
                              0.0014, mix(self._skin_colour, "#ee4f66", 0.7))

    # Paint

    def _paint_skin(self):
        """In centimetres from the middle of the face, unrolled."""
        face, colour = self.face, self._skin_colour
        panel = self._atlas.panel(128, 192, (0, 7, 11, -10), colour)
        warm_shadow = mix(shade(colour, 0.3), "#d9776e", 0.25)
        panel.gradient((1.0, warm_shadow, 0), (4.5, warm_shadow, 0.75))
        panel.glow("#f7707e", (4.9, -3.6), (2.5, 1.5), face.blush)
        panel.glow("#f07f80", (0, -6.5), (1.3, 0.6), face.blush * 0.5)
        panel.glow(warm_shadow, (0, -3.8), (0.8, 0.7), 0.4)
        panel.ellipse(mix(warm_shadow, "#b8604e", 0.45), (0, -4.1), (0.28 + 0.2 * face.jaw, 0.1))
        if face.has_freckles:
            for spot in ((2.4, -3.2), (3.3, -3.6), (4.1, -3.2), (4.7, -3.8), (3.6, -4.2)):
                panel.ellipse("#b9714a", spot, 0.13, 0.8)
        if face.has_wrinkles:
            for points in ([(2.6, -2.3), (4.0, -2.8), (5.6, -2.4)], [(1.4, -3.6), (2.3, -4.4), (2.7, -5.5)]):
                panel.line(shade(warm_shadow, 0.3), curve(points, 10), 0.12)
        return panel

    def _paint_iris(self):
        colour = self.face.iris
        dark, light = mix(shade(colour, 1), "#1c1228", 0.55), mix(colour, "#fffbe6", 0.55)
        panel = self._atlas.panel(96, 96, (-1, 1, 1, -1), dark)
        panel.ellipse(colour, (0, 0), (0.84, 0.88))
        panel.glow(light, (0, -0.55), (0.7, 0.42), 1)
        panel.gradient((-0.15, dark, 0), (0.7, dark, 0.95))
        panel.ellipse(dark, (0, 0.02), (0.36, 0.42))
        panel.ellipse("#ffffff", (0.38, 0.3), (0.29, 0.21))
        panel.ellipse("#ffffff", (-0.4, -0.4), (0.13, 0.09), 0.9)
        return panel

    def _paint_white(self):
        panel = self._atlas.panel(16, 48, (0, 0.7, 1, -0.7), "#ffffff")
        panel.gradient((0.1, "#c9c4dc", 0), (0.42, "#c9c4dc", 1))
        return panel

    def _paint_mouth(self):
        """From the upper lip at 0 to the lower at 1."""
        panel = self._atlas.panel(32, 64, (0, -0.3, 1, 1.3), "#8e3040")
        panel.ellipse("#ee8588", (0, 0.95), (0.95, 0.45))
        panel.band("#ffffff", 0.02, 0.17)
        lip = mix(shade(self._skin_colour, 0.8), "#6e2630", 0.75)
        panel.band(lip, -1, 0.04)
        panel.band(lip, 0.96, 2)
        return panel
