"""A notation for short pieces and the players that perform it, through FluidSynth and the Fluid R3 sound font.

Everything is in common time. Chords are written one to a bar: "D Bm7 Gmaj7 Asus". A melody is bars of notes with their
lengths in beats, one beat where none is given: "F#5:1.5 G5:.5 A5 r | E5:4"; r is a rest.
"""

import random
import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

import numpy as np

from .signals import RATE, band

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BEATS_PER_BAR = 4
TICKS_PER_BEAT = 480
RELEASE_BEATS = 4
DRUM_CHANNEL = 9
AUDIBLE_HZ = (30, 18000)
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
               "maj7": (0, 4, 7, 11)}


class Instrument(IntEnum):
    """General MIDI programs."""
    PIANO, ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 4, 8, 9, 10, 11, 12
    ACCORDION, GUITAR, BASS, CELLO, PIZZICATO, HARP, STRINGS, SLOW_STRINGS = 21, 24, 32, 42, 45, 46, 48, 49
    HORN, OBOE, CLARINET, FLUTE, WARM_PAD, DRUMS = 60, 68, 71, 73, 89, -1


@dataclass(frozen=True)
class Note:
    beat: float
    beats: float
    key: int


@dataclass(frozen=True)
class Passage:
    chords: str
    melody: str = ""
    #: Its last bar is one held chord.
    final: bool = False

    def bars(self):
        return len(self.chords.split())

    def harmony(self):
        """For each bar: its first beat, the chord's root (0 is C) and its intervals, and whether it is held."""
        for bar, name in enumerate(self.chords.split()):
            letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
            root = STEPS[letter] + ACCIDENTALS[accidental]
            yield bar * BEATS_PER_BAR, root, CHORD_KINDS[kind], self.final and bar == self.bars() - 1


def key(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return STEPS[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def hertz(name):
    return 440 * 2 ** ((key(name) - key("A4")) / 12)


def _from(lowest, step):
    return key(lowest) + (step - key(lowest)) % 12


def melody(octaves=0):
    """Plays the passage's tune."""
    def play(passage):
        for bar, text in enumerate(passage.melody.split("|")):
            beat = bar * BEATS_PER_BAR
            for word in text.split():
                name, _, length = word.partition(":")
                beats = float(length or 1)
                if name != "r":
                    yield Note(beat, beats * 0.97, key(name) + 12 * octaves)
                beat += beats
            if text.strip() and beat != (bar + 1) * BEATS_PER_BAR:
                raise ValueError(f"the bar '{text}' does not have {BEATS_PER_BAR} beats")
    return play


def figure(pattern, lowest, ring=2.0):
    """Picks each chord in even steps: 0 is its root, 1 to 4 climb an open voicing, and a dot rests."""
    def play(passage):
        for start, root, intervals, held in passage.harmony():
            voicing = (0, 7, intervals[3] if len(intervals) > 3 else 12, 12 + intervals[1], 19)
            for index, mark in enumerate(pattern):
                beat = index * BEATS_PER_BAR / len(pattern)
                if mark != "." and not (held and beat >= 2):
                    beats = BEATS_PER_BAR - beat if held else min(ring, BEATS_PER_BAR - beat)
                    yield Note(start + beat, beats, _from(lowest, root) + voicing[int(mark)])
    return play


def chords(pattern, lowest, ring=BEATS_PER_BAR):
    """Strikes each chord, voiced within one octave, on every x of the pattern."""
    def play(passage):
        for start, root, intervals, held in passage.harmony():
            for index, mark in enumerate("x" if held else pattern):
                if mark == "x":
                    for interval in intervals:
                        yield Note(start + index * BEATS_PER_BAR / len(pattern), BEATS_PER_BAR if held else ring,
                                   _from(lowest, root + interval))
    return play


def drum(pattern, drum_key):
    def play(passage):
        for start, _, _, held in passage.harmony():
            for index, mark in enumerate(pattern[:1] if held else pattern):
                if mark == "x":
                    yield Note(start + index * BEATS_PER_BAR / len(pattern), 0.2, drum_key)
    return play


@dataclass(frozen=True)
class Player:
    instrument: Instrument
    #: One of melody(), figure(), chords() and drum().
    part: object
    velocity: int = 70
    #: From -1, left, to 1.
    pan: float = 0.0


def _events(players, passage):
    touch = random.Random(passage.chords)
    for index, player in enumerate(players):
        channel = DRUM_CHANNEL if player.instrument == Instrument.DRUMS else index
        yield 0, bytes([0xC0 | channel, max(player.instrument, 0)])
        yield 0, bytes([0xB0 | channel, 10, round(64 + 63 * player.pan)])
        for note in player.part(passage):
            stress = 6 if note.beat % BEATS_PER_BAR == 0 else 0 if note.beat % 1 == 0 else -5
            velocity = player.velocity + stress + touch.randint(-4, 4)
            yield round(note.beat * TICKS_PER_BEAT) + 1, bytes([0x90 | channel, note.key, velocity])
            yield round((note.beat + note.beats) * TICKS_PER_BEAT), bytes([0x80 | channel, note.key, 0])


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(0x80 | number & 0x7F)
    return bytes(reversed(groups))


def _midi_file(players, passage, bpm):
    tempo = 0, b"\xff\x51\x03" + round(60e6 / bpm).to_bytes(3, "big")
    end = (passage.bars() * BEATS_PER_BAR + RELEASE_BEATS) * TICKS_PER_BEAT, b"\xff\x2f\x00"
    track, now = b"", 0
    for tick, message in sorted([tempo, *_events(players, passage), end], key=lambda event: event[0]):
        track += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def perform(players, passage, bpm):
    """The passage as the players sound in a dry room, in stereo, with the release of its last notes."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "passage.mid"), Path(folder, "passage.raw")
        midi.write_bytes(_midi_file(players, passage, bpm))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-T", "raw", "-O", "float", "-E", "little", "-F", raw, SOUND_FONT, midi],
                       check=True, capture_output=True)
        sound = np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)
    # The sound font's pad swings far off centre.
    has_pad = any(player.instrument == Instrument.WARM_PAD for player in players)
    return band(sound, *AUDIBLE_HZ) if has_pad else sound
