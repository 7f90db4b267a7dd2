"""Photographs the story's own stages: chapter pictures, save thumbnails and event pictures.

The game takes them itself. This lays a scenario of poses over the content and has `halvern-drive` play it, so the
driver must have been built; HALVERN_DRIVE names one that is not in build/release.
"""

import math
import os
import random
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

DEFAULT_DRIVER = Path(__file__).resolve().parents[2] / "build/release/bin/halvern-drive"
SCENARIO = 9999
SETTLE_SECONDS = 1.5
WINDOW = (1440, 810)
# Leaves out the buttons along the top of the window.
CROP = (80, 90, 1360, 810)
PICTURE_SIZE, THUMBNAIL_SIZE = (640, 360), (256, 144)

AVERIN, BELCOTE, ONDRY, DELPHY, EDRAVINE, FENNICK, GALLOWAY, HARRODE, ISHMORE, JOLVY = range(200, 1200, 100)
IDLE, WAVE, POINT, THINK, ARMS_CROSSED, HANDS_ON_HIPS, OFFER, CHEER = 100, 103, 104, 105, 109, 110, 111, 113
PLAIN, SMILE = 300, 301
LANTERN, LETTER, BOOK, MUSIC_BOX = 0, 1, 3, 4
PAPER, FOLD, INK, JAM, STAMP = "#f6ecd6", "#dccba6", "#3d3650", "#b8324a", "#4f7fc9"


@dataclass(frozen=True)
class Figure:
    """Stands `angle` degrees to the right of the camera, and faces it."""

    chara: int
    angle: float
    motion: int = IDLE
    face: int = SMILE
    prop: int | None = None
    distance: float = 4.6

    def rows(self):
        yield f"CharaTransform,{self.chara} 1 1 0 0 0 3 2,{self.angle} {self.distance} 0 {180 + 1.5 * self.angle} 0"
        yield f"CharaOn,0 {self.chara},0"
        yield f"CharaLootAt,{self.chara} 100 0"
        yield f"CharaMotion,{self.chara} {self.motion} 0 1"
        yield f"CharaFace,{self.chara} {self.face} 0 1"
        if self.prop is not None:
            yield f"SceneProp,1 {self.prop} 7 31 0 {self.chara} 1 0,0 0 0 0 0 0 0 0.8 0.8 0.8"


@dataclass(frozen=True)
class Shot:
    scene: int
    figures: tuple[Figure, ...] = ()
    pitch_and_yaw: tuple[float, float] = (0, 0)
    retouch: Callable[[Image.Image], Image.Image] = lambda picture: picture

    def rows(self):
        yield f"Scene,{self.scene}"
        yield "FadeIn,1,0 0 0 1 0 0 0 0 0.1"
        for figure in self.figures:
            yield from figure.rows()


def in_fog_and_rain(picture):
    picture = Image.blend(picture, Image.new("RGB", picture.size, "#39445f"), 0.3)
    pen, dice = ImageDraw.Draw(picture, "RGBA"), random.Random(7)
    for _ in range(260):
        x, y = dice.uniform(0, picture.width + 40), dice.uniform(-60, picture.height)
        pen.line([(x, y), (x - 18, y + 60)], fill="#c8d4f038", width=2)
    return picture


def with_one_light(picture):
    """Somebody too far off to be known, between the stones."""
    x, y = 668, 300
    glow = Image.new("L", picture.size)
    ImageDraw.Draw(glow).ellipse([x - 90, y - 90, x + 90, y + 90], fill=230)
    picture = Image.composite(Image.new("RGB", picture.size, "#ffd990"), ImageEnhance.Brightness(picture).enhance(0.55),
                              glow.filter(ImageFilter.GaussianBlur(55)))
    pen, shadow = ImageDraw.Draw(picture), "#141a30"
    pen.ellipse([x - 53, y + 6, x - 27, y + 34], fill=shadow)
    pen.polygon([(x - 53, y + 36), (x - 27, y + 36), (x - 22, y + 92), (x - 58, y + 92)], fill=shadow)
    pen.line([(x - 49, y + 135), (x - 46, y + 88), (x - 34, y + 88), (x - 29, y + 135)], fill=shadow, width=10)
    pen.line([(x - 31, y + 42), (x - 19, y + 14), (x - 8, y - 22)], fill=shadow, width=8, joint="curve")
    pen.ellipse([x - 12, y - 17, x + 14, y + 15], fill="#fffbe8")
    return in_fog_and_rain(picture)


