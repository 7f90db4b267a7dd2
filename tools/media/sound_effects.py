"""The interface's sounds, the effects that scenarios play by id, and the ambient loops. All are synthesised."""

import random
from pathlib import Path

import numpy as np

from studio.band import hertz
from studio.signals import (at_loudest, at_loudness, at_peak, band, faded, fitted, glide, limited, looped, noise,
                            reverberated, samples, sequence, struck, times, write_ogg)

# Scenarios play their effects at a fifth of full volume, so these are stored loud: this is their loudest moment.
EFFECT_LOUDNESS_DB = -12
AMBIENT_LOUDNESS_DB = -30
LOOP_SECONDS = 8
LOOP_OVERLAP_SECONDS = 1

# The partials of things that ring: (frequency ratio, level).
GLASS = ((1, 1), (2, 0.18), (4.02, 0.08))
WOOD = ((1, 1), (2.4, 0.4), (3.9, 0.2))
BRONZE = ((0.5, 0.6), (1, 1), (1.19, 0.6), (1.5, 0.3), (2, 0.7), (2.66, 0.3), (4.1, 0.15))
METAL = ((1, 1), (1.47, 0.6), (2.32, 0.5), (3.1, 0.3))


def ring(frequency, seconds, partials):
    """Higher partials die sooner."""
    return sequence(*((0, level * struck(glide(seconds / max(ratio, 1) ** 0.7, frequency * ratio)))
                      for ratio, level in partials))


def chime(notes, step=0.06, seconds=0.6, partials=GLASS):
    return sequence(*((index * step, ring(hertz(note), seconds, partials)) for index, note in enumerate(notes.split())))


def burst(seconds, low_hz, high_hz, seed=0):
    return struck(at_peak(band(noise(seconds, seed), low_hz, high_hz), 0))


def swell(seconds, low_hz, high_hz, seed=0):
    return faded(at_peak(band(noise(seconds, seed), low_hz, high_hz), 0), seconds * 0.4, seconds * 0.6)


def knock(frequency, seconds=0.18, seed=0):
    return sequence((0, ring(frequency, seconds, WOOD)), (0, 0.5 * burst(0.05, frequency * 2, 3500, seed)))


def scatter(count, seconds, make):
    """`make(index)` at random moments and levels."""
    chance = random.Random(count)
    return sequence(*((chance.uniform(0, seconds), chance.uniform(0.3, 1) * make(index)) for index in range(count)))


def steps(count, interval, frequency):
    def step(index):
        heel = knock(frequency * (1 + 0.08 * (index % 2)), 0.12, index)
        return sequence((0, heel), (0.05, 0.3 * burst(0.14, 500, 4000, index)))
    return sequence(*((index * interval, step(index)) for index in range(count)))


def latch():
    return sequence((0, 0.5 * ring(1900, 0.06, METAL)), (0.07, 0.7 * ring(1300, 0.1, METAL)), (0.07, 0.5 * knock(260)))


def creak():
    return faded(band(glide(0.7, 70, 110, 95, 150, harmonics=[1] * 24), 500, 1800), 0.15, 0.3) / 25


def cry(seconds, *pitches):
    return faded(glide(seconds, *pitches, harmonics=(0.5, 1, 0.6, 0.3, 0.1)), 0.02, seconds / 2)


def gull():
    return sequence((0, cry(0.5, 800, 1150, 1050, 900, 760)),
                    *((0.65 + 0.27 * index, 0.8 ** index * cry(0.2, 850, 1080, 780)) for index in range(3)))


def horn():
    return faded(sum(glide(2.2, pitch, harmonics=(1, 0.8, 0.7, 0.4, 0.3, 0.15)) for pitch in (110, 138.6)), 0.15, 0.5)


def firework():
    return sequence((0, 0.08 * faded(glide(0.9, 900, 1700, 2100), 0.1, 0.5)), (1.05, burst(1.8, 40, 500)),
                    (1.4, 0.25 * scatter(50, 1.2, lambda index: burst(0.03, 1500, 7000, index))))


def splash():
    bubbles = scatter(14, 0.6, lambda index: struck(glide(0.09, 350 + 60 * index, 700 + 90 * index)))
    return sequence((0, struck(glide(0.2, 220, 90))), (0.02, burst(1.2, 500, 6000)), (0.15, 0.2 * bubbles))


def heartbeat():
    beat = struck(glide(0.35, 85, 45, harmonics=(1, 0.4)), 0.012)
    return fitted(sequence((0, beat), (0.26, 0.7 * beat)), samples(0.9))


def wash(low_hz, high_hz, swells, depth, seed):
    """Noise that rises and falls `swells` times, and loops."""
    seconds = LOOP_SECONDS + LOOP_OVERLAP_SECONDS
    edges = np.sqrt(faded(np.ones(samples(seconds)), LOOP_OVERLAP_SECONDS, LOOP_OVERLAP_SECONDS))
    steady = looped(at_peak(band(noise(seconds, seed), low_hz, high_hz), 0) * edges, samples(LOOP_SECONDS))
    return steady * (1 - depth * np.sin(np.pi * swells * times(LOOP_SECONDS) / LOOP_SECONDS + seed) ** 2)


def waves(seed=0):
    return wash(80, 600, 2, 0.7, seed) + 0.35 * wash(700, 4000, 2, 0.9, seed + 3)


def wind(seed=0):
    return wash(250, 420, 1, 0.7, seed) + 0.6 * wash(600, 760, 3, 0.9, seed + 1)


def rain(seed=0):
    drops = scatter(160 + seed, LOOP_SECONDS, lambda index: burst(0.02, 1500, 5000, index))
    return 0.5 * wash(600, 6000, 1, 0.15, seed) + 0.5 * looped(drops, samples(LOOP_SECONDS))


