/*
 * Converts between seconds, mix frames and a clip's own samples. Past the rounding in ToMixTime
 * everything is integer arithmetic, so no error builds up over a long voice.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"

namespace Engine {
namespace {

/// Beyond any session, and still safe to multiply by a sample rate.
constexpr double MAX_SECONDS = 1e8;

} // namespace

MixTime ToMixTime(double seconds) {
    // Negative times and NaN fail the comparison and give 0.
    return seconds > 0.0 ? std::llround(std::min(seconds, MAX_SECONDS) * MIX_RATE) : 0;
}

void Tone::Describe(Fields& fields) {
    fields("gain", gain)("lows", lows)("highs", highs)("reverb", reverb);
    fields("nearDistance", nearDistance)("rollOff", rollOff);
}

void Reverb::Describe(Fields& fields) {
    fields("gain", gain)("highs", highs)("diffusion", diffusion);
    fields("decaySeconds", decaySeconds)("delaySeconds", delaySeconds);
}

MixTime Voice::End() const {
    if (!start || loop) {
        return cutOff;
    }
    const MixTime samplesLeft = clip->Samples() - firstSample;
    // Rounds up so that the last sample still sounds: 100 samples at 44100 Hz take 108.8 frames,
    // hence 109.
    const MixTime framesLeft = (samplesLeft * MIX_RATE + clip->Frequency() - 1) / clip->Frequency();
    return std::min(cutOff, *start + framesLeft);
}

int Voice::SampleAt(MixTime time) const {
    const MixTime elapsed = start ? std::max<MixTime>(time - *start, 0) : 0;
    const MixTime sample = firstSample + elapsed * clip->Frequency() / MIX_RATE;
    // A loop wraps to the clip's first sample, not to `firstSample`; otherwise the result stops at
    // the sample count, one past the last.
    return static_cast<int>(loop ? sample % clip->Samples() : std::min<MixTime>(sample, clip->Samples()));
}

} // namespace Engine
