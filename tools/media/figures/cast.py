"""The ten people of the harbour town."""

from . import wardrobe as wear
from .face import Face
from .figure import SPINE_CM, Person
from .hair import Hair
from .skeleton import Build

WHITE = "#fbf7f0"


def averin(figure):
    hair = Hair(figure)
    hair.locks((-50, -29, -8, 14, 34, 53), (0.006, 0.024, 0.0, 0.026, 0.018, 0.004),
               (0.044, 0.044, 0.04, 0.044, 0.044, 0.04),
               swept=(-22, -20, -14, 8, 16, 16), bulge=0.007)
    hair.pairs((72, 98), (-0.044, -0.002), 0.05, flare=(-0.008, 0.016), bulge=0.005, swept=(-6, 10))
    hair.pairs((124, 146, 169), (-0.05, -0.066, -0.074), 0.058, flare=(-0.004, -0.01, -0.018), bulge=0.002)
    hair.locks((-140, -82, 84, 135, 180), (0.03, 0.05, 0.055, 0.025, 0.02), 0.066, flare=0.022, root=4, lift=0.011,
               swept=14)
    hair.tuft([(0, 0.135, -0.03), (0.008, 0.168, -0.035), (0.036, 0.178, -0.03)], 0.02)
    wear.shirt(figure, WHITE, buttons="#cfd4e0")
    wear.trousers(figure, "#b7a487")
    wear.belt(figure, "#5a3d2e", 101, 3, buckle=wear.GOLD)
    wear.jacket(figure, "#3f63a8", gap=4.2, buttons=wear.GOLD, button_x=6.5)
    wear.skirt(figure, "#3f63a8", 0.86, 0.016, arc=(22, 180), lift=0.006)
    wear.lapels(figure, "#32508c", 1.12, 0.04)
    wear.collar(figure, WHITE)
    wear.sleeves(figure, "#3f63a8", "long", "#32508c", 5)
    wear.satchel(figure, "#a8683c")
    figure.gloves = "#a8683c"
    wear.socks(figure, "#55607a", 20)
    wear.shoes(figure, "#6b4632", has_feet=True)


def belcote(figure):
    hair = Hair(figure, tips="#d98a4e")
    hair.locks((-48, -27, -6, 15, 46), (0.012, 0.022, 0.008, 0.024, 0.012), (0.044, 0.044, 0.042, 0.04, 0.048),
               swept=(-26, -26, -24, -14, 16), bulge=0.008)
    hair.pairs(68, -0.098, 0.044, flare=-0.02, bulge=0.004)
    hair.pairs((98, 128, 162), (0.0, -0.04, -0.055), 0.07, flare=(-0.004, -0.016, -0.024), swept=(-10, -10, 0))
    hair.tail("Back", [(0, 0.095, -0.085), (0.012, 0.105, -0.165), (0.03, -0.04, -0.19), (0.04, -0.25, -0.16)], 0.052,
              strays=[(0.06, 0.06, 0), (-0.07, 0.04, 0.01)])
    wear.hair_bow(figure, "#fff1d0", 180, 42, 0.092)
    wear.shirt(figure, "#f08a4b")
    wear.bib(figure, WHITE)
    wear.belt(figure, WHITE)
    wear.sleeves(figure, "#f08a4b", "puff", WHITE, 2.4)
    wear.skirt(figure, "#f08a4b", 0.5, 0.11, pleats=0.009, border="#fff1d0")
    apron = wear.skirt(figure, WHITE, 0.6, 0.1, arc=(0, 56), lift=0.012, border="#f3c89a", border_cm=(2, 3))
    apron.line("#d9a877", [(-2, 88), (7, 88), (6, 78), (-2, 77)], 0.5)
    wear.collar(figure, WHITE, 0.018, 0.03, 8)
    wear.chest_bow(figure, "#4f9a72", size=0.036)
    wear.back_bow(figure, WHITE)
    wear.socks(figure, WHITE, 24)
    wear.shoes(figure, "#8a5236", shaft=0.18)
    wear.mascot(figure)


