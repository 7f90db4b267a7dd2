"""The music: layered tracks, whose parts follow each other in any order, and pieces that loop as one clip.

The rows of content/Audio/BgmData.yaml must agree with TRACKS.
"""

from dataclasses import dataclass
from pathlib import Path

import numpy as np

from studio import signals
from studio.band import BEATS_PER_BAR, Instrument, Passage, Player, chords, drum, figure, melody, perform

TAIL_BARS = 1
INTRO_ID, OUTRO_ID, FIRST_PART_ID = 0, 1, 2
LAYER_LOUDNESS_DB = (-27, -30, -28)
PIECE_LOUDNESS_DB = -24
HALL_SECONDS, HALL_WET = 2.2, 0.4
QUALITY = 0
SHAKER, TAMBOURINE, LOW_CONGA = 70, 54, 64


@dataclass(frozen=True)
class Track:
    bpm: int
    #: The players of the core layer, of the base layer and of the lead layer.
    layers: tuple
    parts: tuple
    intro: Passage = None
    outro: Passage = None
    #: Its one part loops, with the tail folded onto its start.
    single_clip: bool = False


@dataclass(frozen=True)
class Piece:
    bpm: int
    players: tuple
    passage: Passage


HARBOUR = Track(
    bpm=96,
    layers=([Player(Instrument.GUITAR, figure("01232132", "F2"), 68, -0.15)],
            [Player(Instrument.BASS, figure("0..0..1.", "A1", 1.4), 78),
             Player(Instrument.SLOW_STRINGS, chords("x", "A3"), 50, 0.3)],
            [Player(Instrument.FLUTE, melody(), 72, 0.1)]),
    intro=Passage("D Gmaj7 D Asus Bm7 Gmaj7 Em7 A",
                  "r:2 A4 D5 | F#5:4 | r:2 A4 D5 | E5:4 | r:2 D5 F#5 | B5:2 A5 F#5 | G5:2 F#5 D5 | E5:3 r"),
    parts=(Passage("D A Bm G D Em G A",
                   "F#5:1.5 G5:.5 A5:2 | E5:1.5 F#5:.5 E5 C#5 | D5:1.5 E5:.5 F#5 B5 | B5 A5 G5:2 |"
                   "F#5:1.5 G5:.5 A5 D6 | B5:1.5 A5:.5 G5 E5 | D5 G5 F#5 D5 | E5:3 r"),
           Passage("Gmaj7 A F#m7 Bm Em7 F#m7 G A",
                   "r B4:.5 D5:.5 F#5:2 | E5 A5 E5:2 | r C#5:.5 E5:.5 A5:2 | F#5 B5 F#5:2 |"
                   "G5:1.5 F#5:.5 E5 D5 | C#5 E5 A5:2 | B5:1.5 A5:.5 G5 D5 | E5:2 C#5 r")),
    outro=Passage("D A Bm G Em7 A G D",
                  "F#5:1.5 G5:.5 A5:2 | E5:1.5 F#5:.5 E5 C#5 | D5:1.5 E5:.5 F#5 B5 | B5 A5 G5:2 |"
                  "G5:2 F#5 E5 | A5:2 C#5:2 | D5:2 B4 E5 | D5:4", final=True))

RIDDLE = Track(
    bpm=90,
    layers=([Player(Instrument.PIZZICATO, figure("0.1.3.12", "A2", 0.5), 66, -0.2),
             Player(Instrument.WARM_PAD, chords("x", "E3"), 40, 0.2)],
            [Player(Instrument.BASS, figure("0.....1.", "A1"), 74),
             Player(Instrument.CELESTA, figure("..4..3.2", "A3"), 62, 0.4)],
            [Player(Instrument.CLARINET, melody(), 66)]),
    parts=(Passage("Am Am Fmaj7 E Am Dm7 Fmaj7 E",
                   "r E4:.5 A4:.5 C5 B4 | A4:1.5 E4:.5 A4 r | r A4:.5 C5:.5 E5 C5 | B4:3 r |"
                   "r E4:.5 A4:.5 C5 E5 | F5:1.5 E5:.5 D5 A4 | C5:1.5 B4:.5 A4 C5 | B4:2 G#4 r"),
           Passage("Dm Am Bbmaj7 Am Dm7 Cmaj7 Esus E",
                   "F5:2 E5:.5 D5:.5 A4 | C5:2 r:2 | D5:2 C5:.5 Bb4:.5 F4 | A4:2 r:2 |"
                   "D4 F4 A4 C5 | B4:1.5 G4:.5 E5:2 | E5 B4 A4:2 | G#4:3 r")),
    outro=Passage("Am Fmaj7 Dm7 E Am Fmaj7 E Am",
                  "r E4:.5 A4:.5 C5 B4 | A4:3 r | r F4:.5 A4:.5 D5 C5 | B4:3 r | C5:2 E5:2 | A4:2 C5:2 |"
                  "B4:2 G#4:2 | A4:4", final=True))

