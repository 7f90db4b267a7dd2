"""The two logo videos of the splash screen and the opening cut-scene, drawn with Cairo."""

import math
import random
import subprocess
import tempfile
from pathlib import Path

import cairo

from sound_effects import chime, outdoors, swell, waves
from studio import signals
from studio.band import Instrument, Passage, Player, chords, figure, melody, perform

WIDTH, HEIGHT = 960, 540
FRAMES_PER_SECOND = 30
LOGO_SECONDS = 2.4
OPENING_SECONDS = 10
HORIZON = 370
TYPEFACE = "Noto Serif CJK JP"
IVORY, REED, AMBER, NIGHT = (0.96, 0.94, 0.88), (0.56, 0.78, 0.62), (1.0, 0.72, 0.33), (0.04, 0.04, 0.11)


def ease(time, start, end):
    share = min(max((time - start) / (end - start), 0), 1)
    return share * share * (3 - 2 * share)


def write(context, text, baseline, size, spacing, alpha):
    """Centred and letter-spaced. Drawn as outlines, so that it can move by less than a pixel."""
    context.select_font_face(TYPEFACE)
    context.set_font_size(size)
    advances = [context.text_extents(letter).x_advance + spacing for letter in text]
    x = (WIDTH - sum(advances) + spacing) / 2
    for letter, advance in zip(text, advances):
        context.move_to(x, baseline)
        context.text_path(letter)
        x += advance
    context.set_source_rgba(*IVORY, alpha)
    context.fill()


def glow(context, x, y, radius, colour, alpha):
    light = cairo.RadialGradient(x, y, 0, x, y, radius)
    for stop, share in ((0, 1), (0.25, 0.45), (0.6, 0.1), (1, 0)):
        light.add_color_stop_rgba(stop, *colour, alpha * share)
    context.set_source(light)
    context.arc(x, y, radius, 0, math.tau)
    context.fill()


def stroke(context, colour, width, alpha=1.0):
    context.set_source_rgba(*colour, alpha)
    context.set_line_width(width)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.stroke()


def draw_fenwold(context, time):
    """Three reeds grow in a ring above still water."""
    x, y, radius = WIDTH / 2, 215, 80
    context.arc(x, y, radius, math.pi / 2, math.pi / 2 + math.tau * ease(time, 0, 0.9))
    stroke(context, REED, 3.5)
    for index, (offset, height, lean) in enumerate(((-24, 66, -12), (0, 92, 3), (24, 54, 14))):
        growth = ease(time, 0.15 + 0.12 * index, 0.8 + 0.12 * index)
        tip_x, tip_y = x + offset + lean * growth + 2 * math.sin(2 * time + index), y + 38 - height * growth
        context.move_to(x + offset, y + 38)
        context.curve_to(x + offset, y + 30, x + offset, tip_y + 20, tip_x, tip_y)
        stroke(context, REED, 3, growth)
        context.move_to(tip_x, tip_y)
        context.rel_line_to(-lean * 0.35, 15)
        stroke(context, IVORY, 8, growth)
    for depth, half_width in ((40, 50), (52, 30), (63, 12)):
        context.move_to(x - half_width * ease(time, 0.1, 1), y + depth)
        context.line_to(x + half_width * ease(time, 0.1, 1), y + depth)
        stroke(context, REED, 2.5, 0.7)
    write(context, "FENWOLD", 375, 50, 12, ease(time, 0.4, 1.1))


