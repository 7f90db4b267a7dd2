"""Making, shaping and storing sound. A signal is a float array of samples, or of (left, right) pairs, at RATE."""

import subprocess
from pathlib import Path

import numpy as np
from scipy import signal as dsp

RATE = 48000
SILENCE_DB = -60
#: Leaves room for the overshoot of lossy encoding.
CEILING = 0.8
MOMENT_SECONDS = 0.05
BIT_EXACT = ["-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1"]


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def noise(seconds, seed=0):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def band(signal, low_hz, high_hz):
    return dsp.sosfilt(dsp.butter(2, [low_hz, high_hz], "bandpass", fs=RATE, output="sos"), signal, axis=0)


def shaped(signal, envelope):
    return (signal.T * envelope).T


def faded(signal, in_seconds=0.0, out_seconds=0.0):
    index = np.arange(len(signal))
    rise = np.clip((index + 1) / max(samples(in_seconds), 1), 0, 1)
    fall = np.clip(index[::-1] / max(samples(out_seconds), 1), 0, 1) if out_seconds else 1
    return shaped(signal, np.sin(rise * fall * np.pi / 2) ** 2)


def struck(signal, attack_seconds=0.002):
    """Rises at once and dies away over its length."""
    return faded(shaped(signal, gain(np.linspace(0, SILENCE_DB, len(signal)))), attack_seconds)


def glide(seconds, *hertz, harmonics=(1,)):
    """A tone that passes evenly through the given frequencies."""
    frequency = np.interp(times(seconds), np.linspace(0, seconds, len(hertz)), hertz)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(phase * (index + 1)) for index, level in enumerate(harmonics))


def sequence(*cues):
    """Mixes (start seconds, signal) pairs, all mono or all stereo."""
    length = max(samples(start) + len(signal) for start, signal in cues)
    mix = np.zeros((length, *cues[0][1].shape[1:]))
    for start, signal in cues:
        mix[samples(start):samples(start) + len(signal)] += signal
    return mix


def stereo(signal):
    return signal if signal.ndim == 2 else np.column_stack([signal, signal])


def fitted(signal, length):
    """Cut or padded with silence to `length` samples."""
    result = np.zeros((length, *signal.shape[1:]))
    result[:len(signal)] = signal[:length]
    return result


def looped(signal, length):
    """Folds whatever follows `length` samples back onto the start, so that the result repeats without a seam."""
    return sum(fitted(signal[start:], length) for start in range(0, len(signal), length))


def reverberated(signal, decay_seconds, wet):
    """In stereo, as heard in a soft hall. Longer by the decay."""
    dry = stereo(signal)
    hall = struck(band(np.column_stack([noise(decay_seconds, side) for side in (1, 2)]), 150, 4500), 0.025)
    echo = dsp.fftconvolve(dry, hall / np.sqrt(np.sum(hall ** 2, axis=0)), axes=0)
    return fitted(dry, len(echo)) + wet * echo


def _powers(signal):
    moments = np.array_split(signal, max(len(signal) // samples(MOMENT_SECONDS), 1))
    return np.array([np.mean(moment ** 2) for moment in moments])


def loudness(signal):
    """The root mean square of what is not silence."""
    powers = _powers(signal)
    return np.sqrt(np.mean(powers[powers > powers.max() * 0.003]))


def limited(signal):
    return CEILING * np.tanh(signal / CEILING)


def at_loudest(signal, decibels):
    return signal * gain(decibels) / np.sqrt(_powers(signal).max())


def at_loudness(signal, decibels):
    return signal * gain(decibels) / loudness(signal)


def at_peak(signal, decibels):
    return signal * gain(decibels) / np.max(np.abs(signal))


def raw_input(signal):
    """The options with which ffmpeg reads the signal's 32-bit floats."""
    return ["-f", "f32le", "-ar", str(RATE), "-ac", str(signal.ndim)]


def write_ogg(path: Path, signal, quality=2, rate=RATE):
    if np.max(np.abs(signal)) > 1:
        raise ValueError(f"{path} would clip")
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", *raw_input(signal), "-i", "-", "-ar", str(rate),
                    "-c:a", "libvorbis", "-q:a", str(quality), *BIT_EXACT, path],
                   input=signal.astype("<f4").tobytes(), check=True)