FESTIVAL = Track(
    bpm=120,
    layers=([Player(Instrument.GUITAR, chords("..x...xx", "G3", 0.4), 62, -0.3),
             Player(Instrument.BASS, figure("0.1.", "A1", 0.9), 84)],
            [Player(Instrument.MARIMBA, figure("0.21.312", "E3", 0.5), 72, 0.35),
             Player(Instrument.DRUMS, drum("xxxxxxxx", SHAKER), 34),
             Player(Instrument.DRUMS, drum("...x", TAMBOURINE), 42),
             Player(Instrument.DRUMS, drum("x..x....", LOW_CONGA), 56)],
            [Player(Instrument.ACCORDION, melody(), 72, -0.1), Player(Instrument.GLOCKENSPIEL, melody(1), 40, 0.3)]),
    parts=(Passage("G C G D G C D G",
                   "D5:.5 B4:.5 G4:.5 B4:.5 D5 G5 | E5:.5 G5:.5 E5:.5 C5:.5 E5:2 | D5:.5 E5:.5 D5:.5 B4:.5 G4 B4 |"
                   "A4:.5 B4:.5 A4:.5 F#4:.5 A4:2 | D5:.5 B4:.5 G4:.5 B4:.5 D5 G5 | E5:.5 F#5:.5 G5:.5 A5:.5 G5 E5 |"
                   "F#5:.5 E5:.5 D5:.5 C5:.5 A4 F#4 | G4:3 r"),
           Passage("Em C G D Em C Am7 D",
                   "E5:1.5 F#5:.5 G5 B4 | C5:1.5 D5:.5 E5:2 | D5:1.5 C5:.5 B4 G4 | A4 D5 F#5:2 |"
                   "G5:1.5 F#5:.5 E5 B4 | C5 E5 G5:2 | A5:.5 G5:.5 E5:.5 C5:.5 A4 C5 | D5:3 r")),
    outro=Passage("G C G D C G D G",
                  "D5:.5 B4:.5 G4:.5 B4:.5 D5 G5 | E5:.5 G5:.5 E5:.5 C5:.5 E5:2 | D5:.5 E5:.5 D5:.5 B4:.5 G4 B4 |"
                  "A4:3 r | E5:2 G5:2 | D5:2 B4:2 | A4 D5 E5 F#5 | G5:4", final=True))

LETTERS = Track(
    bpm=75,
    layers=([Player(Instrument.PIANO, figure("01234321", "F2", 4), 50, -0.1)],
            [Player(Instrument.SLOW_STRINGS, chords("x", "G3"), 54, 0.25),
             Player(Instrument.CELLO, figure("0", "C2", 4), 48, -0.2)],
            [Player(Instrument.PIANO, melody(), 70, 0.1)]),
    parts=(Passage("F C Dm7 Am7 Bbmaj7 F Gm7 Csus",
                   "A5:2 G5 F5 | G5:3 C5 | F5:2 E5 D5 | E5:3 A4 | D5:1.5 F5:.5 A5:2 | C6:2 A5 F5 |"
                   "Bb5:1.5 A5:.5 G5 F5 | G5:4"),
           Passage("Dm Bbmaj7 F C Gm7 Am7 Bbmaj7 C",
                   "r D5:.5 E5:.5 F5 A5 | A5:1.5 G5:.5 F5:2 | r C5:.5 F5:.5 A5 C6 | C6:1.5 Bb5:.5 G5:2 |"
                   "Bb5:2 D6:2 | C6:2 E5:2 | F5 A5 G5 F5 | E5:2 G5:2")))

NIGHT_WATCH = Track(
    bpm=80,
    layers=([Player(Instrument.WARM_PAD, chords("x", "D3"), 56), Player(Instrument.HARP, figure("0..1..3.", "A2"), 58)],
            [Player(Instrument.CELLO, figure("0000", "C2", 0.6), 58, -0.25)],
            [Player(Instrument.VIBRAPHONE, melody(), 66, 0.2)]),
    parts=(Passage("Dm Dm Bbmaj7 Bbmaj7 Gm7 Gm7 Asus A",
                   "r:2 A4 D5 | E5 F5:3 | r:2 A4 D5 | F5 A5:3 | r:2 Bb5 A5 | G5 D5:3 | E5:2 D5:2 | C#5:4"),),
    single_clip=True)