def draw_corbelle(context, time):
    """A bell swings under an arch of stepped stones."""
    x, top = WIDTH / 2, 135
    for row in range(6):
        for side in (-1, 1):
            context.rectangle(x + side * (0, 27, 50, 68, 80, 84)[row] - 19, top + row * 26, 38, 20)
        context.set_source_rgba(*IVORY, 0.9 * ease(time, 0.07 * (5 - row), 0.07 * (5 - row) + 0.3))
        context.fill()
    lit = ease(time, 0.4, 0.8)
    glow(context, x, top + 112, 90, AMBER, 0.3 * lit)
    context.save()
    context.translate(x, top + 74)
    context.rotate(0.3 * math.sin(7 * time) * math.exp(-1.1 * time))
    context.move_to(-32, 60)
    context.curve_to(-14, 42, -28, 4, 0, 4)
    context.curve_to(28, 4, 14, 42, 32, 60)
    context.close_path()
    for knob_y, knob_radius in ((0, 4), (68, 6)):
        context.new_sub_path()
        context.arc(0, knob_y, knob_radius, 0, math.tau)
    context.set_source_rgba(*AMBER, lit)
    context.fill()
    context.restore()
    write(context, "Corbelle", 370, 58, 4, ease(time, 0.5, 1.1))


def draw_dusk(context, time):
    sky = cairo.LinearGradient(0, 0, 0, HEIGHT)
    shore = HORIZON / HEIGHT
    for stop, colour in ((0, (0.07, 0.08, 0.24)), (0.35, (0.27, 0.19, 0.42)), (0.56, (0.72, 0.38, 0.45)),
                         (shore, (0.99, 0.66, 0.42)), (shore + 0.002, (0.45, 0.28, 0.38)), (1, (0.05, 0.07, 0.18))):
        sky.add_color_stop_rgb(stop, *colour)
    context.set_source(sky)
    context.paint()
    context.set_source_rgba(*NIGHT, 0.4 * time / OPENING_SECONDS)
    context.paint()
    chance = random.Random(1)
    for _ in range(70):
        twinkle = 0.7 + 0.3 * math.sin(2 * time + chance.uniform(0, math.tau))
        glow(context, chance.uniform(0, WIDTH), chance.uniform(0, 210), 3, IVORY, twinkle * ease(time, 0, 7))
    for _ in range(90):
        depth = chance.random() ** 1.6
        context.move_to(chance.gauss(WIDTH * 0.58, 190) + 9 * math.sin(time + 40 * depth), HORIZON + 4 + 150 * depth)
        context.rel_line_to(14 + 50 * depth, 0)
        stroke(context, AMBER, 1 + depth, 0.2 * (1 - depth))


def draw_town(context):
    chance = random.Random(2)
    context.set_source_rgb(*NIGHT)
    context.move_to(0, HORIZON - 70)
    context.curve_to(150, HORIZON - 60, 260, HORIZON - 5, 420, HORIZON + 3)
    context.line_to(0, HORIZON + 14)
    context.move_to(760, HORIZON + 4)
    context.curve_to(820, HORIZON - 22, 900, HORIZON - 20, WIDTH, HORIZON - 14)
    context.line_to(WIDTH, HORIZON + 9)
    context.fill()
    # Left edge, width and eaves of each house, and last of the lighthouse.
    houses = [(x, chance.uniform(20, 30), HORIZON - 88 + x * 0.2 + chance.uniform(-9, 9)) for x in range(-5, 350, 25)]
    for x, width, eaves in [*houses, (858, 16, HORIZON - 92)]:
        context.move_to(x - 2, HORIZON)
        for corner in ((x, eaves), (x + width / 2, eaves - 13), (x + width, eaves), (x + width + 2, HORIZON)):
            context.line_to(*corner)
        context.set_source_rgb(*NIGHT)
        context.fill()
        context.rectangle(x + width / 2 - 2, eaves + chance.uniform(3, 12), 4, 6)
        context.set_source_rgba(*AMBER, chance.uniform(0.4, 1))
        context.fill()
    glow(context, 866, HORIZON - 84, 34, IVORY, 0.8)