def ondry(figure):
    hair = Hair(figure, tips="#8fd3d6")
    hair.locks((-45, -24, 0, 24, 45), (0.008, 0.02, -0.004, 0.02, 0.008), (0.044, 0.042, 0.038, 0.042, 0.044),
               swept=(-8, -6, 5, 6, 8), bulge=0.007)
    hair.pairs((66, 88), (-0.125, -0.1), (0.04, 0.056), flare=(-0.012, 0.004), bulge=0.006, swept=(6, 0))
    hair.pairs((114, 140, 167), (-0.14, -0.44, -0.5), (0.066, 0.085, 0.085), flare=(0.014, 0.05, 0.03),
               bulge=(0.006, 0.03, 0.024))
    wear.hair_flower(figure, "#5fb4d6", -56, 62)
    wear.shirt(figure, "#f4f8fa")
    wear.belt(figure, "#6fbcc6", 107, 5)
    wear.sleeves(figure, "#f4f8fa", "bell", "#8fd3d6", 4)
    wear.skirt(figure, "#f4f8fa", 0.3, 0.12, pleats=0.012, border="#8fd3d6", border_cm=(3, 9))
    wear.cape(figure, "#4f9fb0", "#f4f8fa")
    wear.chest_bow(figure, "#f4f8fa", 1.305, 0.036, 1.6)
    wear.shoes(figure, "#6fbcc6")


def delphy(figure):
    hair = Hair(figure, tips="#ffc9c0")
    hair.locks((-47, -25, -2, 22, 46), (0.012, 0.024, 0.012, 0.026, 0.012), 0.046, swept=(-10, -8, -8, 10, 12),
               bulge=0.01)
    hair.pairs(68, -0.075, 0.038, flare=-0.016, bulge=0.009)
    hair.pairs((100, 132, 164), (0.0, -0.04, -0.055), 0.07, flare=(-0.004, -0.016, -0.024))
    for side, sign in (("Left", -1), ("Right", 1)):
        hair.tail(side, [(0.08 * sign, 0.1, -0.03), (0.155 * sign, 0.08, -0.045), (0.175 * sign, -0.07, -0.05),
                         (0.16 * sign, -0.25, -0.07)], 0.044, strays=[(0.065 * sign, 0.07, 0.01)])
        wear.hair_bow(figure, "#39508f", 78 * sign, 50, 0.045)
    hair.tuft([(0, 0.135, 0.02), (-0.01, 0.18, 0.03), (-0.05, 0.175, 0.035)], 0.015)
    wear.shirt(figure, WHITE, 124)
    wear.belt(figure, "#39508f", 103, 6)
    wear.sleeves(figure, WHITE, "puff", "#39508f", 2.4)
    wear.skirt(figure, "#39508f", 0.66, 0.085, pleats=0.011, border=WHITE, border_cm=(2.5, 4))
    wear.sailor_collar(figure, "#39508f", WHITE)
    wear.chest_bow(figure, "#f2568c", 1.222, 0.055)
    wear.socks(figure, WHITE, 56, "#f27ba6")
    wear.shoes(figure, "#d9527f")


def edravine(figure):
    hair = Hair(figure, tips="#6a4f9e")
    hair.locks((-44, -22, 0, 22, 44), (0.02, 0.025, 0.023, 0.025, 0.02), 0.044, blunt=0.72, bulge=0.006)
    hair.pairs((66, 88), (-0.1, -0.105), (0.042, 0.056), blunt=0.75, flare=(-0.006, 0), bulge=0.003)
    hair.pairs((114, 141, 167), (-0.14, -0.4, -0.42), (0.066, 0.08, 0.08), blunt=0.6, flare=(0.004, 0.016, 0.012),
               bulge=0.014)
    wear.headband(figure, "#c9b3f0")
    wear.shirt(figure, "#f6f0fa", 135, buttons="#8a68c4")
    wear.jacket(figure, "#5f4596", closes_at=114, buttons=wear.GOLD, button_x=2.6, trim="#8a68c4")
    wear.sleeves(figure, "#f6f0fa", "bishop", "#5f4596", 4.2)
    wear.skirt(figure, "#5f4596", 0.28, 0.09, pleats=0.009, border="#c9b3f0", border_cm=(4, 5.5))
    wear.collar(figure, "#f6f0fa", 0.04, 0.014, 8)
    wear.chest_bow(figure, "#b03a5b", 1.298, 0.036, 1.7)
    wear.socks(figure, "#3d3550", 90)
    wear.shoes(figure, "#33283c", shaft=0.17, has_feet=True)


def fennick(figure):
    hair = Hair(figure)
    hair.locks((-50, -27, -4, 20, 46), (0.018, 0.036, 0.02, 0.038, 0.022), 0.046, swept=(-14, -12, 10, 14, 16),
               flare=0.012, root=40)
    hair.pairs((72, 96), (-0.03, 0.004), 0.05, flare=(0.002, 0.036), root=45)
    hair.pairs((120, 144, 168), (-0.03, -0.05, -0.06), 0.058, flare=(0.03, 0.018, 0.004), root=45)
    wear.peaked_cap(figure, "#5c9a4a", "#e9dfc8", "#3f7038", is_soft=True)
    wear.shirt(figure, WHITE)
    wear.stripes(figure, "#6f9bc9")
    wear.trousers(figure, "#8a6242", "shorts")
    wear.jacket(figure, "#6bb356", gap=4.5, hem=99, buttons=wear.GOLD, button_x=6.5)
    wear.sleeves(figure, WHITE, "short", "#6f9bc9", 2.5)
    wear.scarf(figure, "#e2543f", 0.014)
    wear.chest_bow(figure, "#e2543f", 1.3, 0.028, 1.9)
    wear.socks(figure, "#e9dfc8", 28, "#6bb356")
    wear.shoes(figure, "#6b4632", shaft=0.16)