KEEPSAKES = Track(
    bpm=100,
    layers=([Player(Instrument.ELECTRIC_PIANO, chords("x..x..x.", "G3", 0.95), 56, -0.15)],
            [Player(Instrument.BASS, figure("0..11..0", "A1", 1.2), 78),
             Player(Instrument.DRUMS, drum("x.xxx.xx", SHAKER), 34)],
            [Player(Instrument.VIBRAPHONE, melody(), 76, 0.2)]),
    parts=(Passage("Cmaj7 Am7 Dm7 G7 Em7 Am7 Fmaj7 G7",
                   "E5:1.5 G5:1.5 B5 | A5:1.5 E5:2.5 | F5:1.5 A5:1.5 C6 | B5:1.5 G5:2.5 | G5:1.5 B5:1.5 D6 |"
                   "C6:1.5 A5:1.5 E5 | F5 A5 G5 E5 | D5:3 r"),
           Passage("Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 G7",
                   "r:.5 A5:.5 G5:.5 A5:.5 C6:2 | r:.5 G5:.5 E5:.5 G5:.5 B5:2 | r:.5 F5:.5 D5:.5 F5:.5 A5 G5 | E5:3 r |"
                   "A5:1.5 C6:1.5 E6 | D6:1.5 B5:1.5 G5 | A5 F5 E5 D5 | G5:3 r")))

TRACKS = {0: HARBOUR, 1: RIDDLE, 2: FESTIVAL, 3: LETTERS, 4: NIGHT_WATCH, 6: KEEPSAKES}

LANTERN_SONG = Passage(
    "Eb Bb Cm7 Abmaj7 Eb Gm7 Abmaj7 Bb Cm Gm7 Abmaj7 Eb Fm7 Bb Abmaj7 Eb",
    "Bb4 Eb5 G5:2 | F5:1.5 Eb5:.5 D5 Bb4 | C5 Eb5 G5 Bb5 | G5:3 r | Bb4 Eb5 G5:2 | Bb5:1.5 G5:.5 F5 D5 |"
    "Eb5 C5 Eb5 G5 | F5:3 r | G5 C6 Bb5 G5 | Bb5:2 D5:2 | C5 Eb5 Ab5 G5 | G5:2 Bb4:2 | Ab4 C5 F5 Ab5 |"
    "G5:1.5 F5:.5 D5:2 | Eb5:2 C5 F5 | Eb5:4", final=True)

PIECES = {
    1: Piece(80, (Player(Instrument.HARP, figure("01234321", "G2", 3), 60, -0.3),
                  Player(Instrument.SLOW_STRINGS, chords("x", "G3"), 44, 0.3),
                  Player(Instrument.PIANO, melody(), 76)), LANTERN_SONG),
    2: Piece(72, (Player(Instrument.MUSIC_BOX, figure("0.1.3.1.", "G3"), 52, -0.2),
                  Player(Instrument.WARM_PAD, chords("x", "Eb3"), 36),
                  Player(Instrument.MUSIC_BOX, melody(), 78, 0.2)), LANTERN_SONG),
    3: Piece(90, (Player(Instrument.PIANO, figure("01234321", "F2", 4), 58, -0.2),
                  Player(Instrument.STRINGS, chords("x", "G3"), 52, 0.3),
                  Player(Instrument.CELLO, figure("0.1.", "C2"), 56, -0.3),
                  Player(Instrument.HORN, melody(-1), 58, 0.2),
                  Player(Instrument.FLUTE, melody(), 78)), LANTERN_SONG),
}


def record(players, passage, bpm, loop):
    """A clip of exactly the passage's bars if it loops, and with a tail in which it dies away if not."""
    bar_seconds = BEATS_PER_BAR * 60 / bpm
    sound = signals.reverberated(perform(players, passage, bpm), HALL_SECONDS, HALL_WET)
    if loop:
        return signals.looped(sound, signals.samples(passage.bars() * bar_seconds))
    clip = signals.fitted(sound, signals.samples((passage.bars() + TAIL_BARS) * bar_seconds))
    return signals.faded(clip, out_seconds=bar_seconds / 2)


def write_track(folder, track_id, track):
    passages = {INTRO_ID: track.intro, OUTRO_ID: track.outro, **dict(enumerate(track.parts, FIRST_PART_ID))}
    for layer, players in enumerate(track.layers):
        clips = {part_id: record(players, passage, track.bpm, track.single_clip)
                 for part_id, passage in passages.items() if passage}
        # One gain for the whole layer, so that its level does not jump between parts.
        level = signals.gain(LAYER_LOUDNESS_DB[layer]) / signals.loudness(np.concatenate(list(clips.values())))
        for part_id, clip in clips.items():
            signals.write_ogg(folder / f"{track_id:02}/{track_id:02}_{layer}_{part_id:02}.ogg", clip * level, QUALITY)


def generate(content_dir: Path):
    for track_id, track in TRACKS.items():
        write_track(content_dir / "Audio/BGM", track_id, track)
    for piece_id, piece in PIECES.items():
        clip = signals.at_loudness(record(piece.players, piece.passage, piece.bpm, loop=True), PIECE_LOUDNESS_DB)
        signals.write_ogg(content_dir / f"Audio/BgmSimple/{piece_id:04}.ogg", clip, QUALITY + 1)