def draw_lanterns(context, time):
    chance = random.Random(3)
    for nearness in sorted(chance.random() ** 2.5 for _ in range(64)):
        size, age = 2 + 9 * nearness, time + chance.uniform(-4, 12)
        x = chance.uniform(-40, WIDTH - 40) + age * (4 + 8 * nearness) + size * math.sin(0.7 * age)
        y = HORIZON - 8 + 130 * nearness - age * (13 + 24 * nearness)
        alpha = ease(age, 0, 1.5) * (0.88 + 0.12 * math.sin(5 * age))
        glow(context, x, y, size * 5, AMBER, 0.5 * alpha)
        context.move_to(x - 0.55 * size, y + size)
        context.curve_to(x - 1.6 * size, y - 1.7 * size, x + 1.6 * size, y - 1.7 * size, x + 0.55 * size, y + size)
        context.set_source_rgba(*AMBER, alpha)
        context.fill()
        glow(context, x, y + 0.5 * size, size * 1.2, IVORY, alpha)


def draw_opening(context, time):
    draw_dusk(context, time)
    draw_town(context)
    draw_lanterns(context, time)
    write(context, "Halvern", 225, 104, 8 + 0.8 * time, ease(time, 3.5, 6))


def opening_sound():
    players = (Player(Instrument.HARP, figure("01234321", "G2", 3), 60, -0.3),
               Player(Instrument.SLOW_STRINGS, chords("x", "G3"), 50, 0.3), Player(Instrument.CELESTA, melody(), 80))
    passage = Passage("Abmaj7 Bb Eb", "r C5 Eb5 G5 | F5:1.5 Eb5:.5 D5 Bb4 | Eb5:4", final=True)
    music = signals.at_loudness(signals.reverberated(perform(players, passage, 96), 2.2, 0.4), -23)
    sea = signals.stereo(signals.at_loudness(signals.faded(waves(), 1, 3), -37))
    return signals.sequence((0, sea), (0.5, music))


def write_video(path, seconds, fade_seconds, draw, sound):
    """`draw(context, time)` paints on black. Picture and sound fade in and out."""
    sound = signals.faded(signals.fitted(sound, signals.samples(seconds)), 0.01, fade_seconds)
    frames = round(seconds * FRAMES_PER_SECOND)
    last_time = (frames - 1) / FRAMES_PER_SECOND
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile() as sound_file:
        sound.astype("<f4").tofile(sound_file.name)
        command = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgr0", "-s", f"{WIDTH}x{HEIGHT}",
                   "-r", str(FRAMES_PER_SECOND), "-i", "-", *signals.raw_input(sound), "-i", sound_file.name,
                   "-c:v", "libvpx-vp9", "-pix_fmt", "yuv420p", "-crf", "24", "-b:v", "0", "-g", "60",
                   "-cpu-used", "3", "-threads", "1", "-c:a", "libvorbis", "-q:a", "2", *signals.BIT_EXACT, path]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for frame in range(frames):
                time = frame / FRAMES_PER_SECOND
                context = cairo.Context(surface)
                context.paint()
                draw(context, time)
                brightness = ease(time, 0, fade_seconds) - ease(time, last_time - fade_seconds, last_time)
                context.set_source_rgba(0, 0, 0, 1 - brightness)
                context.paint()
                surface.flush()
                encoder.stdin.write(surface.get_data())
    if encoder.returncode != 0:
        raise subprocess.CalledProcessError(encoder.returncode, command)


def generate(content_dir: Path):
    reeds = outdoors(signals.sequence((0, 0.25 * swell(1.2, 900, 4000)), (0.3, chime("G4 D5 A5", 0.16, 2.4))))
    bell = outdoors(signals.sequence((0.5, chime("Bb4 Eb5", 0.42, 3.0))))
    folder = content_dir / "Video"
    write_video(folder / "FenwoldLogo.webm", LOGO_SECONDS, 0.35, draw_fenwold, signals.at_peak(reeds, -12))
    write_video(folder / "CorbelleLogo.webm", LOGO_SECONDS, 0.35, draw_corbelle, signals.at_peak(bell, -12))
    write_video(folder / "Opening.webm", OPENING_SECONDS, 1.2, draw_opening, opening_sound())