def with_no_light(picture):
    return in_fog_and_rain(ImageEnhance.Brightness(picture).enhance(0.4))


def handwriting(pen, dice, x, y, length, size, colour=INK):
    """Loops that read as a written line, in no language in particular."""
    end = x + length
    while x < end - 2 * size:
        heights = [dice.choice((0.5, 0.5, 0.6, 1.3)) for _ in range(min(dice.randint(3, 6), int((end - x) / size)))]
        turns = [step / 12 for step in range(12 * len(heights))]
        pen.line([(x + size * (turn + 0.3 * math.sin(turn * math.tau)),
                   y - size * heights[int(turn)] * (1 - math.cos(turn * math.tau)) * 0.8) for turn in turns],
                 fill=colour, width=max(2, size // 5), joint="curve")
        x += size * (len(heights) + 1)


def paper_before(picture, box, draw):
    """A sheet with a nibbled corner, held before the picture."""
    sheet = Image.new("RGBA", picture.size, PAPER + "00")
    pen = ImageDraw.Draw(sheet)
    pen.rounded_rectangle(box, 8, fill=PAPER, outline=FOLD, width=5)
    draw(pen, random.Random(42))
    for left, up in ((0, 58), (20, 28), (52, 2), (0, 0)):
        x, y = box[2] - left, box[3] - up
        pen.ellipse([x - 28, y - 28, x + 28, y + 28], fill=PAPER + "00")
    sheet = sheet.rotate(3, Image.BICUBIC)
    picture = picture.filter(ImageFilter.GaussianBlur(10))
    picture.paste(sheet, mask=sheet)
    return picture


def with_envelope(picture):
    def draw(pen, dice):
        pen.rectangle([880, 140, 990, 270], fill=STAMP, outline="white", width=8)
        pen.ellipse([910, 175, 960, 240], fill="#f2a64b")
        pen.ellipse([810, 190, 930, 310], outline="#8a8296", width=4)
        handwriting(pen, dice, 340, 410, 560, 20)
        handwriting(pen, dice, 440, 490, 440, 20)

    return paper_before(picture, (250, 100, 1030, 620), draw)


def with_open_letter(picture):
    def draw(pen, dice):
        handwriting(pen, dice, 320, 130, 240, 14)
        handwriting(pen, dice, 320, 180, 640, 14)
        handwriting(pen, dice, 320, 230, 460, 14)
        for name in range(41):
            x, y = 315 + name % 5 * 104 + dice.uniform(-6, 6), 305 + name // 5 * 40 + dice.uniform(-5, 5)
            handwriting(pen, dice, x, y, 84, dice.randint(8, 11), dice.choice((INK, INK, STAMP, "#6b4a32")))
        pen.ellipse([872, 470, 942, 545], fill=JAM)
        for degrees, reach in ((-165, 62), (-122, 76), (-96, 82), (-70, 78), (-44, 66)):
            way = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
            x, y = 907 + way[0] * reach, 507 + way[1] * reach
            pen.line([(907 + way[0] * 30, 507 + way[1] * 30), (x, y)], fill=JAM, width=15)
            pen.ellipse([x - 8, y - 8, x + 8, y + 8], fill=JAM)

    return paper_before(picture, (270, 55, 1010, 670), draw)


def portrait(scene, *figures):
    return Shot(scene, figures, (2, 0))


THUMBNAIL_SCENES = {"Quay": 10, "Bakery": 14, "Square": 9, "Festival": 25, "LanternShop": 15, "Library": 48, "Inn": 32,
                    "Lighthouse": 44, "Headland": 19, "Office": 12, "ClockShop": 21, "Parlour": 37, "Park": 20,
                    "Lane": 26, "Rooftop": 50, "Stones": 64}

CHAPTERS = {
    "First1": portrait(10, Figure(AVERIN, -16, OFFER, prop=LETTER)),
    "First2": portrait(9, Figure(DELPHY, -16, POINT), Figure(JOLVY, 16, THINK, PLAIN)),
    "First3": portrait(48, Figure(EDRAVINE, -16, ARMS_CROSSED, PLAIN), Figure(ISHMORE, 16, THINK)),
    "First4": portrait(11, Figure(ONDRY, -12, face=PLAIN)),
    "Second1": portrait(41, Figure(BELCOTE, -14, WAVE)),
    "Second2": portrait(8, Figure(FENNICK, 12, HANDS_ON_HIPS)),
    "Second3": portrait(20, Figure(DELPHY, -18, HANDS_ON_HIPS), Figure(EDRAVINE, 18, ARMS_CROSSED, PLAIN)),
    "Second4": portrait(26, Figure(JOLVY, 10, WAVE)),
    "Second5": Shot(64),
    "Galloway": portrait(12, Figure(GALLOWAY, 14, ARMS_CROSSED, PLAIN)),
    "Ishmore": portrait(21, Figure(ISHMORE, -16, OFFER, prop=MUSIC_BOX)),
    "Harrode": portrait(15, Figure(HARRODE, 14, OFFER, prop=LANTERN)),
    "Edravine": portrait(37, Figure(EDRAVINE, -16, OFFER, PLAIN, BOOK)),
    "Delphy": portrait(33, Figure(DELPHY, 14, CHEER)),
}

EVENTS = {
    "0001": Shot(10, retouch=with_envelope),
    "0002": Shot(79, retouch=with_one_light),
    "0003": Shot(63, pitch_and_yaw=(-14, 16), retouch=with_no_light),
    "0004": Shot(64, retouch=with_open_letter),
}


def write(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(f"{line}\n" for line in lines))


def photograph(shot, content_dir):
    rows = ["SetPlayerChara,200", "NoAnimationLimit", *shot.rows(), "WaitInput"]
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        write(folder / f"content/Tables/SequenceData{SCENARIO:05}.csv",
              ["Version,7", "CommandType,DataInt,DataFloat,DataString,Note", *rows])
        write(folder / f"content/Tables/ScenarioData{SCENARIO:05}.csv", ["Chara,TextJp,TextEg,TextChS,TextChT,Voice"])
        write(folder / "content/Assets/Brannock/Data/SequenceCameraTransforms.asset.yaml",
              ["type: SequenceCameraTransforms",
               f"Transforms: [{{SequenceIndex: {SCENARIO}, Line: 3, Rotation: {list(shot.pitch_and_yaw)}}}]"])
        write(folder / "script", [f"start {SCENARIO}", f"wait-log SequenceIndex: {SCENARIO}, line: {len(rows) - 1}",
                                  f"wait {SETTLE_SECONDS}", "screenshot shot.png"])
        subprocess.run([os.environ.get("HALVERN_DRIVE", DEFAULT_DRIVER), "--content", content_dir.resolve(),
                        "--content", "content", "--data-dir", "data", "--size", "{}x{}".format(*WINDOW), "script"],
                       cwd=folder, check=True, stdout=subprocess.DEVNULL)
        return shot.retouch(Image.open(folder / "shot.png").convert("RGB").crop(CROP))


def generate(content_dir):
    thumbnails = {name: Shot(scene, pitch_and_yaw=(-4, 0)) for name, scene in THUMBNAIL_SCENES.items()}
    for folder, shots, size in (("Thumbnails", thumbnails, THUMBNAIL_SIZE), ("Chapters", CHAPTERS, PICTURE_SIZE),
                                ("Event", EVENTS, PICTURE_SIZE)):
        for name, shot in shots.items():
            path = content_dir / "Textures" / folder / f"{name}.png"
            path.parent.mkdir(parents=True, exist_ok=True)
            picture = photograph(shot, content_dir).resize(size, Image.LANCZOS)
            picture.quantize(palette=picture.quantize(kmeans=2)).save(path, optimize=True)