def galloway(figure):
    hair = Hair(figure)
    hair.locks((-52, -26, 40), (0.04, 0.052, 0.046), 0.05, swept=(-14, -20, 18), root=45)
    hair.pairs((74, 100), (-0.025, 0.004), 0.05, flare=(-0.004, 0.01), root=50)
    hair.pairs((124, 146, 169), (-0.045, -0.06, -0.066), 0.058, flare=(0, -0.006, -0.012), root=50)
    hair.beard()
    wear.peaked_cap(figure, WHITE, "#335d6e", "#1f2c36", wear.GOLD)
    wear.shirt(figure, "#e9dfc8", 136)
    wear.trousers(figure, "#3a414d")
    wear.jacket(figure, "#335d6e", closes_at=119, buttons=wear.GOLD, button_x=4.5)
    wear.skirt(figure, "#335d6e", 0.55, 0.05, arc=(4, 180), lift=0.006)
    wear.lapels(figure, "#26495a", 1.17, border=wear.GOLD)
    wear.scarf(figure, "#e9dfc8", 0.016)
    wear.sleeves(figure, "#335d6e", "long", wear.GOLD, 3)
    wear.shoes(figure, "#2c2a30")


def harrode(figure):
    hair = Hair(figure, tips="#e8703f")
    hair.locks((-50, -22, 2, 26, 48), (0.0, 0.03, 0.012, 0.018, -0.004), (0.046, 0.04, 0.044, 0.046, 0.046),
               swept=(-14, 4, 24, 28, 26), bulge=0.008)
    hair.pairs((70, 94), (-0.085, -0.075), (0.044, 0.056), flare=(-0.008, 0.024), bulge=0.008)
    hair.pairs((119, 143, 168), (-0.085, -0.09, -0.095), 0.062, flare=(0.028, 0.018, 0.008), bulge=0.004)
    wear.headband(figure, WHITE, 0.011, -24)
    wear.hair_bow(figure, WHITE, 62, 62, 0.042, roll=25)
    wear.shirt(figure, "#2f3550", 127)
    wear.trousers(figure, "#2f3550", "cropped")
    wear.jacket(figure, "#d9453f", closes_at=108, trim="#fbf0dc", trim_width=3)
    figure.trunk.ellipse("#fbf0dc", (SPINE_CM, 120), 6.5)
    figure.trunk.ellipse("#d9453f", (SPINE_CM, 120), (3.4, 4.6))
    wear.belt(figure, "#f2c14e", 106, 6)
    tails = wear.skirt(figure, "#d9453f", 0.77, 0.03, arc=(5, 180), lift=0.006)
    for x in range(5, 64, 6):
        tails.ellipse("#fbf0dc", (x, 77), (3, 5))
    wear.sleeves(figure, "#d9453f", "wide", "#fbf0dc", 3)
    wear.socks(figure, WHITE, 14)
    wear.shoes(figure, "#2f3550", sole="#c9a26a")


def ishmore(figure):
    hair = Hair(figure)
    hair.locks((-58, -38, -14, 34, 56), (-0.02, 0.006, 0.024, 0.022, -0.012), (0.044, 0.048, 0.044, 0.044, 0.046),
               swept=(-34, -36, -26, 18, 24), bulge=0.011)
    hair.pairs(73, -0.07, 0.036, flare=-0.012, bulge=0.005)
    hair.pairs((104, 138, 168), (-0.004, -0.055, -0.07), 0.07, flare=(-0.002, -0.018, -0.024), swept=(14, 16, 8))
    hair.tail("Back", [(0, -0.045, -0.08), (0, -0.1, -0.112), (0, -0.2, -0.122), (0.01, -0.32, -0.118)], 0.027)
    wear.glasses(figure, "#7a5a2c")
    wear.shirt(figure, WHITE, 135, buttons="#d8cdb8")
    wear.trousers(figure, "#57504e")
    wear.jacket(figure, "#b58a3c", closes_at=117, hem=97, buttons="#5a3d2e")
    figure.trunk.line("#6e5020", [(6, 106), (11.5, 106.5)], 0.7)
    wear.collar(figure, WHITE, 0.036, 0.016, 10)
    wear.chest_bow(figure, "#3f6b5a", 1.303, 0.034, 0)
    wear.sleeves(figure, WHITE, "rolled", "#ebe3d4", 4.5)
    wear.socks(figure, "#3f6b5a", 20)
    wear.shoes(figure, "#4d3326", has_feet=True)


