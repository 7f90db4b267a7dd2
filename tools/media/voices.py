"""Speaks every voiced line of the scenario tables with Flite, and derives the speakers' lip movements.

A line is voiced when its row in Tables/ScenarioData*.csv names a voice. Recordings that no row names are removed.
"""

import csv
import re
import subprocess
import tempfile
import unicodedata
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage, signal as dsp
from scipy.io import wavfile

from studio import signals

LOUDNESS_DB = -19
CEILING = 0.85
STORED_RATE = 22050
MONOLOGUE_IDS = (0, 100)
BACKGROUND_IDS = range(2000, 10200)
UNNAMED_OFFSET = 10000
PAIR_OFFSET = 100000
LIP_STEP_SECONDS = 0.05
#: The phones that shape the mouth each way. M, B, P and pauses close it; other consonants leave it ajar.
VOWELS = {"mouthA": "aa ae ah ax ay aw", "mouthI": "iy ih y", "mouthU": "uw uh w er r", "mouthE": "eh ey",
          "mouthO": "ao ow oy"}
CLOSED_PHONES = ("pau", "m", "b", "p")
AJAR = ("mouthI", 0.35)


@dataclass(frozen=True)
class Speaker:
    flite_voice: str
    pitch_hz: int
    #: Above 1 the speaker sounds smaller, below 1 larger.
    timbre: float
    pace: float
    #: How far the pitch moves, as a share of it.
    liveliness: float = 0.13


CAST = {
    200: Speaker("awb", 128, 1.04, 1.0),
    300: Speaker("slt", 200, 1.03, 1.03),
    400: Speaker("slt", 222, 1.10, 0.88, 0.08),
    500: Speaker("slt", 250, 1.13, 1.10, 0.17),
    600: Speaker("slt", 160, 0.95, 0.96, 0.10),
    700: Speaker("awb", 205, 1.24, 1.08, 0.18),
    800: Speaker("rms", 84, 0.91, 0.95),
    900: Speaker("slt", 180, 0.98, 1.04, 0.19),
    1000: Speaker("rms", 108, 1.03, 0.98),
    1100: Speaker("slt", 300, 1.25, 1.0, 0.16),
}
TOWNSFOLK = (Speaker("awb", 110, 0.96, 1.0), Speaker("slt", 190, 1.0, 1.0), Speaker("rms", 100, 1.0, 1.05))


@dataclass(frozen=True)
class Line:
    #: As the story knows the speaker once named, and a pair by the one who leads it.
    chara: int
    text: str

    def folder(self):
        return "Mob" if self.chara in BACKGROUND_IDS else str(self.chara // 10 * 10)

    def speaker(self):
        return CAST.get(self.chara // 100 * 100, TOWNSFOLK[self.chara % len(TOWNSFOLK)])


def named(chara):
    if chara > PAIR_OFFSET:
        return chara - PAIR_OFFSET
    return chara - UNNAMED_OFFSET if chara >= BACKGROUND_IDS.stop else chara


def speakable(text):
    plain = re.sub(r"<[^>]*>", "", text).replace("\\n", " ").replace("’", "'")
    plain = re.sub(r"\s*(—|–|…|\.\.\.)\s*", ", ", plain).strip(", ")
    return unicodedata.normalize("NFKD", plain).encode("ascii", "ignore").decode()


def read_lines(tables):
    """The voiced lines by voice name."""
    lines = {}
    for table in sorted(tables.glob("ScenarioData*.csv")):
        with table.open(encoding="utf-8-sig", newline="") as file:
            for row in csv.DictReader(file):
                name = (row["Voice"] or "").strip()
                if not name or int(row["Chara"]) in MONOLOGUE_IDS:
                    continue
                line = Line(named(int(row["Chara"])), speakable(row["TextEg"]))
                if not re.fullmatch(r"\w+", name) or lines.setdefault(name, line) != line:
                    raise ValueError(f"{table}: the voice name '{name}' is malformed or belongs to another line")
    return lines


def speak(line):
    """The recording, and its phones with the second at which each ends."""
    speaker = line.speaker()
    # Flite speaks slower and lower by the timbre; playing that back faster restores both and moves only the formants.
    pitch = speaker.pitch_hz / speaker.timbre
    settings = {"int_f0_target_mean": pitch, "int_f0_target_stddev": pitch * speaker.liveliness,
                "duration_stretch": speaker.timbre / speaker.pace}
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value:.3f}")]
    text = line.text if re.search(r"\w", line.text) else "hm"
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        timing = subprocess.run(["flite", "-voice", speaker.flite_voice, *options, "-psdur", "-t", text, "-o", file.name],
                                check=True, capture_output=True, text=True).stdout
        rate, recording = wavfile.read(file.name)
    sound = dsp.resample_poly(recording.astype(float), signals.RATE, round(rate * speaker.timbre))
    sound = signals.at_loudness(signals.band(sound, 70, 9000), LOUDNESS_DB)
    phones = [(phone, float(end) / speaker.timbre) for phone, end in re.findall(r"(\w+):([\d.]+)", timing)]
    return signals.faded(CEILING * np.tanh(sound / CEILING), 0.01, 0.05), phones


def lip_curves(sound, phones):
    """Weights from 0 to 100 for each mouth shape: the phone picks the shape, and the loudness opens it."""
    step = signals.samples(LIP_STEP_SECONDS)
    levels = np.sqrt(ndimage.uniform_filter1d(sound ** 2, step)[::step].clip(0))
    openings = np.sqrt(np.clip(levels / np.percentile(levels, 90), 0, 1))
    curves = {shape: np.zeros(len(levels)) for shape in VOWELS}
    for index, opening in enumerate(openings):
        phone = next((phone for phone, end in phones if end > index * LIP_STEP_SECONDS), "pau")
        if phone not in CLOSED_PHONES:
            shape, share = next(((shape, 1) for shape, vowels in VOWELS.items() if phone in vowels.split()), AJAR)
            curves[shape][index] = 100 * share * opening
    return {shape: [*np.rint(np.convolve(curve, (0.2, 0.6, 0.2), "same")).astype(int), 0]
            for shape, curve in curves.items()}


def write_lip_sync(path, curves_by_name):
    text = "# Generated by tools/media/voices.py.\nclips:" + ("\n" if curves_by_name else " {}\n")
    for name, curves in sorted(curves_by_name.items()):
        text += f"  {name}_lipSync:\n    curves:\n      face:\n"
        for shape, weights in curves.items():
            text += f"        shape.{shape}: {{every: {LIP_STEP_SECONDS}, values: {' '.join(map(str, weights))}}}\n"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def generate(content_dir: Path):
    lines = read_lines(content_dir / "Tables")
    paths = {name: content_dir / f"Audio/Voice/{line.folder()}/{name}.ogg" for name, line in lines.items()}
    for stale in set(content_dir.glob("Audio/Voice/*/*.ogg")) - set(paths.values()):
        stale.unlink()

    def record(name):
        sound, phones = speak(lines[name])
        signals.write_ogg(paths[name], sound, quality=0, rate=STORED_RATE)
        return lip_curves(sound, phones)

    with ThreadPoolExecutor(4) as pool:
        curves = dict(zip(lines, pool.map(record, lines)))
    for chara in CAST:
        write_lip_sync(content_dir / f"LipSync/{chara}.yaml",
                       {name: curves[name] for name, line in lines.items() if line.chara == chara})
