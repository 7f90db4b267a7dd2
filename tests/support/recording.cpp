/*
 * Steps a world, pulls its mix frame by frame into a recording, and measures what was heard.
 * Samples lie interleaved, one per channel, and a frame here is one such group, except in the
 * listening loop, where it is a step of the world.
 */
#include "support/recording.h"

#include <cmath>
#include <numbers>

#include "engine/audio/mixer.h"

namespace Testing {

using Engine::MIX_CHANNELS;
using Engine::MIX_RATE;

void Recording::Append(std::span<const float> interleaved) {
    m_samples.insert(m_samples.end(), interleaved.begin(), interleaved.end());
}

float Recording::At(int frame, Ear ear) const {
    // With two channels, frame 3 of the right ear is sample 3 * 2 + 1 = 7. A position past the end
    // throws.
    return m_samples.at(frame * MIX_CHANNELS + static_cast<int>(ear));
}

float Recording::Level(Ear ear) const {
    double energy = 0.0;
    for (int frame = 0; frame < Frames(); ++frame) {
        energy += At(frame, ear) * At(frame, ear);
    }
    // Needs at least one frame to divide by. A sine of amplitude 0.5 over whole periods gives
    // about 0.354.
    return static_cast<float>(std::sqrt(energy / Frames()));
}

float Recording::LargestStep() const {
    float largest = 0.0f;
    for (int frame = 1; frame < Frames(); ++frame) {
        largest = std::max(largest, std::abs(At(frame) - At(frame - 1)));
    }
    return largest;
}

std::vector<int> Recording::Onsets(float threshold) const {
    std::vector<int> onsets;
    for (int frame = 0; frame < Frames(); ++frame) {
        // Only the crossing counts, not the time spent above: 0, 0.2, 0.3, 0, 0.2 with threshold
        // 0.1 gives frames 1 and 4. A recording that starts at or above the threshold has an onset
        // at 0.
        if (At(frame) >= threshold && (frame == 0 || At(frame - 1) < threshold)) {
            onsets.push_back(frame);
        }
    }
    return onsets;
}

std::string WaveFile(const std::vector<float>& samples, int frequency) {
    return std::string(ClipOf(samples, frequency)->Bytes());
}

std::vector<float> Sine(double seconds, double hertz, float amplitude, int frequency) {
    std::vector<float> samples(std::lround(seconds * frequency));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / frequency));
    }
    return samples;
}

std::vector<float> Constant(double seconds, float value) {
    return std::vector<float>(std::lround(seconds * MIX_RATE), value);
}

std::shared_ptr<Engine::AudioClip> ClipOf(const std::vector<float>& samples, int frequency) {
    return Engine::AudioClip::FromSamples(samples, 1, frequency);
}

Recording AudioTest::Listen(double seconds, double frameSeconds) {
    Recording recording;
    ListenInto(recording, seconds, frameSeconds);
    return recording;
}

void AudioTest::ListenInto(Recording& recording, double seconds, double frameSeconds) {
    Engine::Mixer& mixer = Engine::Service<Engine::Mixer>();
    std::vector<float> samples(std::lround(frameSeconds * MIX_RATE) * MIX_CHANNELS);
    // Rounded because the quotient may fall just short of a whole number: one second of 1/60
    // frames must give 60 steps, not 59.
    for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
        m_world.Step(static_cast<float>(frameSeconds));
        // Pulled after the step, so the samples include what that frame started. The buffer is
        // reused, and the recording keeps a copy.
        mixer.Pull(samples);
        recording.Append(samples);
    }
}

} // namespace Testing