def jolvy(figure):
    hair = Hair(figure)
    hair.locks((-46, -23, 0, 23, 46), (0.022, 0.036, 0.032, 0.036, 0.022), 0.046, blunt=0.35, bulge=0.008)
    hair.pairs((69, 93), -0.07, (0.044, 0.058), flare=-0.014, bulge=0.012, blunt=0.25)
    hair.pairs((118, 143, 168), -0.076, 0.062, flare=-0.018, bulge=0.012, blunt=0.25)
    for sign in (-1, 1):
        hair.bun((0.085 * sign, 0.128, -0.015), 0.042)
    wear.hair_flower(figure, WHITE, 50, 66)
    wear.shirt(figure, "#f7cf3e", 135)
    wear.jacket(figure, "#f7cf3e", closes_at=128, buttons="#4f8fc9")
    wear.sleeves(figure, "#f7cf3e", "bell", "#fff0b0", 4)
    coat = wear.skirt(figure, "#f7cf3e", 0.6, 0.1, border="#fff0b0", border_cm=(0.5, 4))
    coat.line("#a8802f", [(0, 110), (0, 50)], 0.4)
    coat.line("#a8802f", [(8, 88), (17, 88), (16.5, 78), (8.5, 78), (8, 88)], 0.5)
    wear.hood(figure, "#f7cf3e")
    wear.socks(figure, WHITE, 40, "#4f8fc9")
    wear.shoes(figure, "#4f8fc9", shaft=0.32, sole="#fbf7f0")


MAN = {"shoulders": 0.15, "waist": 0.118, "hips": 0.14, "bust": 0.004, "girth": 1.1}

CAST = (
    Person(200, "#4f7fc9", Build(5.35, 1.11, **MAN), "#fbdcc4",
           Face("#4a86d6", 0.029, lash=0.0038, brow=0.0042, jaw=0.5, blush=0.15), "#54403c", averin),
    Person(300, "#f08a4b", Build(5.1, 1.14), "#ffe2cc", Face("#4fa86a", 0.037), "#a85c38", belcote),
    Person(400, "#8fd3d6", Build(4.85, 1.18, 0.124, bust=0.012, girth=0.95), "#ffeadf",
           Face("#3fb4cc", 0.036, eye_tilt=-0.002, blush=0.35, smile=0.0008), "#dfe4f0", ondry),
    Person(500, "#f27ba6", Build(4.95, 1.17, 0.126, bust=0.02), "#ffe2d0",
           Face("#e0903a", 0.041, blush=0.55, smile=0.0045), "#f58fb0", delphy),
    Person(600, "#8a68c4", Build(5.25, 1.11, waist=0.092), "#ffe8da",
           Face("#a45fd0", 0.032, eye_tilt=0.0022, lash=0.006, blush=0.3, smile=0.0008), "#38304f", edravine),
    Person(700, "#6bb356", Build(4.7, 1.24, 0.134, 0.112, 0.134, 0.0, 1.02), "#fad2b0",
           Face("#5fa83f", 0.035, eye_tilt=0.0015, lash=0.0036, brow=0.0042, blush=0.3, smile=0.004, has_freckles=True),
           "#e07f35", fennick),
    Person(800, "#3f6f80", Build(5.7, 1.1, 0.174, 0.158, 0.165, 0.012, 1.32), "#eec3a0",
           Face("#56808f", 0.019, 0.04, lash=0.0034, brow=0.0075, jaw=1, blush=0.15, smile=0, has_wrinkles=True),
           "#c4c6cc", galloway),
    Person(900, "#d9453f", Build(5.3, 1.12, 0.136, 0.102, 0.15, 0.03, 1.05), "#d9a078",
           Face("#e0a62e", 0.032, eye_tilt=0.0025, brow=0.0038, blush=0.25, smile=0.0044), "#a82f35", harrode),
    Person(1000, "#c9a24a", Build(5.5, 1.08, **MAN | {"waist": 0.11, "girth": 1.04}), "#fde0cb",
           Face("#5f9a8a", 0.026, eye_tilt=-0.0016, lash=0.0036, brow=0.0036, jaw=0.45, blush=0.12), "#e3c078",
           ishmore),
    Person(1100, "#f2c93b", Build(4.15, 1.48, 0.128, 0.118, 0.138, 0.0, 1.1), "#ffe2cc",
           Face("#9a5f3a", 0.043, 0.047, blush=0.65, smile=0.004), "#4f9a92", jolvy),
)