def shimmer(seed=0):
    """A slowly breathing chord. Whole cycles of every tone fit the loop."""
    time = times(LOOP_SECONDS)
    return sum(np.sin(2 * np.pi * round(hertz(note)) * time) / (index + 1)
               * np.sin(np.pi * time / 4 + index + seed) ** 2
               for index, note in enumerate(("Eb3", "Bb3", "F4", "G4", "Eb5")))


def typing():
    keys = sequence(*((index * 0.075, knock(900 + 70 * (index * 3 % 5), 0.04, index)) for index in range(8)))
    return looped(keys, samples(0.6))


def in_room(signal):
    return faded(reverberated(signal, 0.6, 0.2), out_seconds=0.1)


def outdoors(signal):
    return faded(reverberated(signal, 1.8, 0.35), out_seconds=0.3)


def interface_sounds():
    """By name: the sound and its peak in decibels."""
    return {
        "Message_Next": (in_room(chime("A5", seconds=0.16, partials=WOOD)), -20),
        "Message_Log": (swell(0.13, 1500, 6000), -22),
        "Selection_Show": (in_room(chime("D5 A5 E6", 0.08, 0.9)), -15),
        "Selection_Select": (in_room(chime("E6", seconds=0.18)), -21),
        "Selection_Decide": (in_room(chime("A5 D6 F#6 A6", 0.05, 0.9)), -13),
        "Selection_Cancel": (in_room(chime("A5 E5", 0.07, 0.35)), -16),
        "Menu_Open": (in_room(chime("D5 F#5 A5", 0.045, 0.5)), -15),
        "Menu_Close": (in_room(chime("A5 F#5 D5", 0.045, 0.4)), -16),
        "Menu_Select": (in_room(chime("D6", seconds=0.1, partials=WOOD)), -21),
        "Menu_Decide": (in_room(chime("A5 D6", 0.06, 0.45)), -15),
        "Menu_Confirm": (in_room(chime("D5 A5 D6 F#6", 0.06, 0.9)), -13),
        "Menu_Cancel": (in_room(chime("F#5 D5", 0.06, 0.3)), -16),
        "Menu_Error": (in_room(chime("D4 C#4", 0.11, 0.25, WOOD)), -13),
        "Message_TypeLoop": (typing(), -27),
        "Message_TypeEnd": (in_room(chime("D7", seconds=0.4)), -27),
        "Message_TypeNext": (outdoors(chime("Bb5 Eb6", 0.05, 0.5)), -21),
    }


def effects():
    return {
        1: in_room(sequence((0, latch()), (0.2, creak()))),
        2: in_room(sequence((0, knock(85, 0.45)), (0.03, 0.6 * latch()))),
        3: in_room(sequence(*((0.19 * index, knock(170, seed=index)) for index in range(3)))),
        4: in_room(scatter(6, 0.45, lambda index: ring(2100 + 520 * (index % 2), 0.9, METAL))),
        5: outdoors(sequence((0, ring(330, 4.5, BRONZE)), (1.5, ring(330, 4.5, BRONZE)))),
        6: steps(5, 0.52, 210),
        7: outdoors(horn()),
        8: outdoors(gull()),
        9: steps(5, 0.55, 115),
        11: scatter(9, 0.55, lambda index: swell(0.1 + 0.02 * index, 1500, 8000, index)),
        12: outdoors(chime("D5 A5 D6 E6 A6", 0.07, 1.6)),
        13: sequence((0, swell(0.14, 2000, 8000)), (0.12, burst(0.9, 900, 6000)), (0.15, 0.5 * swell(1.0, 100, 600))),
        14: waves(),
        15: wind(),
        16: fitted(sequence((0, knock(1250, 0.05)), (1, knock(980, 0.05))), samples(2)),
        17: in_room(chime("Bb5 Eb6 G6 G6 F6 Eb6 D6 Bb5 C6 Eb6 G6 Bb6 G6", 0.38, 1.8)),
        18: outdoors(firework()),
        19: splash(),
        20: heartbeat(),
        21: sequence(*((0.17 * index, faded(glide(0.11, 2600, 3500, 2900), 0.02, 0.05)) for index in range(3))),
        22: steps(9, 0.24, 240),
        23: outdoors(faded(scatter(320, 3.2, lambda index: burst(0.05, 600 + index, 3200, index)), 0.3, 1.6)),
        24: rain(),
        25: outdoors(chime("A2 E3 Bb3 F4", 0.02, 2.6)),
        26: in_room(sequence((0, 0.3 * swell(0.2, 2500, 7000)), (0.3, latch()))),
        27: in_room(sequence((0, ring(2700, 0.35, METAL)), (0.12, 0.5 * ring(3150, 0.3, METAL)))),
    }


# Scenarios play these by their ids among the simple music.
AMBIENT_LOOPS = {101: shimmer, 102: waves, 103: wind, 104: rain}


def generate(content_dir: Path):
    audio = content_dir / "Audio"
    for name, (sound, peak_db) in interface_sounds().items():
        write_ogg(audio / f"System/{name}.ogg", at_peak(sound, peak_db))
    for effect_id, sound in effects().items():
        write_ogg(audio / f"SE/{effect_id:04}.ogg", limited(at_loudest(sound, EFFECT_LOUDNESS_DB)), quality=1)
    for ambient_id, make in AMBIENT_LOOPS.items():
        both_ears = np.column_stack([make(0), make(6)])
        write_ogg(audio / f"BgmSimple/{ambient_id:04}.ogg", at_loudness(both_ears, AMBIENT_LOUDNESS_DB), quality=0)
