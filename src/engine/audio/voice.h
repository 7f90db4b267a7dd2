#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/base/math.h"

namespace Engine {

class AudioClip;
class Fields;

/// The mix is stereo at this many frames a second.
inline constexpr int MIX_RATE = 48000;
inline constexpr int MIX_CHANNELS = 2;

/// A moment on the audio clock: the number of frames mixed before it.
using MixTime = std::int64_t;
inline constexpr MixTime NEVER = std::numeric_limits<MixTime>::max();

/// The moment nearest to a time in seconds.
MixTime ToMixTime(double seconds);

/// The colour and reach of a sound. Gains are factors from 0 to 1.
struct Tone {
    float gain = 1.0f;
    /// Gain below 250 Hz and above 5 kHz.
    float lows = 1.0f;
    float highs = 1.0f;
    /// How much of the sound goes to the bus's reverb.
    float reverb = 0.0f;
    /// A placed sound is at full volume up to this distance (about three metres) and fades beyond it by `rollOff`:
    /// 0 not at all, 1 as in open air.
    float nearDistance = 10.0f;
    float rollOff = 0.6f;

    void Describe(Fields& fields);
    bool operator==(const Tone&) const = default;
};

/// The room in which the bus sounds. The default is the neutral bus, which adds nothing.
struct Reverb {
    float gain = 0.0f;
    /// Gain of the reverberation above 5 kHz.
    float highs = 0.6f;
    float decaySeconds = 1.5f;
    /// The time before the first reflections.
    float delaySeconds = 0.01f;
    /// 0 gives single echoes, 1 a smooth wash.
    float diffusion = 1.0f;

    void Describe(Fields& fields);
    bool operator==(const Reverb&) const = default;
};

/// One sounding of a clip, laid out on the audio clock. Where it stands at any moment follows from these values alone,
/// so nobody has to ask the audio thread.
struct Voice {
    // Fixed once the voice is handed to the mixer.
    std::shared_ptr<const AudioClip> clip;
    int firstSample = 0;
    bool loop = false;
    /// Eases the first milliseconds in, for a start in the middle of a wave.
    bool softStart = false;
    /// When `firstSample` sounds. Left empty, the mixer fills in the earliest moment it can meet.
    std::optional<MixTime> start;

    // Free to change while it sounds.
    MixTime cutOff = NEVER;
    float volume = 1.0f;
    Tone tone;
    /// Where in the world it sounds. Without a position the clip's channels go straight to the ears. Whether there is
    /// one must not change.
    std::optional<Vector3> position;

    /// The first moment at which it no longer sounds.
    MixTime End() const;
    /// The clip's sample that sounds at `time`; `firstSample` until it starts.
    int SampleAt(MixTime time) const;
};

} // namespace Engine
