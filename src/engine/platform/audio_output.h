#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/sdl_subsystem.h"

namespace Engine {

class Mixer;

/// Plays the mix on the sound card, pulling it from a thread of SDL's. It must go before the mixer does.
/// Throws `std::runtime_error` when there is no sound card.
class SoundCard {
public:
    explicit SoundCard(Mixer& mixer);
    ~SoundCard();

private:
    SdlSubsystem m_audio;
    uint32_t m_device = 0;
};

/// Pulls the mix in step with the game's frames where no sound card does, which keeps the audio clock running.
class SilentOutput {
public:
    explicit SilentOutput(Mixer& mixer) : m_mixer(mixer) {}

    /// The next `seconds` of the mix as interleaved stereo samples, valid until the next pull.
    std::span<const float> Pull(double seconds);

private:
    Mixer& m_mixer;
    std::vector<float> m_samples;
    double m_framesOwed = 0;
};

} // namespace Engine
